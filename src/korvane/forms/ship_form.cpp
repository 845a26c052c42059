/*
 * Fills the ship editor's controls from a flight group and stores them into a copy of it. Tables
 * tie controls to form members and record accessors, and loops over them do much of the filling,
 * the storing and the listing of error places. storeShipForm fills a second form from base and
 * bundles it with the edited one in Stored, so that helpers can tell an edit from an untouched
 * control. The helpers run in a fixed order, which decides the error reported first and lets later
 * steps read values already stored.
 */
#include "korvane/forms/ship_form.h"

#include "korvane/mission/code_tables.h"
#include "korvane/mission/coordinates.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

using Fg = TFlightGroup;

std::string decimal(long long v) {
    return std::to_string(v);
}
// Takes an int to fit the function pointer that fillList expects, as decimal itself takes a long
// long.
std::string decimalEntry(int code) {
    return decimal(code);
}
std::string craftEntry(int code) {
    return craftTypeName(code);
}
// The table is a template argument, so each instance is a plain function whose address can stand
// in a constexpr table.
template <const CodeTable& T> std::string tableEntry(int code) {
    return T.text(code);
}

// Step 6 of the store runs through these in this order; Level and Stop come later.
constexpr std::array<ListField, 10> kLists{{
    {"ShipType", &ShipForm::shipType, &Fg::CraftType, &Fg::setCraftType, kShipEditorCraftCount,
     "Ship Type (General page)", &craftEntry},
    {"Skill", &ShipForm::skill, &Fg::Skill, &Fg::setSkill, 6, "Pilot Skill (General page)",
     &tableEntry<codes::skill>},
    {"Form", &ShipForm::form, &Fg::Formation, &Fg::setFormation, 13, "Formation (General page)",
     &tableEntry<codes::formation>},
    {"Markings", &ShipForm::markings, &Fg::Markings, &Fg::setMarkings, 4, "Markings (General page)",
     &tableEntry<codes::markings>},
    {"Side", &ShipForm::side, &Fg::Iff, &Fg::setIff, kIffCount, "Side/IFF (General page)",
     &decimalEntry},
    {"Status", &ShipForm::status, &Fg::Status, &Fg::setStatus, 9, "Status (General page)",
     &tableEntry<codes::status>},
    {"Missile", &ShipForm::missile, &Fg::Missile, &Fg::setMissile, 8, "Missile (General page)",
     &tableEntry<codes::missile>},
    {"Beam", &ShipForm::beam, &Fg::Beam, &Fg::setBeam, 4, "Beam (General page)",
     &tableEntry<codes::beam>},
    {"Level", &ShipForm::level, &Fg::ArrivalLevel, &Fg::setArrivalLevel, 6,
     "Difficulty Level (Arrival page)", &tableEntry<codes::arrivalLevel>},
    {"Stop", &ShipForm::stop, &Fg::StopCondition, &Fg::setStopCondition, 6,
     "Stop Condition (Departure page)", &tableEntry<codes::stopCondition>},
}};
// Covers the rows ShipType to Beam, which are stored in one run. Adding or removing a row ahead of
// Level means changing this count, or the run would take in Level or leave out Beam.
constexpr std::size_t kAttributeListCount = 8;
// Found by the field they edit, so reordering the table cannot pick the wrong one.
consteval std::size_t listIndex(int ShipForm::*member) {
    for (std::size_t i = 0; i < kLists.size(); ++i)
        if (kLists[i].member == member)
            return i;
    // Reached only during constant evaluation, where a throw is a compile error, so a missing row
    // stops the build.
    throw "no list edits this field";
}
const ListField& kLevelList = kLists[listIndex(&ShipForm::level)];
const ListField& kStopList = kLists[listIndex(&ShipForm::stop)];

