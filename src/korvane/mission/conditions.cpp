/*
 * Turns the four bytes of a mission condition into the words and list positions that editors show,
 * and turns edited positions back into bytes. Constant word arrays indexed by stored code back the
 * tables in namespace codes, and conditionParameterList() chooses the list that gives Param its
 * meaning under a given category. fillConditionRow() opens a row from a trigger,
 * ConditionRow::rebuild() follows a category change, and storeConditionRow() builds a new trigger
 * from the row and the trigger it was filled from. Filling and storing must use the same
 * MissionNames, because storing refills the base trigger and compares positions to tell which
 * bytes to keep. A code past its table is never dropped at filling: it becomes one extra entry at
 * the end of its list.
 */
#include "korvane/mission/conditions.h"

#include <array>

#include "korvane/mission/coordinates.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

// Each "Depends On" code's words where conditions show it and where order targets do:
// one table, so the editors, the reports and the command line all read the same.
struct DependWords {
    // Goes into codes::category, which serves as row 0 of dependWords() and sets the number of
    // categories a condition row offers.
    std::string_view condition;
    std::string_view targetOrder; // order target rows 1 and 3
    std::string_view targetShip;  // rows 2 and 4
};
constexpr std::array<DependWords, 10> kDependWords{{
    {"None", "None", "None"},
    {"Flight Group", "Flight Group", "Flight Group"},
    {"Ship Type", "Ship Type", "Ship Type"},
    {"Ship Category", "Ship Category", "Ship Category"},
    {"Object Category", "Object Category", "Object Category"},
    {"IFF Code", "IFF Code", "IFF Code"},
    {"Ship Orders", "Ship Orders", "Ship Orders"},
    {"?\?-7-?\?", "Next Order", "Next Ship"},
    {"?\?-8-?\?", "?\?-8-?\?", "?\?-8-?\?"},
    {"Miscellaneous", "Miscellaneous", "Miscellaneous"},
}};
// Copies one member out of each row at compile time, the member being picked by the pointer given
// as template argument. CodeTable needs a contiguous run of string_views, which an array of
// three-member structs can't offer.
template <std::string_view DependWords::*Column> constexpr auto dependColumn() {
    std::array<std::string_view, kDependWords.size()> out{};
    // Index i stays the category code, so entry 7 of the targetShip column is "Next Ship", just as
    // in row 7 of the source table.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = kDependWords[i].*Column;
    return out;
}
// The columns are named constants rather than temporaries because CodeTable keeps only a span: the
// array behind it must live as long as the table does.
constexpr auto kCategory = dependColumn<&DependWords::condition>();
constexpr auto kTargetCategoryOrder = dependColumn<&DependWords::targetOrder>();
constexpr auto kTargetCategoryShip = dependColumn<&DependWords::targetShip>();
// Param under category 3 indexes this directly, counting from 0: Param 2 is "Freighter Craft".
// kMiscellaneous names the same seven kinds in a different order, so a code can't be carried from
// one to the other by adding an offset.
constexpr std::array<std::string_view, 7> kShipCategory{
    "Starfighters", "Transport Craft", "Freighter Craft", "Starships", "Utility Craft", "Platforms",
    "Mines"};
constexpr std::array<std::string_view, 3> kObjectCategory{"Space Craft", "Weapons", "Satellites"};
// Indexed by the Amount byte. fillConditionRow() takes both the selectable positions and the text
// for stray codes from this wording, so Amount 10 is the first that shows as an extra entry.
constexpr std::array<std::string_view, 10> kAmount{"100% of all",
                                                   "75% of all",
                                                   "50% of all",
                                                   "25% of all",
                                                   "At least one of all",
                                                   "All but one of all",
                                                   "The special craft in",
                                                   "All non-special craft in",
                                                   "All non-player craft in",
                                                   "The player's craft in"};
