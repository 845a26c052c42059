// Load + Save of the largest mission the editor makes, beside a plain read and write of
// the same bytes, in memory and through files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace {
namespace fs = std::filesystem;
using namespace korvane;

Mission maximalMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < kMaxEditorRecords; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        for (std::size_t b = 0; b < fg.raw.size(); ++b)
            fg.raw[b] = static_cast<std::uint8_t>(i + b);
        fg.setName("Group " + std::to_string(i));
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        for (std::size_t b = 0; b < msg.raw.size(); ++b)
            msg.raw[b] = static_cast<std::uint8_t>(3 * i + b);
        m.messages.push_back(msg);
    }
    m.syncCounts();
    // 66 text tags and a Move Map: the full 400 words.
    m.events = TBriefingEventTable{};
    for (int i = 0; i < 66; ++i)
        m.events.Events[static_cast<std::size_t>(i)] = {
            static_cast<std::int16_t>(i * 10),   static_cast<std::int16_t>(EvTextTag1 + i % 8),
            static_cast<std::int16_t>(i % 32),   static_cast<std::int16_t>(i * 100),
            static_cast<std::int16_t>(-i * 100), static_cast<std::int16_t>(i % 8)};
    m.events.Events[66] = {9999, EvMoveMap, 0, 1, 2, 0};
    m.events.EventCount = 67;
    m.events.BriefingLength = 9998;
    const std::string text(255, 'T');
    for (auto* entries : {&m.tags, &m.strings})
        for (auto& e : *entries)
            e = {255, text};
    for (auto& q : m.preQuestions)
        q = {255, 0, 0, text};
    for (auto& q : m.postQuestions)
        q = {257, 4, 1, text};
    return m;
}

// glibc hands the top of the heap back to the kernel once 128 KiB lie free there, and the
// 120 KiB buffers of one iteration cross that line: every iteration would then measure page
// faults rather than copying. Keep the heap, so both sides are measured on warm memory.
[[maybe_unused]] const bool keepHeap = [] {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
#endif
    return true;
}();

const Bytes& maximalBytes() {
    static const Bytes bytes = [] {
        Mission m = maximalMission();
        return writeMission(m);
    }();
    return bytes;
}

const fs::path& benchDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("korvane_bench_" + std::to_string(::getpid()));
        fs::create_directories(d);
        writeFileAtomic(d / "in.tie", maximalBytes());
        return d;
    }();
    return dir;
}

// The bytes copied in and copied out again: what any reader and writer must do at least.
void BM_PlainReadWrite(benchmark::State& state) {
    const Bytes& file = maximalBytes();
    for (auto _ : state) {
        Bytes in(file.begin(), file.end());
        benchmark::DoNotOptimize(in.data());
        Bytes out(in.begin(), in.end());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_PlainReadWrite);

void BM_LoadSave(benchmark::State& state) {
    const Bytes& file = maximalBytes();
    for (auto _ : state) {
        Mission m = readMission(file);
        Bytes out = writeMission(m);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadSave);

// The two halves apart, to see where the time goes.
void BM_Load(benchmark::State& state) {
    const Bytes& file = maximalBytes();
    for (auto _ : state) {
        Mission m = readMission(file);
        benchmark::DoNotOptimize(m.flightGroups.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_Load);

void BM_Save(benchmark::State& state) {
    const Bytes& file = maximalBytes();
    Mission m = readMission(file);
    for (auto _ : state) {
        Bytes out = writeMission(m);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_Save);

void BM_FilePlainReadWrite(benchmark::State& state) {
    const fs::path in = benchDir() / "in.tie";
    const fs::path out = benchDir() / "plain.tie";
    for (auto _ : state) {
        Bytes bytes = readFile(in);
        writeFileAtomic(out, bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * maximalBytes().size()));
}
BENCHMARK(BM_FilePlainReadWrite);

void BM_FileLoadSave(benchmark::State& state) {
    const fs::path in = benchDir() / "in.tie";
    const fs::path out = benchDir() / "saved.tie";
    for (auto _ : state) {
        Mission m = loadMission(in);
        saveMission(m, out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * maximalBytes().size()));
}
BENCHMARK(BM_FileLoadSave);

// Removes the files when the run ends.
struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("korvane_bench_" + std::to_string(::getpid())),
                       ec);
    }
} cleanup;

} // namespace