constexpr std::array<FormField<std::string>, 10> kTexts{{
    {"FGName", &ShipForm::fgName, "Flight Group (General page)"},
    {"Pilot", &ShipForm::pilot, "Pilot (General page)"},
    {"Cargo", &ShipForm::cargo, "Cargo (General page)"},
    {"Special", &ShipForm::special, "Cargo Name (General page)"},
    {"SpecShip", &ShipForm::specShip, "Special Ship's Position (General page)"},
    {"NumShips", &ShipForm::numShips, "Number of Ships in FG (General page)"},
    {"Waves", &ShipForm::waves, "Number of Waves (General page)"},
    {"BonusScore", &ShipForm::bonusScore, "Points for Completing Bonus Goal (Win Conditions page)"},
    {"Min", &ShipForm::min, "Arrival Delay minutes (Arrival page)"},
    {"Sec", &ShipForm::sec, "Arrival Delay seconds (Arrival page)"},
}};

constexpr std::array<FormField<bool>, 2> kChecks{{
    {"RandomSpShip", &ShipForm::randomSpShip, "Random Special Ship Position (General page)"},
    {"Radio", &ShipForm::radio, "Group Obeys Player's Radio Orders (General page)"},
}};

struct UnknownField {
    std::uint8_t (Fg::*get)() const;
    void (Fg::*set)(std::uint8_t);
};
// Entry k - 1 belongs to unknown k, so the order here is the numbering that unknownByte,
// setUnknownByte and the form's unk array rely on.
constexpr std::array<UnknownField, kShipUnknownCount> kUnknown{{
    {&Fg::Unk1, &Fg::setUnk1},   {&Fg::Unk2, &Fg::setUnk2},   {&Fg::Unk3, &Fg::setUnk3},
    {&Fg::Unk4, &Fg::setUnk4},   {&Fg::Unk5, &Fg::setUnk5},   {&Fg::Unk6, &Fg::setUnk6},
    {&Fg::Unk7, &Fg::setUnk7},   {&Fg::Unk8, &Fg::setUnk8},   {&Fg::Unk9, &Fg::setUnk9},
    {&Fg::Unk10, &Fg::setUnk10}, {&Fg::Unk11, &Fg::setUnk11}, {&Fg::Unk12, &Fg::setUnk12},
    {&Fg::Unk13, &Fg::setUnk13}, {&Fg::Unk14, &Fg::setUnk14}, {&Fg::Unk15, &Fg::setUnk15},
    {&Fg::Unk16, &Fg::setUnk16}, {&Fg::Unk17, &Fg::setUnk17}, {&Fg::Unk18, &Fg::setUnk18},
    {&Fg::Unk19, &Fg::setUnk19}, {&Fg::Unk20, &Fg::setUnk20}, {&Fg::Unk21, &Fg::setUnk21},
}};

// Accessors for a mothership number and for the flag that goes with it. An entry's position in
// kMothers is also the index into kMotherLists, kMotherNames and the form's mother and byMother
// arrays, so all of them must keep the same order.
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
// In the order of GoalKind, because storeGoals uses one index for the kind, its two lists and the
// name in its errors.
constexpr std::array<std::string_view, 4> kGoalNames{"Primary Goal", "Secondary Goal",
                                                     "Secret Goal", "Bonus Goal"};
constexpr std::array<std::string_view, 4> kMotherNames{
    "Arrival Method", "Alternate Arrival Method", "Departure Method", "Alternate Departure Method"};
constexpr std::array<std::string_view, kNavColumns> kNavColumnNames{
    "Use This Point", "X Coordinate", "Y Coordinate", "Z Coordinate"};

// A form and the one its record fills: what the user did not change stores the record's
// bytes as they were.
struct Stored {
    // These are references, so both forms and the record must outlive this object. storeShipForm
    // holds them for the whole store.
    const ShipForm& form;
    const ShipForm& filled;
    const Fg& base;

    template <class T> bool changed(T ShipForm::*member) const {
        return !(form.*member == filled.*member);
    }
};

// Looks a row up by control name at run time. A name missing from kTexts throws RangeError here,
// unlike listIndex, which fails the build.
const FormField<std::string>& textField(std::string_view control) {
    for (const auto& t : kTexts)
        if (t.control == control)
            return t;
    throw RangeError();
}

