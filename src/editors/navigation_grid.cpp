/*
 * Shows the points of a flight group as a table of texts edited in place, one row per point.
 * setCells and cells move the whole table between the widget and NavCells, one cell at a time
 * through setCellText and cellText. Those two count points from 0 but columns from 1, so a column
 * is shifted by one on its way to Qt's items and to the array.
 */
#include "editors/navigation_grid.h"

#include <QHeaderView>

#include <algorithm>

#include "korvane/mission/code_tables.h"
#include "ui/code_texts.h"
#include "ui/form_controls.h"

namespace korvane::ui {

namespace {
constexpr int kColumnWidth = 96;
constexpr int kRowHeight = 18;
} // namespace

NavigationGrid::NavigationGrid(QWidget* parent)
    : QTableWidget(TFlightGroup::PointCount, kNavColumns, parent) {
    setObjectName(fromGameText(kNavGridControl));
    setHorizontalHeaderLabels(
        {tr("Use This Point"), tr("X Coordinate"), tr("Y Coordinate"), tr("Z Coordinate")});
    QStringList points;
    for (int k = 0; k < TFlightGroup::PointCount; ++k)
        points << codeText(codes::pointName.text(k));
    setVerticalHeaderLabels(points);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The point names need more than a column's width in some fonts.
    int nameWidth = kColumnWidth;
    // The widest name plus 12 pixels counts if it exceeds 96: a name 100 pixels wide gives 112,
    // one of 80 leaves 96.
    for (const QString& point : points)
        nameWidth =
            std::max(nameWidth, verticalHeader()->fontMetrics().horizontalAdvance(point) + 12);
    verticalHeader()->setFixedWidth(nameWidth);
    verticalHeader()->setSectionsClickable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A new QTableWidget has no items, and setCellText passes over a cell without one, so each
    // cell gets its item here. The table owns them.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem);
}

void NavigationGrid::setCells(const NavCells& cells) {
    for (int k = 0; k < TFlightGroup::PointCount; ++k)
        for (int c = 1; c <= kNavColumns; ++c)
            setCellText(
                k, c,
                fromGameText(cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(c - 1)]));
}

NavCells NavigationGrid::cells() const {
    NavCells cells;
    for (int k = 0; k < TFlightGroup::PointCount; ++k)
        for (int c = 1; c <= kNavColumns; ++c)
            cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(c - 1)] =
                toGameText(cellText(k, c));
    return cells;
}

QString NavigationGrid::cellText(int point, int column) const {
    // Column 1 is Qt's column 0. A point or column outside the table has no item and reads as
    // empty text.
    const QTableWidgetItem* cell = item(point, column - 1);
    return cell ? cell->text() : QString();
}

void NavigationGrid::setCellText(int point, int column, const QString& text) {
    if (QTableWidgetItem* cell = item(point, column - 1))
        cell->setText(text);
}

} // namespace korvane::ui
