/*
 * Checks the DELT picture codec of a battle in both directions, together with the palette lookup
 * it rests on. Encoding turns pixel colours into palette indices and writes a fixed 91x75 frame of
 * plain rows; decoding also reads packed rows and has to cope with damaged data. The lookup and
 * the encoder are each held against a scan counterpart that must give equal results. Small helpers
 * write headers and row records by hand, so the decoder also meets data that the encoder does not
 * produce. Index 255 is both white and the value of a pixel nothing was drawn to.
 */
#include "korvane/battle/delt.h"

#include <gtest/gtest.h>

#include <random>

#include "battle_fixtures.h"
#include "case_name.h"
#include "korvane/core/byte_reader.h"

namespace korvane {
namespace {
using namespace delt_layout;
using test::randomPicture;

struct NearestCase {
    Rgb colour;
    std::uint8_t index;
};

class NearestIndex : public ::testing::TestWithParam<NearestCase> {};

// Where several entries lie within tolerance the highest index wins, so black gives 220 although
// entries 0 to 31 are exactly black. A colour near no entry gives 255, the index of white.
TEST_P(NearestIndex, TableAndScanGiveTheHighestEntryWithinTolerance) {
    const auto [c, want] = GetParam();
    EXPECT_EQ(NearestPaletteIndex(c), want);
    EXPECT_EQ(NearestPaletteIndexScan(c.red, c.green, c.blue), want);
}

INSTANTIATE_TEST_SUITE_P(Examples, NearestIndex,
                         ::testing::Values(NearestCase{{255, 255, 255}, 255},
                                           NearestCase{{255, 0, 0}, 179},
                                           NearestCase{{0, 0, 0}, 220},
                                           // Within 2 of entries 167 and 168 alike.
                                           NearestCase{{0, 0, 136}, 168},
                                           NearestCase{{3, 2, 138}, 168},
                                           // Near no entry at all.
                                           NearestCase{{255, 0, 255}, 255}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Indices 168 and 255 occur twice among the cases, so the position
                             // goes into the name too; GoogleTest needs distinct names within a
                             // suite.
                             return caseName(i, "Index", p.index);
                         }));

TEST(NearestIndex, TableEqualsTheScanForEveryReducedColour) {
    // The remainder of each component divided by 4 never matters; vary it anyway.
    for (int r = 0; r < 64; ++r)
        for (int g = 0; g < 64; ++g)
            for (int b = 0; b < 64; ++b) {
                // The low two bits are borrowed from another component: r = 1, g = 2 gives red 4 *
                // 1 + 2 = 6, which reduces to 1 again. The largest value is 4 * 63 + 3 = 255, so
                // the cast cuts nothing off.
                const auto red = static_cast<std::uint8_t>(4 * r + (g & 3));
                const auto green = static_cast<std::uint8_t>(4 * g + (b & 3));
                const auto blue = static_cast<std::uint8_t>(4 * b + (r & 3));
                ASSERT_EQ(NearestPaletteIndex(red, green, blue),
                          NearestPaletteIndexScan(red, green, blue))
                    << r << " " << g << " " << b;
            }
}

TEST(DeltPalette, HoldsTheGamesEntries) {
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(DeltPalette[static_cast<std::size_t>(i)], (Rgb{0, 0, 0}));
    EXPECT_EQ(DeltPalette[32], (Rgb{0x12, 0x12, 0x14}));
    EXPECT_EQ(DeltPalette[179], (Rgb{0x3F, 0x00, 0x01}));
    EXPECT_EQ(DeltPalette[254], (Rgb{0x0E, 0x21, 0x29}));
    EXPECT_EQ(DeltPalette[255], (Rgb{63, 63, 63}));
    // Scaling multiplies the 0 to 63 components by 4, so white becomes 252 and not 255.
    EXPECT_EQ(DeltPaletteScaled()[255], (Rgb{252, 252, 252}));
    EXPECT_EQ(DeltPaletteScaled()[179], (Rgb{252, 0, 4}));
}

// The stored index of pixel (x, y) of plain DELT data as this program writes it.
std::uint8_t storedIndex(const Bytes& d, int x, int y) {
    // Holds only for plain rows of full width, which have a fixed stride of 97 bytes: pixel (5,
    // 10) lies at 8 + 10 * 97 + 6 + 5 = 989.
    return d[HeaderSize + static_cast<std::size_t>(y) * (RowHeaderSize + Width) + RowHeaderSize +
             static_cast<std::size_t>(x)];
}

TEST(EncodeDelt, WhitePictureGivesPlainRowsOf255) {
    const Bytes d = EncodeDelt(IndexedPicture(Width, Height, DeltPaletteScaled(), 255));
    // 8 header bytes, 75 rows of 6 + 91 bytes and a closing 16-bit zero: 8 + 7275 + 2 = 7285.
    ASSERT_EQ(d.size(), 7285u);
    EXPECT_EQ(getU16(d, 0), 0);
    EXPECT_EQ(getU16(d, 2), 0);
    // Last column and last row, both inclusive, hence one less than width and height.
    EXPECT_EQ(getU16(d, 4), 90);
    EXPECT_EQ(getU16(d, 6), 74);
    for (int y = 0; y < Height; ++y) {
        const std::size_t row = HeaderSize + static_cast<std::size_t>(y) * 97;
        // A row starts with its pixel count shifted left by one; the lowest bit is 0 for plain and
        // 1 for packed. 91 * 2 + 0 = 182.
        EXPECT_EQ(getU16(d, row), 182);
        EXPECT_EQ(getU16(d, row + 2), 0);
        EXPECT_EQ(getU16(d, row + 4), y);
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(storedIndex(d, x, y), 255);
    }
    EXPECT_EQ(getU16(d, d.size() - 2), 0);
}

struct FrameCase {
    int width, height;
};

class EncodeFrame : public ::testing::TestWithParam<FrameCase> {};

// The output size does not depend on the picture: a larger one is cropped, a smaller one padded.
// At 50x50, pixel (49, 49) is looked up and (50, 49) is 255.
TEST_P(EncodeFrame, KeepsTheTopLeftPixelsAndFillsTheRestWith255) {
    const auto [w, h] = GetParam();
    const IndexedPicture p = randomPicture(w, h, static_cast<unsigned>(w * 1000 + h));
    const Bytes d = EncodeDelt(p);
    ASSERT_EQ(d.size(), EncodedSize);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint8_t want = p.contains(x, y) ? NearestPaletteIndex(p.colour(x, y)) : 255;
            ASSERT_EQ(storedIndex(d, x, y), want) << x << "," << y;
        }
    // The scan encoder and the overload that asks a callback for colours must agree byte for byte
    // with the picture overload.
    EXPECT_EQ(EncodeDeltScan(p), d);
    EXPECT_EQ(EncodeDelt(w, h, [&](int x, int y) { return p.colour(x, y); }), d);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EncodeFrame,
                         ::testing::Values(FrameCase{91, 75}, FrameCase{50, 50},
                                           FrameCase{200, 100}, FrameCase{0, 0}, FrameCase{1, 200}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.width, p.height);
                         }));