// An edit's number, or nothing when the edit is as it was filled.
template <class Set>
void storeByteText(const Stored& s, std::string_view control, long long def, Set set) {
    // The text is parsed only after a change, so an untouched edit cannot make the store fail.
    const auto& field = textField(control);
    if (s.changed(field.member))
        set(storeField(control, fieldPlace(field.where),
                       [&] { return byteFromText(s.form.*field.member, def); }));
}

// The setter runs even for an untouched list. A code past the list shows as the extra entry, whose
// position does not tell the code, so storeListByte also gets the filled position and base's code.
void storeList(Fg& fg, const Stored& s, const ListField& list) {
    (fg.*list.set)(storeListByte(list.control, fieldPlace(list.where), s.form.*list.member,
                                 s.filled.*list.member, (s.base.*list.get)()));
}

ReportText goalWhere(std::size_t k, std::string_view list) {
    return fieldPlace(placeWords(kGoalNames[k], list), "Win Conditions");
}

// Each goal is edited as a local copy and written back once both of its lists have been stored. No
// earlier step of the store sets a goal, so goal.Amount() and goal.Condition() still give base's
// codes when they are passed as the old values.
void storeGoals(Fg& fg, const Stored& s) {
    for (std::size_t k = 0; k < 4; ++k) {
        auto kind = static_cast<GoalKind>(k);
        TGoal goal = fg.goal(kind);
        goal.setAmount(storeListByte(kGoalAmountLists[k], goalWhere(k, "amount"),
                                     s.form.goalAmount[k], s.filled.goalAmount[k], goal.Amount()));
        goal.setCondition(storeListByte(kGoalConditionLists[k], goalWhere(k, "condition"),
                                        s.form.goalCondition[k], s.filled.goalCondition[k],
                                        goal.Condition()));
        fg.setGoal(kind, goal);
    }
}

// The special craft follows from three controls: untouched, it stays as read.
void storeSpecialCraft(Fg& fg, const Stored& s) {
    const bool derive = s.changed(&ShipForm::numShips) || s.changed(&ShipForm::specShip) ||
                        s.changed(&ShipForm::randomSpShip);
    // A random special craft ignores the (disabled) position edit, so its text cannot fail.
    if (derive && !s.form.randomSpShip) {
        // fg already holds the new number of craft. If it went from 3 to 5 and the position edit
        // is empty, the default passed on is 5, so the special craft is still the last one.
        const auto& field = textField("SpecShip");
        fg.setSpecialCraft(storeField(field.control, fieldPlace(field.where), [&] {
            return byteFromText(s.form.specShip, fg.NumCraft());
        }));
    }
    // Waves has no bearing on the special craft. Its place here only fixes the order of errors: a
    // position that does not fit is reported before a wave count that does not fit.
    storeByteText(s, "Waves", 0, [&](std::uint8_t v) { fg.setWaves(v); });
    // With a random craft the position becomes the number of craft, which fillShipForm shows as an
    // empty edit.
    if (derive && s.form.randomSpShip)
        fg.setSpecialCraft(fg.NumCraft());
    // Filling checks the box for exactly 1, so any other stored value shows as unchecked and stays
    // as it is until the box is changed.
    if (s.changed(&ShipForm::randomSpShip))
        fg.setRandomSpecial(s.form.randomSpShip ? 1 : 0);
}

// The flags are written only on a change because the control shows just zero or nonzero: a stored
// 2 looks checked and must stay 2. The mothership lists follow in a loop of their own, after all
// four flags.
void storeMethods(Fg& fg, const Stored& s) {
    for (std::size_t k = 0; k < 4; ++k)
        if (s.form.byMother[k] != s.filled.byMother[k])
            (fg.*kMothers[k].setByMother)(s.form.byMother[k] ? 1 : 0);
    for (std::size_t k = 0; k < 4; ++k)
        (fg.*kMothers[k].setMother)(storeListByte(
            kMotherLists[k], fieldPlace(mothershipPlace(kMotherNames[k]), "Arr/Dep Methods"),
            s.form.mother[k], s.filled.mother[k], (s.base.*kMothers[k].mother)()));
}

