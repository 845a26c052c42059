#pragma once
// The Ship Editor without widgets: every control's value as text, list position or tick,
// filled from a flight group and stored back into a copy of it. The dialog only mirrors
// this form, so every rule of the editor is tested here without a display.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "korvane/forms/field_store.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/flight_group.h"
#include "korvane/mission/orders.h"

namespace korvane {

struct Mission;

inline constexpr int kShipUnknownCount = 21;
inline constexpr int kNavColumns = 4; // "Use This Point", X, Y, Z

struct ShipForm {
    // What the dialog remembers of the mission at opening.
    MissionNames names;
    int flightGroupCount = 0;
    char decimalSeparator = '.';

    // Texts of edits, 8-bit characters as the record holds them.
    std::string fgName, pilot, cargo, special, specShip, numShips, waves, bonusScore, min, sec;
    bool randomSpShip = false, radio = false, orButton = false;
    // "Mothership" selected for arrival, alternate arrival, departure, alternate departure.
    std::array<bool, 4> byMother{};

    // List positions (kNoSelection for none).
    int shipType = kNoSelection, side = kNoSelection, skill = kNoSelection, form = kNoSelection,
        markings = kNoSelection, status = kNoSelection, missile = kNoSelection, beam = kNoSelection,
        level = kNoSelection, stop = kNoSelection;
    // Primary, secondary, secret, bonus.
    std::array<int, 4> goalAmount{kNoSelection, kNoSelection, kNoSelection, kNoSelection};
    std::array<int, 4> goalCondition{kNoSelection, kNoSelection, kNoSelection, kNoSelection};
    // ArrMom, AltArrMom, DepMom, AltDepMom.
    std::array<int, 4> mother{kNoSelection, kNoSelection, kNoSelection, kNoSelection};

    ConditionRow arrival1, arrival2, departure;

    // The orders editor: the working copy, the slot its controls show (-1: none) and them.
    std::array<TOrder, 3> orders{};
    int shownSlot = -1;
    OrderView shownOrder;

    // Navigation grid, point 0 to 14: PointUsed, X, Y, Z as the cells show them.
    std::array<std::array<std::string, kNavColumns>, TFlightGroup::PointCount> nav;
    std::array<std::string, kShipUnknownCount> unk;

    // The extra entry of each list (by control name) whose stored code it has no entry
    // for; the entry comes after the list's own and is selected.
    std::map<std::string, std::string, std::less<>> extras;

    // Several flight groups at once (ship_selection.h): the controls (radio pairs by their
    // first button, navigation cells by navCellControl) that show no value because the
    // groups differ. Filled for all of them; read back from the dialog for the tick boxes
    // and radio pairs only, as the others say it by their value: an empty edit or cell, a
    // list's "(various)" entry.
    std::set<std::string, std::less<>> various;
    // Order slots whose orders differ between the groups: the view the slot shows instead
    // of orders[slot] (shownOrder for the slot showing).
    std::array<std::optional<OrderView>, 3> variousOrders{};
};

// Fills the form for flight group index of the mission (RangeError for a bad index).
ShipForm fillShipForm(const Mission& mission, int index, char decimalSeparator = '.');
// The same from the record and what the dialog remembers of the mission.
ShipForm fillShipForm(const TFlightGroup& fg, const MissionNames& names, int flightGroupCount,
                      char decimalSeparator = '.');

// The record that OK stores: base, the record the form was filled from, with the form
// written into it. A control still as it was filled stores base's bytes, so OK with
// nothing changed gives base back but Word10 and Word16 of the orders, which become 1.
// Nothing is changed on failure: a FieldError names the first control whose value does
// not fit, and where it is.
TFlightGroup storeShipForm(const ShipForm& form, const TFlightGroup& base);

// Control names, for mirroring the form in widgets and pointing at a failing field.
template <class T> struct FormField {
    std::string_view control;
    T ShipForm::*member;
    std::string_view where; // for errors: "Number of Waves (General page)"
};
std::span<const FormField<std::string>> shipFormTexts();
// Every place a Ship Editor range error can name, for the translators' list.
std::vector<ReportText> shipFormPlaces();
std::span<const FormField<bool>> shipFormChecks();
// The lists that edit one byte each, with the field they edit and their length.
struct ListField {
    std::string_view control;
    int ShipForm::*member;
    std::uint8_t (TFlightGroup::*get)() const;
    void (TFlightGroup::*set)(std::uint8_t);
    int size;
    std::string_view where;
    std::string (*extraText)(int code); // the extra entry for a code past the list
};
std::span<const ListField> shipFormLists();
// Mothership lists and their radio buttons (Hyperspace, Mothership), in form order.
inline constexpr std::array<std::string_view, 2> kArrivalOrButtons{"AndButton", "OrButton"};
inline constexpr std::array<std::string_view, 4> kMotherLists{"ArrMom", "AltArrMom", "DepMom",
                                                              "AltDepMom"};
inline constexpr std::array<std::array<std::string_view, 2>, 4> kMotherButtons{{
    {"ArrType1", "ArrType2"},
    {"AltArrType1", "AltArrType2"},
    {"DepType1", "DepType2"},
    {"AltDepType1", "AltDepType2"},
}};
inline constexpr std::array<std::string_view, 4> kGoalAmountLists{"PriModify", "SecModify",
                                                                  "ScrModify", "BonModify"};
inline constexpr std::array<std::string_view, 4> kGoalConditionLists{"PriCond", "SecCond",
                                                                     "ScrCond", "BonCond"};
extern const ConditionControlNames kArrival1Controls;
extern const ConditionControlNames kArrival2Controls;
extern const ConditionControlNames kDepartureControls;
inline constexpr std::string_view kNavGridControl = "NavGrid";
std::string unknownControl(int k); // "Unk1" .. "Unk21"

// The Unk1 to Unk21 bytes of a flight group by number 1 to 21.
std::uint8_t unknownByte(const TFlightGroup& fg, int k);
void setUnknownByte(TFlightGroup& fg, int k, std::uint8_t v);

} // namespace korvane
