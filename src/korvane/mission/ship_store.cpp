/*
 * Moves one flight group between a mission and the texts, lists and check boxes of the Ship
 * Editor's form. fillShipForm turns a group into a ShipForm; storeShipForm copies a base group and
 * writes the form's fields over the copy. Tables of member pointers tie control names to form
 * members and to the group's getters and setters, so both directions can loop over the same rows.
 * The order of the store matters: the craft count goes in before the special craft that falls back
 * on it, and the first field that fails ends the store.
 */
#include "korvane/mission/ship_store.h"

#include "korvane/mission/code_tables.h"
#include "korvane/mission/coordinates.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

using Fg = TFlightGroup;

// Step 6 of the store runs through these in this order; Level and Stop come later.
constexpr std::array<ListField, 10> kLists{{
    {"ShipType", &ShipForm::shipType, &Fg::CraftType, &Fg::setCraftType, kShipEditorCraftCount},
    {"Skill", &ShipForm::skill, &Fg::Skill, &Fg::setSkill, 6},
    {"Form", &ShipForm::form, &Fg::Formation, &Fg::setFormation, 13},
    {"Markings", &ShipForm::markings, &Fg::Markings, &Fg::setMarkings, 4},
    {"Side", &ShipForm::side, &Fg::Iff, &Fg::setIff, kIffCount},
    {"Status", &ShipForm::status, &Fg::Status, &Fg::setStatus, 9},
    {"Missile", &ShipForm::missile, &Fg::Missile, &Fg::setMissile, 8},
    {"Beam", &ShipForm::beam, &Fg::Beam, &Fg::setBeam, 4},
    {"Level", &ShipForm::level, &Fg::ArrivalLevel, &Fg::setArrivalLevel, 6},
    {"Stop", &ShipForm::stop, &Fg::StopCondition, &Fg::setStopCondition, 6},
}};
// Rows 0 to 7 of kLists are stored in one loop, while rows 8 and 9 are named below and stored
// later on their own. A row added or moved above has to be matched in this count and in both
// indexes, or a list is stored twice, at the wrong point or not at all.
constexpr std::size_t kAttributeListCount = 8;
const ListField& kLevelList = kLists[8];
const ListField& kStopList = kLists[9];

// These rows serve the callers of shipFormTexts. The fill and the store name each text member
// themselves, because the fallbacks differ, so a text added here also needs a line in fillShipForm
// and in storeShipForm.
constexpr std::array<FormField<std::string>, 10> kTexts{{
    {"FGName", &ShipForm::fgName},
    {"Pilot", &ShipForm::pilot},
    {"Cargo", &ShipForm::cargo},
    {"Special", &ShipForm::special},
    {"SpecShip", &ShipForm::specShip},
    {"NumShips", &ShipForm::numShips},
    {"Waves", &ShipForm::waves},
    {"BonusScore", &ShipForm::bonusScore},
    {"Min", &ShipForm::min},
    {"Sec", &ShipForm::sec},
}};

constexpr std::array<FormField<bool>, 2> kChecks{{
    {"RandomSpShip", &ShipForm::randomSpShip},
    {"Radio", &ShipForm::radio},
}};

// Getter and setter of one numbered byte, held as member pointers so that a number can pick the
// field at run time.
struct UnknownField {
    std::uint8_t (Fg::*get)() const;
    void (Fg::*set)(std::uint8_t);
};
// Row k - 1 belongs to byte k. std::array accepts fewer rows than its size and leaves the rest
// null, so a larger kShipUnknownCount needs new rows here, or unknownByte would call through a
// null member pointer.
constexpr std::array<UnknownField, kShipUnknownCount> kUnknown{{
    {&Fg::Unk1, &Fg::setUnk1},   {&Fg::Unk2, &Fg::setUnk2},   {&Fg::Unk3, &Fg::setUnk3},
    {&Fg::Unk4, &Fg::setUnk4},   {&Fg::Unk5, &Fg::setUnk5},   {&Fg::Unk6, &Fg::setUnk6},
    {&Fg::Unk7, &Fg::setUnk7},   {&Fg::Unk8, &Fg::setUnk8},   {&Fg::Unk9, &Fg::setUnk9},
    {&Fg::Unk10, &Fg::setUnk10}, {&Fg::Unk11, &Fg::setUnk11}, {&Fg::Unk12, &Fg::setUnk12},
    {&Fg::Unk13, &Fg::setUnk13}, {&Fg::Unk14, &Fg::setUnk14}, {&Fg::Unk15, &Fg::setUnk15},
    {&Fg::Unk16, &Fg::setUnk16}, {&Fg::Unk17, &Fg::setUnk17}, {&Fg::Unk18, &Fg::setUnk18},
    {&Fg::Unk19, &Fg::setUnk19}, {&Fg::Unk20, &Fg::setUnk20}, {&Fg::Unk21, &Fg::setUnk21},
}};