// Must stay as long as kAmount and in the same order, since both describe the same byte. Codes 7
// and 8 keep a "---" placeholder instead of being left out: without them "The player's craft in"
// would slide from position 9 to 7 and be stored as another amount.
constexpr std::array<std::string_view, 10> kAmountEditor{"100% of all",
                                                         "75% of all",
                                                         "50% of all",
                                                         "25% of all",
                                                         "At least one of all",
                                                         "All but one of all",
                                                         "The special craft in",
                                                         "---",
                                                         "---",
                                                         "The player's craft in"};
// Some texts repeat; they are distinct codes all the same.
constexpr std::array<std::string_view, 30> kOrderGroup{
    "Stationary Craft",                               // 0
    "Craft Returning to Base",                        // 1
    "Non-evading Craft",                              // 2
    "Craft Flying in Formation",                      // 3
    "Rendezvousing Craft",                            // 4
    "Disabled Craft",                                 // 5
    "Craft Awaiting Boarding",                        // 6
    "Craft on Free Patrol",                           // 7
    "Craft Attacking Escorts",                        // 8
    "Craft Attacking in Response",                    // 9
    "Escorting Fighters",                             // 10
    "Craft Attempting to Disable",                    // 11
    "Craft Delivering Cargo",                         // 12
    "Craft Seizing Cargo",                            // 13
    "Craft Exchanging Cargo",                         // 14
    "Capturing Craft",                                // 15
    "Craft Destroying Cargo",                         // 16
    "Craft Picking Up Cargo",                         // 17
    "Craft Seizing Cargo",                            // 18
    "Waiting Fighters",                               // 19
    "Waiting Starships",                              // 20
    "Patrolling Starships",                           // 21
    "Starships Waiting for Returning Craft",          // 22
    "Starships Waiting to Dispatch Craft",            // 23
    "Starships Waiting for Boarding Craft",           // 24
    "Starships Waiting for Boarding Craft to Appear", // 25
    "Craft on Free Patrol",                           // 26
    "Craft Attempting to Disable",                    // 27
    "Craft Attempting to Disable",                    // 28
    "Starships Returning to Base",                    // 29
};
// Codes 6 to 35 repeat the 30 texts of kOrderGroup shifted by 6: order group 10, "Escorting
// Fighters", is code 16 here. A reworded order group therefore has to be changed in both arrays.
// The "---" entries hold places so that later codes keep their position, as "Mines" does at 54.
constexpr std::array<std::string_view, 55> kMiscellaneous{
    "Rookie Flown Craft",                             // 0
    "Novice Flown Craft",                             // 1
    "Veteran Flown Craft",                            // 2
    "Officer Flown Craft",                            // 3
    "Ace Flown Craft",                                // 4
    "Top Ace Flown Craft",                            // 5
    "Stationary Craft",                               // 6
    "Craft Returning to Base",                        // 7
    "Non-evading Craft",                              // 8
    "Craft Flying in Formation",                      // 9
    "Rendezvousing Craft",                            // 10
    "Disabled Craft",                                 // 11
    "Craft Awaiting Boarding",                        // 12
    "Craft on Free Patrol",                           // 13
    "Craft Attacking Escorts",                        // 14
    "Craft Attacking in Response",                    // 15
    "Escorting Fighters",                             // 16
    "Craft Attempting to Disable",                    // 17
    "Craft Delivering Cargo",                         // 18
    "Craft Seizing Cargo",                            // 19
    "Craft Exchanging Cargo",                         // 20
    "Capturing Craft",                                // 21
    "Craft Destroying Cargo",                         // 22
    "Craft Picking Up Cargo",                         // 23
    "Craft Seizing Cargo",                            // 24
    "Waiting Fighters",                               // 25
    "Waiting Starships",                              // 26
    "Patrolling Starships",                           // 27
    "Starships Waiting for Returning Craft",          // 28
    "Starships Waiting to Dispatch Craft",            // 29
    "Starships Waiting for Boarding Craft",           // 30
    "Starships Waiting for Boarding Craft to Appear", // 31
    "Craft on Free Patrol",                           // 32
    "Craft Attempting to Disable",                    // 33
    "Craft Attempting to Disable",                    // 34
    "Starships Returning to Base",                    // 35
    "Rebel Craft",                                    // 36
    "Imperial Craft",                                 // 37
    "---",                                            // 38
    "Space Craft",                                    // 39
    "Weapons",                                        // 40
    "Satellites",                                     // 41
    "---",                                            // 42
    "---",                                            // 43
    ",---",                                           // 44
    "---",                                            // 45
    "Starfighters",                                   // 46
    "Transport Craft",                                // 47
    "Utility Craft",                                  // 48
    "Freighter Craft",                                // 49
    "Starships",                                      // 50
    "Platforms",                                      // 51
    "---",                                            // 52
    "---",                                            // 53
    "Mines",                                          // 54
};
// The wording for conditions, and the list whose length sets the action positions in a condition
// row. The arrays here declare their length, so a dropped line would still compile: later texts
// would move down one code and the last entry would be an empty string. The numbers beside the
// entries help to check this.
constexpr std::array<std::string_view, 24> kActionCondition{
    "always",                               // 0
    "be created",                           // 1
    "be destroyed",                         // 2
    "be attacked",                          // 3
    "be captured",                          // 4
    "be identified",                        // 5
    "be boarded",                           // 6
    "be docked with",                       // 7
    "be disabled",                          // 8
    "have survived",                        // 9
    "none",                                 // 10
    "---",                                  // 11
    "have completed its mission",           // 12
    "have completed its primary mission",   // 13
    "have failed its primary mission",      // 14
    "have completed its secondary mission", // 15
    "have failed its secondary mission",    // 16
    "have completed its bonus mission",     // 17
    "have failed its bonus mission",        // 18
    "be dropped off",                       // 19
    "be reinforced",                        // 20
    "have started to be captured",          // 21
    "be blasted to 50% hull strength",      // 22
    "run out of missiles",                  // 23
};
// The same 24 codes worded for goals; code 1 reads "arrive" here and "be created" in a condition.
// Adding or moving an action means changing all three wordings and kActionTargets together.
constexpr std::array<std::string_view, 24> kActionGoal{
    "Always",                               // 0
    "arrive",                               // 1
    "be destroyed",                         // 2
    "be attacked",                          // 3
    "be captured",                          // 4
    "be identified",                        // 5
    "be boarded",                           // 6
    "be docked with",                       // 7
    "be disabled",                          // 8
    "have survived",                        // 9
    "none",                                 // 10
    "---",                                  // 11
    "have completed its mission",           // 12
    "have completed its Primary Mission",   // 13
    "have failed its Primary Mission",      // 14
    "have completed its Secondary Mission", // 15
    "have failed its Secondary Mission",    // 16
    "have completed its Bonus Mission",     // 17
    "have failed its Bonus Mission",        // 18
    "be dropped off",                       // 19
    "be reinforced",                        // 20
    "have started to be captured",          // 21
    "be blasted to 50% hull",               // 22
    "run out of missiles",                  // 23
};
// Codes 13 to 18, the primary, secondary and bonus mission results in the other two wordings, read
// "---" here. They keep their places so that code 19 is still "be dropped off".
constexpr std::array<std::string_view, 24> kActionListing{
    "Always",                  // 0
    "arrive",                  // 1
    "be destroyed",            // 2
    "be attacked",             // 3
    "be captured",             // 4
    "be identified",           // 5
    "be boarded",              // 6
    "be docked with",          // 7
    "be disabled",             // 8
    "have survived",           // 9
    "none",                    // 10
    "---",                     // 11
    "have completed mission",  // 12
    "---",                     // 13
    "---",                     // 14
    "---",                     // 15
    "---",                     // 16
    "---",                     // 17
    "---",                     // 18
    "be dropped off",          // 19
    "be reinforced",           // 20
    "is begun to be captured", // 21
    "be blasted to 50% hull",  // 22
    "run out of missiles",     // 23
};

