#include "korvane/battle/delt.h"

#include <algorithm>

#include "korvane/core/byte_reader.h"

namespace korvane {
using namespace delt_layout;

namespace {

// Writes the frame, asking indexAt for each pixel inside the source picture.
template <class IndexAt>
Bytes encodeFrame(int width, int height, IndexAt indexAt, const DeltProgress& progress) {
    ByteWriter w;
    w.buffer().reserve(EncodedSize);
    w.u16(0);
    w.u16(0);
    w.u16(Width - 1);
    w.u16(Height - 1);
    for (int y = 0; y < Height; ++y) {
        if (progress)
            progress(y, Height - 1);
        w.u16(static_cast<std::uint16_t>(Width << 1));
        w.u16(0);
        w.u16(static_cast<std::uint16_t>(y));
        for (int x = 0; x < Width; ++x)
            w.u8(x < width && y < height ? indexAt(x, y) : Missing);
    }
    w.u16(0);
    return std::move(w.buffer());
}

// Reads bytes of the data block without ever passing its end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> d) : data_(d) {}
    bool has(std::size_t n) const { return data_.size() - pos_ >= n; }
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

private:
    IndexedPicture& picture_;
    int row_;
    int column_ = 0;
};

// False when the data ended inside the record.
bool decodePlain(Cursor& in, RowPainter& row, int count) {
    for (int i = 0; i < count; ++i) {
        if (!in.has(1))
            return false;
        row.paint(in.u8(), 1);
    }
    return true;
}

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
        picture.width, heldRows(picture),
        [&](int x, int y) { return mapped[picture.index(x, y)]; }, progress);
}

Bytes EncodeDelt(int width, int height, const std::function<Rgb(int x, int y)>& colourAt,
                 const DeltProgress& progress) {
    return encodeFrame(
        width, height, [&](int x, int y) { return NearestPaletteIndex(colourAt(x, y)); },
        progress);
}

void EncodeDelt(const IndexedPicture& picture, TBattleFile& battle) {
    battle.picture = EncodeDelt(picture);
}

Bytes EncodeDeltScan(const IndexedPicture& picture) {
    return encodeFrame(
        picture.width, heldRows(picture),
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
        const bool ok = (countKind & 1) ? decodePacked(in, row, count)
                                        : decodePlain(in, row, count);
        if (!ok)
            break;
    }
    return picture;
}

} // namespace korvane
