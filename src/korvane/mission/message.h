/*
 * Lays out two kinds of record that both join a pair of triggers with a combination byte: the
 * in-flight message and the global goal set. The three goal sets are nested in one global goals
 * record and are read and written whole, as copies. The combination byte is judged differently in
 * the two, so the isOr tests cannot be shared.
 */
#pragma once
// The in-flight message record (90 bytes) and the global goals record (84 bytes).
#include <array>

#include "korvane/mission/trigger.h"

namespace korvane {

// The text takes 64 bytes, the triggers follow at 0x40 and 0x44, and Combination at 0x59 is the
// last of the 90 bytes.
inline constexpr std::array<Field, 6> kMessageFields{{
    {"Text", 0x00, 64, FieldType::Text},
    {"Condition1", 0x40, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"Condition2", 0x44, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"ShortText", 0x48, 16, FieldType::Text},
    {"Delay", 0x58, 1, FieldType::U8},
    {"Combination", 0x59, 1, FieldType::U8},
}};
inline constexpr RecordLayout kMessageLayout{"TMissionMessage", 90, kMessageFields};

struct TMissionMessage : ByteRecord<90> {
    static constexpr std::span<const Field> kFields = kMessageFields;
    KORVANE_TEXT(Text)
    KORVANE_SUB(TTrigger, Condition1)
    KORVANE_SUB(TTrigger, Condition2)
    KORVANE_TEXT(ShortText)
    KORVANE_U8(Delay)
    KORVANE_U8(Combination)

    // Any non-zero combination byte means either condition suffices.
    bool isOr() const { return Combination() != 0; }

    static TMissionMessage makeDefault() {
        TMissionMessage m;
        m.setText("New Message");
        return m;
    }
};

// Unk8 covers bytes 8 to 24, which puts Combination at 25. Unk8 and Unk26 have no accessor in
// TGoalSet, so they survive an edit only when the set is changed from a copy of the stored one.
inline constexpr std::array<Field, 5> kGoalSetFields{{
    {"Condition1", 0, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"Condition2", 4, 4, FieldType::Record, 1, Codes::None, &kTriggerLayout},
    {"Unk8", 8, 17, FieldType::Bytes},
    {"Combination", 25, 1, FieldType::U8},
    {"Unk26", 26, 2, FieldType::U16},
}};
inline constexpr RecordLayout kGoalSetLayout{"TGoalSet", 28, kGoalSetFields};

// One of the three global goal sets, 28 bytes.
struct TGoalSet : ByteRecord<28> {
    static constexpr std::span<const Field> kFields = kGoalSetFields;
    KORVANE_SUB(TTrigger, Condition1)
    KORVANE_SUB(TTrigger, Condition2)
    KORVANE_U8(Combination)

    // Unlike messages, only exactly 1 means OR here.
    bool isOr() const { return Combination() == 1; }
};

// The values index the table below. They differ from GoalKind, which has Secret at 2 and Bonus at
// 3.
enum class GoalSetKind { Primary = 0, Secondary = 1, Bonus = 2 };

// In GoalSetKind order.
inline constexpr std::array<Field, 3> kGlobalGoalsFields{{
    {"Primary", 0, 28, FieldType::Record, 1, Codes::None, &kGoalSetLayout},
    {"Secondary", 28, 28, FieldType::Record, 1, Codes::None, &kGoalSetLayout},
    {"Bonus", 56, 28, FieldType::Record, 1, Codes::None, &kGoalSetLayout},
}};
inline constexpr RecordLayout kGlobalGoalsLayout{"TGlobalGoals", 84, kGlobalGoalsFields};

struct TGlobalGoals : ByteRecord<84> {
    static constexpr std::span<const Field> kFields = kGlobalGoalsFields;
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
    // Gives where a set starts, so Bonus yields 56. A negative value becomes a huge unsigned one
    // in the cast, so the single test rejects it too.
    static std::size_t offset(GoalSetKind k) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= kFields.size())
            throw RangeError();
        return kFields[i].offset;
    }
};

} // namespace korvane