using enum ActionTarget;
// Whom each action asks about; parallel to the wordings above.
constexpr std::array<ActionTarget, 24> kActionTargets{
    Nothing, // 0 always
    Arrived, // 1 be created
    Arrived, // 2 be destroyed
    Arrived, // 3 be attacked
    Arrived, // 4 be captured
    Arrived, // 5 be identified
    Arrived, // 6 be boarded
    Arrived, // 7 be docked with
    Arrived, // 8 be disabled
    Any,     // 9 have survived
    Nothing, // 10 none
    Any,     // 11 ---
    Arrived, // 12 have completed its mission
    Arrived, // 13 have completed its primary mission
    Arrived, // 14 have failed its primary mission
    Arrived, // 15 have completed its secondary mission
    Arrived, // 16 have failed its secondary mission
    Arrived, // 17 have completed its bonus mission
    Arrived, // 18 have failed its bonus mission
    Arrived, // 19 be dropped off
    Arrived, // 20 be reinforced
    Arrived, // 21 have started to be captured
    Arrived, // 22 be blasted to 50% hull strength
    Arrived, // 23 run out of missiles
};
// Compares the declared lengths, so growing one array without the other stops the build. It
// doesn't check that the entries line up; a row left out of kActionTargets would shift the rest
// and leave Nothing, the enum's zero value, at the end.
static_assert(kActionTargets.size() == kActionCondition.size());
// Pins the two codes that namesFlightGroup() relies on to ignore Depend and Param. If rows shifted
// and either stopped being Nothing, unconditional triggers would start to count as references to a
// flight group.
static_assert(kActionTargets[action::Always] == Nothing && kActionTargets[action::None] == Nothing);

} // namespace

