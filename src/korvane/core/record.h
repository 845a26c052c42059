/*
 * Gives file records named accessors over a block of bytes. ByteRecord holds the block and the
 * protected helpers that read and write at an offset; the macros below it, used inside a derived
 * record, generate a public getter and setter that call those helpers. One family of macros finds
 * its offsets by name in the record's kFields, while the other takes them as arguments and also
 * publishes a FieldSpot from which a table can be built. The accessors decode from the block on a
 * read and encode into it on a write, so they keep no second copy to hold in step.
 */
#pragma once
// Fixed-size records of the game's files: a block of bytes with named accessors.
// The block is what is loaded and saved, so bytes nobody interprets survive.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "korvane/core/bytes.h"
#include "korvane/core/error.h"
#include "korvane/core/field_table.h"

namespace korvane {

// Base for a record of N bytes. A derived record should add accessors but no data of its own,
// since equality and the sub-record copies look at raw alone.
template <std::size_t N> struct ByteRecord {
    static constexpr std::size_t Size = N;
    // The braces start a new record as all zeros. The member is public because subRecord and
    // setSubRecord reach into the raw of a different record type, which protected access would
    // refuse.
    std::array<std::uint8_t, N> raw{};

    // Compares all N bytes, uninterpreted ones included, so two records can differ although their
    // accessors return the same values.
    bool operator==(const ByteRecord&) const = default;

protected:
    // The offset is not tested here: off must be below N, since indexing a std::array with [] is
    // unchecked. The generated accessors pass compile-time constants, so a bad offset comes from a
    // table row or a macro argument.
    std::uint8_t u8(std::size_t off) const { return raw[off]; }
    void setU8(std::size_t off, std::uint8_t v) { raw[off] = v; }
    std::uint16_t u16(std::size_t off) const { return getU16(raw, off); }
    void setU16(std::size_t off, std::uint16_t v) { putU16(raw, off, v); }
    std::int16_t i16(std::size_t off) const { return getI16(raw, off); }
    void setI16(std::size_t off, std::int16_t v) { putI16(raw, off, v); }
    std::string text(std::size_t off, std::size_t size) const { return getText(raw, off, size); }
    void setTextField(std::size_t off, std::size_t size, std::string_view v) {
        putText(raw, off, size, v);
    }
    // Copies Sub::Size bytes out, so the result is detached from this record: to change an
    // embedded record, read it, alter the copy and store it back with the setter. The caller must
    // ensure that off + Sub::Size is at most N.
    template <class Sub> Sub subRecord(std::size_t off) const {
        Sub t;
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(off), Sub::Size, t.raw.begin());
        return t;
    }
    // Replaces the whole embedded range, including bytes Sub has no accessor for, and leaves the
    // bytes around it alone. The same bound on off applies as for reading.
    template <class Sub> void setSubRecord(std::size_t off, const Sub& t) {
        std::copy_n(t.raw.begin(), Sub::Size, raw.begin() + static_cast<std::ptrdiff_t>(off));
    }
    // Element k of an array field, range-tested.
    static std::size_t element(const Field& f, int k) {
        // k counts from 0: with a count of 3, positions 0 to 2 pass, while -1 and 3 throw. The
        // sign is tested before the cast to an unsigned type.
        if (k < 0 || static_cast<std::size_t>(k) >= f.count)
            throw RangeError();
        return f.at(static_cast<std::size_t>(k));
    }
    static std::size_t element(const FieldSpot& f, int k) {
        if (k < 0 || static_cast<std::size_t>(k) >= f.count)
            throw RangeError();
        // size is that of one element, not of the whole array, and elements lie back to back:
        // offset 10, size 2 and k = 2 give 10 + 2 * 2 = 14.
        return f.offset + f.size * static_cast<std::size_t>(k);
    }
};

