/*
 * Merges several flight groups into one editable form and later spreads the user's edits back over
 * them. Filling builds a form for each group, keeps the first as the shown one and blanks in it
 * whatever the groups disagree on. Storing builds each group's form afresh from its saved record,
 * overlays the controls that differ from the shown form, and turns the result into a record. Plain
 * controls go through one table of closures, while condition rows and orders have their own paths
 * because their lists depend on each other. The selection must stay as it was filled until
 * storing, since it is the baseline that tells an edit from an untouched control.
 */
#include "korvane/forms/ship_selection.h"

#include <algorithm>
#include <functional>

#include "korvane/core/error.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

using Fg = TFlightGroup;

// One control of the form: how two forms compare on it, how it shows "the groups differ",
// and how a changed value is carried into a group's own form.
struct Control {
    // Key for lookups in controlChanged(), ShipForm::various and ShipForm::extras, so it must
    // match the dialog's control name exactly.
    std::string name;
    bool tick = false; // a tick box or radio pair: indeterminate is said by ShipForm::various
    // Also decides whether the user changed the control, by comparing the dialog's form with the
    // shown one.
    std::function<bool(const ShipForm&, const ShipForm&)> same;
    std::function<void(ShipForm&)> blank;
    std::function<void(const ShipForm& from, ShipForm& to)> copy;
    // Whether two records agree on the bytes the control fills from; unset: their forms
    // agree on it (by fillsAgree, else same).
    std::function<bool(const Fg&, const Fg&)> agree = {};
    // Used at filling when agree is unset; same is the last resort.
    std::function<bool(const ShipForm&, const ShipForm&)> fillsAgree = {};
};

// A list without an extra entry gives an empty text, so two such lists compare equal.
std::string extraOf(const ShipForm& f, std::string_view control) {
    const auto it = f.extras.find(control);
    return it == f.extras.end() ? std::string() : it->second;
}

// The forms are only read through the accessors; they hand out references for copy().
ShipForm& mut(const ShipForm& f) {
    // Casting const away is well defined as long as nothing is written through the result, so an
    // accessor must do no more than return a reference.
    return const_cast<ShipForm&>(f);
}

// A function rather than a member pointer, because a member pointer cannot name one element of an
// array such as goalAmount[k] or a navigation cell.
template <class T> using At = std::function<T&(ShipForm&)>;

// Each closure holds its own copy of the accessor. Blanking resets to T{}, which is the
// indeterminate state for texts; lists and tick boxes replace that closure.
template <class T> Control fieldControl(std::string_view name, At<T> at, bool tick = false) {
    return {std::string(name), tick,
            [at](const ShipForm& a, const ShipForm& b) { return at(mut(a)) == at(mut(b)); },
            [at](ShipForm& f) { at(f) = T{}; },
            [at](const ShipForm& from, ShipForm& to) { at(to) = at(mut(from)); }};
}

template <class T> Control valueControl(std::string_view name, T ShipForm::*member) {
    return fieldControl<T>(name, [member](ShipForm& f) -> T& { return f.*member; });
}

Control tickControl(std::string_view name, At<bool> at) {
    Control c = fieldControl<bool>(name, std::move(at), true);
    // A bool has no third value, so the tick keeps the first group's state and the difference is
    // recorded in ShipForm::various alone.
    c.blank = [](ShipForm&) {};
    return c;
}

// A list at a position: "(various)" is one entry after the list's own.
Control listControl(std::string_view control, At<int> at,
                    std::function<int(const ShipForm&)> size) {
    Control c = fieldControl<int>(control, at);
    const std::string name(control);
    // The dialog's form has no extra entries: a changed list says it by its position.
    c.fillsAgree = [name, at](const ShipForm& a, const ShipForm& b) {
        // Codes past the end of a list all select the one extra entry, so two groups can share a
        // position and still differ in code. The extra text tells them apart.
        return at(mut(a)) == at(mut(b)) && extraOf(a, name) == extraOf(b, name);
    };
    // With 12 entries at positions 0 to 11, "(various)" lands on 12. It replaces an extra entry
    // the first group may have had there.
    c.blank = [name, at, size](ShipForm& f) {
        at(f) = size(f);
        f.extras[name] = std::string(kVarious);
    };
    return c;
}

