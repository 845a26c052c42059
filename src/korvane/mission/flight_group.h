#pragma once
// A flight group: one fixed 292-byte record of the mission file.
#include "korvane/mission/trigger.h"

namespace korvane {

// One of a flight group's three orders, 18 bytes.
struct TOrder : ByteRecord<18> {
    KORVANE_U8(Order, 0)
    KORVANE_U8(Speed, 1)
    KORVANE_U8(Rep1, 2)
    KORVANE_U8(Rep2, 3)
    KORVANE_U8(OrdUnk4, 4)
    KORVANE_U8(OrdUnk5, 5)
    KORVANE_U8(Target3Depend, 6)
    KORVANE_U8(Target4Depend, 7)
    KORVANE_U8(Target3Param, 8)
    KORVANE_U8(Target4Param, 9)
    KORVANE_U16(Word10, 10)
    KORVANE_U8(Target1Depend, 12)
    KORVANE_U8(Target1Param, 13)
    KORVANE_U8(Target2Depend, 14)
    KORVANE_U8(Target2Param, 15)
    KORVANE_U16(Word16, 16)

    // Targets 1 to 4 by number, for code that walks them in a loop.
    std::uint8_t targetDepend(int target) const { return raw[dependOffset(target)]; }
    void setTargetDepend(int target, std::uint8_t v) { raw[dependOffset(target)] = v; }
    std::uint8_t targetParam(int target) const { return raw[dependOffset(target) + paramGap(target)]; }
    void setTargetParam(int target, std::uint8_t v) {
        raw[dependOffset(target) + paramGap(target)] = v;
    }

private:
    static std::size_t dependOffset(int target) {
        switch (target) {
        case 1: return 12;
        case 2: return 14;
        case 3: return 6;
        case 4: return 7;
        }
        throw RangeError();
    }
    static std::size_t paramGap(int target) { return target <= 2 ? 1 : 2; }
};

// One of a flight group's four goals: what it must do or suffer, and how much of it.
struct TGoal : ByteRecord<2> {
    KORVANE_U8(Condition, 0)
    KORVANE_U8(Amount, 1)
};

enum class GoalKind { Primary = 0, Secondary = 1, Secret = 2, Bonus = 3 };

struct TFlightGroup : ByteRecord<292> {
    static constexpr int PointCount = 15;
    static constexpr int BriefingPoint = 14;

