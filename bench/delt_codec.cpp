// Encoding and decoding one 91x75 battle picture, beside the straightforward
// encoder that scans all 256 palette entries for every pixel.
#include <benchmark/benchmark.h>

#include <random>

#include "korvane/battle/delt.h"
#include "korvane/core/byte_reader.h"

namespace {
using namespace korvane;

IndexedPicture picture() {
    std::mt19937 rng(42);
    IndexedPicture p(delt_layout::Width, delt_layout::Height, {});
    for (auto& c : p.palette)
        c = Rgb{static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()),
                static_cast<std::uint8_t>(rng())};
    // Half the colours straight from the battle palette, so the scan finds matches.
    for (std::size_t i = 0; i < 128; ++i)
        p.palette[i] = DeltPaletteScaled()[(i * 7) % 256];
    for (auto& px : p.pixels)
        px = static_cast<std::uint8_t>(rng());
    return p;
}

void BM_EncodeDelt(benchmark::State& state) {
    const IndexedPicture p = picture();
    NearestPaletteIndex(0, 0, 0); // the table is built once, outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeDelt(p));
}
BENCHMARK(BM_EncodeDelt)->Unit(benchmark::kMicrosecond);

// Every pixel looked up in the table: the path for pictures of any depth.
void BM_EncodeDeltPerPixel(benchmark::State& state) {
    const IndexedPicture p = picture();
    NearestPaletteIndex(0, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            EncodeDelt(p.width, p.height, [&](int x, int y) { return p.colour(x, y); }));
}
BENCHMARK(BM_EncodeDeltPerPixel)->Unit(benchmark::kMicrosecond);

void BM_EncodeDeltScan(benchmark::State& state) {
    const IndexedPicture p = picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeDeltScan(p));
}
BENCHMARK(BM_EncodeDeltScan)->Unit(benchmark::kMicrosecond);

void BM_DecodeDelt(benchmark::State& state) {
    const Bytes data = EncodeDelt(picture());
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeDelt(data));
}
BENCHMARK(BM_DecodeDelt)->Unit(benchmark::kMicrosecond);

// 75 packed rows of alternating runs and literals.
void BM_DecodeDeltPacked(benchmark::State& state) {
    ByteWriter w;
    w.u16(0), w.u16(0), w.u16(90), w.u16(74);
    for (int y = 0; y < 75; ++y) {
        w.u16((91 << 1) | 1), w.u16(0), w.u16(static_cast<std::uint16_t>(y));
        for (int run = 0; run < 7; ++run) {
            w.u8((10 << 1) | 1), w.u8(static_cast<std::uint8_t>(y));
            w.u8(3 << 1), w.u8(1), w.u8(2), w.u8(3);
        }
    }
    w.u16(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeDelt(w.buffer()));
}
BENCHMARK(BM_DecodeDeltPacked)->Unit(benchmark::kMicrosecond);

} // namespace