TEST(EncodeDelt, PictureWithFewerPixelsThanItsSizeReadsAsSmaller) {
    IndexedPicture p(91, 75, DeltPaletteScaled(), 0);
    // Leaves pixels for rows 0 to 9 only, while width and height still claim 91x75. Row 9 is
    // therefore black, stored as 220, and row 10 counts as outside the picture.
    p.pixels.resize(91 * 10);
    const Bytes d = EncodeDelt(p);
    EXPECT_EQ(storedIndex(d, 5, 9), 220);
    EXPECT_EQ(storedIndex(d, 5, 10), 255);
}

TEST(EncodeDelt, ReplacesTheBattlesPictureData) {
    TBattleFile b;
    b.picture = {1, 2, 3};
    // An empty picture still encodes to a whole frame of 255, and the three old bytes must not
    // survive in front of it or behind it.
    EncodeDelt(IndexedPicture(), b);
    EXPECT_EQ(b.picture.size(), EncodedSize);
    EXPECT_EQ(storedIndex(b.picture, 0, 0), 255);
}

TEST(EncodeDelt, ReportsEveryRowToTheProgress) {
    std::vector<int> rows;
    EncodeDelt(IndexedPicture(), [&](int row, int last) {
        // The second argument is the index of the last row, not the number of rows, so 75 calls
        // end with row 74.
        EXPECT_EQ(last, 74);
        rows.push_back(row);
    });
    ASSERT_EQ(rows.size(), 75u);
    EXPECT_EQ(rows.back(), 74);
}

