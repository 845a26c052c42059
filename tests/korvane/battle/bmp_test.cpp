/*
 * Checks reading and writing of BMP files and the step from their colours to the DELT palette.
 * makeBmp turns a BmpLayout into file bytes without using the writer under test, so the reader is
 * tested against an independent source. Good layouts go through ReadBmp and are compared colour by
 * colour; damaged ones are derived from valid() by patching or cutting and must end in a
 * FormatError. Other tests cover round trips, files on disk, and whether a picture encodes to the
 * same DELT bytes by different routes.
 */
#include "korvane/battle/bmp.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "battle_fixtures.h"
#include "case_name.h"
#include "korvane/battle/delt.h"
#include "korvane/core/byte_reader.h"

namespace korvane {
namespace {
using namespace test;

struct BmpLayout {
    // A negative height marks rows stored from the top down.
    std::int32_t width = 0, height = 0;
    int bits = 8;
    std::uint32_t compression = 0;
    std::vector<Rgb> palette;
    Bytes pixels; // as stored, rows padded by the caller
    // 12 selects the old short header; other values must be at least 40, as makeBmp pads from 40
    // upwards.
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> masks;
};

// Lets a case leave out the header size and masks, which few of them need.
BmpLayout layout(std::int32_t w, std::int32_t h, int bits, std::uint32_t compression,
                 std::vector<Rgb> palette, Bytes pixels, std::uint32_t headerSize = 40,
                 std::vector<std::uint32_t> masks = {}) {
    return BmpLayout{w,
                     h,
                     bits,
                     compression,
                     std::move(palette),
                     std::move(pixels),
                     headerSize,
                     std::move(masks)};
}

// Writes the file header, picture header, masks, palette and pixels in that order. Nothing is
// validated, so a case can describe a picture the reader must refuse.
Bytes makeBmp(const BmpLayout& s) {
    ByteWriter w;
    // The old header goes with three-byte palette entries, without the filler byte.
    const std::size_t entry = s.headerSize == 12 ? 3 : 4;
    // For three colours and a 40-byte header this is 14 + 40 + 0 + 4 * 3 = 66; for the old header
    // with two colours, 14 + 12 + 0 + 3 * 2 = 32.
    const std::size_t pixelOffset =
        14 + s.headerSize + 4 * s.masks.size() + entry * s.palette.size();
    w.u8('B'), w.u8('M');
    w.u32(static_cast<std::uint32_t>(pixelOffset + s.pixels.size()));
    w.u32(0);
    w.u32(static_cast<std::uint32_t>(pixelOffset));
    w.u32(s.headerSize);
    // The short header has 16-bit sizes and no field for compression, so that value is ignored
    // here.
    if (s.headerSize == 12) {
        w.u16(static_cast<std::uint16_t>(s.width)), w.u16(static_cast<std::uint16_t>(s.height));
        w.u16(1), w.u16(static_cast<std::uint16_t>(s.bits));
    } else {
        // The cast keeps the bit pattern of a negative height: -2 is stored as 0xFFFFFFFE and read
        // back as -2.
        w.u32(static_cast<std::uint32_t>(s.width)), w.u32(static_cast<std::uint32_t>(s.height));
        w.u16(1), w.u16(static_cast<std::uint16_t>(s.bits));
        w.u32(s.compression), w.u32(static_cast<std::uint32_t>(s.pixels.size()));
        w.u32(0), w.u32(0);
        w.u32(static_cast<std::uint32_t>(s.palette.size())), w.u32(0);
        w.zeros(s.headerSize - 40);
    }
    for (auto m : s.masks)
        w.u32(m);
    for (Rgb c : s.palette) {
        // BMP stores blue first, both here and in true-colour pixels.
        w.u8(c.blue), w.u8(c.green), w.u8(c.red);
        if (entry == 4)
            w.u8(0);
    }
    w.bytes(s.pixels);
    return std::move(w.buffer());
}

// The channels of the three primaries differ, so mixing up red and blue changes the result.
const Rgb kRed{200, 0, 0}, kGreen{0, 200, 0}, kBlue{0, 0, 200}, kWhite{255, 255, 255};

TEST(Bmp, WrittenPictureReadsBackWithItsPalette) {
    // The widths cover rows with and without padding: 91 needs one byte, 1 needs three, 4 none and
    // 186 two.
    for (auto [w, h] : {std::pair{91, 75}, {1, 1}, {4, 3}, {186, 77}}) {
        const IndexedPicture p = randomPicture(w, h, static_cast<unsigned>(w + h));
        const Bytes file = WriteBmp(p);
        // Rounds the row up to a multiple of four: (91 + 3) / 4 * 4 = 92. The 91 x 75 file is thus
        // 14 + 40 + 1024 + 92 * 75 = 7978 bytes, with 1024 for 256 palette entries.
        const std::size_t stride = (static_cast<std::size_t>(w) + 3) / 4 * 4;
        EXPECT_EQ(file.size(), 14 + 40 + 1024 + stride * static_cast<std::size_t>(h));
        // Offset 28 holds the bits per pixel and 46 the number of palette colours.
        EXPECT_EQ(getU16(file, 28), 8);
        EXPECT_EQ(getU32(file, 46), 256u);
        EXPECT_EQ(ReadBmp(file), p) << w << "x" << h;
    }
}

TEST(Bmp, SavedFileIsAtomicAndRefusesAnEmptyPicture) {
    TempDir dir;
    const IndexedPicture p = randomPicture(91, 75, 1);
    WriteBmpFile(p, dir / "pic.bmp");
    EXPECT_EQ(ReadBmpFile(dir / "pic.bmp"), p);
    dir.write("old.bmp", textFile("old"));
    // The refusal must leave the file already at that path as it was.
    EXPECT_THROW(WriteBmpFile(IndexedPicture(), dir / "old.bmp"), FormatError);
    EXPECT_EQ(readFile(dir / "old.bmp"), textFile("old"));
    EXPECT_THROW(ReadBmpFile(dir / "missing.bmp"), FileError);
}

// A file past the largest picture a battle holds is refused by its size, before it is read;
// the largest one still reads.
TEST(Bmp, AFileLargerThanAnyBattlePictureIsRefusedUnread) {
    TempDir dir;
    WriteBmpFile(randomPicture(91, 75, 2), dir / "pic.bmp");
    // Growing the file appends zero bytes, so this also shows that data after the pixels is
    // tolerated.
    std::filesystem::resize_file(dir / "pic.bmp", kMaxBmpFileBytes);
    EXPECT_EQ(ReadBmpFile(dir / "pic.bmp").width, 91);
    // The wide type matters: 2 << 30 does not fit in a 32-bit int.
    std::filesystem::resize_file(dir / "pic.bmp", std::uintmax_t{2} << 30); // sparse
    try {
        ReadBmpFile(dir / "pic.bmp");
        FAIL() << "read";
    } catch (const FileError& e) {
        // The message gives the file name without its folder.
        EXPECT_STREQ(e.what(), "pic.bmp: more than 16842752 bytes, larger than any battle "
                               "picture can be");
    }
}

struct ReadCase {
    const char* what;
    // With a positive height the first stored row is the bottom one: {2, 1, 0, 0} becomes blue,
    // green, red in the last expected row, and its fourth byte is padding.
    BmpLayout layout;
    std::vector<std::vector<Rgb>> rows; // expected colours, top row first
};

class BmpRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BmpRead, GivesThePixelsColours) {
    // Colours are compared instead of indexes, since a true-colour source has no indexes of its
    // own to match.
    const IndexedPicture p = ReadBmp(makeBmp(GetParam().layout));
    const auto& rows = GetParam().rows;
    // Both sizes must match before the loops, which index rows by the picture's size. A case needs
    // at least one row because of rows[0].
    ASSERT_EQ(p.height, static_cast<int>(rows.size()));
    ASSERT_EQ(p.width, static_cast<int>(rows[0].size()));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            EXPECT_EQ(p.colour(x, y),
                      rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                << x << "," << y;
}

// Packed pixels start at the high bits: 0x21 gives indexes 2 and 1, and 0xA0 starts with 1, 0, 1.
// In the first RLE8 case 3, 1 is a run of three, 0, 0 ends the row, and 0, 3 announces the
// literals 0, 2, 2 plus a padding byte; 0, 1 ends the picture. In the jump case 0, 2, 1, 1 moves
// one right and one up, and skipped pixels get index 0. With masks, the bytes 00 11 22 33 form
// 0x33221100, so red is 0x33.
INSTANTIATE_TEST_SUITE_P(
    Formats, BmpRead,
    ::testing::Values(
        ReadCase{"8-bit bottom-up",
                 layout(3, 2, 8, 0, {kRed, kGreen, kBlue}, {2, 1, 0, 0, 0, 1, 2, 0}),
                 {{kRed, kGreen, kBlue}, {kBlue, kGreen, kRed}}},
        ReadCase{"8-bit top-down",
                 layout(3, -2, 8, 0, {kRed, kGreen, kBlue}, {2, 1, 0, 0, 0, 1, 2, 0}),
                 {{kBlue, kGreen, kRed}, {kRed, kGreen, kBlue}}},
        ReadCase{"4-bit",
                 layout(3, 1, 4, 0, {kRed, kGreen, kBlue}, {0x21, 0x00, 0, 0}),
                 {{kBlue, kGreen, kRed}}},
        ReadCase{"1-bit",
                 layout(10, 1, 1, 0, {kRed, kWhite}, {0xA0, 0x40, 0, 0}),
                 {{kWhite, kRed, kWhite, kRed, kRed, kRed, kRed, kRed, kRed, kWhite}}},
        ReadCase{"old 12-byte header",
                 layout(2, 1, 8, 0, {kRed, kBlue}, {1, 0, 0, 0}, 12),
                 {{kBlue, kRed}}},
        ReadCase{
            "24-bit", layout(2, 1, 24, 0, {}, {200, 0, 0, 0, 200, 0, 0, 0}), {{kBlue, kGreen}}},
        ReadCase{
            "32-bit", layout(2, 1, 32, 0, {}, {0, 0, 200, 0, 255, 255, 255, 0}), {{kRed, kWhite}}},
        ReadCase{"32-bit with masks",
                 layout(1, 1, 32, 3, {}, {0x00, 0x11, 0x22, 0x33}, 40,
                        {0xFF000000, 0x00FF0000, 0x0000FF00}),
                 {{Rgb{0x33, 0x22, 0x11}}}},
        ReadCase{"16-bit five bits a colour",
                 layout(2, 1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00}),
                 {{Rgb{255, 0, 0}, Rgb{0, 0, 255}}}},
        ReadCase{"RLE8 with runs and literals",
                 layout(4, 2, 8, 1, {kRed, kGreen, kBlue},
                        {3, 1, 1, 0, 0, 0, 0, 3, 0, 2, 2, 0, 1, 2, 0, 1}),
                 {{kRed, kBlue, kBlue, kBlue}, {kGreen, kGreen, kGreen, kRed}}},
        ReadCase{"RLE8 with a jump",
                 layout(3, 2, 8, 1, {kRed, kBlue}, {0, 2, 1, 1, 2, 1, 0, 1}),
                 {{kRed, kBlue, kBlue}, {kRed, kRed, kRed}}},
        ReadCase{"RLE4",
                 layout(4, 1, 4, 2, {kRed, kGreen, kBlue}, {4, 0x12, 0, 1}),
                 {{kGreen, kBlue, kGreen, kBlue}}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The index is not used here, so each label has to be unique within its suite.
        return caseName(p.what);
    }));

TEST(Bmp, RichTrueColourPictureEncodesAsTheOriginal) {
    // 40 x 40 different colours, far more than 256.
    BmpLayout s = layout(40, 40, 24, 0, {}, {});
    std::vector<Rgb> colours;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Rgb c{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 6),
                        static_cast<std::uint8_t>((x + y) * 3)};
            colours.push_back(c);
        }
    }
    // Bottom row first, as the height is positive. A row is 40 * 3 = 120 bytes, already a multiple
    // of four, so it needs no padding.
    for (int r = 39; r >= 0; --r)
        for (int x = 0; x < 40; ++x) {
            const Rgb c = colours[static_cast<std::size_t>(r * 40 + x)];
            s.pixels.insert(s.pixels.end(), {c.blue, c.green, c.red});
        }
    const IndexedPicture p = ReadBmp(makeBmp(s));
    // Encodes the full colours without a BMP in between. ReadBmp has to reduce 1600 colours to at
    // most 256, and that must not move a pixel to another DELT index, or the bytes would differ.
    const Bytes direct = EncodeDelt(
        40, 40, [&](int x, int y) { return colours[static_cast<std::size_t>(y * 40 + x)]; });
    EXPECT_EQ(EncodeDelt(p), direct);
}

