/*
 * Turns the bytes of a BMP file into a picture of palette indices and back. For reading, readInfo
 * checks the headers and collects sizes, offsets and masks in an Info, on which the pixel readers
 * rely. The depth then picks the path: up to 8 bits the file's own palette is kept, above that
 * readTrueColour builds one from the colours. Writing produces 8 bits uncompressed with 256
 * palette entries. Mapping to the DELT palette is a separate step that the readers do not take.
 */
#include "korvane/battle/bmp.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "korvane/battle/delt_palette.h"
#include "korvane/core/byte_reader.h"
#include "korvane/core/error.h"
#include "korvane/core/file_io.h"

namespace korvane {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::int64_t kMaxSide = 32768;
constexpr std::uint64_t kMaxPixels = std::uint64_t{64} << 20;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

[[noreturn]] void invalid() {
    throw FormatError(kBmpInvalid);
}
[[noreturn]] void unsupported(const std::string& what) {
    throw FormatError("Unsupported bitmap format: " + what);
}

// Offsets count from the start of the file. The height is kept positive and its sign becomes
// topDown.
struct Info {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::size_t paletteOffset = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t paletteCount = 0;
    std::size_t pixelOffset = 0;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue
};

// For files without masks of their own. 16 bits split 5-5-5 with the top bit unused; the other set
// fits pixels stored as blue, green, red bytes.
void defaultMasks(Info& info) {
    if (info.bits == 16) {
        info.masks[0] = 0x7C00, info.masks[1] = 0x03E0, info.masks[2] = 0x001F;
    } else {
        info.masks[0] = 0xFF0000, info.masks[1] = 0x00FF00, info.masks[2] = 0x0000FF;
    }
}

void readSize(Info& info, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height == 0)
        invalid();
    // In 64 bits even the lowest 32-bit height, -2147483648, can be negated.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width > kMaxSide || rows > kMaxSide ||
        static_cast<std::uint64_t>(width * rows) > kMaxPixels)
        unsupported("the picture is too large");
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(rows);
    info.topDown = height < 0;
}

Info readInfo(std::span<const std::uint8_t> data) {
    if (data.size() < kFileHeaderSize + kCoreHeaderSize || data[0] != 'B' || data[1] != 'M')
        invalid();
    Info info;
    info.pixelOffset = getU32(data, 10);
    const std::size_t headerSize = getU32(data, 14);
    // Once this holds, the fields inside the header can be read without further size checks.
    if (headerSize > data.size() - kFileHeaderSize)
        invalid();
    std::size_t planes = 0;
    std::uint32_t coloursUsed = 0;
    // The short header has unsigned 16-bit sizes, so its rows run from the bottom, and its palette
    // entries have 3 bytes. It has no compression field; kRgb stays.
    if (headerSize == kCoreHeaderSize) {
        readSize(info, getU16(data, 18), getU16(data, 20));
        planes = getU16(data, 22);
        info.bits = getU16(data, 24);
        info.paletteEntrySize = 3;
    } else if (headerSize >= kInfoHeaderSize) {
        // The casts bring back the sign: 0xFFFFFFB5 is a height of -75, meaning 75 rows stored
        // from the top.
        readSize(info, static_cast<std::int32_t>(getU32(data, 18)),
                 static_cast<std::int32_t>(getU32(data, 22)));
        planes = getU16(data, 26);
        info.bits = getU16(data, 28);
        info.compression = getU32(data, 30);
        coloursUsed = getU32(data, 46);
    } else {
        unsupported("header of " + std::to_string(headerSize) + " bytes");
    }
    if (planes != 1)
        invalid();
    info.paletteOffset = kFileHeaderSize + headerSize;
    defaultMasks(info);
    if (info.compression == kBitFields) {
        if (info.bits != 16 && info.bits != 32)
            invalid();
        // A plain info header is followed by the masks; later headers hold them.
        const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
        if (at + 12 > data.size())
            invalid();
        for (int i = 0; i < 3; ++i)
            info.masks[i] = getU32(data, at + 4 * static_cast<std::size_t>(i));
        if (headerSize == kInfoHeaderSize)
            info.paletteOffset += 12;
    }
    const bool indexed = info.bits == 1 || info.bits == 4 || info.bits == 8;
    if (!indexed && info.bits != 16 && info.bits != 24 && info.bits != 32)
        unsupported(std::to_string(info.bits) + " bits per pixel");
    const bool compressionFits =
        info.compression == kRgb || (info.compression == kRle8 && info.bits == 8) ||
        (info.compression == kRle4 && info.bits == 4) || info.compression == kBitFields;
    if (!compressionFits)
        unsupported("compression " + std::to_string(info.compression));
    // readRleRows counts rows from the bottom only.
    if ((info.compression == kRle8 || info.compression == kRle4) && info.topDown)
        invalid();
    if (indexed) {
        const std::size_t full = std::size_t{1} << info.bits;
        // Zero means the full table, and a larger count is cut to it. With the palette at byte 54
        // and the pixels at 118, 4-byte entries leave room for (118 - 54) / 4 = 16.
        info.paletteCount = coloursUsed == 0 || coloursUsed > full ? full : coloursUsed;
        // Some writers store fewer entries than the depth allows; the pixels follow them.
        if (info.pixelOffset > info.paletteOffset)
            info.paletteCount = std::min(
                info.paletteCount, (info.pixelOffset - info.paletteOffset) / info.paletteEntrySize);
        if (info.paletteOffset + info.paletteCount * info.paletteEntrySize > data.size())
            invalid();
    }
    // pixelRows subtracts this offset from the data size, which would wrap, and readRleRows starts
    // its subspan there.
    if (info.pixelOffset > data.size())
        invalid();
    return info;
}

