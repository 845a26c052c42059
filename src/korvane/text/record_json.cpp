/*
 * Converts between a record's raw bytes and a JSON object by walking the fields of its
 * RecordLayout, so the same code serves whatever record a table describes. recordToJson reads
 * numbers, hex bytes, texts and nested records through elementToJson, and adds words from
 * codeWords and text tails under extra keys. recordFromJson checks the keys first, then writes the
 * fields in table order through elementFromJson and writeText. Fields marked derived are skipped
 * both ways, so their bytes stay as the caller left them.
 */
#include "korvane/text/record_json.h"

#include <algorithm>
#include <array>
#include <limits>

#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/orders.h"

namespace korvane::text {

namespace {

// Tables that need nothing but the code's value. Null sends codeWords on to its own switch, where
// the words come from a function or from the mission.
const CodeTable* fixedTable(Codes codes) {
    switch (codes) {
    case Codes::Status: return &korvane::codes::status;
    case Codes::Missile: return &korvane::codes::missile;
    case Codes::Beam: return &korvane::codes::beam;
    case Codes::Skill: return &korvane::codes::skill;
    case Codes::Markings: return &korvane::codes::markings;
    case Codes::Formation: return &korvane::codes::formation;
    case Codes::ArrivalLevel: return &korvane::codes::arrivalLevel;
    case Codes::StopCondition: return &korvane::codes::stopCondition;
    case Codes::Category: return &korvane::codes::category;
    case Codes::TargetCategoryOrder: return &korvane::codes::targetCategoryOrder;
    case Codes::TargetCategoryShip: return &korvane::codes::targetCategoryShip;
    case Codes::ConditionAction: return &korvane::codes::actionCondition;
    case Codes::ConditionAmount: return &korvane::codes::amount;
    case Codes::GoalCondition: return &korvane::codes::actionGoal;
    case Codes::GoalAmount: return &korvane::codes::goalAmountListing;
    case Codes::Officers: return &korvane::codes::briefingOfficers;
    default: return nullptr;
    }
}

struct Range {
    std::int64_t lo, hi;
};

// Both ends are inclusive. 64 bits hold -32768 as well as 4294967295, the top of the default case,
// so a value can be tested before it is narrowed.
Range rangeOf(FieldType t) {
    switch (t) {
    case FieldType::U8: return {0, 255};
    case FieldType::U16: return {0, 65535};
    case FieldType::I16: return {-32768, 32767};
    default: return {0, std::numeric_limits<std::uint32_t>::max()};
    }
}

std::int64_t readNumber(const Field& f, std::span<const std::uint8_t> b, std::size_t off) {
    switch (f.type) {
    case FieldType::U8: return b[off];
    case FieldType::U16: return getU16(b, off);
    case FieldType::I16: return getI16(b, off);
    default: return getU32(b, off);
    }
}

// Expects v to be inside rangeOf already, because the casts cut off higher bits: 256 in a U8 would
// be stored as 0. U16 and I16 share a case since -1 is stored as 65535 and getI16 reads that as -1
// again.
void writeNumber(const Field& f, std::span<std::uint8_t> b, std::size_t off, std::int64_t v) {
    switch (f.type) {
    case FieldType::U8: b[off] = static_cast<std::uint8_t>(v); break;
    case FieldType::U16:
    case FieldType::I16: putU16(b, off, static_cast<std::uint16_t>(v)); break;
    default: putU32(b, off, static_cast<std::uint32_t>(v)); break;
    }
}

// The text and, when any byte after its zero is set, the bytes from the first set one to
// the end of the field. The tail is anchored at the field's end, so renaming a flight
// group leaves its tail as it was in the text as well as in the file.
struct TextField {
    std::string text;
    std::optional<std::string> tail;
};

// In an 8-byte field holding A, B, 0, 0, 0, 5, 0, 7 the text is AB, the search starts at byte 3
// and the tail is the last three bytes, 5, 0, 7. Its length alone tells writeText where it began.
TextField readText(std::span<const std::uint8_t> b, std::size_t off, std::size_t size) {
    TextField t{getText(b, off, size), std::nullopt};
    const std::size_t after = t.text.size() + 1;
    // A text that fills the field has no zero, and after is then size + 1; the test also keeps
    // size - after from wrapping round.
    if (after < size) {
        auto rest = b.subspan(off + after, size - after);
        auto first = std::find_if(rest.begin(), rest.end(), [](std::uint8_t x) { return x != 0; });
        if (first != rest.end())
            t.tail = toHex(rest.subspan(static_cast<std::size_t>(first - rest.begin())));
    }
    return t;
}

// The tail goes back to the end of the field and the text over it, as an edit of the
// text alone would leave it.
void writeText(std::span<std::uint8_t> b, std::size_t off, std::size_t size, const Json& text,
               const Json* tail, const std::string& path, const std::string& tailPath) {
    std::string s = textFromJson(text, path);
    if (s.size() > size)
        throw TextFormError(path, "a text of " + std::to_string(s.size()) +
                                      " characters does not fit the field's " +
                                      std::to_string(size));
    if (s.find('\0') != std::string::npos)
        throw TextFormError(path, "a zero character would end the text there");
    // Cleared first so that nothing of a longer earlier text is left behind the new one to be read
    // as a tail.
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(off), size, std::uint8_t{0});
    // Null and the empty string both mean no tail; recordToJson puts the empty string in the list
    // for elements without one.
    if (tail && !tail->is_null() &&
        !(tail->is_string() && tail->get_ref<const std::string&>().empty())) {
        Bytes t = fromHex(*tail, tailPath);
        // A tail must leave at least the first byte free: in a field of 8 bytes, 7 are the most it
        // can have.
        if (t.size() >= size)
            throw TextFormError(tailPath, std::to_string(t.size()) +
                                              " bytes do not fit after a text's zero in a field "
                                              "of " +
                                              std::to_string(size));
        std::copy(t.begin(), t.end(),
                  b.begin() + static_cast<std::ptrdiff_t>(off + size - t.size()));
    }
    putText(b, off, size, s);
}

std::string wordsKey(const Field& f) {
    return std::string(f.name) + kWordsSuffix;
}
std::string tailKey(const Field& f) {
    return std::string(f.name) + kTailSuffix;
}

// The category beside a parameter: Depend for Param, Target1Depend for Target1Param.
int siblingDepend(const RecordLayout& layout, const Field& param, std::span<const std::uint8_t> b) {
    const std::string_view name = param.name;
    // A -1, from here or from a search that finds no such field, makes codeWords give no words for
    // the two parameter kinds.
    if (!name.ends_with("Param"))
        return -1;
    const std::string depend = std::string(name.substr(0, name.size() - 5)) + "Depend";
    for (const Field& f : layout.fields)
        if (f.name == depend)
            return b[f.offset];
    return -1;
}

// A value outside the list has no words rather than being an error, so the record can still be
// dumped.
std::optional<std::string> entry(const std::vector<std::string>& list, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= list.size())
        return std::nullopt;
    return list[static_cast<std::size_t>(value)];
}