TEST(Bmp, MapToDeltPaletteUsesTheNearestIndex) {
    IndexedPicture p(2, 1, {});
    p.palette[0] = Rgb{255, 0, 0};
    p.palette[1] = Rgb{0, 0, 0};
    p.pixels = {0, 1};
    const IndexedPicture m = MapToDeltPalette(p);
    EXPECT_EQ(m.palette, DeltPaletteScaled());
    // Pins the chosen indexes for pure red and black, so a change in how the nearest colour is
    // found is noticed.
    EXPECT_EQ(m.pixels, (std::vector<std::uint8_t>{179, 220}));
    // Mapping a picture that is already mapped must not change its encoding.
    EXPECT_EQ(EncodeDelt(m), EncodeDelt(MapToDeltPalette(m)));
}

struct BadCase {
    const char* what;
    // Called inside the test, so the bytes are built when the case runs.
    std::function<Bytes()> make;
};

class BadBmp : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadBmp, IsRefusedWithAClearError) {
    EXPECT_THROW(ReadBmp(GetParam().make()), FormatError) << GetParam().what;
}

// The base for the damaged files: 74 bytes, with the palette at 54 to 65 and two padded rows of
// four bytes from 66.
Bytes valid() {
    return makeBmp(layout(3, 2, 8, 0, {kRed, kGreen, kBlue}, {2, 1, 0, 0, 0, 1, 2, 0}));
}
// Overwrites one header field, counted from the start of the file. Two-byte fields need size 2:
// four bytes at 26 would also clear the bit count at 28, and the refusal could then come from
// that.
Bytes patched(std::size_t off, std::uint32_t v, int size = 4) {
    Bytes b = valid();
    if (size == 4)
        putU32(b, off, v);
    else
        putU16(b, off, static_cast<std::uint16_t>(v));
    return b;
}