// Works from the form's orders and not from a comparison with the filled form. The controls of the
// slot on screen are newer than that slot's entry in form.orders, so they are stored over a copy
// of it first.
void storeOrders(Fg& fg, const ShipForm& form) {
    std::array<TOrder, 3> working = form.orders;
    // With shownSlot outside 0 to 2 no controls are read, and the orders are taken as form.orders
    // has them.
    if (form.shownSlot >= 0 && form.shownSlot < 3) {
        auto slot = static_cast<std::size_t>(form.shownSlot);
        working[slot] =
            storeOrderFields(form.shownOrder, working[slot], form.names, form.shownSlot);
    }
    for (int k = 0; k < 3; ++k) {
        TOrder& order = working[static_cast<std::size_t>(k)];
        // Both words become 1 in all three orders, edited or not, so here an OK without changes
        // can still alter the record.
        order.setWord10(1);
        order.setWord16(1);
        fg.setOrder(k, order);
    }
}

// The point counts from 0 but the column from 1, so column 2 picks "X Coordinate" at index 1.
ReportText navWhere(int point, int column) {
    return fieldPlace(pointPlace(codes::pointName.text(point),
                                 kNavColumnNames[static_cast<std::size_t>(column - 1)]),
                      "Navigation");
}

void storePoints(Fg& fg, const Stored& s) {
    const std::string grid(kNavGridControl);
    for (int k = 0; k < TFlightGroup::PointCount; ++k) {
        const auto& cells = s.form.nav[static_cast<std::size_t>(k)];
        const auto& filledCells = s.filled.nav[static_cast<std::size_t>(k)];
        // The grid position given to storeField counts from 1, so point 0 is row 1.
        const int row = k + 1;
        auto cell = [&](int column) -> const std::string& {
            return cells[static_cast<std::size_t>(column - 1)];
        };
        auto untouched = [&](int column) {
            return cell(column) == filledCells[static_cast<std::size_t>(column - 1)];
        };
        // Two decimals of 1/160 cannot name every raw value: a cell still showing the text
        // it was filled with keeps its raw value, so OK without changes moves no point.
        auto coordinate = [&](int column, std::int16_t raw) {
            // One unit holds 160 raw values but only 100 texts of two decimals. Some texts must
            // therefore stand for two raw values, and reading one back could give the neighbour.
            if (untouched(column))
                return raw;
            return storeField(
                grid, navWhere(k, column),
                [&] { return coordinateFromText(cell(column), s.form.decimalSeparator); }, row,
                column);
        };
        // Both conversions run inside the lambda, so that a failure in either one reaches
        // storeField, which has the row and column of this cell.
        if (!untouched(1))
            fg.setPointUsed(k, storeField(
                                   grid, navWhere(k, 1),
                                   [&] { return toInt16(integerText(cell(1), 0)); }, row, 1));
        // An untouched coordinate writes base's raw value again, which fg already holds.
        fg.setPointX(k, coordinate(2, s.base.PointX(k)));
        fg.setPointY(k, coordinate(3, s.base.PointY(k)));
        fg.setPointZ(k, coordinate(4, s.base.PointZ(k)));
    }
}

void storeUnknown(Fg& fg, const Stored& s) {
    for (int k = 1; k <= kShipUnknownCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Compared one element at a time, since Stored::changed on the whole array could not tell
        // which unknown was edited.
        if (s.form.unk[i] == s.filled.unk[i])
            continue;
        const ReportText where = fieldPlace(unknownPlace(k), "Unknown");
        setUnknownByte(fg, k, storeField(unknownControl(k), where, [&] {
                           return byteFromText(s.form.unk[i], 0);
                       }));
    }
}

} // namespace