// The row order of kMothers is also the index order of form.mother, form.byMother and
// kMotherLists, so a reordering has to touch all of them.
struct MotherField {
    std::uint8_t (Fg::*mother)() const;
    void (Fg::*setMother)(std::uint8_t);
    std::uint8_t (Fg::*byMother)() const;
    void (Fg::*setByMother)(std::uint8_t);
};
// Arrival, alternate arrival, departure, alternate departure.
constexpr std::array<MotherField, 4> kMothers{{
    {&Fg::ArrivalMother, &Fg::setArrivalMother, &Fg::ArrivalByMother, &Fg::setArrivalByMother},
    {&Fg::AltArrivalMother, &Fg::setAltArrivalMother, &Fg::AltArrivalByMother,
     &Fg::setAltArrivalByMother},
    {&Fg::DepartureMother, &Fg::setDepartureMother, &Fg::DepartureByMother,
     &Fg::setDepartureByMother},
    {&Fg::AltDepartureMother, &Fg::setAltDepartureMother, &Fg::AltDepartureByMother,
     &Fg::setAltDepartureByMother},
}};

constexpr int kGoalAmountCount = 5; // the Ship Editor offers codes 0 to 4

std::string decimal(long long v) { return std::to_string(v); }

// list.size plays no part here: only the fill hands it to listPosition. The store passes the
// control's name and the chosen position.
void storeList(Fg& fg, const ShipForm& form, const ListField& list) {
    (fg.*list.set)(storeListPosition(list.control, form.*list.member));
}

// The conversion runs inside storeField, which gets the control's name along with it. def is the
// fallback for the text: 1 for NumShips, the stored craft count for SpecShip, 0 for the others.
std::uint8_t storeByteText(std::string_view control, const std::string& text, long long def) {
    return storeField(control, [&] { return byteFromText(text, def); });
}

void storeGoals(Fg& fg, const ShipForm& form) {
    for (std::size_t k = 0; k < 4; ++k) {
        auto kind = static_cast<GoalKind>(k);
        // goal is a local copy, so the two changes reach the group only through setGoal. The same
        // k picks the goal kind, the form's entry and the control names, so these must stay in one
        // order.
        TGoal goal = fg.goal(kind);
        goal.setAmount(storeListPosition(kGoalAmountLists[k], form.goalAmount[k]));
        goal.setCondition(storeListPosition(kGoalConditionLists[k], form.goalCondition[k]));
        fg.setGoal(kind, goal);
    }
}

void storeOrders(Fg& fg, const ShipForm& form) {
    // form.orders has all three slots, but the fields on screen are in shownOrder. They are merged
    // into a working copy first, so with shownSlot 1 the second order takes the screen's fields
    // while the other two come from form.orders. A shownSlot outside 0 to 2 merges nothing.
    std::array<TOrder, 3> working = form.orders;
    if (form.shownSlot >= 0 && form.shownSlot < 3) {
        auto slot = static_cast<std::size_t>(form.shownSlot);
        working[slot] = storeOrderFields(form.shownOrder, working[slot]);
    }
    for (int k = 0; k < 3; ++k) {
        TOrder& order = working[static_cast<std::size_t>(k)];
        // Both words become 1 in all three orders, also in those that were not on screen.
        order.setWord10(1);
        order.setWord16(1);
        fg.setOrder(k, order);
    }
}