Json elementToJson(const Field& f, std::span<const std::uint8_t> b, std::size_t off,
                   const CodeContext& context) {
    switch (f.type) {
    case FieldType::Record: return recordToJson(*f.record, b.subspan(off, f.size), context);
    case FieldType::Bytes: return toHex(b.subspan(off, f.size));
    // The tail is dropped here; recordToJson reads the text again for it, since it goes under a
    // key of its own.
    case FieldType::Text: return textToJson(readText(b, off, f.size).text);
    default: return readNumber(f, b, off);
    }
}

void elementFromJson(const Field& f, const Json& j, std::span<std::uint8_t> b, std::size_t off,
                     const std::string& path) {
    switch (f.type) {
    case FieldType::Record: recordFromJson(*f.record, j, b.subspan(off, f.size), path); break;
    case FieldType::Bytes: {
        Bytes bytes = fromHex(j, path);
        // The length must match exactly: a shorter value would leave old bytes in place and a
        // longer one would run past the field.
        if (bytes.size() != f.size)
            throw TextFormError(path, std::to_string(bytes.size()) + " bytes where the field has " +
                                          std::to_string(f.size));
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(off));
        break;
    }
    case FieldType::Text: break; // with its tail, by the caller
    default: {
        const Range r = rangeOf(f.type);
        writeNumber(f, b, off, integerFromJson(j, path, r.lo, r.hi));
    }
    }
}

} // namespace

std::optional<std::string> codeWords(Codes codes, int value, int depend,
                                     const CodeContext& context) {
    if (const CodeTable* table = fixedTable(codes))
        return table->text(value);
    switch (codes) {
    case Codes::CraftType: return craftTypeName(value);
    case Codes::Order: return orderName(value);
    case Codes::Iff:
        if (context.header)
            return GetIFFName(*context.header, value);
        return std::nullopt;
    case Codes::ConditionParam:
        if (context.names && depend >= 0)
            return conditionParameterText(depend, value, *context.names);
        return std::nullopt;
    case Codes::TargetParam:
        // The category picks the list and value is the index in it, so the same value can read
        // differently under another category.
        if (context.names && depend >= 0)
            return entry(orderTargetList(depend, *context.names), value);
        return std::nullopt;
    default: return std::nullopt;
    }
}

