// One frame of briefing playback: the scene at a time and its picture at 640 x 480,
// for a briefing of 200 events over 255 flight groups with their briefing points in use.
// Playback ticks every 83 ms; a frame should take about 1 ms.
#include <benchmark/benchmark.h>

#include "gui_application.h"
#include "korvane/briefing/scene.h"
#include "render/briefing_painter.h"

namespace {
using namespace korvane;

Mission busyMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < kMaxEditorRecords; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 90));
        fg.setIff(static_cast<std::uint8_t>(i % 6));
        // Spread over the default view (about 6 x 2.4 briefing units) and a little beyond.
        fg.setPointX(TFlightGroup::BriefingPoint, static_cast<std::int16_t>((i % 17 - 8) * 100));
        // 17 columns by 15 rows give each of the 255 groups its own point, x from -800 to 800 and
        // y from -315 to 315: group 20 is at (-500, -270).
        fg.setPointY(TFlightGroup::BriefingPoint, static_cast<std::int16_t>((i / 17 - 7) * 45));
        fg.setPointUsed(TFlightGroup::BriefingPoint, 1);
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    for (int i = 0; i < kTagCount; ++i) {
        // Counting from 100 keeps the number at three digits, so the text matches the length of 7
        // beside it.
        m.tags[static_cast<std::size_t>(i)] = {7, "Tag " + std::to_string(100 + i)};
        m.strings[static_cast<std::size_t>(i)] = {9, ">String " + std::to_string(i)};
    }
    // 200 events, every kind that changes the picture, all at or before the frame's time.
    auto& t = m.events;
    // Cleared first, so no event from makeNew remains among those written below.
    t = TBriefingEventTable{};
    t.BriefingLength = 9998;
    for (int i = 0; i < kMaxBriefingEvents; ++i) {
        // Times rise by 2 from 0 to 398, which keeps the table in time order.
        const auto time = static_cast<std::int16_t>(i * 2);
        TBriefingEvent e{time, 0, 0, 0, 0, 0};
        switch (i % 10) {
        case 0: e = {time, EvZoomMap, 0, 48, 48, 0}; break;
        case 1: e = {time, EvMoveMap, 0, static_cast<std::int16_t>(i), 0, 0}; break;
        case 2: e = {time, EvTitleText, static_cast<std::int16_t>(i % 32), 0, 0, 0}; break;
        case 3: e = {time, EvCaptionText, static_cast<std::int16_t>((i + 1) % 32), 0, 0, 0}; break;
        case 4:
        case 5:
        case 6:
            e = {time,
                 static_cast<std::int16_t>(EvFlightGroupTag1 + i % 8),
                 static_cast<std::int16_t>(i % 255),
                 0,
                 0,
                 0};
            break;
        default:
            // Event 28, for example, has time 56, code EvTextTag1 + 4, text 28 and position (-600,
            // 100).
            e = {time,
                 static_cast<std::int16_t>(EvTextTag1 + i % 8),
                 static_cast<std::int16_t>(i % 32),
                 static_cast<std::int16_t>((i % 7 - 3) * 200),
                 static_cast<std::int16_t>((i % 5 - 2) * 100),
                 static_cast<std::int16_t>(i % 8)};
            break;
        }
        t.Events[static_cast<std::size_t>(i)] = e;
    }
    // Replaces the text tag the loop left in the last slot, at the same time, so the order holds.
    t.Events[199] = {398, EvStopPoint, 0, 0, 0, 0};
    // The events were written straight into the array, so the count is set by hand.
    t.EventCount = kMaxBriefingEvents;
    return m;
}

void BM_BriefingFrame(benchmark::State& state) {
    bench::ensureGuiApplication();
    const Mission m = busyMission();
    const render::BriefingDrawOptions options{state.range(0) != 0, state.range(1) != 0};
    const QSize size(640, 480);
    for (auto _ : state) {
        const TBriefingScene scene = BuildBriefingScene(m, 398);
        QImage img = render::DrawBreifing(scene, m, size, options);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BriefingFrame)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// Needs no ensureApp, since nothing is painted here.
void BM_BriefingScene(benchmark::State& state) {
    const Mission m = busyMission();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildBriefingScene(m, 398));
}
BENCHMARK(BM_BriefingScene)->Unit(benchmark::kMicrosecond);

} // namespace