    KORVANE_TEXT(Name, 0x000, 12)
    KORVANE_TEXT(Pilot, 0x00C, 12)
    KORVANE_TEXT(Cargo, 0x018, 12)
    KORVANE_TEXT(SpecialCargo, 0x024, 12)
    KORVANE_U8(SpecialCraft, 0x030)
    KORVANE_U8(RandomSpecial, 0x031)
    KORVANE_U8(CraftType, 0x032)
    KORVANE_U8(NumCraft, 0x033)
    KORVANE_U8(Status, 0x034)
    KORVANE_U8(Missile, 0x035)
    KORVANE_U8(Beam, 0x036)
    KORVANE_U8(Iff, 0x037)
    KORVANE_U8(Skill, 0x038)
    KORVANE_U8(Markings, 0x039)
    KORVANE_U8(ObeysRadio, 0x03A)
    KORVANE_U8(Unk1, 0x03B)
    KORVANE_U8(Formation, 0x03C)
    KORVANE_U8(Unk2, 0x03D)
    KORVANE_U8(Unk3, 0x03E)
    KORVANE_U8(Unk4, 0x03F)
    KORVANE_U8(Waves, 0x040)
    KORVANE_U8(Unk5, 0x041)
    KORVANE_U8(PlayerPosition, 0x042)
    KORVANE_U8(Unk6, 0x043)
    KORVANE_U8(Unk7, 0x044)
    KORVANE_U8(Unk8, 0x045)
    KORVANE_U8(Unk9, 0x046)
    KORVANE_U8(Unk10, 0x047)
    KORVANE_U8(Unk11, 0x048)
    KORVANE_U8(ArrivalLevel, 0x049)
    KORVANE_SUB(TTrigger, Arrival1, 0x04A)
    KORVANE_SUB(TTrigger, Arrival2, 0x04E)
    KORVANE_U8(ArrivalOr, 0x052)
    KORVANE_U8(Unk12, 0x053)
    KORVANE_U8(ArrivalMinutes, 0x054)
    KORVANE_U8(ArrivalSeconds, 0x055)
    KORVANE_SUB(TTrigger, Departure, 0x056)
    KORVANE_U8(Unk13, 0x05A)
    KORVANE_U8(Unk14, 0x05B)
    KORVANE_U8(StopCondition, 0x05C)
    KORVANE_U8(Unk15, 0x05D)
    KORVANE_U8(Unk16, 0x05E)
    KORVANE_U8(Unk17, 0x05F)
    KORVANE_U8(ArrivalMother, 0x060)
    KORVANE_U8(ArrivalByMother, 0x061)
    KORVANE_U8(DepartureMother, 0x062)
    KORVANE_U8(DepartureByMother, 0x063)
    KORVANE_U8(AltArrivalMother, 0x064)
    KORVANE_U8(AltArrivalByMother, 0x065)
    KORVANE_U8(AltDepartureMother, 0x066)
    KORVANE_U8(AltDepartureByMother, 0x067)
    KORVANE_U16(BonusPoints, 0x0A6)
    KORVANE_U8(Unk18, 0x120)
    KORVANE_U8(Unk19, 0x121)
    KORVANE_U8(Unk20, 0x122)
    KORVANE_U8(Unk21, 0x123)

    // Orders 0 to 2 (shown to the user as 1 to 3).
    TOrder order(int k) const {
        TOrder o;
        std::copy_n(raw.begin() + orderOffset(k), TOrder::Size, o.raw.begin());
        return o;
    }
    void setOrder(int k, const TOrder& o) {
        std::copy_n(o.raw.begin(), TOrder::Size, raw.begin() + orderOffset(k));
    }

    TGoal goal(GoalKind kind) const {
        TGoal g;
        std::copy_n(raw.begin() + goalOffset(kind), TGoal::Size, g.raw.begin());
        return g;
    }
    void setGoal(GoalKind kind, const TGoal& g) {
        std::copy_n(g.raw.begin(), TGoal::Size, raw.begin() + goalOffset(kind));
    }

    // Points 0 to 14, raw units.
    std::int16_t PointX(int k) const { return i16(pointOffset(0x0A8, k)); }
    std::int16_t PointY(int k) const { return i16(pointOffset(0x0C6, k)); }
    std::int16_t PointZ(int k) const { return i16(pointOffset(0x0E4, k)); }
    std::int16_t PointUsed(int k) const { return i16(pointOffset(0x102, k)); }
    void setPointX(int k, std::int16_t v) { setI16(pointOffset(0x0A8, k), v); }
    void setPointY(int k, std::int16_t v) { setI16(pointOffset(0x0C6, k), v); }
    void setPointZ(int k, std::int16_t v) { setI16(pointOffset(0x0E4, k), v); }
    void setPointUsed(int k, std::int16_t v) { setI16(pointOffset(0x102, k), v); }
    // Only a word of exactly 1 counts as in use.
    bool pointInUse(int k) const { return PointUsed(k) == 1; }

    // The record New Ship appends.
    static TFlightGroup makeDefault();

private:
    static std::size_t orderOffset(int k) {
        if (k < 0 || k > 2)
            throw RangeError();
        return 0x068 + static_cast<std::size_t>(k) * TOrder::Size;
    }
    static std::size_t goalOffset(GoalKind kind) {
        return 0x09E + static_cast<std::size_t>(kind) * TGoal::Size;
    }
    static std::size_t pointOffset(std::size_t base, int k) {
        if (k < 0 || k >= PointCount)
            throw RangeError();
        return base + static_cast<std::size_t>(k) * 2;
    }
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
