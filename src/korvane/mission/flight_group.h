#pragma once
// A flight group: one fixed 292-byte record of the mission file.
#include <array>

#include "korvane/mission/trigger.h"

namespace korvane {

inline constexpr std::array<Field, 16> kOrderFields{{
    {"Order", 0, 1, FieldType::U8, 1, Codes::Order},
    {"Speed", 1, 1, FieldType::U8},
    {"Rep1", 2, 1, FieldType::U8},
    {"Rep2", 3, 1, FieldType::U8},
    {"OrdUnk4", 4, 1, FieldType::U8},
    {"OrdUnk5", 5, 1, FieldType::U8},
    {"Target3Depend", 6, 1, FieldType::U8, 1, Codes::TargetCategoryOrder},
    {"Target4Depend", 7, 1, FieldType::U8, 1, Codes::TargetCategoryShip},
    {"Target3Param", 8, 1, FieldType::U8, 1, Codes::TargetParam},
    {"Target4Param", 9, 1, FieldType::U8, 1, Codes::TargetParam},
    {"Word10", 10, 2, FieldType::U16},
    {"Target1Depend", 12, 1, FieldType::U8, 1, Codes::TargetCategoryOrder},
    {"Target1Param", 13, 1, FieldType::U8, 1, Codes::TargetParam},
    {"Target2Depend", 14, 1, FieldType::U8, 1, Codes::TargetCategoryShip},
    {"Target2Param", 15, 1, FieldType::U8, 1, Codes::TargetParam},
    {"Word16", 16, 2, FieldType::U16},
}};
inline constexpr RecordLayout kOrderLayout{"TOrder", 18, kOrderFields};

// One of a flight group's three orders, 18 bytes.
struct TOrder : ByteRecord<18> {
    static constexpr std::span<const Field> kFields = kOrderFields;
    KORVANE_U8(Order)
    KORVANE_U8(Speed)
    KORVANE_U8(Rep1)
    KORVANE_U8(Rep2)
    KORVANE_U8(OrdUnk4)
    KORVANE_U8(OrdUnk5)
    KORVANE_U8(Target3Depend)
    KORVANE_U8(Target4Depend)
    KORVANE_U8(Target3Param)
    KORVANE_U8(Target4Param)
    KORVANE_U16(Word10)
    KORVANE_U8(Target1Depend)
    KORVANE_U8(Target1Param)
    KORVANE_U8(Target2Depend)
    KORVANE_U8(Target2Param)
    KORVANE_U16(Word16)