namespace codes {
// The extern declarations in the header give these constants external linkage; without them a
// constexpr object at namespace scope would be private to this source file. Being
// constant-initialized, they are ready before any dynamic initialization runs, so static objects
// elsewhere may read them. The second argument is the word shown for a code past the table, as in
// "Category 12".
constexpr CodeTable category{kCategory, "Category"};
constexpr CodeTable shipCategory{kShipCategory, "Ship Category"};
constexpr CodeTable objectCategory{kObjectCategory, "Object Category"};
constexpr CodeTable orderGroup{kOrderGroup, "Order Group"};
constexpr CodeTable miscellaneous{kMiscellaneous, "Miscellaneous"};
constexpr CodeTable amount{kAmount, "Amount"};
constexpr CodeTable amountEditor{kAmountEditor, "Amount"};
constexpr CodeTable actionCondition{kActionCondition, "Action"};
constexpr CodeTable actionGoal{kActionGoal, "Action"};
constexpr CodeTable actionListing{kActionListing, "Action"};
constexpr CodeTable targetCategoryOrder{kTargetCategoryOrder, "Category"};
constexpr CodeTable targetCategoryShip{kTargetCategoryShip, "Category"};

// Returns a reference to one of the static tables, so callers may keep it.
const CodeTable& dependWords(int targetRow) {
    if (targetRow == 0)
        return category;
    // Odd rows, 1 and 3, take the order wording and even rows, 2 and 4, the ship wording. Row 0 is
    // even too, so it has to be handled before this test.
    return targetRow % 2 == 1 ? targetCategoryOrder : targetCategoryShip;
}
} // namespace codes

// The range test comes first because the action is a raw byte from the trigger and may lie past
// the table. Action 23 gives Arrived, while 24 gives Any and so still takes a target.
ActionTarget actionTarget(int action) {
    return action >= 0 && action < static_cast<int>(kActionTargets.size())
               ? kActionTargets[static_cast<std::size_t>(action)]
               : ActionTarget::Any;
}

// Arrived and Any both count as taking a target; callers that must tell them apart use
// actionTarget().
bool actionTakesTarget(int action) {
    return actionTarget(action) != ActionTarget::Nothing;
}

