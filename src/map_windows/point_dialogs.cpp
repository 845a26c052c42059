/*
 * Two editors for the map's points: one edits the ticks and X, Y and Z texts of a single flight
 * group, the other the name and ticks of a point set. Both build their controls on first use and
 * must be filled before they are run or read. The group editor works on its own copy, which
 * accept() replaces only once all the cells have been converted. The point set editor has no such
 * step: pointSet() reads the controls as they stand.
 */
#include "map_windows/point_dialogs.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "korvane/mission/code_tables.h"
#include "map_windows/map_controls.h"
#include "ui/code_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QString pointName(int k) {
    return codeText(codes::pointName.text(k));
}

// CheckBox1 to CheckBox14, one row each.
std::array<QCheckBox*, maps::kMapPointCount> makePointBoxes(QWidget* parent) {
    // The boxes belong to parent but are in no layout yet; each dialog places them itself. Index k
    // is the point number, so index 0 is named CheckBox1.
    std::array<QCheckBox*, maps::kMapPointCount> boxes{};
    for (int k = 0; k < maps::kMapPointCount; ++k) {
        // qPrintable() points into a temporary string that is gone after this statement, so the
        // name is usable only during the call.
        auto* box =
            namedCheckBox(qPrintable(QString("CheckBox%1").arg(k + 1)), pointName(k), parent);
        box->setFixedHeight(compactRowHeight(box));
        boxes[static_cast<std::size_t>(k)] = box;
    }
    return boxes;
}
} // namespace

TVisiblePointsDialog::TVisiblePointsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TVisiblePointsDialog>());
    setWindowTitle(tr("Visible Points"));
    buildOnFirstUse(this, [this] {
        resize(400, 284);

        auto* boxes = new QWidget(this);
        CheckBox = makePointBoxes(boxes);
        // Each box stands beside the row of its point.
        const int rowHeight = compactRowHeight(CheckBox[0]);

        // Fourteen rows, one per point, with the coordinates as columns 0 to 2.
        Grid = new QTableWidget(maps::kMapPointCount, 3, this);
        Grid->setObjectName("Grid");
        Grid->setHorizontalHeaderLabels({"X", "Y", "Z"});
        Grid->verticalHeader()->hide();
        Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The minimum is set along with the default size because a style's own minimum may be
        // taller than a compact row, and the rows would then drift away from their boxes.
        Grid->verticalHeader()->setMinimumSectionSize(rowHeight);
        Grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        Grid->horizontalHeader()->setFixedHeight(rowHeight + 2);
        Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
        Grid->setTabKeyNavigation(true);
        Grid->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int c = 0; c < 3; ++c)
            Grid->setColumnWidth(c, 70);
        const int frame = Grid->frameWidth();
        // The scroll bars are off, so the table must be large enough for every cell. With 17 pixel
        // rows and a frame of 1 it is 212 wide (210 + 2) and 259 high (19 for the header, 14 * 17
        // = 238 for the rows, 2 for the frame).
        Grid->setFixedSize(3 * 70 + 2 * frame,
                           rowHeight + 2 + maps::kMapPointCount * rowHeight + 2 * frame);
        // A new table has no items and item() returns null until one is set. fill() and cells()
        // use the items without a check, so each cell gets one here.
        for (int r = 0; r < maps::kMapPointCount; ++r)
            for (int c = 0; c < 3; ++c)
                Grid->setItem(r, c, new QTableWidgetItem);
        // The cell's editor opens as soon as the cell becomes current.
        connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
            // Row and column are -1 when the current cell is cleared. item() then returns null and
            // no editor opens, which fill() and accept() rely on.
            if (auto* item = Grid->item(row, col))
                Grid->editItem(item);
        });

        auto* boxColumn = new QVBoxLayout(boxes);
        // Pushes the first box down past the header and the frame to the top of row 0: 17 + 2 + 1
        // = 20 pixels with the sizes above. Equal heights and no spacing keep the rest in step.
        boxColumn->setContentsMargins(0, rowHeight + 2 + frame, 0, 0);
        boxColumn->setSpacing(0);
        for (QCheckBox* box : CheckBox)
            boxColumn->addWidget(box);
        boxColumn->addStretch();

        auto* top = new QHBoxLayout;
        top->addWidget(boxes);
        top->addWidget(Grid, 0, Qt::AlignTop);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(makeDialogButtons(this, help_context::VisiblePointsDialog));
    });
}

