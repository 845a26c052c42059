#pragma once
// The Ship Editor on several flight groups at once. Each control shows the value the groups
// agree on, or an indeterminate state where they differ; OK writes only the controls the
// user changed into every group, so every other byte of every group stays as it was.
#include <string>
#include <string_view>
#include <vector>

#include "korvane/forms/ship_form.h"
#include "korvane/forms/various.h"
#include "korvane/mission/flight_group.h"

namespace korvane {

struct Mission;

struct ShipSelection {
    std::vector<int> indices;         // the groups, ascending
    std::vector<TFlightGroup> groups; // as they were at filling
    // What the controls show. A control whose groups differ shows: an empty text (edits,
    // navigation cells), its list's "(various)" entry (lists, every list of a condition
    // row or order whose bytes differ), or is named in shown.various (tick boxes, radio
    // pairs).
    ShipForm shown;

    int count() const { return static_cast<int>(groups.size()); }
};

// The groups at indices of the mission (RangeError for one it does not have or none).
ShipSelection fillShipSelection(const Mission& mission, const std::vector<int>& indices,
                                char decimalSeparator = '.');

// Whether a control of form stands as the selection showed it, by its control name.
// Navigation cells are named by navCellControl().
bool controlChanged(const ShipForm& form, const ShipSelection& selection, std::string_view control);
std::string navCellControl(int point, int column); // "NavGrid[3,2]": point 3, X
// Whether the selection shows the control indeterminate, its groups differing on it.
bool showsVarious(const ShipSelection& selection, std::string_view control);

// The records OK stores, in the selection's order: each group with the controls the user
// changed written into it (storeShipForm, so the special-craft and order-speed rules apply
// per group and only when their controls changed). All or nothing: a FieldError names
// the first control whose value does not fit into some group.
std::vector<TFlightGroup> storeShipSelection(const ShipForm& form, const ShipSelection& selection);

} // namespace korvane