// Accessor pairs: Field() reads, setField(v) writes, at the offset the record's field
// table (kFields) gives that name.
#define KORVANE_FIELD_OFFSET(Field, type) fieldNamed(kFields, #Field, FieldType::type).offset
// KORVANE_U8(Order) would define OrderOffset, Order() and setOrder(v). The name is turned into a
// string for the lookup, so it must be spelled as in the table, and kFields must be declared
// before the macro is used. The offset is constexpr, so the lookup costs nothing at run time.
#define KORVANE_U8(Field)                                                                          \
    static constexpr std::size_t Field##Offset = KORVANE_FIELD_OFFSET(Field, U8);                  \
    std::uint8_t Field() const {                                                                   \
        return u8(Field##Offset);                                                                  \
    }                                                                                              \
    void set##Field(std::uint8_t v) {                                                              \
        setU8(Field##Offset, v);                                                                   \
    }
// The field covers two bytes, so its offset must be at most N - 2.
#define KORVANE_U16(Field)                                                                         \
    static constexpr std::size_t Field##Offset = KORVANE_FIELD_OFFSET(Field, U16);                 \
    std::uint16_t Field() const {                                                                  \
        return u16(Field##Offset);                                                                 \
    }                                                                                              \
    void set##Field(std::uint16_t v) {                                                             \
        setU16(Field##Offset, v);                                                                  \
    }
// Looks the row up twice, for its offset and for its size, so both come from the table. The getter
// builds a new string on each call; the setter passes the field's size on to putText with the
// text.
#define KORVANE_TEXT(Field)                                                                        \
    static constexpr std::size_t Field##Offset = KORVANE_FIELD_OFFSET(Field, Text);                \
    static constexpr std::size_t Field##Size = fieldNamed(kFields, #Field, FieldType::Text).size;  \
    std::string Field() const {                                                                    \
        return text(Field##Offset, Field##Size);                                                   \
    }                                                                                              \
    void set##Field(std::string_view v) {                                                          \
        setTextField(Field##Offset, Field##Size, v);                                               \
    }

// A record embedded in another (a condition in a flight group, ...).
#define KORVANE_SUB(Type, Field)                                                                   \
    static constexpr std::size_t Field##Offset = KORVANE_FIELD_OFFSET(Field, Record);              \
    Type Field() const {                                                                           \
        return subRecord<Type>(Field##Offset);                                                     \
    }                                                                                              \
    void set##Field(const Type& t) {                                                               \
        setSubRecord(Field##Offset, t);                                                            \
    }

// The same accessors for records whose field table lives apart from them (the mission's
// records, in korvane/mission/record_tables.h), so that a change of a table recompiles
// its users alone. Each places its field (Field##Spot); the table takes its rows from
// those places by the accessor's name (KORVANE_ROW), so the two cannot disagree.
#define KORVANE_SPOT(Field, off, size, type, count)                                                \
    static constexpr FieldSpot Field##Spot{off, size, FieldType::type, count};                     \
    static constexpr std::size_t Field##Offset = off;
// The offset is written once and feeds both the spot and the accessors: an offset of 4 gives the
// spot {4, 1, U8, 1} and reads raw[4]. The count is fixed at 1, so an array needs a spot of its
// own, indexed through element().
#define KORVANE_U8_AT(Field, off)                                                                  \
    KORVANE_SPOT(Field, off, 1, U8, 1)                                                             \
    std::uint8_t Field() const {                                                                   \
        return u8(Field##Offset);                                                                  \
    }                                                                                              \
    void set##Field(std::uint8_t v) {                                                              \
        setU8(Field##Offset, v);                                                                   \
    }
// The size of 2 in the spot has to agree with the two bytes the helpers handle; a field at offset
// 4 therefore ends before offset 6.
#define KORVANE_U16_AT(Field, off)                                                                 \
    KORVANE_SPOT(Field, off, 2, U16, 1)                                                            \
    std::uint16_t Field() const {                                                                  \
        return u16(Field##Offset);                                                                 \
    }                                                                                              \
    void set##Field(std::uint16_t v) {                                                             \
        setU16(Field##Offset, v);                                                                  \
    }
// The size argument goes into both the spot and the Size constant the accessors use, so a changed
// length needs one edit.
#define KORVANE_TEXT_AT(Field, off, size)                                                          \
    KORVANE_SPOT(Field, off, size, Text, 1)                                                        \
    static constexpr std::size_t Field##Size = size;                                               \
    std::string Field() const {                                                                    \
        return text(Field##Offset, Field##Size);                                                   \
    }                                                                                              \
    void set##Field(std::string_view v) {                                                          \
        setTextField(Field##Offset, Field##Size, v);                                               \
    }
// The spot's size is Type::Size, so it follows the embedded type when that grows, but the offsets
// of later fields are literal arguments and do not move with it. Type must be fully defined before
// this point.
#define KORVANE_SUB_AT(Type, Field, off)                                                           \
    KORVANE_SPOT(Field, off, Type::Size, Record, 1)                                                \
    Type Field() const {                                                                           \
        return subRecord<Type>(Field##Offset);                                                     \
    }                                                                                              \
    void set##Field(const Type& t) {                                                               \
        setSubRecord(Field##Offset, t);                                                            \
    }

} // namespace korvane
