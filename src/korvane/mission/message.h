#pragma once
// The in-flight message record (90 bytes) and the global goals record (84 bytes).
#include "korvane/mission/trigger.h"

namespace korvane {

struct TMissionMessage : ByteRecord<90> {
    KORVANE_TEXT(Text, 0x00, 64)
    KORVANE_SUB(TTrigger, Condition1, 0x40)
    KORVANE_SUB(TTrigger, Condition2, 0x44)
    KORVANE_TEXT(ShortText, 0x48, 16)
    KORVANE_U8(Delay, 0x58)
    KORVANE_U8(Combination, 0x59)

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
    KORVANE_SUB(TTrigger, Condition1, 0)
    KORVANE_SUB(TTrigger, Condition2, 4)
    KORVANE_U8(Combination, 25)

    // Unlike messages, only exactly 1 means OR here.
    bool isOr() const { return Combination() == 1; }
};

enum class GoalSetKind { Primary = 0, Secondary = 1, Bonus = 2 };

struct TGlobalGoals : ByteRecord<84> {
    TGoalSet set(GoalSetKind k) const {
        TGoalSet s;
        std::copy_n(raw.begin() + offset(k), TGoalSet::Size, s.raw.begin());
        return s;
    }
    void setSet(GoalSetKind k, const TGoalSet& s) {
        std::copy_n(s.raw.begin(), TGoalSet::Size, raw.begin() + offset(k));
    }

    // A new mission's goals: every condition "none".
    static TGlobalGoals makeDefault() {
        TGlobalGoals g;
        for (std::size_t k = 0; k < 3; ++k) {
            g.raw[k * 28 + 0] = 10;
            g.raw[k * 28 + 4] = 10;
        }
        return g;
    }

private:
    static std::size_t offset(GoalSetKind k) { return static_cast<std::size_t>(k) * 28; }
};

} // namespace korvane
