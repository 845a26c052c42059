/*
 * Maps colours to a fixed 256-entry palette. The packed constants are unpacked into DeltPalette,
 * from which the rest is derived: the copy on the 0 to 255 scale and the table behind
 * NearestPaletteIndex. NearestPaletteIndexScan searches the palette on each call instead. Both
 * lookups must keep the same tolerance, the same preference for the highest entry and the same 255
 * for no match, or their answers would part.
 */
#include "korvane/battle/delt_palette.h"

#include <vector>

namespace korvane {

namespace {

// Counted on the 6-bit scale, where one step is four steps of an 8-bit component.
constexpr int kTolerance = 2;
constexpr int kLevels = 64;

// Red, green and blue as two hexadecimal digits each.
constexpr std::uint32_t kPacked[256] = {
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, // 0
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, // 16
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x121214, 0x101112, 0x101011, 0x0E0F10, 0x0D0E0E, 0x0C0D0E, 0x0C0C0D, 0x0B0C0C, // 32
    0x0A0B0C, 0x0A0A0B, 0x09090A, 0x090A09, 0x080809, 0x070708, 0x060607, 0x050506,
    0x040405, 0x030304, 0x020203, 0x010102, 0x010107, 0x050508, 0x090404, 0x090203, // 48
    0x0D0405, 0x0C0607, 0x0F0708, 0x0D090A, 0x10090B, 0x130A0C, 0x120C0F, 0x120E11,
    0x0E0F13, 0x0F1014, 0x101114, 0x100F15, 0x111216, 0x121318, 0x131418, 0x141318, // 64
    0x14131A, 0x14151A, 0x15161B, 0x16171B, 0x15181D, 0x181A1E, 0x17181C, 0x18181A,
    0x181817, 0x1A1819, 0x1A1A1B, 0x1B1A18, 0x1C1B1B, 0x1C1C1D, 0x1E1E20, 0x1C1D20, // 80
    0x1C1D22, 0x191B20, 0x1E1D1D, 0x20201E, 0x211E20, 0x202021, 0x222224, 0x252225,
    0x242426, 0x222425, 0x242528, 0x262628, 0x272829, 0x28292B, 0x28292D, 0x2A2A2B, // 96
    0x2C2B2C, 0x2B2B2E, 0x2C2D2E, 0x2E2C2F, 0x2C2D31, 0x2F2F30, 0x313132, 0x343434,
    0x343537, 0x323337, 0x2F2F33, 0x2F2B2C, 0x2B2728, 0x292626, 0x262524, 0x26272B, // 112
    0x1D1F24, 0x22201A, 0x1E1D19, 0x1F1D15, 0x181713, 0x161516, 0x161618, 0x17151A,
    0x181317, 0x161314, 0x141314, 0x141416, 0x121118, 0x13121D, 0x15151E, 0x0E0D1F, // 128
    0x0C0C1E, 0x0A091E, 0x0A091A, 0x0D0C19, 0x0D0D15, 0x0C0B15, 0x0C0B11, 0x0C0D10,
    0x0B0C0F, 0x0B0B0E, 0x0E0D10, 0x0E0D12, 0x0D0E12, 0x121112, 0x141112, 0x141411, // 144
    0x11110F, 0x150D0F, 0x190D0F, 0x180A0C, 0x17090A, 0x190708, 0x210F11, 0x1D1013,
    0x1C1216, 0x090910, 0x080815, 0x060618, 0x05051C, 0x030320, 0x060622, 0x020224, // 160
    0x000024, 0x09090C, 0x07070A, 0x0E0000, 0x140000, 0x1A0000, 0x200000, 0x270000,
    0x2D0000, 0x330000, 0x390001, 0x3F0001, 0x000037, 0x000032, 0x001A00, 0x081D05, // 176
    0x10200A, 0x18220F, 0x202514, 0x003600, 0x373F35, 0x000000, 0x000000, 0x000000,
    0x0F0405, 0x0C0505, 0x070405, 0x050508, 0x060608, 0x0B0A0C, 0x0D0D12, 0x13141E, // 192
    0x1C1D29, 0x201A1B, 0x201918, 0x211413, 0x1C1716, 0x16171A, 0x0D0C0E, 0x0F0A0B,
    0x1A1412, 0x140E10, 0x130D0E, 0x150A0B, 0x1A0C0E, 0x26181B, 0x211A1E, 0x060402, // 208
    0x040606, 0x020404, 0x04080A, 0x020408, 0x020200, 0x040002, 0x0A0806, 0x080C0E,
    0x020A0C, 0x040C14, 0x020A10, 0x06141C, 0x02121E, 0x04101A, 0x000A16, 0x060A10, // 224
    0x02060C, 0x0A0E12, 0x0E1214, 0x0A1418, 0x0A141C, 0x061621, 0x0C1821, 0x101E25,
    0x0C1C25, 0x142125, 0x182529, 0x1C2527, 0x1C292B, 0x272B29, 0x212929, 0x252D2D, // 240
    0x2B2F2D, 0x292927, 0x1E2123, 0x1C211E, 0x1C1C1C, 0x10161A, 0x0E2129, 0x3F3F3F,
};

// Takes each constant apart by shifts: 0x121214 becomes red 18, green 18, blue 20.
constexpr Palette unpack() {
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = Rgb{static_cast<std::uint8_t>(kPacked[i] >> 16),
                   static_cast<std::uint8_t>((kPacked[i] >> 8) & 0xFF),
                   static_cast<std::uint8_t>(kPacked[i] & 0xFF)};
    return p;
}

bool near(int entry, int c) {
    return entry - kTolerance <= c && c <= entry + kTolerance;
}

// Every entry paints the cube of reduced colours within tolerance of it, in
// ascending order, so the highest matching entry is the one left in each cell.
std::vector<std::uint8_t> buildTable() {
    // One byte per reduced colour, 262144 in all. Cells no entry reaches keep 255, the same value
    // as a match with the last entry.
    std::vector<std::uint8_t> table(kLevels * kLevels * kLevels, 255);
    for (int i = 0; i < 256; ++i) {
        // Black shows what the order does: its cell is first set to 0 and ends as 220, since entry
        // 220 (2, 2, 0) is the last one within 2 of it. Walking the entries downwards would change
        // the indices of encoded pictures.
        const Rgb e = DeltPalette[static_cast<std::size_t>(i)];
        // The cubes of entries near 0 or 63 stick out of the table; the bounds test drops those
        // cells, which would otherwise land in another colour's row or outside the table.
        for (int r = e.red - kTolerance; r <= e.red + kTolerance; ++r)
            for (int g = e.green - kTolerance; g <= e.green + kTolerance; ++g)
                for (int b = e.blue - kTolerance; b <= e.blue + kTolerance; ++b)
                    if (r >= 0 && g >= 0 && b >= 0 && r < kLevels && g < kLevels && b < kLevels)
                        table[static_cast<std::size_t>((r * kLevels + g) * kLevels + b)] =
                            static_cast<std::uint8_t>(i);
    }
    return table;
}

} // namespace

// unpack is constexpr, so the palette is filled before dynamic initialisers run, and they may read
// it.
const Palette DeltPalette = unpack();

const Palette& DeltPaletteScaled() {
    static const Palette scaled = [] {
        Palette p{};
        // The largest component, 63, becomes 252, so the product fits a byte and dividing by 4
        // gives the entry's component back.
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = Rgb{static_cast<std::uint8_t>(DeltPalette[i].red * 4),
                       static_cast<std::uint8_t>(DeltPalette[i].green * 4),
                       static_cast<std::uint8_t>(DeltPalette[i].blue * 4)};
        return p;
    }();
    return scaled;
}

std::uint8_t NearestPaletteIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Built once, even when several threads make the first call together. Pure red reduces to (63,
    // 0, 0) and reads cell (63 x 64 + 0) x 64 + 0 = 258048.
    static const std::vector<std::uint8_t> table = buildTable();
    return table[static_cast<std::size_t>(((red >> 2) * kLevels + (green >> 2)) * kLevels +
                                          (blue >> 2))];
}

std::uint8_t NearestPaletteIndexScan(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const int r = red / 4, g = green / 4, b = blue / 4;
    std::uint8_t result = 255;
    // The loop goes on after a match, because a later entry must replace it as it does in
    // buildTable.
    for (int i = 0; i < 256; ++i) {
        const Rgb e = DeltPalette[static_cast<std::size_t>(i)];
        if (near(e.red, r) && near(e.green, g) && near(e.blue, b))
            result = static_cast<std::uint8_t>(i);
    }
    return result;
}

} // namespace korvane
