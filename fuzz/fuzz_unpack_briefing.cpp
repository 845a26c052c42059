// Arbitrary 810 bytes as a briefing section: unpacking never reads outside it, and the
// table it gives packs again; unpacking and packing once more gives the same section.
// Bytes past the section drive the editors' changes and the picture's state on that
// table, which must keep it packable and never read outside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/event_list.h"
#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene.h"
#include "korvane/briefing/texts.h"

namespace {

using namespace korvane;

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

std::int16_t word(const std::uint8_t* p) {
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

// Fields a type does not use are not stored, so the packed words are what must survive.
void roundTrip(const TBriefingEventTable& table) {
    TBriefing packed;
    PackBriefing(table, packed);
    TBriefingEventTable again;
    check(!UnpackBriefing(packed, again)); // a packed table is always readable whole
    check(again.EventCount == table.EventCount);
    TBriefing repacked;
    PackBriefing(again, repacked);
    check(repacked.raw == packed.raw);
}

// The editors insert only events whose code has an argument count.
std::int16_t validCode(std::uint8_t b) {
    const int n = b % 24;
    return static_cast<std::int16_t>(n == 23 ? EvEndMarker : EvStopPoint + n);
}

// One step: an opcode and an event's six words.
void step(TBriefingEventTable& table, BriefingTexts& texts, const std::uint8_t* p) {
    const TBriefingEvent e{word(p + 1), validCode(p[3]), word(p + 5),
                           word(p + 7), word(p + 9),     word(p + 11)};
    switch (p[0] % 6) {
    case 0: (void)InsertBriefingEvent(table, e); break;
    case 1: (void)InsertBriefingEvent(table, e, false); break;
    case 2: DeleteBriefingEvent(table, e.Time, word(p + 3)); break;
    case 3: RemoveDuplicateEvents(table); break;
    case 4: {
        if (auto preview = previewTable(table, e.Time, kZoomPreviewMessage, e.X, e.Y))
            check(preview->EventCount == table.EventCount + 1);
        break;
    }
    default: {
        const TBriefingScene s = BuildBriefingScene(table, texts, texts, e.Time);
        const BriefingGeometry g = briefingGeometry(s, 1 + (p[1] & 0x3ff), 46 + (p[2] & 0x3ff));
        const PixelPoint px = g.toPixel(e.X, e.Y);
        (void)g.toMap(px.x, px.y);
        (void)textPositionLines(table, texts, e.Time);
        (void)eventListEntries(table);
        break;
    }
    }
    check(table.EventCount >= 0 && table.EventCount <= kMaxBriefingEvents);
    check(table.packedWordCount() <= kBriefingEventWords);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBriefing stored;
    std::copy_n(data, std::min(size, stored.raw.size()), stored.raw.begin());
    TBriefingEventTable table;
    (void)UnpackBriefing(stored, table);
    check(table.EventCount >= 0 && table.EventCount <= kMaxBriefingEvents);
    // Just unpacked, the table is unedited; an edit loses something exactly when packing
    // does not give the section back.
    check(BriefingUnedited(stored, table));
    TBriefing packed;
    PackBriefing(table, packed);
    check(BriefingEditLoss(stored, table).has_value() == (packed.raw != stored.raw));
    roundTrip(table);

    BriefingTexts texts{};
    setBriefingText(texts[3], "three");
    constexpr std::size_t kStep = 13;
    for (std::size_t at = stored.raw.size(); at + kStep <= size; at += kStep)
        step(table, texts, data + at);
    roundTrip(table);
    return 0;
}