    // Targets 1 to 4 by number, for code that walks them in a loop.
    std::uint8_t targetDepend(int target) const { return raw[target_(target).depend]; }
    void setTargetDepend(int target, std::uint8_t v) { raw[target_(target).depend] = v; }
    std::uint8_t targetParam(int target) const { return raw[target_(target).param]; }
    void setTargetParam(int target, std::uint8_t v) { raw[target_(target).param] = v; }

private:
    struct TargetOffsets {
        std::size_t depend, param;
    };
    static constexpr std::array<TargetOffsets, 4> kTargets{{
        {Target1DependOffset, Target1ParamOffset},
        {Target2DependOffset, Target2ParamOffset},
        {Target3DependOffset, Target3ParamOffset},
        {Target4DependOffset, Target4ParamOffset},
    }};
    static const TargetOffsets& target_(int target) {
        if (target < 1 || target > 4)
            throw RangeError();
        return kTargets[static_cast<std::size_t>(target - 1)];
    }
};

inline constexpr std::array<Field, 2> kGoalFields{{
    {"Condition", 0, 1, FieldType::U8, 1, Codes::GoalCondition},
    {"Amount", 1, 1, FieldType::U8, 1, Codes::GoalAmount},
}};
inline constexpr RecordLayout kGoalLayout{"TGoal", 2, kGoalFields};

// One of a flight group's four goals: what it must do or suffer, and how much of it.
struct TGoal : ByteRecord<2> {
    static constexpr std::span<const Field> kFields = kGoalFields;
    KORVANE_U8(Condition)
    KORVANE_U8(Amount)
};

enum class GoalKind { Primary = 0, Secondary = 1, Secret = 2, Bonus = 3 };

inline constexpr std::array<Field, 62> kFlightGroupFields{{
    {"Name", 0x000, 12, FieldType::Text},
    {"Pilot", 0x00C, 12, FieldType::Text},
    {"Cargo", 0x018, 12, FieldType::Text},
    {"SpecialCargo", 0x024, 12, FieldType::Text},
    {"SpecialCraft", 0x030, 1, FieldType::U8, 1, Codes::None},
    {"RandomSpecial", 0x031, 1, FieldType::U8, 1, Codes::None},
    {"CraftType", 0x032, 1, FieldType::U8, 1, Codes::CraftType},
    {"NumCraft", 0x033, 1, FieldType::U8, 1, Codes::None},
    {"Status", 0x034, 1, FieldType::U8, 1, Codes::Status},
    {"Missile", 0x035, 1, FieldType::U8, 1, Codes::Missile},
    {"Beam", 0x036, 1, FieldType::U8, 1, Codes::Beam},
    {"Iff", 0x037, 1, FieldType::U8, 1, Codes::Iff},
    {"Skill", 0x038, 1, FieldType::U8, 1, Codes::Skill},
    {"Markings", 0x039, 1, FieldType::U8, 1, Codes::Markings},
    {"ObeysRadio", 0x03A, 1, FieldType::U8, 1, Codes::None},
    {"Unk1", 0x03B, 1, FieldType::U8, 1, Codes::None},
    {"Formation", 0x03C, 1, FieldType::U8, 1, Codes::Formation},
    {"Unk2", 0x03D, 1, FieldType::U8, 1, Codes::None},
    {"Unk3", 0x03E, 1, FieldType::U8, 1, Codes::None},
    {"Unk4", 0x03F, 1, FieldType::U8, 1, Codes::None},
    {"Waves", 0x040, 1, FieldType::U8, 1, Codes::None},
    {"Unk5", 0x041, 1, FieldType::U8, 1, Codes::None},
    {"PlayerPosition", 0x042, 1, FieldType::U8, 1, Codes::None},
    {"Unk6", 0x043, 1, FieldType::U8, 1, Codes::None},
    {"Unk7", 0x044, 1, FieldType::U8, 1, Codes::None},
    {"Unk8", 0x045, 1, FieldType::U8, 1, Codes::None},
    {"Unk9", 0x046, 1, FieldType::U8, 1, Codes::None},
    {"Unk10", 0x047, 1, FieldType::U8, 1, Codes::None},
    {"Unk11", 0x048, 1, FieldType::U8, 1, Codes::None},
    {"ArrivalLevel", 0x049, 1, FieldType::U8, 1, Codes::ArrivalLevel},
    {"Arrival1", 0x04A, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"Arrival2", 0x04E, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"ArrivalOr", 0x052, 1, FieldType::U8, 1, Codes::None},
    {"Unk12", 0x053, 1, FieldType::U8, 1, Codes::None},
    {"ArrivalMinutes", 0x054, 1, FieldType::U8, 1, Codes::None},
    {"ArrivalSeconds", 0x055, 1, FieldType::U8, 1, Codes::None},
    {"Departure", 0x056, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"Unk13", 0x05A, 1, FieldType::U8, 1, Codes::None},
    {"Unk14", 0x05B, 1, FieldType::U8, 1, Codes::None},
    {"StopCondition", 0x05C, 1, FieldType::U8, 1, Codes::StopCondition},
    {"Unk15", 0x05D, 1, FieldType::U8, 1, Codes::None},
    {"Unk16", 0x05E, 1, FieldType::U8, 1, Codes::None},
    {"Unk17", 0x05F, 1, FieldType::U8, 1, Codes::None},
    {"ArrivalMother", 0x060, 1, FieldType::U8, 1, Codes::None},
    {"ArrivalByMother", 0x061, 1, FieldType::U8, 1, Codes::None},
    {"DepartureMother", 0x062, 1, FieldType::U8, 1, Codes::None},
    {"DepartureByMother", 0x063, 1, FieldType::U8, 1, Codes::None},
    {"AltArrivalMother", 0x064, 1, FieldType::U8, 1, Codes::None},
    {"AltArrivalByMother", 0x065, 1, FieldType::U8, 1, Codes::None},
    {"AltDepartureMother", 0x066, 1, FieldType::U8, 1, Codes::None},
    {"AltDepartureByMother", 0x067, 1, FieldType::U8, 1, Codes::None},
    {"Orders", 0x068, 18, FieldType::Record, 3, Codes::None, &kOrderLayout},
    {"Goals", 0x09E, 2, FieldType::Record, 4, Codes::None, &kGoalLayout},
    {"BonusPoints", 0x0A6, 2, FieldType::U16},
    {"PointX", 0x0A8, 2, FieldType::I16, 15},
    {"PointY", 0x0C6, 2, FieldType::I16, 15},
    {"PointZ", 0x0E4, 2, FieldType::I16, 15},
    {"PointUsed", 0x102, 2, FieldType::I16, 15},
    {"Unk18", 0x120, 1, FieldType::U8},
    {"Unk19", 0x121, 1, FieldType::U8},
    {"Unk20", 0x122, 1, FieldType::U8},
    {"Unk21", 0x123, 1, FieldType::U8},
}};
inline constexpr RecordLayout kFlightGroupLayout{"TFlightGroup", 292, kFlightGroupFields};

struct TFlightGroup : ByteRecord<292> {
    static constexpr std::span<const Field> kFields = kFlightGroupFields;
    static constexpr int PointCount = 15;
    static constexpr int BriefingPoint = 14;