std::int16_t pointValue(const Fg& fg, int point, int column) {
    switch (column) {
    case 1: return fg.PointUsed(point);
    case 2: return fg.PointX(point);
    case 3: return fg.PointY(point);
    default: return fg.PointZ(point);
    }
}

// Condition rows and orders are absent here on purpose; rowFields() and storeOrdersInto() handle
// them. Closures capture by value because the table outlives the loops.
std::vector<Control> makeControls() {
    std::vector<Control> out;
    for (const auto& t : shipFormTexts())
        out.push_back(valueControl(t.control, t.member));
    for (const auto& c : shipFormChecks()) {
        auto member = c.member;
        out.push_back(tickControl(c.control, [member](ShipForm& f) -> bool& { return f.*member; }));
    }
    for (const auto& l : shipFormLists()) {
        auto member = l.member;
        const int size = l.size;
        out.push_back(listControl(
            l.control, [member](ShipForm& f) -> int& { return f.*member; },
            [size](const ShipForm&) { return size; }));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        out.push_back(listControl(
            kGoalAmountLists[k], [k](ShipForm& f) -> int& { return f.goalAmount[k]; },
            [](const ShipForm&) { return static_cast<int>(codes::goalAmountEditor.size()); }));
        out.push_back(listControl(
            kGoalConditionLists[k], [k](ShipForm& f) -> int& { return f.goalCondition[k]; },
            [](const ShipForm&) { return static_cast<int>(codes::actionGoal.size()); }));
        // The length of this list is the mission's flight group count, known only from the form,
        // which is why size is a function.
        out.push_back(listControl(
            kMotherLists[k], [k](ShipForm& f) -> int& { return f.mother[k]; },
            [](const ShipForm& f) { return f.flightGroupCount; }));
        out.push_back(
            tickControl(kMotherButtons[k][0], [k](ShipForm& f) -> bool& { return f.byMother[k]; }));
    }
    // The control is named after the first button, but the bool is true for the second one. The
    // mothership pairs above work the same way.
    out.push_back(
        tickControl(kArrivalOrButtons[0], [](ShipForm& f) -> bool& { return f.orButton; }));
    for (int p = 0; p < TFlightGroup::PointCount; ++p)
        for (int c = 1; c <= kNavColumns; ++c) {
            // Columns count from 1 in names and from 0 in the array: "NavGrid[3,2]" is nav[3][1].
            Control control = fieldControl<std::string>(
                navCellControl(p, c), [p, c](ShipForm& f) -> std::string& {
                    return f.nav[static_cast<std::size_t>(p)][static_cast<std::size_t>(c - 1)];
                });
            // Two raw coordinates can show as the same two decimals.
            control.agree = [p, c](const Fg& a, const Fg& b) {
                // A cell blanked for such a difference and left empty counts as unchanged, so each
                // group keeps its own raw coordinate.
                return pointValue(a, p, c) == pointValue(b, p, c);
            };
            out.push_back(std::move(control));
        }
    for (int k = 1; k <= kShipUnknownCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        out.push_back(fieldControl<std::string>(
            unknownControl(k), [i](ShipForm& f) -> std::string& { return f.unk[i]; }));
    }
    return out;
}

const std::vector<Control>& controls() {
    static const std::vector<Control> table = makeControls();
    return table;
}

// The three condition rows, each agreeing or not as a whole.
struct RowField {
    ConditionRow ShipForm::*row;
    TTrigger (Fg::*get)() const;
    const ConditionControlNames* names;
};
const std::array<RowField, 3>& rowFields() {
    static const std::array<RowField, 3> rows{{
        {&ShipForm::arrival1, &Fg::Arrival1, &kArrival1Controls},
        {&ShipForm::arrival2, &Fg::Arrival2, &kArrival2Controls},
        {&ShipForm::departure, &Fg::Departure, &kDepartureControls},
    }};
    return rows;
}

