#pragma once
// A record as JSON, field by field from its table: numbers, codes with their words
// beside them, texts with any bytes after their zero, embedded records and arrays.
#include <optional>
#include <span>
#include <string>

#include "korvane/core/field_table.h"
#include "korvane/text/json_form.h"

namespace korvane {
struct TMissionHeader;
struct MissionNames;
} // namespace korvane

namespace korvane::text {

// What the words of codes that depend on the mission are read from (IFF names,
// flight group lines); either may be absent, then those codes get no words.
struct CodeContext {
    const TMissionHeader* header = nullptr;
    const MissionNames* names = nullptr;
};

// Key suffixes: the words beside a code (ignored when built), the bytes after a
// text's terminating zero.
inline constexpr const char* kWordsSuffix = "Text";
inline constexpr const char* kTailSuffix = "Tail";

// Whether key only carries the words of the key before its suffix in object.
inline bool isWordsKey(const Json& object, const std::string& key) {
    const std::string_view suffix = kWordsSuffix;
    return key.size() > suffix.size() && key.ends_with(suffix) &&
           object.contains(key.substr(0, key.size() - suffix.size()));
}

Json recordToJson(const RecordLayout& layout, std::span<const std::uint8_t> bytes,
                  const CodeContext& context = {});

// Fills bytes (the record's size) from an object that names every field of the table
// and nothing else. Throws TextFormError naming the path of the first fault.
void recordFromJson(const RecordLayout& layout, const Json& j, std::span<std::uint8_t> bytes,
                    const std::string& path);

// The words of a code, or none where its table has none. depend is the category beside
// a condition's parameter.
std::optional<std::string> codeWords(Codes codes, int value, int depend,
                                     const CodeContext& context);

} // namespace korvane::text