Palette readPalette(std::span<const std::uint8_t> data, const Info& info) {
    Palette p{};
    for (std::size_t i = 0; i < info.paletteCount; ++i) {
        const std::size_t at = info.paletteOffset + i * info.paletteEntrySize;
        p[i] = Rgb{data[at + 2], data[at + 1], data[at]};
    }
    return p;
}

int destRow(const Info& info, int fileRow) {
    return info.topDown ? fileRow : info.height - 1 - fileRow;
}

// Rows are padded to 4-byte units: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4 = 12
// bytes. The data must hold every row in full, the last one's padding included.
std::span<const std::uint8_t> pixelRows(std::span<const std::uint8_t> data, const Info& info,
                                        std::size_t* stride) {
    *stride =
        (static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.bits) + 31) / 32 * 4;
    const std::size_t need = *stride * static_cast<std::size_t>(info.height);
    if (need > data.size() - info.pixelOffset)
        invalid();
    return data.subspan(info.pixelOffset, need);
}

void readIndexedRows(std::span<const std::uint8_t> data, const Info& info, IndexedPicture& pic) {
    std::size_t stride = 0;
    auto rows = pixelRows(data, info, &stride);
    const int perByte = 8 / info.bits;
    const int mask = (1 << info.bits) - 1;
    for (int r = 0; r < info.height; ++r) {
        const auto row = rows.subspan(static_cast<std::size_t>(r) * stride, stride);
        const int y = destRow(info, r);
        for (int x = 0; x < info.width; ++x) {
            const std::uint8_t b = row[static_cast<std::size_t>(x / perByte)];
            // The leftmost pixel sits in the highest bits: at 4 bits x = 0 shifts by 4 and x = 1
            // by 0, at 1 bit the shifts run from 7 down to 0.
            const int shift = 8 - info.bits * (x % perByte + 1);
            pic.setIndex(x, y, static_cast<std::uint8_t>((b >> shift) & mask));
        }
    }
}