// The patched offsets are 10 for the start of the pixels, 14 for the header size, 18 and 22 for
// width and height, 26 for planes, 28 for bits and 30 for compression. Apart from the patched
// field the file stays valid, so the refusal can be traced to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBmp,
    ::testing::Values(BadCase{"no BM", [] { return textFile("PNG file........................"); }},
                      BadCase{"empty", [] { return Bytes{}; }},
                      BadCase{"pixels cut short",
                              [] {
                                  Bytes b = valid();
                                  // The byte removed is row padding, not a pixel; the file is
                                  // refused all the same.
                                  b.resize(b.size() - 1);
                                  return b;
                              }},
                      BadCase{"width 0", [] { return patched(18, 0); }},
                      BadCase{"height 0", [] { return patched(22, 0); }},
                      BadCase{"two planes", [] { return patched(26, 2, 2); }},
                      BadCase{"7 bits", [] { return patched(28, 7, 2); }},
                      BadCase{"JPEG inside", [] { return patched(30, 4); }},
                      BadCase{"RLE4 on 8 bits", [] { return patched(30, 2); }},
                      BadCase{"a header of 20 bytes", [] { return patched(14, 20); }},
                      BadCase{"a header past the file", [] { return patched(14, 4000); }},
                      BadCase{"pixels past the file", [] { return patched(10, 4000); }},
                      BadCase{"a palette cut short",
                              [] {
                                  Bytes b = valid();
                                  // Cuts in the middle of the palette, six bytes into its twelve.
                                  b.resize(60);
                                  return b;
                              }},
                      BadCase{"a huge picture", [] { return patched(18, 1u << 30); }},
                      BadCase{"top-down RLE",
                              [] {
                                  // The run data itself is well formed; it is the negative height
                                  // that does not go with compression.
                                  return makeBmp(layout(2, -1, 8, 1, {kRed}, {2, 0, 0, 1}));
                              }}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

TEST(Bmp, EveryTruncationFailsCleanly) {
    const Bytes full = makeBmp(layout(4, 2, 8, 1, {kRed, kGreen, kBlue},
                                      {3, 1, 1, 0, 0, 0, 0, 3, 0, 2, 2, 0, 1, 2, 0, 1}));
    // Tries each length from 0 up to one byte short of the whole file.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        // Two outcomes are accepted: a FormatError, or a picture with its full 4 * 2 pixels.
        // Another exception type would escape and fail the test.
        try {
            const IndexedPicture p = ReadBmp(cut);
            EXPECT_EQ(p.pixels.size(), 8u); // run-length data may end early
        } catch (const FormatError&) {
        }
    }
}

} // namespace
} // namespace korvane