// The bottom is the last row, inclusive, so a header for n records takes n - 1. No closing zero is
// added by these helpers; the decoder must manage without it.
Bytes deltHeader(int bottom) {
    ByteWriter w;
    w.u16(0), w.u16(0), w.u16(90), w.u16(static_cast<std::uint16_t>(bottom));
    return std::move(w.buffer());
}

// The count is written as given and never compared with the data, which lets a case promise more
// pixels than it supplies. It must stay below 32768, or the shift pushes it out of the 16-bit
// field.
void row(ByteWriter& w, int count, bool packed, std::initializer_list<std::uint8_t> data) {
    w.u16(static_cast<std::uint16_t>((count << 1) | (packed ? 1 : 0)));
    w.u16(7), w.u16(40); // place fields the decoder ignores
    for (auto b : data)
        w.u8(b);
}

struct ForcedWhiteCase {
    const char* name;
    int width, height;
    Rgb colour;  // of the pixels at (x, y) with x + y odd; the rest are black
    int counted; // pixels of the top-left 91x75 that turn white without being white
};

class ForcedWhite : public ::testing::TestWithParam<ForcedWhiteCase> {};

TEST_P(ForcedWhite, CountsOnlyPixelsTurnedWhiteThatWereNotWhite) {
    const auto& c = GetParam();
    // Entry 0 stays black, so the pixels left at index 0 never add to the count.
    Palette pal{};
    pal[1] = c.colour;
    IndexedPicture p(c.width, c.height, pal, 0);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if ((x + y) % 2 == 1)
                p.setIndex(x, y, 1);
    EXPECT_EQ(CountForcedWhite(p), c.counted);
    // The count agrees with what encoding stores: a counted pixel is stored as 255.
    if (c.counted > 0) {
        // Pixel (1, 0) is the first one with x + y odd, hence the offset of 1 into the first row.
        EXPECT_EQ(EncodeDelt(p)[HeaderSize + RowHeaderSize + 1], Missing);
    }
}