// Builds its texts from the same tables and helpers as the store, so an entry here reads the same
// as the place in an error. A control stored with a place of its own outside these tables has to
// be added here as well.
std::vector<ReportText> shipFormPlaces() {
    std::vector<ReportText> out;
    for (const auto& f : kLists)
        out.push_back(fieldPlace(f.where));
    for (const auto& f : kTexts)
        out.push_back(fieldPlace(f.where));
    for (const auto& f : kChecks)
        out.push_back(fieldPlace(f.where));
    for (std::size_t k = 0; k < kGoalNames.size(); ++k)
        for (std::string_view list : {"amount", "condition"})
            out.push_back(goalWhere(k, list));
    for (std::size_t k = 0; k < kMotherNames.size(); ++k)
        out.push_back(fieldPlace(mothershipPlace(kMotherNames[k]), "Arr/Dep Methods"));
    for (int p = 0; p < TFlightGroup::PointCount; ++p)
        for (int c = 1; c <= kNavColumns; ++c)
            out.push_back(navWhere(p, c));
    for (int k = 1; k <= kShipUnknownCount; ++k)
        out.push_back(fieldPlace(unknownPlace(k), "Unknown"));
    for (const auto* c : {&kArrival1Controls, &kArrival2Controls, &kDepartureControls})
        for (ReportText& p : c->places())
            out.push_back(std::move(p));
    for (int slot = 0; slot < 3; ++slot)
        for (ReportText& p : orderPlaces(slot))
            out.push_back(std::move(p));
    return out;
}

const ConditionControlNames kArrival1Controls{
    "Depend1", "Percent1", "Param1", "Action1", "Arrival condition 1", "Arrival"};
const ConditionControlNames kArrival2Controls{
    "Depend2", "Percent2", "Param2", "Action2", "Arrival condition 2", "Arrival"};
const ConditionControlNames kDepartureControls{"DepartDepend", "DepartPercent",       "DepartParam",
                                               "DepartAction", "Departure condition", "Departure"};

// The span refers to a table with static lifetime, so a caller may keep it.
std::span<const FormField<std::string>> shipFormTexts() {
    return kTexts;
}
std::span<const FormField<bool>> shipFormChecks() {
    return kChecks;
}
std::span<const ListField> shipFormLists() {
    return kLists;
}

std::string unknownControl(int k) {
    return "Unk" + std::to_string(k);
}

// k counts from 1, so unknown 1 is entry 0 of the table. The check has to come before the cast,
// which would turn k = 0 into a huge index.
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

// Checks the index before the vector is read, then passes the group, the names and the group count
// to the overload below. That overload needs no mission, which is why storeShipForm can call it
// too.
ShipForm fillShipForm(const Mission& mission, int index, char decimalSeparator) {
    if (index < 0 || index >= mission.flightGroupCount())
        throw RangeError();
    return fillShipForm(mission.flightGroups[static_cast<std::size_t>(index)],
                        MissionNames::of(mission), mission.flightGroupCount(), decimalSeparator);
}

namespace {

// A list's position for a stored code; a code past the list gets the extra entry.
int fillList(ShipForm& f, std::string_view control, int code, int size,
             std::string (*extraText)(int)) {
    // For a list of 5 entries the positions are 0 to 4. A result of 5 is the extra entry after
    // them, and its text is kept in extras under the control's name.
    const int position = extraListPosition(code, size);
    if (position == size)
        f.extras[std::string(control)] = extraText(code);
    return position;
}

} // namespace