// Both parts are needed, as Param is a flight group index only when they hold. With Depend 1 and
// Param 3, action 2 ("be destroyed") refers to group 3, but action 10 ("none") refers to nothing
// and its Param is just a leftover number. An action past the table counts as a reference.
bool namesFlightGroup(const TTrigger& condition) {
    return condition.Depend() == depend::FlightGroup && actionTakesTarget(condition.Action());
}

MissionNames MissionNames::of(const Mission& mission) {
    // The qualifier is required: inside this member function a plain flightGroupLines would find
    // the data member of that name, not the free function. The two values initialize the struct in
    // declaration order.
    return {korvane::flightGroupLines(mission, true), iffDisplayNames(mission.header)};
}

// In each list the position equals the stored Param, and the filling and storing code depends on
// that. The category is the raw code rather than a list position, and the result is a fresh vector
// that the caller may extend.
std::vector<std::string> conditionParameterList(int category, const MissionNames& names) {
    switch (category) {
    // One entry rather than an empty list, so that choosing "None" still gives a selectable
    // parameter, which stores as 0.
    case depend::None: return {"None"};
    // Hands out a copy, so the extra entry that fillConditionRow() may append never gets into the
    // remembered names.
    case depend::FlightGroup: return names.flightGroupLines;
    case depend::ShipType: {
        // Param is the craft type code minus 1: code 0 ("None") is never a parameter.
        std::vector<std::string> list;
        list.reserve(kCraftTypeCount - 1);
        // Position p holds craft type p + 1: Param 0 is craft type 1 and Param 89 is craft type
        // 90, the last of the 91 codes. Starting at 0 would shift every ship type condition by
        // one.
        for (int code = 1; code < kCraftTypeCount; ++code)
            list.push_back(craftTypeName(code) + "s");
        return list;
    }
    case depend::ShipCategory: return codes::shipCategory.list();
    case depend::ObjectCategory: return codes::objectCategory.list();
    case depend::IffCode: return {names.iffNames.begin(), names.iffNames.end()};
    case depend::ShipOrders: return codes::orderGroup.list();
    case depend::Miscellaneous: return codes::miscellaneous.list();
    default: // 7, 8 and codes past the table have no parameters
        return {};
    }
}

// Looks up Param in the same list the editors show, so reports and editors agree. Category 9 with
// Param 54 gives "Mines" and Param 55 gives nullopt. Categories without parameters give nullopt
// for any Param, since their list is empty. The whole list is built on each call, which matters
// when calling this in a loop.
std::optional<std::string> conditionParameterText(int category, int param,
                                                  const MissionNames& names) {
    std::vector<std::string> list = conditionParameterList(category, names);
    int position = listPosition(param, static_cast<int>(list.size()));
    if (position == kNoSelection)
        return std::nullopt;
    return list[static_cast<std::size_t>(position)];
}

// With 7 entries, stored 6 gives 6 and stored 7 gives -1. An empty list always gives -1.
int listPosition(int stored, int listSize) {
    return stored >= 0 && stored < listSize ? stored : kNoSelection;
}

// Differs from listPosition() in what a stray code becomes: with 7 entries, stored 9 gives 7, the
// place just after the last real entry. Different stray codes share that position, so the position
// alone can't be turned back into the byte.
int extraListPosition(int stored, int listSize) {
    return stored >= 0 && stored < listSize ? stored : listSize;
}

std::string extraEntryText(int stored, const CodeTable* table) {
    return table ? table->text(stored) : std::to_string(stored);
}

// Uses the same range test as extraListPosition(), and the two must stay in step: the text is
// non-empty exactly when the position is listSize.
std::string extraEntryFor(int stored, int listSize, const CodeTable* table) {
    return stored >= 0 && stored < listSize ? std::string() : extraEntryText(stored, table);
}

std::uint8_t positionToByte(int position) {
    return toByte(position);
}

