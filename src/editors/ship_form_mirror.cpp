// The Ship Editor's controls to and from the form they mirror.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editors/condition_row.h"
#include "editors/navigation_grid.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "editors/ship_pages.h"
#include "editors/various_controls.h"
#include "korvane/mission/code_tables.h"
#include "ui/code_texts.h"
#include "ui/form_controls.h"

namespace korvane::ui {

namespace {

// A name the pages do not have is a fault of this program, in every build.
template <class W> W* child(const QObject* root, std::string_view objectName) {
    // The search goes through all descendants of root, so callers pass the dialog and reach a
    // control on whichever page holds it. The class is part of the match: a control of that name
    // but of another class counts as absent.
    auto* w = root->findChild<W*>(fromGameText(objectName));
    if (!w)
        qFatal("The Ship Editor has no %s named %.*s", W::staticMetaObject.className(),
               static_cast<int>(objectName.size()), objectName.data());
    return w;
}

// Finds the table row by comparing member pointers, so the field itself is the key and no control
// name is repeated at the call. Field and Member must belong together: text rows with std::string
// members, check rows with bool, list rows with int.
template <class Field, class Member>
QString controlIn(std::span<const Field> fields, Member member, const char* kind) {
    for (const Field& f : fields)
        if (f.member == member)
            return fromGameText(f.control);
    qFatal("The Ship Editor's form names no control for one of its %s fields", kind);
}

// Neither button selected while the groups differ.
void setRadioPair(const QObject* root, const std::array<std::string_view, 2>& buttons, bool second,
                  bool various) {
    // The differing state must be written explicitly, because the buttons may still hold the
    // choice of an earlier fill.
    if (various)
        clearRadios({child<QRadioButton>(root, buttons[0]), child<QRadioButton>(root, buttons[1])});
    else
        child<QRadioButton>(root, buttons[second ? 1 : 0])->setChecked(true);
}

// Reads back the state that setRadioPair leaves when the groups differ: neither button selected.
bool pairVarious(const QObject* root, const std::array<std::string_view, 2>& buttons) {
    return noneChecked(
        {child<QRadioButton>(root, buttons[0]), child<QRadioButton>(root, buttons[1])});
}

// Returns a reference, so a missing entry needs a string that outlives the call; the static one
// serves every miss. A found entry lives inside f and is valid only as long as f is.
const std::string& extraOf(const ShipForm& f, std::string_view control) {
    static const std::string none;
    const auto it = f.extras.find(control);
    return it == f.extras.end() ? none : it->second;
}

// A fixed list keeps its own entries and gets the extra one of this opening, if any.
void selectWithExtra(const QObject* root, const ShipForm& f, std::string_view control, int ownCount,
                     int position) {
    // The extra entry goes in before the selection, because a position that points at it can be
    // selected only once it exists. An empty extra text is passed on as well, for an opening that
    // has none.
    auto* list = child<QComboBox>(root, control);
    setCodeExtraEntry(list, ownCount, extraOf(f, control));
    selectPosition(list, position);
}

// False both when the first button is selected and when neither is; pairVarious tells these two
// cases apart.
bool secondChecked(const QObject* root, const std::array<std::string_view, 2>& buttons) {
    return child<QRadioButton>(root, buttons[1])->isChecked();
}

} // namespace

namespace ship_pages {

// The page builders take their object names from these three functions, and applyForm and form()
// look controls up by the same tables, so a control renamed in a table stays findable.
QString textControl(std::string ShipForm::*member) {
    return controlIn(shipFormTexts(), member, "text");
}
QString checkControl(bool ShipForm::*member) {
    return controlIn(shipFormChecks(), member, "check box");
}
QString listControl(int ShipForm::*member) {
    return controlIn(shipFormLists(), member, "list");
}

} // namespace ship_pages

// Writes the form into controls that already exist: it does not call built() itself, and it uses
// the row, orders and navigation pointers directly. What it sets here, form() reads back, so a new
// field needs a line in both.
void TShipDlg::applyForm(const ShipForm& f) {
    // Keyed by control name. A radio pair is entered under the name of its first button, here and
    // in form().
    auto various = [&](std::string_view control) { return f.various.contains(control); };
    for (const auto& text : shipFormTexts()) {
        auto* edit = child<QLineEdit>(this, text.control);
        edit->setText(fromGameText(f.*text.member));
        showVarious(edit, various(text.control));
    }
    for (const auto& box : shipFormChecks())
        setTick(child<QCheckBox>(this, box.control), f.*box.member, various(box.control));
    // Whether SpecShip is enabled depends on the RandomSpShip tick, so this has to follow the loop
    // that sets the ticks.
    RandomBoxClicked();

    // The side names come with the form, not from a fixed table, so the page builds this list
    // empty. It must be filled before the loop below, which selects its position.
    setEntries(findChild<QComboBox*>(ship_pages::listControl(&ShipForm::side)),
               {f.names.iffNames.begin(), f.names.iffNames.end()});
    for (const auto& list : shipFormLists())
        selectWithExtra(this, f, list.control, list.size, f.*list.member);
    // Elements of an array cannot be named by a pointer to member, so the goals are outside the
    // table above and pair up by index: element k of the form with name k of each list.
    for (std::size_t k = 0; k < 4; ++k) {
        selectWithExtra(this, f, kGoalAmountLists[k], codes::goalAmountEditor.size(),
                        f.goalAmount[k]);
        selectWithExtra(this, f, kGoalConditionLists[k], codes::actionGoal.size(),
                        f.goalCondition[k]);
    }

    departure_->setRow(f.departure);
    arrival1_->setRow(f.arrival1);
    arrival2_->setRow(f.arrival2);
    setRadioPair(this, kArrivalOrButtons, f.orButton, various(kArrivalOrButtons[0]));

    for (std::size_t k = 0; k < 4; ++k) {
        // Flight group lines change with the mission, so the entries are replaced on each call,
        // before a position among them is selected. The list's own entries then number
        // flightGroupCount.
        setEntries(child<QComboBox>(this, kMotherLists[k]), f.names.flightGroupLines);
        selectWithExtra(this, f, kMotherLists[k], f.flightGroupCount, f.mother[k]);
        setRadioPair(this, kMotherButtons[k], f.byMother[k], various(kMotherButtons[k][0]));
    }

    orders_->load(f.orders, f.variousOrders);
    nav_->setCells(f.nav);
    // Controls are numbered from 1 and the array from 0: "Unknown 1" shows unk[0].
    for (int k = 1; k <= kShipUnknownCount; ++k) {
        auto* edit = child<QLineEdit>(this, unknownControl(k));
        edit->setText(fromGameText(f.unk[static_cast<std::size_t>(k - 1)]));
        showVarious(edit, various(unknownControl(k)));
    }
}

ShipForm TShipDlg::form() const {
    // Called for its effect: the pages may not have been built yet, and every lookup below needs
    // them.
    built();
    ShipForm f;
    f.names = names_;
    f.flightGroupCount = flightGroupCount_;
    f.decimalSeparator = decimalSeparator_;
    for (const auto& text : shipFormTexts())
        f.*text.member = toGameText(child<QLineEdit>(this, text.control)->text());
    for (const auto& box : shipFormChecks()) {
        const auto* tick = child<QCheckBox>(this, box.control);
        // A partly checked box reads false here, like an unticked one, so the entry in various is
        // what records that the groups differ.
        f.*box.member = tick->checkState() == Qt::Checked;
        if (tickVarious(tick))
            f.various.insert(std::string(box.control));
    }
    // The position is stored as it is, and is -1 when the list has nothing selected.
    for (const auto& list : shipFormLists())
        f.*list.member = child<QComboBox>(this, list.control)->currentIndex();
    for (std::size_t k = 0; k < 4; ++k) {
        f.goalAmount[k] = child<QComboBox>(this, kGoalAmountLists[k])->currentIndex();
        f.goalCondition[k] = child<QComboBox>(this, kGoalConditionLists[k])->currentIndex();
        f.mother[k] = child<QComboBox>(this, kMotherLists[k])->currentIndex();
        // Only a selected "Hyperspace" button stores 0.
        f.byMother[k] = !child<QRadioButton>(this, kMotherButtons[k][0])->isChecked();
        // With neither button selected the line above has stored true, which is no choice of the
        // user; the entry in various marks it so.
        if (pairVarious(this, kMotherButtons[k]))
            f.various.insert(std::string(kMotherButtons[k][0]));
    }
    // Here neither button selected gives false, again told apart by the entry in various.
    f.orButton = secondChecked(this, kArrivalOrButtons);
    if (pairVarious(this, kArrivalOrButtons))
        f.various.insert(std::string(kArrivalOrButtons[0]));
    f.arrival1 = arrival1_->row();
    f.arrival2 = arrival2_->row();
    f.departure = departure_->row();
    f.orders = orders_->working();
    f.shownSlot = orders_->shownSlot();
    f.shownOrder = orders_->view();
    f.variousOrders = orders_->variousViews();
    f.nav = nav_->cells();
    for (int k = 1; k <= kShipUnknownCount; ++k)
        f.unk[static_cast<std::size_t>(k - 1)] =
            toGameText(child<QLineEdit>(this, unknownControl(k))->text());
    return f;
}

} // namespace korvane::ui