// Must give the same controls for the same arguments each time. storeShipForm calls it again with
// the form's own names, group count and separator, and any difference would pass for an edit by
// the user.
ShipForm fillShipForm(const TFlightGroup& fg, const MissionNames& names, int flightGroupCount,
                      char decimalSeparator) {
    ShipForm f;
    f.names = names;
    f.flightGroupCount = flightGroupCount;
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
        f.*list.member = fillList(f, list.control, (fg.*list.get)(), list.size, list.extraText);
    for (std::size_t k = 0; k < 4; ++k) {
        TGoal goal = fg.goal(static_cast<GoalKind>(k));
        f.goalAmount[k] = fillList(f, kGoalAmountLists[k], goal.Amount(), kGoalAmountCount,
                                   &tableEntry<codes::goalAmountEditor>);
        f.goalCondition[k] = fillList(f, kGoalConditionLists[k], goal.Condition(),
                                      codes::actionGoal.size(), &tableEntry<codes::actionGoal>);
    }
    // Shown in points, 50 for each stored unit: a stored 3 reads 150.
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
        // The list has one entry for each flight group. In a mission of 4 groups the codes 0 to 3
        // name a group, and a stored 6 gets an extra entry that shows its number.
        f.mother[k] = fillList(f, kMotherLists[k], (fg.*kMothers[k].mother)(), f.flightGroupCount,
                               &decimalEntry);
    }
    for (int k = 0; k < 3; ++k)
        f.orders[static_cast<std::size_t>(k)] = fg.order(k);
    // shownSlot and shownOrder must change together, because storeOrders writes shownOrder into
    // the slot that shownSlot names.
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
    // Uses the separator and names of the edited form, so that the two differ only where the user
    // typed or chose something. With another separator, untouched coordinates would look edited.
    const ShipForm filled =
        fillShipForm(base, form.names, form.flightGroupCount, form.decimalSeparator);
    const Stored s{form, filled, base};
    TFlightGroup fg = base;
    if (s.changed(&ShipForm::fgName))
        fg.setName(form.fgName);
    if (s.changed(&ShipForm::pilot))
        fg.setPilot(form.pilot);
    if (s.changed(&ShipForm::cargo))
        fg.setCargo(form.cargo);
    if (s.changed(&ShipForm::special))
        fg.setSpecialCargo(form.special);
    // Has to precede storeSpecialCraft, which reads the new number of craft back from fg.
    storeByteText(s, "NumShips", 1, [&](std::uint8_t v) { fg.setNumCraft(v); });
    storeSpecialCraft(fg, s);
    for (std::size_t k = 0; k < kAttributeListCount; ++k)
        storeList(fg, s, kLists[k]);
    storeGoals(fg, s);
    // Only multiples of 50 can be kept: typing 149 stores 2, which fills as 100 the next time.
    if (s.changed(&ShipForm::bonusScore))
        fg.setBonusPoints(storeField("BonusScore", fieldPlace(textField("BonusScore").where), [&] {
            // Integer division drops the remainder toward zero, so -49 stores 0 and -50 fails.
            return toWord(integerText(form.bonusScore, 0) / 50);
        }));
    if (s.changed(&ShipForm::radio))
        fg.setObeysRadio(form.radio ? 1 : 0);
    storeList(fg, s, kLevelList);
    // There is no test for a change here. storeConditionFields gets the edited row together with
    // base's condition and the names the row was filled with.
    fg.setArrival1(
        storeConditionFields(form.arrival1, base.Arrival1(), form.names, kArrival1Controls));
    fg.setArrival2(
        storeConditionFields(form.arrival2, base.Arrival2(), form.names, kArrival2Controls));
    storeByteText(s, "Min", 0, [&](std::uint8_t v) { fg.setArrivalMinutes(v); });
    storeByteText(s, "Sec", 0, [&](std::uint8_t v) { fg.setArrivalSeconds(v); });
    // As with the random box, only a stored 1 fills as OR, and another value is kept while the
    // buttons are untouched.
    if (s.changed(&ShipForm::orButton))
        fg.setArrivalOr(form.orButton ? 1 : 0);
    storeList(fg, s, kStopList);
    fg.setDeparture(
        storeConditionFields(form.departure, base.Departure(), form.names, kDepartureControls));
    storeMethods(fg, s);
    storeOrders(fg, form);
    storePoints(fg, s);
    storeUnknown(fg, s);
    // Every step wrote to this local copy, so a throw on the way leaves base unchanged and hands
    // the caller no half-stored group.
    return fg;
}

} // namespace korvane
