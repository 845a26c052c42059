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

// One condition row (category, amount, parameter, action) as list positions, with the
// parameter list it shows. The widget only mirrors this.
struct ConditionRow {
    int depend = kNoSelection;
    int amount = kNoSelection;
    int param = kNoSelection;
    int action = kNoSelection;
    std::vector<std::string> parameters;

    // Category change: refill the parameter list and select its first entry.
    void rebuild(int category, const MissionNames& names);
};

// Fill: category, rebuild, then amount, parameter and action from the stored bytes.
ConditionRow fillConditionRow(const TTrigger& trigger, const MissionNames& names);
// Store: every position range-tested; a row without a selection raises RangeError.
TTrigger storeConditionRow(const ConditionRow& row);

} // namespace korvane