// The group's own view of an order with the controls the user changed from what the
// various slot showed.
OrderView mergedOrderView(const OrderView& edited, const OrderView& group) {
    // The baseline is the indeterminate view itself. If the user sets just the speed, the result
    // has the new speed with the group's own order, repeats and targets.
    const OrderView shown = variousOrderView();
    OrderView out = group;
    if (edited.order != shown.order)
        out.order = edited.order;
    if (edited.speed != shown.speed)
        out.speed = edited.speed;
    if (edited.rep1 != shown.rep1)
        out.rep1 = edited.rep1;
    if (edited.rep2 != shown.rep2)
        out.rep2 = edited.rep2;
    for (std::size_t i = 0; i < out.rows.size(); ++i) {
        const TargetRow& e = edited.rows[i];
        const TargetRow& s = shown.rows[i];
        if (e.depend != s.depend)
            out.rows[i].depend = e.depend;
        // The target and its list travel together, and a changed depend brings both along, so a
        // new depend is never paired with the group's old targets.
        if (e.depend != s.depend || e.target != s.target || e.targets != s.targets) {
            out.rows[i].target = e.target;
            out.rows[i].targets = e.targets;
        }
    }
    return out;
}

// The view the user left a slot with, or nullptr for a slot whose working copy says it.
const OrderView* editedView(const ShipForm& form, int slot) {
    // The slot on display is checked first, because its current state is in shownOrder and not in
    // variousOrders.
    if (slot == form.shownSlot)
        return &form.shownOrder;
    const auto& v = form.variousOrders[static_cast<std::size_t>(slot)];
    return v ? &*v : nullptr;
}

void storeOrdersInto(ShipForm& gf, const ShipForm& form, const ShipSelection& sel, const Fg& g) {
    for (int s = 0; s < 3; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const OrderView* edited = editedView(form, s);
        if (sel.shown.variousOrders[slot]) {
            // Without an edited view the indeterminate one stands in, which merges to the group's
            // own view. The group's own order is also the base, since sel.shown.orders holds the
            // first group's order here.
            const OrderView merged = mergedOrderView(edited ? *edited : variousOrderView(),
                                                     showOrder(g.order(s), form.names));
            gf.orders[slot] = storeOrderFields(merged, g.order(s), form.names, s);
        } else {
            // The groups agreed on every byte of the slot, so its working copy is theirs.
            gf.orders[slot] = edited ? storeOrderFields(*edited, form.orders[slot], form.names, s)
                                     : form.orders[slot];
        }
    }
    // The three slots are settled in gf.orders by now. gf.shownOrder still comes from the group's
    // own fill and must not be taken for an edit of a slot.
    gf.shownSlot = -1;
}

} // namespace

std::string navCellControl(int point, int column) {
    return std::string(kNavGridControl) + "[" + std::to_string(point) + "," +
           std::to_string(column) + "]";
}

