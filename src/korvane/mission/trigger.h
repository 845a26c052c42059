#pragma once
// A condition record; its field table is in record_tables.h.
#include <algorithm>
#include <array>

#include "korvane/core/record.h"

namespace korvane {

// One condition: Action, Depend ("Depends On" category), Param, Amount.
struct TTrigger : ByteRecord<4> {
    KORVANE_U8_AT(Action, 0)
    KORVANE_U8_AT(Depend, 1)
    KORVANE_U8_AT(Param, 2)
    KORVANE_U8_AT(Amount, 3)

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