    KORVANE_TEXT(Name)
    KORVANE_TEXT(Pilot)
    KORVANE_TEXT(Cargo)
    KORVANE_TEXT(SpecialCargo)
    KORVANE_U8(SpecialCraft)
    KORVANE_U8(RandomSpecial)
    KORVANE_U8(CraftType)
    KORVANE_U8(NumCraft)
    KORVANE_U8(Status)
    KORVANE_U8(Missile)
    KORVANE_U8(Beam)
    KORVANE_U8(Iff)
    KORVANE_U8(Skill)
    KORVANE_U8(Markings)
    KORVANE_U8(ObeysRadio)
    KORVANE_U8(Unk1)
    KORVANE_U8(Formation)
    KORVANE_U8(Unk2)
    KORVANE_U8(Unk3)
    KORVANE_U8(Unk4)
    KORVANE_U8(Waves)
    KORVANE_U8(Unk5)
    KORVANE_U8(PlayerPosition)
    KORVANE_U8(Unk6)
    KORVANE_U8(Unk7)
    KORVANE_U8(Unk8)
    KORVANE_U8(Unk9)
    KORVANE_U8(Unk10)
    KORVANE_U8(Unk11)
    KORVANE_U8(ArrivalLevel)
    KORVANE_SUB(TTrigger, Arrival1)
    KORVANE_SUB(TTrigger, Arrival2)
    KORVANE_U8(ArrivalOr)
    KORVANE_U8(Unk12)
    KORVANE_U8(ArrivalMinutes)
    KORVANE_U8(ArrivalSeconds)
    KORVANE_SUB(TTrigger, Departure)
    KORVANE_U8(Unk13)
    KORVANE_U8(Unk14)
    KORVANE_U8(StopCondition)
    KORVANE_U8(Unk15)
    KORVANE_U8(Unk16)
    KORVANE_U8(Unk17)
    KORVANE_U8(ArrivalMother)
    KORVANE_U8(ArrivalByMother)
    KORVANE_U8(DepartureMother)
    KORVANE_U8(DepartureByMother)
    KORVANE_U8(AltArrivalMother)
    KORVANE_U8(AltArrivalByMother)
    KORVANE_U8(AltDepartureMother)
    KORVANE_U8(AltDepartureByMother)
    KORVANE_U16(BonusPoints)
    KORVANE_U8(Unk18)
    KORVANE_U8(Unk19)
    KORVANE_U8(Unk20)
    KORVANE_U8(Unk21)

    // Orders 0 to 2 (shown to the user as 1 to 3).
    TOrder order(int k) const { return subRecord<TOrder>(element(kOrdersField, k)); }
    void setOrder(int k, const TOrder& o) { setSubRecord(element(kOrdersField, k), o); }

    TGoal goal(GoalKind kind) const {
        return subRecord<TGoal>(element(kGoalsField, static_cast<int>(kind)));
    }
    void setGoal(GoalKind kind, const TGoal& g) {
        setSubRecord(element(kGoalsField, static_cast<int>(kind)), g);
    }

    // Points 0 to 14, raw units.
    std::int16_t PointX(int k) const { return i16(element(kPointX, k)); }
    std::int16_t PointY(int k) const { return i16(element(kPointY, k)); }
    std::int16_t PointZ(int k) const { return i16(element(kPointZ, k)); }
    std::int16_t PointUsed(int k) const { return i16(element(kPointUsed, k)); }
    void setPointX(int k, std::int16_t v) { setI16(element(kPointX, k), v); }
    void setPointY(int k, std::int16_t v) { setI16(element(kPointY, k), v); }
    void setPointZ(int k, std::int16_t v) { setI16(element(kPointZ, k), v); }
    void setPointUsed(int k, std::int16_t v) { setI16(element(kPointUsed, k), v); }
    // Only a word of exactly 1 counts as in use.
    bool pointInUse(int k) const { return PointUsed(k) == 1; }

    // The record New Ship appends.
    static TFlightGroup makeDefault();

private:
    static constexpr const Field& kOrdersField = fieldNamed(kFields, "Orders", FieldType::Record);
    static constexpr const Field& kGoalsField = fieldNamed(kFields, "Goals", FieldType::Record);
    static constexpr const Field& kPointX = fieldNamed(kFields, "PointX", FieldType::I16);
    static constexpr const Field& kPointY = fieldNamed(kFields, "PointY", FieldType::I16);
    static constexpr const Field& kPointZ = fieldNamed(kFields, "PointZ", FieldType::I16);
    static constexpr const Field& kPointUsed = fieldNamed(kFields, "PointUsed", FieldType::I16);
};

inline TFlightGroup TFlightGroup::makeDefault() {
    TFlightGroup fg;
    fg.setName("New Ship");
    fg.setNumCraft(1);
    fg.setSpecialCraft(1);
    fg.setUnk2(2);
    fg.setUnk7(64);
    for (int k = 0; k < 4; ++k) {
        TGoal g;
        g.setCondition(10);
        fg.setGoal(static_cast<GoalKind>(k), g);
    }
    return fg;
}

} // namespace korvane
