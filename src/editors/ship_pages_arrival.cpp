// "Arrival", "Departure", "Arr/Dep Methods" and "Unknown" pages of the Ship Editor.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/condition_row.h"
#include "editors/ship_dialog.h"
#include "editors/ship_pages.h"
#include "korvane/forms/ship_form.h"
#include "korvane/mission/code_tables.h"
#include "ui/form_controls.h"

namespace korvane::ui::ship_pages {

namespace {

// Radio buttons with the same parent exclude one another, so the parent decides which buttons form
// a pair. The object name is what setRadioPair and form() find the button by.
QRadioButton* radio(QWidget* parent, std::string_view objectName, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(fromGameText(objectName));
    return button;
}

// Word wrap lets a long sentence break into lines instead of forcing the page to its full width.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Besides the page it hands back the two condition rows through row1 and row2, since the dialog
// sets and reads them as objects (setRow, row) and not through the form's tables.
QWidget* arrival(QWidget* parent, const MissionNames* names, ConditionRowControls*& row1,
                 ConditionRowControls*& row2) {
    auto* page = new QWidget(parent);
    page->setObjectName("ArrivalPage");

    auto* level = new QGroupBox(TShipDlg::tr("Difficulty Level"), page);
    auto* levelLayout = new QHBoxLayout(level);
    levelLayout->addWidget(
        new QLabel(TShipDlg::tr("Flight Group Arrives Only in This Difficulty Level:"), level));
    // The stretch of 1 gives the list the width the label leaves over.
    levelLayout->addWidget(
        fixedList(level, listControl(&ShipForm::level), codes::arrivalLevel.list()), 1);

    auto* conditions = new QGroupBox(TShipDlg::tr("Arrival Conditions"), page);
    auto* c = new QVBoxLayout(conditions);
    // Made in the order they show, which is the order Tab visits them.
    row1 = new ConditionRowControls(conditions, ConditionRowStyle::shipEditor(kArrival1Controls),
                                    names);
    c->addLayout(row1->makeLayout());
    c->addLayout(makeAndOrRow(conditions));
    row2 = new ConditionRowControls(conditions, ConditionRowStyle::shipEditor(kArrival2Controls),
                                    names);
    c->addLayout(row2->makeLayout());

    auto* delay = new QGroupBox(TShipDlg::tr("Arrival Delay"), page);
    auto* d = new QHBoxLayout(delay);
    d->addWidget(new QLabel(TShipDlg::tr("Flight group will arrive"), delay));
    // Minutes and seconds both run from 0 to 255, so the seconds are not held below 60: 90 can be
    // entered as it stands.
    d->addWidget(editWithUpDown(delay, textControl(&ShipForm::min), "UpDown5", 0, 255, 1, 3));
    d->addWidget(new QLabel(TShipDlg::tr("minutes,"), delay));
    d->addWidget(editWithUpDown(delay, textControl(&ShipForm::sec), "UpDown6", 0, 255, 1, 3));
    d->addWidget(wrapped(TShipDlg::tr("seconds after the condition is met."), delay), 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(level);
    layout->addWidget(conditions);
    layout->addWidget(delay);
    // The stretch at the end takes the spare height, which keeps the groups together at the top.
    layout->addStretch();
    return page;
}

// Built like the arrival page, but with a single condition row, handed back through row, and so
// without an and/or choice.
QWidget* departure(QWidget* parent, const MissionNames* names, ConditionRowControls*& row) {
    auto* page = new QWidget(parent);
    page->setObjectName("DeparturePage");

    auto* stop = new QGroupBox(TShipDlg::tr("Stop Condition"), page);
    auto* s = new QHBoxLayout(stop);
    s->addWidget(new QLabel(TShipDlg::tr("Flight Group will stop its mission when"), stop));
    s->addWidget(fixedList(stop, listControl(&ShipForm::stop), codes::stopCondition.list()), 1);

    auto* condition = new QGroupBox(TShipDlg::tr("Departure Condition"), page);
    auto* c = new QVBoxLayout(condition);
    c->addWidget(
        wrapped(TShipDlg::tr("The flight group will leave the area when this condition is met."),
                condition));
    row = new ConditionRowControls(condition, ConditionRowStyle::shipEditor(kDepartureControls),
                                   names);
    c->addLayout(row->makeLayout());

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(stop);
    layout->addWidget(condition);
    layout->addStretch();
    return page;
}

QWidget* methods(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("MethodsPage");
    auto* layout = new QGridLayout(page);
    // QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens in tr(titles[k])
    // below, which needs the same context name. The order is fixed too: title k heads the controls
    // kMotherButtons[k] and kMotherLists[k], which mirror byMother[k] and mother[k].
    const char* titles[] = {
        QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Arrival Method"),
        QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Alternate Arrival Method"),
        QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Departure Method"),
        QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Alternate Departure Method")};
    for (std::size_t k = 0; k < 4; ++k) {
        // One box for each method, and its buttons have that box as parent, so the four choices
        // stay independent of one another.
        auto* box = new QGroupBox(TShipDlg::tr(titles[k]), page);
        auto* g = new QGridLayout(box);
        // "Hyperspace" has to be button 0: form() stores byMother as false only when that one is
        // selected, and applyForm selects button 1 for true.
        g->addWidget(radio(box, kMotherButtons[k][0], TShipDlg::tr("Hyperspace")), 0, 0, 1, 2);
        g->addWidget(radio(box, kMotherButtons[k][1], TShipDlg::tr("Mothership")), 1, 0, 1, 2);
        g->addWidget(new QLabel(TShipDlg::tr("Mothership"), box), 2, 0);
        // Starts empty, because its entries are the flight groups of the mission; applyForm puts
        // them in at each fill.
        g->addWidget(fixedList(box, fromGameText(kMotherLists[k]), {}, 14), 2, 1);
        g->setColumnStretch(1, 1);
        // Row 3 holds nothing and takes the spare height, so the lines above it stay together.
        g->setRowStretch(3, 1);
        // Two boxes to a row: the arrival methods (k 0 and 1) on top, the departure methods (k 2
        // and 3) below.
        layout->addWidget(box, static_cast<int>(k / 2), static_cast<int>(k % 2));
    }
    return page;
}

QWidget* unknown(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("UnknownPage");
    auto* layout = new QGridLayout(page);
    constexpr int rows = 7;
    for (int k = 1; k <= kShipUnknownCount; ++k) {
        // Fills downwards, seven to a block, each block two columns wide for label and edit. The
        // division must come before the multiplication: k = 7 gives column 0, row 6, and k = 8
        // gives 7 / 7 * 2 = column 2, row 0.
        const int column = (k - 1) / rows * 2;
        const int row = (k - 1) % rows;
        layout->addWidget(new QLabel(TShipDlg::tr("Unknown %1").arg(k), page), row, column);
        layout->addWidget(makeEdit(page, fromGameText(unknownControl(k)), 4), row, column + 1);
    }
    // Numbers up to 21 fill three blocks, columns 0 to 5, which leaves column 6 free to take the
    // spare width. A larger count would put labels there, and this index would have to move.
    layout->setColumnStretch(6, 1);
    // Rows count from 0, so index 7 is the empty one below the last edit.
    layout->setRowStretch(rows, 1);
    return page;
}

} // namespace korvane::ui::ship_pages