// Run-length data is read to its end-of-bitmap mark or the end of the file; pixels
// it never reaches keep index 0.
void readRleRows(std::span<const std::uint8_t> data, const Info& info, IndexedPicture& pic) {
    ByteReader in(data.subspan(info.pixelOffset));
    const bool four = info.compression == kRle4;
    int x = 0, y = 0; // y counts file rows from the bottom
    // i is the place within the run, not x. At 4 bits even places take the high half of the byte
    // and odd ones the low half, so a run of 3 with 0x12 gives 1, 2, 1. x moves on past the right
    // edge, but nothing is written there.
    auto put = [&](int i, std::uint8_t v) {
        const std::uint8_t index = four ? static_cast<std::uint8_t>(i % 2 ? v & 15 : v >> 4) : v;
        if (x < info.width && y < info.height)
            pic.setIndex(x, info.height - 1 - y, index);
        ++x;
    };
    // Commands are byte pairs, a count and a value. With a count of 0 the value is an escape: 0
    // ends the row, 1 ends the picture, 2 moves, 3 or more announces literal pixels.
    while (in.remaining() >= 2 && y < info.height) {
        const int n = in.u8();
        const std::uint8_t v = in.u8();
        if (n > 0) {
            for (int i = 0; i < n && x < info.width; ++i)
                put(i, v);
        } else if (v == 0) {
            x = 0, ++y;
        } else if (v == 1) {
            break;
        } else if (v == 2) {
            if (in.remaining() < 2)
                break;
            // Moves right and up from the current place; the pixels passed over keep index 0.
            x += in.u8();
            y += in.u8();
        } else {
            // Literal data is padded to an even number of bytes: at 4 bits, 5 pixels take (5 + 1)
            // / 2 = 3 bytes and one filler. A filler missing at the end of the data is accepted.
            const std::size_t bytes = four ? (v + 1u) / 2u : v;
            if (in.remaining() < bytes)
                break;
            auto literal = in.bytes(bytes);
            for (int i = 0; i < v; ++i)
                put(i, literal[static_cast<std::size_t>(four ? i / 2 : i)]);
            if ((bytes & 1) && in.remaining() > 0)
                in.skip(1);
        }
    }
}

std::uint8_t channel(std::uint32_t value, std::uint32_t mask) {
    // A zero mask would lead to a division by zero below.
    if (mask == 0)
        return 0;
    const std::uint32_t v = (value & mask) >> std::countr_zero(mask);
    const std::uint32_t max = mask >> std::countr_zero(mask);
    // Stretches a channel of any width to 0 to 255: 16 in a 5-bit channel gives 16 * 255 / 31 =
    // 131. The product needs 64 bits because a mask may span all 32.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) * 255 / max);
}

IndexedPicture readTrueColour(std::span<const std::uint8_t> data, const Info& info) {
    std::size_t stride = 0;
    auto rows = pixelRows(data, info, &stride);
    const std::size_t bytesPer = static_cast<std::size_t>(info.bits) / 8;
    std::vector<Rgb> colours(static_cast<std::size_t>(info.width) *
                             static_cast<std::size_t>(info.height));
    for (int r = 0; r < info.height; ++r) {
        const auto row = rows.subspan(static_cast<std::size_t>(r) * stride, stride);
        const auto y = static_cast<std::size_t>(destRow(info, r));
        for (std::size_t x = 0; x < static_cast<std::size_t>(info.width); ++x) {
            std::uint32_t v = 0;
            // Low byte first: the bytes 0x10, 0x20, 0x30 become 0x302010, so the default red mask
            // picks 0x30.
            for (std::size_t k = 0; k < bytesPer; ++k)
                v |= static_cast<std::uint32_t>(row[x * bytesPer + k]) << (8 * k);
            colours[y * static_cast<std::size_t>(info.width) + x] = Rgb{
                channel(v, info.masks[0]), channel(v, info.masks[1]), channel(v, info.masks[2])};
        }
    }
    IndexedPicture pic(info.width, info.height, DeltPaletteScaled());
    std::unordered_map<std::uint32_t, std::uint8_t> seen;
    auto key = [](Rgb c) { return (std::uint32_t{c.red} << 16) | (c.green << 8) | c.blue; };
    // Numbers the colours in order of first appearance. The 257th ends the count; its number wraps
    // to 0 in the cast, but the numbers are not used then.
    for (Rgb c : colours) {
        if (seen.size() > 256)
            break;
        seen.try_emplace(key(c), static_cast<std::uint8_t>(seen.size()));
    }
    const bool exact = seen.size() <= 256;
    std::array<bool, 256> taken{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Rgb c = colours[i];
        // Up to 256 colours each keep an entry of their own. With more, the first colour that
        // lands on an entry replaces it, and later colours on that entry are shown as the first.
        const std::uint8_t index = exact ? seen[key(c)] : NearestPaletteIndex(c);
        if (exact || !taken[index])
            pic.palette[index] = c, taken[index] = true;
        pic.pixels[i] = index;
    }
    return pic;
}

} // namespace

