// Reading the text form: time linear in the document's size. A list longer than its
// record holds is refused at the entry past the limit, so 200,000 objects take the time
// of the first few hundred; the longest list a dump has (a picture's lines) is read in
// time proportional to its length; the largest battle's dump is parsed and built.
#include <benchmark/benchmark.h>

#include <string>

#include "korvane/battle/battle_text.h"
#include "korvane/text/battle_json.h"
#include "korvane/text/json_form.h"

namespace {
using namespace korvane;

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string listOf(const std::string& key, const std::string& item, std::int64_t n) {
    std::string s = "{\"" + key + "\":[";
    for (std::int64_t i = 0; i < n; ++i)
        s += (i ? "," : "") + item;
    return s + "]}";
}

// Refused: the same time for 2,000 objects as for 200,000.
void BM_RefuseObjectList(benchmark::State& state) {
    const std::string doc = listOf("flightGroups", "{}", state.range(0));
    for (auto _ : state) {
        try {
            text::parseDocument(bytesOf(doc));
        } catch (const Error& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_RefuseObjectList)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Read whole: the time grows with the lines, as the bytes do.
void BM_ParsePictureLines(benchmark::State& state) {
    const std::string doc = listOf("picture", "\"" + std::string(64, 'a') + "\"", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(text::parseDocument(bytesOf(doc)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParsePictureLines)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The dump of a battle with the largest picture a battle holds, parsed and built.
void BM_BuildLargestPicture(benchmark::State& state) {
    TBattleFile b = NewBattle();
    b.picture.assign(lfd_layout::MaxPictureBytes, 0x5A);
    const std::string doc = text::dumpBattle(b).dump(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(text::buildBattle(text::parseDocument(bytesOf(doc))));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_BuildLargestPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
