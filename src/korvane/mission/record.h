/*
 * Gives file records typed access to a plain byte array, so loading and saving can move raw as it
 * is. A record type derives from ByteRecord and lists its fields with the macros, whose accessors
 * read and write raw at fixed offsets through the protected helpers. No field is stored apart from
 * raw, so a setter changes those bytes at once. An embedded record is handed out by value:
 * changing it has no effect on the outer record until it is passed to the matching setter.
 */
#pragma once
// Fixed-size records of the game's files: a block of bytes with named accessors.
// The block is what is loaded and saved, so bytes nobody interprets survive.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "korvane/core/bytes.h"
#include "korvane/core/error.h"

namespace korvane {

template <std::size_t N> struct ByteRecord {
    static constexpr std::size_t Size = N;
    // Zero-filled on construction, so a new record has zeros in the bytes no accessor covers.
    std::array<std::uint8_t, N> raw{};

    // Compares raw whole, so two records that differ in an unnamed byte are unequal.
    bool operator==(const ByteRecord&) const = default;

protected:
    // Offsets are not checked here or in setU8: off must be below N.
    std::uint8_t u8(std::size_t off) const { return raw[off]; }
    void setU8(std::size_t off, std::uint8_t v) { raw[off] = v; }
    // Takes two bytes, so off + 1 must still be below N; with N = 10 the last usable offset is 8.
    std::uint16_t u16(std::size_t off) const { return getU16(raw, off); }
    void setU16(std::size_t off, std::uint16_t v) { putU16(raw, off, v); }
    std::int16_t i16(std::size_t off) const { return getI16(raw, off); }
    void setI16(std::size_t off, std::int16_t v) { putI16(raw, off, v); }
    std::string text(std::size_t off, std::size_t size) const { return getText(raw, off, size); }
    void setTextField(std::size_t off, std::size_t size, std::string_view v) {
        putText(raw, off, size, v);
    }
};

// Accessor pairs: Field() reads, setField(v) writes.
#define KORVANE_U8(Field, off)                                                                     \
    std::uint8_t Field() const { return u8(off); }                                                 \
    void set##Field(std::uint8_t v) { setU8(off, v); }
#define KORVANE_U16(Field, off)                                                                    \
    std::uint16_t Field() const { return u16(off); }                                               \
    void set##Field(std::uint16_t v) { setU16(off, v); }
// size is the field's full width in bytes and is also published as a constant, so callers can
// limit input to it.
#define KORVANE_TEXT(Field, off, size)                                                             \
    static constexpr std::size_t Field##Size = size;                                               \
    std::string Field() const { return text(off, size); }                                          \
    void set##Field(std::string_view v) { setTextField(off, size, v); }

// A record embedded in another at an offset (a condition in a flight group, ...).
#define KORVANE_SUB(Type, Field, off)                                                              \
    Type Field() const {                                                                           \
        Type t;                                                                                    \
        std::copy_n(raw.begin() + (off), Type::Size, t.raw.begin());                               \
        return t;                                                                                  \
    }                                                                                              \
    void set##Field(const Type& t) { std::copy_n(t.raw.begin(), Type::Size, raw.begin() + (off)); }

} // namespace korvane
