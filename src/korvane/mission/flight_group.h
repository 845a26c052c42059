/*
 * Gives named, typed access to the bytes of a flight group, which stay in their file layout inside
 * the record. Single fields map straight to fixed offsets, while orders, goals and points sit in
 * arrays addressed by element number. Orders and goals come out as small records of their own, so
 * a caller fetches one, changes it and hands it back. A TOrder in turn finds the bytes of its four
 * targets through an offset table, because they are neither in number order nor laid out alike.
 */
#pragma once
// A flight group: one fixed 292-byte record of the mission file. The records' field
// tables (names, codes, embedded layouts) are in record_tables.h, seen only by their users.
#include <array>

#include "korvane/mission/trigger.h"

namespace korvane {

// One of a flight group's three orders, 18 bytes.
struct TOrder : ByteRecord<18> {
    KORVANE_U8_AT(Order, 0)
    KORVANE_U8_AT(Speed, 1)
    KORVANE_U8_AT(Rep1, 2)
    KORVANE_U8_AT(Rep2, 3)
    KORVANE_U8_AT(OrdUnk4, 4)
    KORVANE_U8_AT(OrdUnk5, 5)
    KORVANE_U8_AT(Target3Depend, 6)
    KORVANE_U8_AT(Target4Depend, 7)
    KORVANE_U8_AT(Target3Param, 8)
    KORVANE_U8_AT(Target4Param, 9)
    KORVANE_U16_AT(Word10, 10)
    KORVANE_U8_AT(Target1Depend, 12)
    KORVANE_U8_AT(Target1Param, 13)
    KORVANE_U8_AT(Target2Depend, 14)
    KORVANE_U8_AT(Target2Param, 15)
    KORVANE_U16_AT(Word16, 16)

    // Targets 1 to 4 by number, for code that walks them in a loop.
    std::uint8_t targetDepend(int target) const { return raw[target_(target).depend]; }
    void setTargetDepend(int target, std::uint8_t v) { raw[target_(target).depend] = v; }
    std::uint8_t targetParam(int target) const { return raw[target_(target).param]; }
    void setTargetParam(int target, std::uint8_t v) { raw[target_(target).param] = v; }

private:
    struct TargetOffsets {
        std::size_t depend, param;
    };
    // Row i describes target i + 1. Targets 1 and 2 keep depend and param side by side (12 and 13,
    // 14 and 15), but targets 3 and 4 lie earlier in the record, with both depends at 6 and 7 and
    // both params at 8 and 9. Stepping through the bytes by a fixed stride would therefore hit the
    // wrong ones.
    static constexpr std::array<TargetOffsets, 4> kTargets{{
        {Target1DependOffset, Target1ParamOffset},
        {Target2DependOffset, Target2ParamOffset},
        {Target3DependOffset, Target3ParamOffset},
        {Target4DependOffset, Target4ParamOffset},
    }};
    // The four accessors above share this check, so a target of 0 or 5 raises RangeError before
    // raw is touched. Targets count from 1, unlike the orders of a flight group, which count from
    // 0.
    static const TargetOffsets& target_(int target) {
        if (target < 1 || target > 4)
            throw RangeError();
        return kTargets[static_cast<std::size_t>(target - 1)];
    }
};

// One of a flight group's four goals: what it must do or suffer, and how much of it.
struct TGoal : ByteRecord<2> {
    KORVANE_U8_AT(Condition, 0)
    KORVANE_U8_AT(Amount, 1)
};

// The values are element numbers in the Goals array, used by goal and setGoal without a lookup.
// Secret is 2, so its bytes start at 0x09E + 2 * 2 = 0x0A2; renumbering a kind would make stored
// missions show another goal.
enum class GoalKind { Primary = 0, Secondary = 1, Secret = 2, Bonus = 3 };

struct TFlightGroup : ByteRecord<292> {
    // Sizes the four point arrays at the end of the struct. Fifteen words take 30 bytes, exactly
    // the 0x1E between the array starts, so a larger count would make them overlap.
    static constexpr int PointCount = 15;
    static constexpr int BriefingPoint = 14;

