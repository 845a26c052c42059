// "General" and "Win Conditions" pages of the Ship Editor.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "editors/ship_dialog.h"
#include "editors/ship_pages.h"
#include "korvane/forms/ship_form.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "ui/code_texts.h"
#include "ui/form_controls.h"

namespace korvane::ui::ship_pages {

namespace {

// The most characters a name edit holds; it applies to the flight group, pilot, cargo and special
// cargo names.
constexpr int kNameLength = 12;

// A group of label/control lines.
QGridLayout* formGroup(QGroupBox* box) {
    // Column 0 holds the labels and column 1 the controls, which take the spare width.
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    return grid;
}

void addLine(QGridLayout* grid, const QString& label, QWidget* control) {
    // Appends below the last row in use. The number is taken once, before anything is added: the
    // label makes the grid grow, so asking again for the control would put it one row lower.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
    grid->addWidget(control, row, 1);
}

QLineEdit* nameEdit(QWidget* parent, const QString& objectName) {
    QLineEdit* edit = makeEdit(parent, objectName);
    // The limit holds for text set by the program as well as for typing: QLineEdit cuts a longer
    // text that applyForm gives it.
    edit->setMaxLength(kNameLength);
    return edit;
}

QCheckBox* check(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

} // namespace

// Outside the unnamed namespace because the arrival, departure and methods pages use it too. The
// order of entries matters: form() stores the position of the selected one, so entry i stands for
// the value i. An empty list is allowed for controls that applyForm fills later.
QComboBox* fixedList(QWidget* parent, const QString& objectName,
                     const std::vector<std::string>& entries, int minimumChars) {
    QComboBox* list = makeDropDown(parent, objectName, minimumChars);
    setCodeEntries(list, entries);
    return list;
}

namespace {

// The codes the list does not offer read "None", as in the game's own editor; the list
// shows "None" once, the others kept (disabled, out of sight and skipped by the keys) so a
// group that holds one shows it and keeps it.
QComboBox* shipTypeList(QWidget* parent) {
    QComboBox* list = fixedList(parent, listControl(&ShipForm::shipType), shipEditorCraftList());
    // Both casts hold for the model and view a QComboBox has by default. With another model the
    // loop below does not run; with another view the entries are disabled but stay visible.
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    auto* view = qobject_cast<QListView*>(list->view());
    // Starts at 1 so that the first "None" stays selectable. The repeats are not removed, because
    // positions are the stored values: in None, A, None, B entry 2 is hidden and B is still 3.
    for (int i = 1; model && i < list->count(); ++i)
        if (list->itemText(i) == list->itemText(0)) {
            // Disabling stops the user from picking the entry, but the program can still select
            // it, which is how a group that holds such a code keeps it.
            model->item(i)->setEnabled(false);
            if (view)
                view->setRowHidden(i, true);
        }
    return list;
}

} // namespace

// The edits, ticks and lists get their object names from the form's tables, so a field without a
// table row stops the program while this page is being built, before any fill.
QWidget* general(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("GeneralPage");

    auto* names = new QGroupBox(TShipDlg::tr("&Names"), page);
    QGridLayout* g = formGroup(names);
    addLine(g, TShipDlg::tr("Flight Group"), nameEdit(names, textControl(&ShipForm::fgName)));
    addLine(g, TShipDlg::tr("Pilot"), nameEdit(names, textControl(&ShipForm::pilot)));
    addLine(g, TShipDlg::tr("Cargo"), nameEdit(names, textControl(&ShipForm::cargo)));

    auto* special = new QGroupBox(TShipDlg::tr("&Special Cargo"), page);
    g = formGroup(special);
    addLine(g, TShipDlg::tr("Cargo Name"), nameEdit(special, textControl(&ShipForm::special)));
    // Enabled only while the random box below it is not ticked; RandomBoxClicked keeps the two in
    // step.
    addLine(g, TShipDlg::tr("Special Ship's Position"),
            editWithUpDown(special, textControl(&ShipForm::specShip), "UpDown1", 0, 255));
    // A check box carries its own caption, so it goes in without addLine and spans both the label
    // and the control column.
    g->addWidget(check(special, checkControl(&ShipForm::randomSpShip),
                       TShipDlg::tr("Random Special Ship Position")),
                 g->rowCount(), 0, 1, 2);

    auto* numbers = new QGroupBox(TShipDlg::tr("&Numbers"), page);
    g = formGroup(numbers);
    addLine(g, TShipDlg::tr("Number of Ships in FG"),
            editWithUpDown(numbers, textControl(&ShipForm::numShips), "UpDown2", 0, 255));
    addLine(g, TShipDlg::tr("Number of Waves"),
            editWithUpDown(numbers, textControl(&ShipForm::waves), "UpDown3", 0, 255));

    auto* attributes = new QGroupBox(TShipDlg::tr("&Flight Group Attributes"), page);
    g = formGroup(attributes);
    addLine(g, TShipDlg::tr("Ship Type"), shipTypeList(attributes));
    // Left empty here: the side names belong to the mission, and applyForm enters them before it
    // selects one.
    addLine(g, TShipDlg::tr("Side/IFF"), fixedList(attributes, listControl(&ShipForm::side), {}));
    addLine(g, TShipDlg::tr("Pilot Skill"),
            fixedList(attributes, listControl(&ShipForm::skill), codes::skill.list()));
    // ShipForm::form is the formation code of the flight group, not to be confused with
    // TShipDlg::form(), which returns the whole form.
    addLine(g, TShipDlg::tr("Formation"),
            fixedList(attributes, listControl(&ShipForm::form), codes::formation.list()));
    addLine(g, TShipDlg::tr("Markings"),
            fixedList(attributes, listControl(&ShipForm::markings), codes::markings.list()));
    g->addWidget(check(attributes, checkControl(&ShipForm::radio),
                       TShipDlg::tr("Group Obeys Player's Radio Orders")),
                 g->rowCount(), 0, 1, 2);

    auto* status = new QGroupBox(TShipDlg::tr("Ship S&tatus"), page);
    g = formGroup(status);
    addLine(g, TShipDlg::tr("Status"),
            fixedList(status, listControl(&ShipForm::status), codes::status.list()));
    addLine(g, TShipDlg::tr("Missile"),
            fixedList(status, listControl(&ShipForm::missile), codes::missile.list()));
    addLine(g, TShipDlg::tr("Beam"),
            fixedList(status, listControl(&ShipForm::beam), codes::beam.list()));

    auto* layout = new QGridLayout(page);
    layout->addWidget(names, 0, 0);
    layout->addWidget(special, 1, 0);
    layout->addWidget(numbers, 2, 0);
    // Spans rows 0 and 1, beside the names and the special cargo, so that numbers and status share
    // row 2.
    layout->addWidget(attributes, 0, 1, 2, 1);
    layout->addWidget(status, 2, 1);
    // Row 3 is empty and takes the spare height.
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* winConditions(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("WinConditionsPage");
    auto* layout = new QGridLayout(page);
    // Marked here and translated by tr(titles[k]) below. The order ties each title to its data:
    // box k shows goalAmount[k] and goalCondition[k], so moving a title alone would label the
    // wrong goal.
    const char* titles[] = {QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Primary Goal"),
                            QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Secondary Goal"),
                            QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Secret Goal"),
                            QT_TRANSLATE_NOOP("korvane::ui::TShipDlg", "Bonus Goal")};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* box = new QGroupBox(TShipDlg::tr(titles[k]), page);
        auto* g = new QVBoxLayout(box);
        g->addWidget(
            fixedList(box, fromGameText(kGoalAmountLists[k]), codes::goalAmountEditor.list()));
        g->addWidget(new QLabel(TShipDlg::tr("of this flight group must"), box));
        g->addWidget(
            fixedList(box, fromGameText(kGoalConditionLists[k]), codes::actionGoal.list()));
        // Only the last box, the bonus goal, has points. They are a single text field of the form,
        // not an array like the goals, and run from 0 to 32767, the largest signed 16-bit number.
        if (k == 3) {
            g->addWidget(new QLabel(TShipDlg::tr("Points for Completing Bonus Goal"), box));
            g->addWidget(editWithUpDown(box, textControl(&ShipForm::bonusScore), "UpDown4", 0,
                                        32767, 50, 6));
        }
        g->addStretch();
        // Primary and secondary goal on top, secret and bonus goal below.
        layout->addWidget(box, static_cast<int>(k / 2), static_cast<int>(k % 2));
    }
    // Equal stretch keeps both columns growing alike, whatever the length of their list entries.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

} // namespace korvane::ui::ship_pages