void storePoints(Fg& fg, const ShipForm& form, const Fg& base) {
    const std::string grid(kNavGridControl);
    for (int k = 0; k < TFlightGroup::PointCount; ++k) {
        const auto& cells = form.nav[static_cast<std::size_t>(k)];
        // storeField gets rows and columns counted from 1, while cells counts from 0. Column 1 is
        // the used flag and columns 2 to 4 are X, Y and Z.
        const int row = k + 1;
        // Two decimals of 1/160 cannot name every raw value: a cell still showing the text
        // it was filled with keeps its raw value, so OK without changes moves no point.
        auto coordinate = [&](int column, std::int16_t raw) {
            const std::string& text = cells[static_cast<std::size_t>(column - 1)];
            // The comparison works only with the separator the form was filled with; with another
            // one an unchanged cell would no longer match and would be parsed. Raw 1, for example,
            // is 0.00625, which two decimals cannot express.
            if (text == coordinateText(raw, form.decimalSeparator))
                return raw;
            return storeField(
                grid, [&] { return coordinateFromText(text, form.decimalSeparator); }, row, column);
        };
        // The used flag is a whole number that its text names exactly, so it needs no comparison
        // with base.
        fg.setPointUsed(k, storeField(
                               grid, [&] { return toInt16(integerText(cells[0], 0)); }, row, 1));
        fg.setPointX(k, coordinate(2, base.PointX(k)));
        fg.setPointY(k, coordinate(3, base.PointY(k)));
        fg.setPointZ(k, coordinate(4, base.PointZ(k)));
    }
}

} // namespace

// The two arrival rows and the departure row go through the same storeConditionFields; these names
// are what tells it which row it is storing.
const ConditionControlNames kArrival1Controls{"Depend1", "Percent1", "Param1", "Action1"};
const ConditionControlNames kArrival2Controls{"Depend2", "Percent2", "Param2", "Action2"};
const ConditionControlNames kDepartureControls{"DepartDepend", "DepartPercent", "DepartParam",
                                               "DepartAction"};

std::span<const FormField<std::string>> shipFormTexts() { return kTexts; }
std::span<const FormField<bool>> shipFormChecks() { return kChecks; }
std::span<const ListField> shipFormLists() { return kLists; }

std::string unknownControl(int k) { return "Unk" + std::to_string(k); }

// k counts from 1, so 1 reads row 0 and 21 reads row 20. Without the check, 0 would become a huge
// index after the cast.
std::uint8_t unknownByte(const TFlightGroup& fg, int k) {
    if (k < 1 || k > kShipUnknownCount)
        throw RangeError();
    return (fg.*kUnknown[static_cast<std::size_t>(k - 1)].get)();
}

void setUnknownByte(TFlightGroup& fg, int k, std::uint8_t v) {
    if (k < 1 || k > kShipUnknownCount)
        throw RangeError();
    (fg.*kUnknown[static_cast<std::size_t>(k - 1)].set)(v);
}

ShipForm fillShipForm(const Mission& mission, int index, char decimalSeparator) {
    if (index < 0 || index >= mission.flightGroupCount())
        throw RangeError();
    const TFlightGroup& fg = mission.flightGroups[static_cast<std::size_t>(index)];
    ShipForm f;
    // Collected before the condition rows and the shown order, which take the names as an
    // argument.
    f.names = MissionNames::of(mission);
    f.flightGroupCount = mission.flightGroupCount();
    f.decimalSeparator = decimalSeparator;

    f.fgName = fg.Name();
    f.cargo = fg.Cargo();
    f.pilot = fg.Pilot();
    f.special = fg.SpecialCargo();
    f.waves = decimal(fg.Waves());
    // An empty position means "the last craft", which is what NumCraft names.
    f.specShip = fg.SpecialCraft() == fg.NumCraft() ? "" : decimal(fg.SpecialCraft());
    f.randomSpShip = fg.RandomSpecial() == 1;
    f.numShips = decimal(fg.NumCraft());
    for (const ListField& list : kLists)
        f.*list.member = listPosition((fg.*list.get)(), list.size);
    for (std::size_t k = 0; k < 4; ++k) {
        TGoal goal = fg.goal(static_cast<GoalKind>(k));
        f.goalAmount[k] = listPosition(goal.Amount(), kGoalAmountCount);
        f.goalCondition[k] = listPosition(goal.Condition(), codes::actionGoal.size());
    }
    // One stored unit is 50 points on the form: 25 shows as 1250, and storeShipForm divides by 50
    // again.
    f.bonusScore = decimal(fg.BonusPoints() * 50LL);
    f.radio = fg.ObeysRadio() != 0;
    f.departure = fillConditionRow(fg.Departure(), f.names);
    f.arrival1 = fillConditionRow(fg.Arrival1(), f.names);
    f.arrival2 = fillConditionRow(fg.Arrival2(), f.names);
    f.min = decimal(fg.ArrivalMinutes());
    f.sec = decimal(fg.ArrivalSeconds());
    f.orButton = fg.ArrivalOr() == 1;
    for (std::size_t k = 0; k < 4; ++k) {
        f.byMother[k] = (fg.*kMothers[k].byMother)() != 0;
        // The size of a mother list is the mission's number of flight groups, not a fixed count as
        // in kLists.
        f.mother[k] = listPosition((fg.*kMothers[k].mother)(), f.flightGroupCount);
    }
    for (int k = 0; k < 3; ++k)
        f.orders[static_cast<std::size_t>(k)] = fg.order(k);
    // shownSlot and shownOrder have to agree from the start, since storeOrders writes shownOrder
    // over the slot that shownSlot names.
    f.shownSlot = 0;
    f.shownOrder = showOrder(f.orders[0], f.names);
    for (int k = 0; k < TFlightGroup::PointCount; ++k) {
        auto& cells = f.nav[static_cast<std::size_t>(k)];
        cells[0] = decimal(fg.PointUsed(k));
        cells[1] = coordinateText(fg.PointX(k), decimalSeparator);
        cells[2] = coordinateText(fg.PointY(k), decimalSeparator);
        cells[3] = coordinateText(fg.PointZ(k), decimalSeparator);
    }
    for (int k = 1; k <= kShipUnknownCount; ++k)
        f.unk[static_cast<std::size_t>(k - 1)] = decimal(unknownByte(fg, k));
    return f;
}