IndexedPicture ReadBmp(std::span<const std::uint8_t> data) {
    const Info info = readInfo(data);
    if (info.bits > 8)
        return readTrueColour(data, info);
    IndexedPicture pic(info.width, info.height, readPalette(data, info));
    // At these depths readInfo lets through only kRgb, kRle8 and kRle4, so the rest is run-length
    // data.
    if (info.compression == kRgb)
        readIndexedRows(data, info, pic);
    else
        readRleRows(data, info, pic);
    return pic;
}

IndexedPicture ReadBmpFile(const std::filesystem::path& path) {
    const Bytes data = readFile(path, {kMaxBmpFileBytes, "battle picture"});
    return namingFile(path, [&] { return ReadBmp(data); });
}

Bytes WriteBmp(const IndexedPicture& picture) {
    // With too few pixels the row spans below would run past the vector.
    if (picture.empty() || picture.pixels.size() < static_cast<std::size_t>(picture.width) *
                                                       static_cast<std::size_t>(picture.height))
        throw FormatError("A picture without pixels cannot be saved as a bitmap.");
    const auto width = static_cast<std::size_t>(picture.width);
    // 91 pixels give a stride of 92. With 75 rows the image takes 6900 bytes, the pixels start at
    // 14 + 40 + 1024 = 1078, and the file has 7978 bytes.
    const std::size_t stride = (width + 3) / 4 * 4;
    const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(picture.height);
    ByteWriter w;
    w.u8('B'), w.u8('M');
    w.u32(static_cast<std::uint32_t>(pixelOffset + imageSize));
    w.u32(0);
    w.u32(static_cast<std::uint32_t>(pixelOffset));
    w.u32(kInfoHeaderSize);
    w.u32(static_cast<std::uint32_t>(picture.width));
    w.u32(static_cast<std::uint32_t>(picture.height)); // positive: rows from the bottom
    w.u16(1);
    w.u16(8);
    w.u32(kRgb);
    w.u32(static_cast<std::uint32_t>(imageSize));
    w.u32(2835), w.u32(2835); // 72 dots per inch
    w.u32(256);
    w.u32(0);
    for (Rgb c : picture.palette)
        w.u8(c.blue), w.u8(c.green), w.u8(c.red), w.u8(0);
    for (int y = picture.height - 1; y >= 0; --y) {
        const auto row =
            std::span(picture.pixels).subspan(static_cast<std::size_t>(y) * width, width);
        w.bytes(row);
        w.zeros(stride - width);
    }
    return std::move(w.buffer());
}

// The bitmap is complete in memory before writeFileAtomic is called, so a picture that WriteBmp
// refuses never reaches the file.
void WriteBmpFile(const IndexedPicture& picture, const std::filesystem::path& path) {
    writeFileAtomic(path, WriteBmp(picture));
}

IndexedPicture MapToDeltPalette(const IndexedPicture& picture) {
    IndexedPicture out = picture;
    out.palette = DeltPaletteScaled();
    std::array<std::uint8_t, 256> mapped{};
    // Looks up each of the 256 entries once instead of every pixel. It must read picture.palette,
    // since out.palette already holds the new colours.
    for (std::size_t i = 0; i < mapped.size(); ++i)
        mapped[i] = NearestPaletteIndex(picture.palette[i]);
    for (auto& p : out.pixels)
        p = mapped[p];
    return out;
}

} // namespace korvane