    KORVANE_TEXT_AT(Name, 0x000, 12)
    KORVANE_TEXT_AT(Pilot, 0x00C, 12)
    KORVANE_TEXT_AT(Cargo, 0x018, 12)
    KORVANE_TEXT_AT(SpecialCargo, 0x024, 12)
    KORVANE_U8_AT(SpecialCraft, 0x030)
    KORVANE_U8_AT(RandomSpecial, 0x031)
    KORVANE_U8_AT(CraftType, 0x032)
    KORVANE_U8_AT(NumCraft, 0x033)
    KORVANE_U8_AT(Status, 0x034)
    KORVANE_U8_AT(Missile, 0x035)
    KORVANE_U8_AT(Beam, 0x036)
    KORVANE_U8_AT(Iff, 0x037)
    KORVANE_U8_AT(Skill, 0x038)
    KORVANE_U8_AT(Markings, 0x039)
    KORVANE_U8_AT(ObeysRadio, 0x03A)
    KORVANE_U8_AT(Unk1, 0x03B)
    KORVANE_U8_AT(Formation, 0x03C)
    KORVANE_U8_AT(Unk2, 0x03D)
    KORVANE_U8_AT(Unk3, 0x03E)
    KORVANE_U8_AT(Unk4, 0x03F)
    KORVANE_U8_AT(Waves, 0x040)
    KORVANE_U8_AT(Unk5, 0x041)
    KORVANE_U8_AT(PlayerPosition, 0x042)
    KORVANE_U8_AT(Unk6, 0x043)
    KORVANE_U8_AT(Unk7, 0x044)
    KORVANE_U8_AT(Unk8, 0x045)
    KORVANE_U8_AT(Unk9, 0x046)
    KORVANE_U8_AT(Unk10, 0x047)
    KORVANE_U8_AT(Unk11, 0x048)
    KORVANE_U8_AT(ArrivalLevel, 0x049)
    KORVANE_SUB_AT(TTrigger, Arrival1, 0x04A)
    KORVANE_SUB_AT(TTrigger, Arrival2, 0x04E)
    KORVANE_U8_AT(ArrivalOr, 0x052)
    KORVANE_U8_AT(Unk12, 0x053)
    KORVANE_U8_AT(ArrivalMinutes, 0x054)
    KORVANE_U8_AT(ArrivalSeconds, 0x055)
    KORVANE_SUB_AT(TTrigger, Departure, 0x056)
    KORVANE_U8_AT(Unk13, 0x05A)
    KORVANE_U8_AT(Unk14, 0x05B)
    KORVANE_U8_AT(StopCondition, 0x05C)
    KORVANE_U8_AT(Unk15, 0x05D)
    KORVANE_U8_AT(Unk16, 0x05E)
    KORVANE_U8_AT(Unk17, 0x05F)
    KORVANE_U8_AT(ArrivalMother, 0x060)
    KORVANE_U8_AT(ArrivalByMother, 0x061)
    KORVANE_U8_AT(DepartureMother, 0x062)
    KORVANE_U8_AT(DepartureByMother, 0x063)
    KORVANE_U8_AT(AltArrivalMother, 0x064)
    KORVANE_U8_AT(AltArrivalByMother, 0x065)
    KORVANE_U8_AT(AltDepartureMother, 0x066)
    KORVANE_U8_AT(AltDepartureByMother, 0x067)
    KORVANE_U16_AT(BonusPoints, 0x0A6)
    KORVANE_U8_AT(Unk18, 0x120)
    KORVANE_U8_AT(Unk19, 0x121)
    KORVANE_U8_AT(Unk20, 0x122)
    KORVANE_U8_AT(Unk21, 0x123)

    // Orders 0 to 2 (shown to the user as 1 to 3).
    TOrder order(int k) const { return subRecord<TOrder>(element(OrdersSpot, k)); }
    // order returns a copy, so a change made to it reaches the flight group only when it is passed
    // back here. Order 1 starts at 0x068 + 18 = 0x07A.
    void setOrder(int k, const TOrder& o) { setSubRecord(element(OrdersSpot, k), o); }

    TGoal goal(GoalKind kind) const {
        return subRecord<TGoal>(element(GoalsSpot, static_cast<int>(kind)));
    }
    void setGoal(GoalKind kind, const TGoal& g) {
        setSubRecord(element(GoalsSpot, static_cast<int>(kind)), g);
    }

    // Points 0 to 14, raw units.
    std::int16_t PointX(int k) const { return i16(element(PointXSpot, k)); }
    // Coordinates lie in parallel arrays, not point by point: X of point 3 is at 0x0A8 + 3 * 2 =
    // 0x0AE and its Y 30 bytes further on, at 0x0CC.
    std::int16_t PointY(int k) const { return i16(element(PointYSpot, k)); }
    std::int16_t PointZ(int k) const { return i16(element(PointZSpot, k)); }
    std::int16_t PointUsed(int k) const { return i16(element(PointUsedSpot, k)); }
    void setPointX(int k, std::int16_t v) { setI16(element(PointXSpot, k), v); }
    void setPointY(int k, std::int16_t v) { setI16(element(PointYSpot, k), v); }
    void setPointZ(int k, std::int16_t v) { setI16(element(PointZSpot, k), v); }
    void setPointUsed(int k, std::int16_t v) { setI16(element(PointUsedSpot, k), v); }
    // Only a word of exactly 1 counts as in use.
    bool pointInUse(int k) const { return PointUsed(k) == 1; }

    // The record New Ship appends.
    static TFlightGroup makeDefault();

    // The arrays, read by element above.
    KORVANE_SPOT(Orders, 0x068, TOrder::Size, Record, 3)
    KORVANE_SPOT(Goals, 0x09E, TGoal::Size, Record, 4)
    KORVANE_SPOT(PointX, 0x0A8, 2, I16, PointCount)
    KORVANE_SPOT(PointY, 0x0C6, 2, I16, PointCount)
    KORVANE_SPOT(PointZ, 0x0E4, 2, I16, PointCount)
    KORVANE_SPOT(PointUsed, 0x102, 2, I16, PointCount)
};

// Fields not set here keep what a default-constructed record holds. The definition must stay
// inline, as a header included by several source files would otherwise define it more than once.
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
