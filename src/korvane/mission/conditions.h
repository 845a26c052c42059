#pragma once
// The vocabulary of conditions (TTrigger) and the parameter lists offered for them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "korvane/mission/code_tables.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/trigger.h"

namespace korvane {

struct Mission;

// "Depends On" category codes.
namespace depend {
inline constexpr int None = 0;
inline constexpr int FlightGroup = 1;
inline constexpr int ShipType = 2;
inline constexpr int ShipCategory = 3;
inline constexpr int ObjectCategory = 4;
inline constexpr int IffCode = 5;
inline constexpr int ShipOrders = 6;
inline constexpr int Unknown7 = 7;
inline constexpr int Unknown8 = 8;
inline constexpr int Miscellaneous = 9;
} // namespace depend

// Action codes that other rules depend on.
namespace action {
inline constexpr int Always = 0;
inline constexpr int Created = 1;
inline constexpr int Survived = 9;
inline constexpr int None = 10;
} // namespace action

// What a condition's action asks of the craft its Depend and Param name.
enum class ActionTarget : std::uint8_t {
    Nothing, // "always", "none": the condition names no craft, whatever Depend and Param say
    Arrived, // can only happen to craft that are there: never of a group that never arrives
    Any,     // may hold of a group that never arrived, or not known
};

// By the action code; codes past the table take a target, as nothing says otherwise.
ActionTarget actionTarget(int action);
bool actionTakesTarget(int action);

// Whether the condition names a flight group: category "Flight Group" with an action that
// takes a target. The one rule every reference, count, renumbering and drawing follows.
bool namesFlightGroup(const TTrigger& condition);

namespace codes {
extern const CodeTable category;        // "None" .. "Miscellaneous", 10
extern const CodeTable shipCategory;    // category 3, 7
extern const CodeTable objectCategory;  // category 4, 3
extern const CodeTable orderGroup;      // category 6, 30
extern const CodeTable miscellaneous;   // category 9, 55
extern const CodeTable amount;          // full wording, 10
extern const CodeTable amountEditor;    // Ship Editor / message editor: "---" at 7 and 8
extern const CodeTable actionCondition; // "always" .. "run out of missiles", 24
extern const CodeTable actionGoal;      // a flight group's own goals, 24
extern const CodeTable actionListing;   // the mission goals listing, 24
// The category lists of order target rows 1 and 3 ("Next Order" at 7) and 2 and 4 ("Next
// Ship"); the same table of words as category.
extern const CodeTable targetCategoryOrder;
extern const CodeTable targetCategoryShip;
// The category words of a field: a condition's (row 0) or an order target row's (1 to 4).
const CodeTable& dependWords(int targetRow = 0);
} // namespace codes

// What a dialog remembers of the mission when it opens: the parameter lists of
// categories 1 and 5 are built from this, never from the live mission.
struct MissionNames {
    std::vector<std::string> flightGroupLines; // with the player mark, in index order
    std::array<std::string, kIffCount> iffNames;

    static MissionNames of(const Mission& mission);
};

// The parameter list of a category; empty for 7, 8 and codes outside the table.
std::vector<std::string> conditionParameterList(int category, const MissionNames& names);

// The list entry that a stored Param names, nullopt when it lies past the list.
std::optional<std::string> conditionParameterText(int category, int param,
                                                  const MissionNames& names);

// Field to list: the stored code is the position; at or past the end, no selection (-1).
int listPosition(int stored, int listSize);
// List to field: the position itself, range-tested into a byte (-1 raises RangeError).
std::uint8_t positionToByte(int position);

inline constexpr int kNoSelection = -1;

// Field to list where a code without an entry is shown as one extra entry after the list's
// own: the code's position, or listSize, the extra entry's position.
int extraListPosition(int stored, int listSize);
// The extra entry's text: the table's own text for the code ("Skill 7"), or the code in
// decimal ("13") for lists without a table.
std::string extraEntryText(int stored, const CodeTable* table = nullptr);
// The text of the extra entry that a list of listSize entries shows for stored, or "" when
// the code has an entry.
std::string extraEntryFor(int stored, int listSize, const CodeTable* table = nullptr);

// One condition row (category, amount, parameter, action) as list positions, with the
// parameter list it shows. The widget only mirrors this.
struct ConditionRow {
    int depend = kNoSelection;
    int amount = kNoSelection;
    int param = kNoSelection;
    int action = kNoSelection;
    // The parameter list; at filling it ends with the extra entry of a Param it has no
    // entry for.
    std::vector<std::string> parameters;
    // Extra entries of the fixed lists for codes past them ("" when none).
    std::string dependExtra = {}, amountExtra = {}, actionExtra = {};

    // Category change: refill the parameter list and select its first entry.
    void rebuild(int category, const MissionNames& names);
};

// Fill: category, rebuild, then amount, parameter and action from the stored bytes. A
// code past its list is shown as that list's extra entry, selected.
ConditionRow fillConditionRow(const TTrigger& trigger, const MissionNames& names);
// Which lists of a row still stand as they were filled from base: those store base's
// bytes, whatever they are. The parameter counts as untouched only under its category.
struct UntouchedLists {
    bool depend, amount, param, action;
};
UntouchedLists untouchedLists(const ConditionRow& row, const TTrigger& base,
                              const MissionNames& names);

// Store over base, the condition the row was filled from: untouched lists keep base's
// bytes, the others are range-tested; a list without a selection raises RangeError.
TTrigger storeConditionRow(const ConditionRow& row, const TTrigger& base,
                           const MissionNames& names);

} // namespace korvane