// NearWhite reduces to 61, 61, 62, within 2 of white's 63, so turning white is its proper match
// and is not counted. Red finds entry 179 and does not turn white at all. Magenta matches nothing,
// so its 6 odd pixels out of 12 count.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ForcedWhite,
    ::testing::Values(ForcedWhiteCase{"Magenta", 4, 3, {255, 0, 255}, 6},
                      ForcedWhiteCase{"White", 4, 3, {255, 255, 255}, 0},
                      ForcedWhiteCase{"NearWhite", 4, 3, {244, 246, 250}, 0},
                      ForcedWhiteCase{"PaletteRed", 4, 3, {255, 0, 0}, 0},
                      // Only the 91x75 that is stored counts: 91 * 75 / 2 rounded down.
                      ForcedWhiteCase{"LargerThanTheFrame", 200, 100, {255, 0, 255}, 3412},
                      ForcedWhiteCase{"Empty", 0, 0, {255, 0, 255}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForcedWhite, MessageSaysHowMany) {
    EXPECT_EQ(ForcedWhiteMessage(1),
              "1 pixel of the picture had no colour near the game's palette and became white.");
    EXPECT_EQ(ForcedWhiteMessage(12),
              "12 pixels of the picture had no colour near the game's palette and became white.");
}

TEST(DecodeDelt, PackedRowOfRunsAndLiterals) {
    ByteWriter w;
    w.bytes(deltHeader(1));
    row(w, 3, false, {1, 2, 3});
    ASSERT_EQ((91 << 1) | 1, 0xB7);
    // Run bytes carry a length shifted left by one, with the lowest bit set for a repeat. 0xB5 is
    // 90 * 2 + 1, so index 5 fills x = 0 to 89; 0x02 is 1 * 2, one literal, so 7 lands at x = 90.
    row(w, 91, true, {0xB5, 0x05, 0x02, 0x07});
    const IndexedPicture p = DecodeDelt(w.buffer());
    EXPECT_EQ(p.width, 91);
    EXPECT_EQ(p.height, 75);
    EXPECT_EQ(p.palette, DeltPaletteScaled());
    EXPECT_EQ(p.index(0, 0), 1);
    EXPECT_EQ(p.index(2, 0), 3);
    EXPECT_EQ(p.index(3, 0), 255);
    for (int x = 0; x < 90; ++x)
        ASSERT_EQ(p.index(x, 1), 5);
    EXPECT_EQ(p.index(90, 1), 7);
    EXPECT_EQ(p.index(0, 2), 255);
}

// A plain record of count 0 begins with the same zero word that closes encoded data, yet it must
// not end the decoding: it uses up its row, and the third record still lands on row 2.
TEST(DecodeDelt, RecordOfCountZeroDrawsNothing) {
    ByteWriter w;
    w.bytes(deltHeader(2));
    row(w, 0, false, {});
    row(w, 0, true, {});
    row(w, 2, false, {8, 9});
    const IndexedPicture p = DecodeDelt(w.buffer());
    EXPECT_EQ(p.index(0, 0), 255);
    EXPECT_EQ(p.index(0, 1), 255);
    EXPECT_EQ(p.index(0, 2), 8);
    EXPECT_EQ(p.index(1, 2), 9);
}

TEST(DecodeDelt, EncodedPictureComesBackAsItsIndices) {
    IndexedPicture p = randomPicture(91, 75, 3);
    // The encoder works from colours, so the picture needs the palette that the expectation below
    // looks up. An index need not survive: 0 is black and returns as 220.
    p.palette = DeltPaletteScaled();
    const IndexedPicture back = DecodeDelt(EncodeDelt(p));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(back.index(x, y), NearestPaletteIndex(DeltPaletteScaled()[p.index(x, y)]));
    // White stays white; black comes back as the last near-black entry.
    IndexedPicture twoColours(2, 1, DeltPaletteScaled());
    twoColours.pixels = {255, 0};
    const IndexedPicture again = DecodeDelt(EncodeDelt(twoColours));
    EXPECT_EQ(again.index(0, 0), 255);
    EXPECT_EQ(again.index(1, 0), 220);
}

struct HostileCase {
    const char* what;
    // A function, so that the bytes are built while the test runs and not when the suite is set
    // up.
    std::function<Bytes()> make;
    int x, y;
    std::uint8_t want;
};

class HostileDelt : public ::testing::TestWithParam<HostileCase> {};

// Pixels backed by data are drawn, the others keep 255. One pixel is compared per case, chosen at
// the edge of what the data holds.
TEST_P(HostileDelt, DrawsWhatTheDataHoldsAndNoMore) {
    const Bytes data = GetParam().make();
    const IndexedPicture p = DecodeDelt(data);
    EXPECT_EQ(p.index(GetParam().x, GetParam().y), GetParam().want) << GetParam().what;
}

Bytes build(int bottom, const std::function<void(ByteWriter&)>& rows) {
    ByteWriter w;
    w.bytes(deltHeader(bottom));
    rows(w);
    return std::move(w.buffer());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileDelt,
    ::testing::Values(
        HostileCase{"shorter than its header",
                    [] {
                        return Bytes{1, 2, 3};
                    },
                    0, 0, 255},
        HostileCase{"a plain count past the data",
                    [] { return build(0, [](ByteWriter& w) {
                             row(w, 30000, false, {4, 4});
                         }); }, 1,
                    0, 4},
        HostileCase{"a plain count past the data, beyond what it holds",
                    [] { return build(0, [](ByteWriter& w) {
                             row(w, 30000, false, {4, 4});
                         }); }, 2,
                    0, 255},
        HostileCase{"a literal run past the data",
                    [] { return build(0, [](ByteWriter& w) {
                             // 0xFE announces 127 literals, but a single byte follows; that one is
                             // still drawn.
                             row(w, 91, true, {0xFE, 6});
                         }); }, 0,
                    0, 6},
        HostileCase{"a repeat run without its index",
                    [] { return build(0, [](ByteWriter& w) { row(w, 91, true, {0xFF}); }); }, 0, 0,
                    255},
        HostileCase{"runs wider than the picture",
                    [] {
                        return build(0, [](ByteWriter& w) {
                            // Four repeats of 127 make 508 pixels for a row of 91. Drawing must
                            // stop at x = 90, which still gets its 3.
                            row(w, 400, true, {0xFF, 3, 0xFF, 3, 0xFF, 3, 0xFF, 3});
                        });
                    },
                    90, 0, 3},
        HostileCase{"a bottom far beyond the rows given",
                    [] { return build(65535, [](ByteWriter& w) { row(w, 1, false, {2}); }); }, 0, 0,
                    2},
        HostileCase{"rows beyond the picture's last",
                    [] {
                        return build(80, [](ByteWriter& w) {
                            // Each row holds its own number, so 74 at row 74 shows that rows 75 to
                            // 80 did not overwrite it.
                            for (int r = 0; r <= 80; ++r)
                                row(w, 1, false, {static_cast<std::uint8_t>(r)});
                        });
                    },
                    0, 74, 74},
        HostileCase{"a row header cut short",
                    [] {
                        Bytes b = build(1, [](ByteWriter& w) { row(w, 1, false, {5}); });
                        // A lone byte where row 1 needs a 6-byte header, so that row stays blank.
                        b.push_back(2);
                        return b;
                    },
                    0, 1, 255}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

TEST(DecodeDelt, EveryTruncationOfEncodedDataDrawsItsPrefix) {
    const IndexedPicture p = randomPicture(91, 75, 11);
    const Bytes full = EncodeDelt(p);
    const IndexedPicture whole = DecodeDelt(full);
    // 13 and the 97-byte row stride share no factor, so the cuts fall at varying places within a
    // row.
    for (std::size_t n = 0; n < full.size(); n += 13) {
        const IndexedPicture part = DecodeDelt(std::span(full).first(n));
        const std::size_t drawn = n < HeaderSize ? 0 : n - HeaderSize;
        const int fullRows = static_cast<int>(drawn / (RowHeaderSize + Width));
        for (int y = 0; y < fullRows; ++y)
            ASSERT_EQ(part.index(45, y), whole.index(45, y)) << n;
        // With at most 6 bytes left over there is no pixel of the next row yet. For n = 208, 200
        // bytes follow the header: two full rows and a remainder of 6, so pixel (0, 2) must be
        // blank.
        if (fullRows < Height && drawn % (RowHeaderSize + Width) <= RowHeaderSize) {
            ASSERT_EQ(part.index(0, fullRows), 255) << n;
        }
    }
}

} // namespace
} // namespace korvane
