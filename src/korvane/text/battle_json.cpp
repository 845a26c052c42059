#include "korvane/text/battle_json.h"

#include "korvane/text/record_json.h"

namespace korvane::text {

namespace {
const std::vector<std::string> kBattleKeys = {"kind", "directory", "sections", "picture"};

std::string limit(std::size_t n, const char* what, std::size_t most) {
    return std::to_string(n) + " " + what + " where a battle holds at most " + std::to_string(most);
}
// Section 2's first string names the picture's resource; the writer needs it.
void checkPictureName(const TBattleFile& b) {
    const auto name = BattlePictureName(b);
    if (!name)
        throw TextFormError(b.sections.size() < 3 ? "sections" : "sections[2]",
                            "the first string of section 2 names the picture, so a battle "
                            "needs at least three sections and section 2 a string");
    if (name->size() > lfd_layout::NameSize)
        throw TextFormError("sections[2][0]", "the picture name \"" + *name + "\" is longer than " +
                                                  std::to_string(lfd_layout::NameSize) +
                                                  " characters; the game could not find it");
}
} // namespace

Json dumpBattle(const TBattleFile& battle) {
    Json j = Json::object();
    j["kind"] = kBattleKind;
    j["directory"] = recordToJson(kLfdHeaderLayout, battle.directoryHeader.raw);
    Json sections = Json::array();
    for (const auto& s : battle.sections) {
        Json strings = Json::array();
        for (const auto& str : s.strings)
            strings.push_back(textToJson(str));
        sections.push_back(std::move(strings));
    }
    j["sections"] = std::move(sections);
    j["picture"] = toHexLines(battle.picture);
    return j;
}

TBattleFile buildBattle(const Json& j) {
    using namespace lfd_layout;
    objectFromJson(j, "the document");
    const Json& kind = member(j, "kind", "");
    if (!kind.is_string() || kind.get<std::string>() != kBattleKind)
        throw TextFormError("kind",
                            "expected \"" + std::string(kBattleKind) + "\", found " + kind.dump());
    checkKeys(j, kBattleKeys, "");
    TBattleFile b;
    recordFromJson(kLfdHeaderLayout, member(j, "directory", ""), b.directoryHeader.raw,
                   "directory");
    const Json& sections = arrayFromJson(member(j, "sections", ""), "sections");
    if (sections.size() > MaxSections)
        throw TextFormError("sections", limit(sections.size(), "sections", MaxSections));
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const std::string path = at("sections", s);
        const Json& strings = arrayFromJson(sections[s], path);
        if (strings.size() > MaxStrings)
            throw TextFormError(path, limit(strings.size(), "strings", MaxStrings));
        TTextSection section;
        for (std::size_t k = 0; k < strings.size(); ++k) {
            const std::string p = at(path, k);
            std::string text = textFromJson(strings[k], p);
            if (text.size() > MaxStringLength)
                throw TextFormError(p, limit(text.size(), "characters", MaxStringLength));
            if (text.find('\0') != std::string::npos)
                throw TextFormError(p, "a zero character would end the string there");
            section.strings.push_back(std::move(text));
        }
        if (section.byteLength() > MaxSectionBytes)
            throw TextFormError(path, std::to_string(section.byteLength()) +
                                          " bytes of strings and their ending zeros where a "
                                          "section holds at most " +
                                          std::to_string(MaxSectionBytes));
        b.sections.push_back(std::move(section));
    }
    checkPictureName(b);
    b.picture = fromHexLines(member(j, "picture", ""), "picture");
    if (b.picture.size() > MaxPictureBytes)
        throw TextFormError("picture", limit(b.picture.size(), "bytes", MaxPictureBytes));
    return b;
}

} // namespace korvane::text
