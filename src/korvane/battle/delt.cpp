/*
 * Converts pictures to and from DELT data. The encoders supply different ways to find a pixel's
 * palette index, and encodeFrame lays out the bytes for all of them. DecodeDelt walks the row
 * records with one Cursor over the input and a new RowPainter for each row; at the first record
 * the data cannot fill it stops and keeps what is drawn so far. CountForcedWhite repeats the
 * encoders' mapping to find colours that matched no entry.
 */
#include "korvane/battle/delt.h"

#include <algorithm>
#include <array>

#include "korvane/core/byte_reader.h"

namespace korvane {
using namespace delt_layout;

namespace {

// Writes the frame, asking indexAt for each pixel inside the source picture.
template <class IndexAt>
Bytes encodeFrame(int width, int height, IndexAt indexAt, const DeltProgress& progress) {
    // Fields not written below stay 0, among them the second word of each row record and the two
    // closing bytes: the rows end at 8 + 75 x 97 = 7283 of 7285.
    Bytes out(EncodedSize, 0);
    putU16(out, 4, Width - 1);
    putU16(out, 6, Height - 1);
    std::size_t pos = HeaderSize;
    for (int y = 0; y < Height; ++y) {
        if (progress)
            progress(y, Height - 1);
        // The count sits above a flag bit: 91 << 1 = 182, whose clear low bit marks a plain row
        // for DecodeDelt.
        putU16(out, pos, static_cast<std::uint16_t>(Width << 1));
        putU16(out, pos + 4, static_cast<std::uint16_t>(y));
        pos += RowHeaderSize;
        // The clamp turns a negative width into 0 and cuts a wide picture at 91, so indexAt is
        // asked only for pixels the source claims to have.
        const int inside = y < height ? std::clamp(width, 0, Width) : 0;
        for (int x = 0; x < inside; ++x)
            out[pos + static_cast<std::size_t>(x)] = indexAt(x, y);
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(pos) + inside,
                  out.begin() + static_cast<std::ptrdiff_t>(pos) + Width, Missing);
        pos += Width;
    }
    return out;
}

// Reads bytes of the data block without ever passing its end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> d) : data_(d) {}
    bool has(std::size_t n) const { return left() >= n; }
    std::size_t left() const { return data_.size() - pos_; }
    // take, u8 and u16 do not check the length themselves; the caller must ask has or left first.
    std::span<const std::uint8_t> take(std::size_t n) {
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    std::uint8_t u8() { return data_[pos_++]; }
    std::uint16_t u16() {
        auto v = getU16(data_, pos_);
        pos_ += 2;
        return v;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Draws one row from left to right. column_ advances by the full count even where pixels fall
// outside the picture, so the next run still starts where the data puts it.
class RowPainter {
public:
    RowPainter(IndexedPicture& p, int row) : picture_(p), row_(row) {}
    void paint(std::uint8_t index, int count) {
        const int end = std::min(column_ + count, picture_.width);
        if (row_ < picture_.height)
            for (int x = column_; x < end; ++x)
                picture_.setIndex(x, row_, index);
        column_ += count;
    }
    void copy(std::span<const std::uint8_t> indices) {
        const int n = static_cast<int>(indices.size());
        const int end = std::min(column_ + n, picture_.width);
        if (row_ < picture_.height)
            for (int x = column_; x < end; ++x)
                picture_.setIndex(x, row_, indices[static_cast<std::size_t>(x - column_)]);
        column_ += n;
    }

private:
    IndexedPicture& picture_;
    int row_;
    int column_ = 0;
};

// False when the data ended inside the record.
bool decodePlain(Cursor& in, RowPainter& row, int count) {
    // A short record still draws what is left: with count 91 and 40 bytes remaining, 40 pixels are
    // painted and false is returned.
    const auto available =
        static_cast<int>(std::min<std::size_t>(in.left(), static_cast<std::size_t>(count)));
    row.copy(in.take(static_cast<std::size_t>(available)));
    return available == count;
}

// A control byte holds a length above its low bit: 7 followed by 200 paints three pixels of 200,
// while 6 copies the next three bytes. A length of 0 covers nothing but uses up input, so the loop
// still ends.
bool decodePacked(Cursor& in, RowPainter& row, int count) {
    for (int covered = 0; covered < count;) {
        if (!in.has(1))
            return false;
        const std::uint8_t b = in.u8();
        const int n = b >> 1;
        if (b & 1) {
            if (!in.has(1))
                return false;
            row.paint(in.u8(), n);
        } else if (!decodePlain(in, row, n)) {
            return false;
        }
        covered += n;
    }
    return true;
}

// Rows the pixel block really holds, so a picture whose size fields overstate its
// pixels reads as smaller instead of past its end.
int heldRows(const IndexedPicture& p) {
    if (p.width <= 0 || p.height <= 0)
        return 0;
    // Only whole rows count: 1000 pixels at width 91 give 10 rows, and the cut-off eleventh is
    // left out.
    const std::size_t rows = p.pixels.size() / static_cast<std::size_t>(p.width);
    return static_cast<int>(std::min(rows, static_cast<std::size_t>(p.height)));
}

} // namespace

Bytes EncodeDelt(const IndexedPicture& picture, const DeltProgress& progress) {
    // A picture has at most 256 colours: map each once.
    std::array<std::uint8_t, 256> mapped{};
    for (std::size_t i = 0; i < mapped.size(); ++i)
        mapped[i] = NearestPaletteIndex(picture.palette[i]);
    return encodeFrame(
        picture.width, heldRows(picture), [&](int x, int y) { return mapped[picture.index(x, y)]; },
        progress);
}

Bytes EncodeDelt(int width, int height, const std::function<Rgb(int x, int y)>& colourAt,
                 const DeltProgress& progress) {
    return encodeFrame(
        width, height, [&](int x, int y) { return NearestPaletteIndex(colourAt(x, y)); }, progress);
}

int CountForcedWhite(const IndexedPicture& picture) {
    const Rgb white = DeltPalette[Missing];
    auto near = [](int component, int entry) {
        return component >= entry - 2 && component <= entry + 2;
    };
    std::array<bool, 256> forced{};
    for (std::size_t i = 0; i < forced.size(); ++i) {
        const Rgb c = picture.palette[i];
        // 255 is both the index of white and the answer for no match, so the colour itself
        // decides. A component of 244 reduces to 61 and is near 63, while 243 reduces to 60 and is
        // not.
        forced[i] = NearestPaletteIndex(c) == Missing &&
                    !(near(c.red / 4, white.red) && near(c.green / 4, white.green) &&
                      near(c.blue / 4, white.blue));
    }
    int count = 0;
    const int rows = std::min(heldRows(picture), Height);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < std::min(picture.width, Width); ++x)
            count += forced[picture.index(x, y)] ? 1 : 0;
    return count;
}

std::string ForcedWhiteMessage(int pixels) {
    return std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels") +
           " of the picture had no colour near the game's palette and became white.";
}

void EncodeDelt(const IndexedPicture& picture, TBattleFile& battle) {
    battle.picture = EncodeDelt(picture);
}

Bytes EncodeDeltScan(const IndexedPicture& picture) {
    return encodeFrame(picture.width, heldRows(picture),
                       [&](int x, int y) {
                           const Rgb c = picture.colour(x, y);
                           return NearestPaletteIndexScan(c.red, c.green, c.blue);
                       },
                       {});
}

IndexedPicture DecodeDelt(std::span<const std::uint8_t> data, const DeltProgress& progress) {
    IndexedPicture picture(Width, Height, DeltPaletteScaled(), Missing);
    Cursor in(data);
    if (!in.has(HeaderSize))
        return picture;
    for (int i = 0; i < 3; ++i)
        in.u16();
    // The fourth header word is the number of the last row, so the loop includes it; encodeFrame
    // writes 74 for its 75 rows.
    const int bottom = in.u16();
    for (int r = 0; r <= bottom; ++r) {
        if (progress)
            progress(r, bottom);
        if (!in.has(RowHeaderSize))
            break;
        const std::uint16_t countKind = in.u16();
        in.u16();
        in.u16();
        RowPainter row(picture, r);
        const int count = countKind >> 1;
        const bool ok =
            (countKind & 1) ? decodePacked(in, row, count) : decodePlain(in, row, count);
        if (!ok)
            break;
    }
    return picture;
}

} // namespace korvane
