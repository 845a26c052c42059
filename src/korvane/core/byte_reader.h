/*
 * Walks a byte buffer with a position that moves past each value read, and builds such a buffer in
 * the same byte order. Reads go through need(), which throws before the position moves, so a
 * failed read leaves the reader where it was. The reader only views its data: the buffer must
 * outlive it and the spans bytes() returns.
 */
#pragma once
// Bounds-checked little-endian reader over a byte buffer: every read is checked
// against what is left, so no count or offset from a file is trusted.
#include "korvane/core/bytes.h"
#include "korvane/core/error.h"

namespace korvane {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t pos() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    void seek(std::size_t pos) {
        // A position equal to the size is allowed and means the end; the next read of a byte or
        // more then throws.
        if (pos > data_.size())
            throw FileError::readBeyondEnd();
        pos_ = pos;
    }
    void skip(std::size_t n) { need(n), pos_ += n; }

    std::uint8_t u8() {
        need(1);
        return data_[pos_++];
    }
    std::uint16_t u16() {
        // getU16 indexes without a check of its own, so this must come first.
        need(2);
        auto v = getU16(data_, pos_);
        pos_ += 2;
        return v;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() {
        need(4);
        auto v = getU32(data_, pos_);
        pos_ += 4;
        return v;
    }
    std::span<const std::uint8_t> bytes(std::size_t n) {
        need(n);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    template <std::size_t N> void read(std::array<std::uint8_t, N>& out) {
        auto s = bytes(N);
        std::copy(s.begin(), s.end(), out.begin());
    }

    void need(std::size_t n) const {
        // Compares with what is left instead of adding n to pos_, which could wrap for a huge n.
        // With 10 bytes and pos_ at 8, need(2) passes and need(3) throws.
        if (n > remaining())
            throw FileError::readBeyondEnd();
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Appends little-endian values to a growing buffer.
class ByteWriter {
public:
    Bytes& buffer() { return out_; }
    const Bytes& buffer() const { return out_; }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void u32(std::uint32_t v) {
        // Lowest byte first: 0x12345678 is appended as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
    void bytes(std::span<const std::uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }
    void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }

private:
    Bytes out_;
};

} // namespace korvane