// Takes a position from the category list, not a stored code. The extra entry's position, 10, is
// outside the table and so leaves no category and no parameters. Amount, action and the extra
// texts stay as they are.
void ConditionRow::rebuild(int category, const MissionNames& names) {
    depend = listPosition(category, codes::category.size());
    parameters =
        depend == kNoSelection ? std::vector<std::string>{} : conditionParameterList(depend, names);
    // The old parameter position means nothing in the new list, so selection restarts at 0.
    // Categories 7 and 8 have no entries to select and end with kNoSelection.
    param = parameters.empty() ? kNoSelection : 0;
}

// Gives every list a selection, whatever the bytes hold. For Depend 12, the category position is
// 10 with the text "Category 12", and the parameter list holds just the Param in decimal, selected
// at position 0.
ConditionRow fillConditionRow(const TTrigger& trigger, const MissionNames& names) {
    ConditionRow row;
    row.depend = extraListPosition(trigger.Depend(), codes::category.size());
    row.dependExtra = extraEntryFor(trigger.Depend(), codes::category.size(), &codes::category);
    // A category past the table has no parameter list, only the extra entry of its Param.
    row.parameters = conditionParameterList(trigger.Depend(), names);
    // Taken before anything is appended, because it is both the number of real entries and the
    // position of the extra one. With Depend 3 and Param 9 the list has 7 entries, so param
    // becomes 7 and "9" is added there as the eighth.
    const int own = static_cast<int>(row.parameters.size());
    row.param = extraListPosition(trigger.Param(), own);
    if (row.param == own)
        row.parameters.push_back(extraEntryText(trigger.Param()));
    row.amount = extraListPosition(trigger.Amount(), codes::amount.size());
    row.amountExtra = extraEntryFor(trigger.Amount(), codes::amount.size(), &codes::amount);
    row.action = extraListPosition(trigger.Action(), codes::actionCondition.size());
    row.actionExtra =
        extraEntryFor(trigger.Action(), codes::actionCondition.size(), &codes::actionCondition);
    return row;
}

// Finds edits by filling a second row from base and comparing positions, so no changed flags are
// needed. A list that was changed and then set back counts as untouched. The names must be those
// used for the first filling: Param 7 sits at position 5 with five flight groups, but at 7 with
// eight.
UntouchedLists untouchedLists(const ConditionRow& row, const TTrigger& base,
                              const MissionNames& names) {
    const ConditionRow filled = fillConditionRow(base, names);
    const bool depend = row.depend == filled.depend;
    // The parameter also needs the category to match, since equal positions can mean different
    // things. Base Depend 3 with Param 9 fills at position 7; if the user then picks category 9
    // and its entry 7, "Craft Returning to Base", the bare comparison would match and keep byte 9,
    // "Craft Flying in Formation". The values follow the member order of UntouchedLists, and as
    // all are bool the compiler wouldn't notice a swap.
    return {depend, row.amount == filled.amount, depend && row.param == filled.param,
            row.action == filled.action};
}

// Builds a new trigger and leaves base alone, so when a list without a selection raises RangeError
// the caller still has the old condition whole.
TTrigger storeConditionRow(const ConditionRow& row, const TTrigger& base,
                           const MissionNames& names) {
    const UntouchedLists same = untouchedLists(row, base, names);
    // Keeping the byte is what preserves stray codes: Depend 12 is shown at position 10, and
    // storing the position would turn it into 10. For a code inside its list, position and byte
    // are the same number.
    std::uint8_t depend = same.depend ? base.Depend() : positionToByte(row.depend);
    std::uint8_t amount = same.amount ? base.Amount() : positionToByte(row.amount);
    std::uint8_t param = same.param ? base.Param() : positionToByte(row.param);
    std::uint8_t action = same.action ? base.Action() : positionToByte(row.action);
    // make() takes action, depend, param, amount, which isn't the order used above. All four are
    // bytes, so a mix-up would compile.
    return TTrigger::make(action, depend, param, amount);
}

} // namespace korvane