ShipSelection fillShipSelection(const Mission& mission, const std::vector<int>& indices,
                                char decimalSeparator) {
    ShipSelection sel;
    sel.indices = selectionIndices(indices, mission.flightGroupCount());
    std::vector<ShipForm> fills;
    for (int i : sel.indices) {
        fills.push_back(fillShipForm(mission, i, decimalSeparator));
        sel.groups.push_back(mission.flightGroups[static_cast<std::size_t>(i)]);
    }
    // Needs at least one index in the selection, as front() on an empty vector is undefined.
    sel.shown = fills.front();
    for (const Control& c : controls()) {
        // Comparing with the first group is enough, as agreement is equality. A single group never
        // enters the loop, so its form is shown without blanks.
        bool agree = true;
        for (std::size_t g = 1; g < fills.size() && agree; ++g)
            agree = c.agree        ? c.agree(sel.groups.front(), sel.groups[g])
                    : c.fillsAgree ? c.fillsAgree(fills.front(), fills[g])
                                   : c.same(fills.front(), fills[g]);
        if (!agree) {
            c.blank(sel.shown);
            sel.shown.various.insert(c.name);
        }
    }
    for (const RowField& r : rowFields()) {
        // Compares the records' triggers, not the forms, so one differing part makes all four
        // lists of the row indeterminate.
        const bool agree = std::all_of(sel.groups.begin(), sel.groups.end(), [&](const Fg& g) {
            return (g.*r.get)() == (sel.groups.front().*r.get)();
        });
        if (!agree) {
            sel.shown.*r.row = variousConditionRow();
            for (const std::string* n :
                 {&r.names->depend, &r.names->amount, &r.names->param, &r.names->action})
                sel.shown.various.insert(*n);
        }
    }
    for (int s = 0; s < 3; ++s) {
        // Must compare whole orders: storeOrdersInto() writes one shared working copy into the
        // groups when this says they agree.
        const bool agree = std::all_of(sel.groups.begin(), sel.groups.end(), [&](const Fg& g) {
            return g.order(s) == sel.groups.front().order(s);
        });
        if (!agree)
            sel.shown.variousOrders[static_cast<std::size_t>(s)] = variousOrderView();
    }
    sel.shown.shownOrder = sel.shown.variousOrders[0]
                               ? *sel.shown.variousOrders[0]
                               : showOrder(sel.shown.orders[0], sel.shown.names);
    return sel;
}

bool controlChanged(const ShipForm& form, const ShipSelection& selection,
                    std::string_view control) {
    const ShipForm& shown = selection.shown;
    for (const Control& c : controls())
        if (c.name == control) {
            // Comparing values would miss a choice that equals the first group's state. If the
            // first group is ticked and the second is not, ticking the box leaves the bool true,
            // yet it is a change; leaving the various set is what shows it.
            if (c.tick && shown.various.contains(c.name))
                return !form.various.contains(c.name);
            return !c.same(form, shown);
        }
    for (const RowField& r : rowFields()) {
        // Although a row turns indeterminate as a whole, changes are judged list by list.
        const UntouchedLists same = sameLists(form.*r.row, shown.*r.row);
        if (control == r.names->depend)
            return !same.depend;
        if (control == r.names->amount)
            return !same.amount;
        if (control == r.names->param)
            return !same.param;
        if (control == r.names->action)
            return !same.action;
    }
    // An unknown name is an error, so a misspelt control cannot pass as unchanged.
    throw RangeError();
}

// Answers from the state at filling, so it stays true after the user has set the control.
// Differing orders are kept in variousOrders and not by name.
bool showsVarious(const ShipSelection& selection, std::string_view control) {
    return selection.shown.various.contains(control);
}

// Two groups whose waves edits would read 2 and 5 show an empty edit: typing 3 gives 3 to both,
// leaving it empty keeps 2 and 5. The records gather in a local vector, so an error in a later
// group discards the earlier ones too.
std::vector<TFlightGroup> storeShipSelection(const ShipForm& form, const ShipSelection& sel) {
    std::vector<TFlightGroup> out;
    out.reserve(sel.groups.size());
    for (const Fg& g : sel.groups) {
        // Filled with the names and group count of the dialog's form, so that list positions
        // copied from it mean the same in gf.
        ShipForm gf = fillShipForm(g, form.names, form.flightGroupCount, form.decimalSeparator);
        for (const Control& c : controls())
            if (controlChanged(form, sel, c.name))
                c.copy(form, gf);
        for (const RowField& r : rowFields())
            copyChangedLists(form.*r.row, sel.shown.*r.row, gf.*r.row);
        storeOrdersInto(gf, form, sel, g);
        out.push_back(storeShipForm(gf, g));
    }
    return out;
}

} // namespace korvane