void TVisiblePointsDialog::fill(const TFlightGroup& fg) {
    ensureBuilt(this);
    // No editor of the last use stays open over the new texts, and no answer either.
    Grid->setCurrentCell(-1, -1);
    setResult(Rejected);
    // Keeps the whole group, so the fields this dialog does not show come back unchanged.
    result_ = fg;
    const maps::PointCells c = maps::pointCellsOf(fg);
    for (int k = 0; k < maps::kMapPointCount; ++k) {
        const auto row = static_cast<std::size_t>(k);
        CheckBox[row]->setChecked(c.used[row]);
        for (int col = 0; col < 3; ++col)
            Grid->item(k, col)->setText(
                QString::fromStdString(c.cells[row][static_cast<std::size_t>(col)]));
    }
    // The first cell's editor has the keyboard.
    Grid->setFocus();
    // The current cell was cleared above, so this counts as a change even if the last use ended on
    // the first cell, and the change is what opens the editor.
    Grid->setCurrentCell(0, 0);
}

maps::PointCells TVisiblePointsDialog::cells() const {
    maps::PointCells c;
    for (int k = 0; k < maps::kMapPointCount; ++k) {
        const auto row = static_cast<std::size_t>(k);
        c.used[row] = CheckBox[row]->isChecked();
        // Reads the items, not an open editor: text still being typed is missed unless it has been
        // committed first, as accept() does.
        for (int col = 0; col < 3; ++col)
            c.cells[row][static_cast<std::size_t>(col)] = toGameText(Grid->item(k, col)->text());
    }
    return c;
}

void TVisiblePointsDialog::accept() {
    // Leaving the current cell commits the text still being typed in it.
    Grid->setCurrentCell(-1, -1);
    // The cells are stored into a scratch copy, so an error part way through leaves result_ as it
    // was.
    TFlightGroup scratch = result_;
    try {
        maps::storePointCells(scratch, cells());
    } catch (const maps::PointCellError& e) {
        // The error box of every failed store; the message quotes the cell's Latin-1 text.
        prompt().error(this, libraryText(fromGameText(e.what())), kApplicationTitle);
        Grid->setFocus();
        // Brings the user back to the rejected cell with its editor open: row 3, column 1 is the Y
        // of the fourth point. Returning without QDialog::accept() keeps the dialog open and the
        // other cells as typed.
        Grid->setCurrentCell(e.row(), e.column());
        return;
    }
    result_ = scratch;
    QDialog::accept();
}

TEditPointSetDialog::TEditPointSetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TEditPointSetDialog>());
    setWindowTitle(tr("Edit Point Set"));
    buildOnFirstUse(this, [this] {
        resize(299, 346);

        auto* namePanel = new QFrame(this);
        namePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* nameRow = new QHBoxLayout(namePanel);
        nameRow->addWidget(new QLabel(tr("Name"), namePanel));
        SetName = new QLineEdit(namePanel);
        SetName->setObjectName("SetName");
        nameRow->addWidget(SetName);

        auto* group = new QGroupBox(tr("Show Points"), this);
        auto* column = new QVBoxLayout(group);
        column->setSpacing(0);
        // The same boxes as in the group editor, in the same order, so flag k means point k in
        // both dialogs.
        CheckBox = makePointBoxes(group);
        for (QCheckBox* box : CheckBox)
            column->addWidget(box);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(namePanel);
        layout->addWidget(group);
        layout->addWidget(makeDialogButtons(this, help_context::EditPointSetDialog));
    });
}

void TEditPointSetDialog::fill(const maps::PointSet& set) {
    ensureBuilt(this);
    // Point set names are UTF-8 in both directions, here and in pointSet(), unlike the grid's
    // cells, which go through toGameText().
    SetName->setText(QString::fromStdString(set.name));
    for (int k = 0; k < maps::kMapPointCount; ++k)
        CheckBox[static_cast<std::size_t>(k)]->setChecked(set.flags[static_cast<std::size_t>(k)]);
}

maps::PointSet TEditPointSetDialog::pointSet() const {
    maps::PointSet set;
    // Taken as typed, without trimming or a check, so an empty name is returned as an empty name.
    set.name = SetName->text().toStdString();
    for (int k = 0; k < maps::kMapPointCount; ++k)
        set.flags[static_cast<std::size_t>(k)] = CheckBox[static_cast<std::size_t>(k)]->isChecked();
    return set;
}

} // namespace korvane::ui
