/*
 * Describes a four-byte condition twice over the same bytes: as a field table for code that works
 * on any record layout, and as a struct with named accessors.
 */
#pragma once
#include <algorithm>
#include <array>

#include "korvane/core/record.h"

namespace korvane {

inline constexpr std::array<Field, 4> kTriggerFields{{
    {"Action", 0, 1, FieldType::U8, 1, Codes::ConditionAction},
    {"Depend", 1, 1, FieldType::U8, 1, Codes::Category},
    {"Param", 2, 1, FieldType::U8, 1, Codes::ConditionParam},
    {"Amount", 3, 1, FieldType::U8, 1, Codes::ConditionAmount},
}};
inline constexpr RecordLayout kTriggerLayout{"TTrigger", 4, kTriggerFields};

// One condition: Action, Depend ("Depends On" category), Param, Amount.
struct TTrigger : ByteRecord<4> {
    static constexpr std::span<const Field> kFields = kTriggerFields;
    KORVANE_U8(Action)
    KORVANE_U8(Depend)
    KORVANE_U8(Param)
    KORVANE_U8(Amount)

    static TTrigger make(std::uint8_t action, std::uint8_t depend, std::uint8_t param,
                         std::uint8_t amount) {
        // raw is filled in the order of kTriggerFields, Action first and Amount last, so make(1,
        // 2, 3, 4) gives the bytes 1, 2, 3, 4.
        TTrigger t;
        t.raw = {action, depend, param, amount};
        return t;
    }
};

} // namespace korvane