TFlightGroup storeShipForm(const ShipForm& form, const TFlightGroup& base) {
    // Whatever the form does not cover keeps the value from base, and a failure halfway leaves the
    // caller's group as it was, because only this copy has changed.
    TFlightGroup fg = base;
    fg.setName(form.fgName);
    fg.setPilot(form.pilot);
    fg.setCargo(form.cargo);
    fg.setSpecialCargo(form.special);
    // Has to come before SpecShip, whose fallback is the count stored here: with NumShips 6 and an
    // empty SpecShip the special craft becomes 6, even if base had 4 craft.
    fg.setNumCraft(storeByteText("NumShips", form.numShips, 1));
    // A random special craft ignores the (disabled) position edit, so its text cannot fail.
    if (!form.randomSpShip)
        fg.setSpecialCraft(storeByteText("SpecShip", form.specShip, fg.NumCraft()));
    fg.setWaves(storeByteText("Waves", form.waves, 0));
    // The position is set to the last craft, which fillShipForm shows as an empty edit.
    if (form.randomSpShip)
        fg.setSpecialCraft(fg.NumCraft());
    fg.setRandomSpecial(form.randomSpShip ? 1 : 0);
    for (std::size_t k = 0; k < kAttributeListCount; ++k)
        storeList(fg, form, kLists[k]);
    storeGoals(fg, form);
    // A score that is no multiple of 50 is rounded: 1275 stores 25 and shows as 1250 when the form
    // is next filled.
    fg.setBonusPoints(storeField("BonusScore", [&] {
        // Integer division drops the remainder toward zero, so -49 stores 0 and -50 fails.
        return toWord(integerText(form.bonusScore, 0) / 50);
    }));
    fg.setObeysRadio(form.radio ? 1 : 0);
    storeList(fg, form, kLevelList);
    fg.setArrival1(storeConditionFields(form.arrival1, kArrival1Controls));
    fg.setArrival2(storeConditionFields(form.arrival2, kArrival2Controls));
    fg.setArrivalMinutes(storeByteText("Min", form.min, 0));
    fg.setArrivalSeconds(storeByteText("Sec", form.sec, 0));
    fg.setArrivalOr(form.orButton ? 1 : 0);
    storeList(fg, form, kStopList);
    fg.setDeparture(storeConditionFields(form.departure, kDepartureControls));
    for (std::size_t k = 0; k < 4; ++k)
        (fg.*kMothers[k].setByMother)(form.byMother[k] ? 1 : 0);
    for (std::size_t k = 0; k < 4; ++k)
        (fg.*kMothers[k].setMother)(storeListPosition(kMotherLists[k], form.mother[k]));
    storeOrders(fg, form);
    // base supplies the raw coordinates to compare the cells with.
    storePoints(fg, form, base);
    for (int k = 1; k <= kShipUnknownCount; ++k)
        setUnknownByte(fg, k,
                       storeByteText(unknownControl(k), form.unk[static_cast<std::size_t>(k - 1)], 0));
    return fg;
}

} // namespace korvane
