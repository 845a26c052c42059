#pragma once
// Building blocks of the text form: the JSON type, errors that name where in the
// document they lie, 8-bit texts as JSON strings, and hex for bytes nobody interprets.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "korvane/core/bytes.h"
#include "korvane/core/error.h"

namespace korvane::text {

// Keys stay in the order they were written: record order, so dumps diff naturally.
using Json = nlohmann::ordered_json;

// A document that does not describe a file: "flightGroups[3].Orders[1].Speed: 300 is
// out of range 0 to 255".
class TextFormError : public FormatError {
public:
    TextFormError(const std::string& path, const std::string& what)
        : FormatError(path + ": " + what) {}
};

// Texts of the game's files are 8-bit characters; each byte is the character of the
// same number (Latin-1), so every byte has a JSON form and comes back.
std::string textToJson(std::string_view bytes);
// Throws for a character above 255.
std::string textFromJson(const Json& j, const std::string& path);

std::string toHex(std::span<const std::uint8_t> bytes);
Bytes fromHex(const Json& j, const std::string& path);
// Long blocks (a picture) as lines of hex, so a change shows as the lines it touches.
Json toHexLines(std::span<const std::uint8_t> bytes);
Bytes fromHexLines(const Json& j, const std::string& path);

// Whole number in [lo, hi], or a TextFormError naming the path. A number written with a
// point or an exponent is whole when it has no fraction (3.0, 1e3): JSON makes no
// difference, and neither does the diff.
std::int64_t integerFromJson(const Json& j, const std::string& path, std::int64_t lo,
                             std::int64_t hi);
const Json& objectFromJson(const Json& j, const std::string& path);
const Json& arrayFromJson(const Json& j, const std::string& path);
// The member, or an error naming it as missing.
const Json& member(const Json& object, const std::string& key, const std::string& path);
// Every key must be one of allowed (or a word beside one of them, which is ignored).
void checkKeys(const Json& object, const std::vector<std::string>& allowed,
               const std::string& path);

// The largest dump file read: the largest battle's dump (its 16 MiB picture as hex lines
// and its texts with every character escaped) is some 65 MB, the largest mission's less.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{96} << 20;

// A document's text parsed in time linear in its size. Refused as soon as they are read,
// each naming its place: nesting deeper than any dump's, a key given twice in an
// object, a list longer than its record holds ("flightGroups: more than 256 flight
// groups; a mission holds at most 256"), a picture larger than a battle holds, anything
// after the document (a zero byte included, which no JSON text holds). Throws
// Error, a TextFormError for those.
Json parseDocument(std::span<const std::uint8_t> text);

std::string jsonTypeName(const Json& j);
// A key as a message shows it: a name of letters, digits and underscores as it is, any
// other key quoted and escaped as a value is ("\u001b"), so no key reaches a terminal raw.
std::string shownKey(const std::string& key);
// A value as a message shows it, escaped: "Star Destroyer", 5.
std::string shownValue(const Json& j);
// A text as a message shows it, escaped but not quoted: the words of a code.
std::string shownText(const Json& j);
inline std::string at(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}
inline std::string dot(const std::string& path, const std::string& key) {
    return path.empty() ? shownKey(key) : path + "." + shownKey(key);
}

} // namespace korvane::text