Json recordToJson(const RecordLayout& layout, std::span<const std::uint8_t> b,
                  const CodeContext& context) {
    Json out = Json::object();
    for (const Field& f : layout.fields) {
        if (f.derived)
            continue;
        const std::string name(f.name);
        if (f.count == 1) {
            out[name] = elementToJson(f, b, f.offset, context);
        } else {
            Json list = Json::array();
            for (std::size_t k = 0; k < f.count; ++k)
                list.push_back(elementToJson(f, b, f.at(k), context));
            out[name] = std::move(list);
        }
        // Words go beside single codes; an array of codes gets none.
        if (f.codes != Codes::None && f.count == 1) {
            if (auto words = codeWords(f.codes, static_cast<int>(readNumber(f, b, f.offset)),
                                       siblingDepend(layout, f, b), context))
                out[wordsKey(f)] = textToJson(*words);
        }
        if (f.type == FieldType::Text) {
            // The list keeps a place per element so that entry k belongs to text k: with a tail on
            // the second of three texts it holds an empty string, the hex and an empty string.
            // With no tail at all the key is left out.
            Json tails = Json::array();
            bool any = false;
            for (std::size_t k = 0; k < f.count; ++k) {
                auto tail = readText(b, f.at(k), f.size).tail;
                any = any || tail.has_value();
                tails.push_back(tail.value_or(""));
            }
            if (any)
                out[tailKey(f)] = f.count == 1 ? tails[0] : tails;
        }
    }
    return out;
}

// The bytes are written as the fields are read, so a throw halfway leaves the earlier fields
// changed; a caller that needs all or nothing has to fill a copy.
void recordFromJson(const RecordLayout& layout, const Json& j, std::span<std::uint8_t> b,
                    const std::string& path) {
    objectFromJson(j, path);
    std::vector<std::string> allowed;
    for (const Field& f : layout.fields) {
        if (f.derived)
            continue;
        allowed.emplace_back(f.name);
        // The words key is allowed for any coded field, even where the dump would write none, such
        // as a value its table does not have.
        if (f.codes != Codes::None)
            allowed.push_back(wordsKey(f));
        if (f.type == FieldType::Text)
            allowed.push_back(tailKey(f));
    }
    checkKeys(j, allowed, path);
    for (const Field& f : layout.fields) {
        if (f.derived)
            continue;
        const std::string fieldPath = dot(path, std::string(f.name));
        const Json& value = member(j, std::string(f.name), path);
        const Json* tails = nullptr;
        if (auto it = j.find(tailKey(f)); it != j.end())
            tails = &*it;
        auto element = [&](const Json& v, std::size_t k, const std::string& p,
                           const std::string& tailPath) {
            if (f.type != FieldType::Text) {
                elementFromJson(f, v, b, f.at(k), p);
                return;
            }
            const Json* tail = tails;
            if (tails && f.count > 1) {
                // Called for its check that the tails are an array. Cutting tailPath at its last
                // bracket, NameTail[2] to NameTail, makes the error name the whole list.
                arrayFromJson(*tails, tailPath.substr(0, tailPath.rfind('[')));
                // A list shorter than the field means no tail for the remaining elements.
                tail = k < tails->size() ? &(*tails)[k] : nullptr;
            }
            writeText(b, f.at(k), f.size, v, tail, p, tailPath);
        };
        const std::string tailPath = dot(path, tailKey(f));
        if (f.count == 1) {
            element(value, 0, fieldPath, tailPath);
            continue;
        }
        const Json& list = arrayFromJson(value, fieldPath);
        if (list.size() != f.count)
            throw TextFormError(fieldPath, std::to_string(list.size()) +
                                               " entries where the "
                                               "record has " +
                                               std::to_string(f.count));
        // Extra tails would otherwise go unread, so they are refused. For a text field, a value
        // that is no array is left to the check in element.
        if (tails && tails->is_array() && tails->size() > f.count)
            throw TextFormError(tailPath, std::to_string(tails->size()) +
                                              " entries where the "
                                              "record has " +
                                              std::to_string(f.count));
        for (std::size_t k = 0; k < f.count; ++k)
            element(list[k], k, at(fieldPath, k), at(tailPath, k));
    }
}

} // namespace korvane::text
