// Arbitrary 810 bytes as a briefing section: unpacking never reads outside it, and the
// table it gives packs again; packing and unpacking once more gives the same table.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "korvane/briefing/event_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvane::TBriefing stored;
    std::copy_n(data, std::min(size, stored.raw.size()), stored.raw.begin());
    korvane::TBriefingEventTable table;
    (void)korvane::UnpackBriefing(stored, table);
    if (table.EventCount < 0 || table.EventCount > korvane::kMaxBriefingEvents)
        __builtin_trap();
    korvane::TBriefing packed;
    korvane::PackBriefing(table, packed);
    korvane::TBriefingEventTable again;
    if (korvane::UnpackBriefing(packed, again))
        __builtin_trap(); // a packed table is always readable whole
    if (again.EventCount != table.EventCount ||
        !std::equal(table.Events.begin(), table.Events.begin() + table.EventCount,
                    again.Events.begin()))
        __builtin_trap();
    return 0;
}
