#pragma once
// The fields of a fixed-size record, named once: name, offset, size, type and the code
// table that gives its values words. The record's accessors take their offsets from
// here, and so do the text form and the diff, so no field can have two names.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace korvane {

enum class FieldType : std::uint8_t {
    U8,
    U16,
    I16,
    U32,
    Text,   // 8-bit characters up to the first zero byte, within the field
    Bytes,  // uninterpreted block
    Record, // an embedded record, described by its own layout
};

// Which word list names a field's codes. The lists live with the records' code tables;
// the text form maps these to them.
enum class Codes : std::uint8_t {
    None,
    CraftType,
    Status,
    Missile,
    Beam,
    Iff,
    Skill,
    Markings,
    Formation,
    ArrivalLevel,
    StopCondition,
    Category,
    ConditionAction,
    ConditionAmount,
    ConditionParam, // read with the Depend beside it
    TargetParam,    // an order target's, read with its TargetNDepend
    Order,
    GoalCondition,
    GoalAmount,
    Officers,
    TargetCategoryOrder, // the Depend of order target rows 1 and 3 ("Next Order" at 7)
    TargetCategoryShip,  // rows 2 and 4 ("Next Ship")
};

struct RecordLayout;

struct Field {
    std::string_view name;
    std::size_t offset;
    std::size_t size; // of one element
    FieldType type;
    std::size_t count = 1; // elements of an array (orders, goals, points)
    Codes codes = Codes::None;
    const RecordLayout* record = nullptr; // for FieldType::Record
    bool derived = false;                 // kept by the container (a count), not by the text form

    constexpr std::size_t end() const { return offset + size * count; }
    constexpr std::size_t at(std::size_t k) const { return offset + size * k; }
};

// Where a record's accessor finds its field; a table's row is made from it.
struct FieldSpot {
    std::size_t offset;
    std::size_t size; // of one element
    FieldType type;
    std::size_t count = 1;
};

struct RecordLayout {
    std::string_view name;
    std::size_t size;
    std::span<const Field> fields;
};

// The row of a table for the accessor's field: its name, its place, and what only the
// table knows (the words of its codes, the layout of an embedded record, ...).
constexpr Field fieldRow(std::string_view name, const FieldSpot& spot, Codes codes = Codes::None,
                         std::nullptr_t = nullptr, bool derived = false) {
    return {name, spot.offset, spot.size, spot.type, spot.count, codes, nullptr, derived};
}
// An embedded record, by reference: GCC 12 with the sanitizers takes no comparison of an
// object's address with null for a constant.
constexpr Field fieldRow(std::string_view name, const FieldSpot& spot, Codes codes,
                         const RecordLayout& record, bool derived = false) {
    if (record.size != spot.size)
        throw "the embedded record's layout has another size";
    return {name, spot.offset, spot.size, spot.type, spot.count, codes, &record, derived};
}
#define KORVANE_ROW(Record, Field, ...)                                                            \
    ::korvane::fieldRow(#Field, Record::Field##Spot __VA_OPT__(, ) __VA_ARGS__)

constexpr std::size_t typeSize(FieldType t) {
    switch (t) {
    case FieldType::U8: return 1;
    case FieldType::U16:
    case FieldType::I16: return 2;
    case FieldType::U32: return 4;
    default: return 0;
    }
}

// The field of that name; a name the table lacks, or a type other than the accessor
// expects, fails to compile.
consteval const Field& fieldNamed(std::span<const Field> fields, std::string_view name,
                                  FieldType type) {
    for (const Field& f : fields)
        if (f.name == name) {
            if (f.type != type)
                throw "field has another type";
            return f;
        }
    throw "no such field";
}

} // namespace korvane
