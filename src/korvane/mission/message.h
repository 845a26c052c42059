#pragma once
// The in-flight message record (90 bytes) and the global goals record (84 bytes); their
// field tables are in record_tables.h.
#include <array>

#include "korvane/mission/trigger.h"

namespace korvane {

struct TMissionMessage : ByteRecord<90> {
    KORVANE_TEXT_AT(Text, 0x00, 64)
    KORVANE_SUB_AT(TTrigger, Condition1, 0x40)
    KORVANE_SUB_AT(TTrigger, Condition2, 0x44)
    KORVANE_TEXT_AT(ShortText, 0x48, 16)
    KORVANE_U8_AT(Delay, 0x58)
    KORVANE_U8_AT(Combination, 0x59)

    // Any non-zero combination byte means either condition suffices.
    bool isOr() const { return Combination() != 0; }

    static TMissionMessage makeDefault() {
        TMissionMessage m;
        m.setText("New Message");
        return m;
    }
};

// One of the three global goal sets, 28 bytes.
struct TGoalSet : ByteRecord<28> {
    KORVANE_SUB_AT(TTrigger, Condition1, 0)
    KORVANE_SUB_AT(TTrigger, Condition2, 4)
    KORVANE_SPOT(Unk8, 8, 17, Bytes, 1)
    KORVANE_U8_AT(Combination, 25)
    KORVANE_U16_AT(Unk26, 26)

    // Unlike messages, only exactly 1 means OR here.
    bool isOr() const { return Combination() == 1; }
};

// The values index the table below. They differ from GoalKind, which has Secret at 2 and Bonus at
// 3.
enum class GoalSetKind { Primary = 0, Secondary = 1, Bonus = 2 };

struct TGlobalGoals : ByteRecord<84> {
    // In GoalSetKind order.
    KORVANE_SPOT(Primary, 0, TGoalSet::Size, Record, 1)
    KORVANE_SPOT(Secondary, 28, TGoalSet::Size, Record, 1)
    KORVANE_SPOT(Bonus, 56, TGoalSet::Size, Record, 1)

    TGoalSet set(GoalSetKind k) const { return subRecord<TGoalSet>(offset(k)); }
    void setSet(GoalSetKind k, const TGoalSet& s) { setSubRecord(offset(k), s); }

    // A new mission's goals: every condition "none".
    static TGlobalGoals makeDefault() {
        TGlobalGoals g;
        for (int k = 0; k < 3; ++k) {
            // Starts from the set in place so that the bytes outside the two conditions are
            // written back unchanged.
            TGoalSet s = g.set(static_cast<GoalSetKind>(k));
            TTrigger none = TTrigger::make(10, 0, 0, 0);
            s.setCondition1(none);
            s.setCondition2(none);
            g.setSet(static_cast<GoalSetKind>(k), s);
        }
        return g;
    }

private:
    static std::size_t offset(GoalSetKind k) {
        static constexpr std::array<std::size_t, 3> kSets{PrimaryOffset, SecondaryOffset,
                                                          BonusOffset};
        const auto i = static_cast<std::size_t>(k);
        if (i >= kSets.size())
            throw RangeError();
        return kSets[i];
    }
};

} // namespace korvane
