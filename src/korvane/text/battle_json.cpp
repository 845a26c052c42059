/*
 * Turns a battle into JSON and builds it back. dumpBattle writes the directory header, the strings
 * of the sections and the picture, and adds further keys only where the battle has data beyond
 * these. buildBattle checks each part while reading it and throws TextFormError with the path of
 * the value at fault, such as sections[2][0]. The kept part comes last in both directions; on
 * reading it has to, because it replaces the length in the directory header that was read earlier.
 */
#include "korvane/text/battle_json.h"

#include "korvane/text/record_json.h"

#include <algorithm>

namespace korvane::text {

namespace {
// The first four keys are required, since buildBattle fetches them with member. The last three are
// optional and are looked up with contains.
const std::vector<std::string> kBattleKeys = {
    "kind", "directory", "sections", "picture", "sectionTails", "afterSections", "kept"};
const std::vector<std::string> kKeptKeys = {"entries",   "textEntry",      "pictureEntry",
                                            "resources", "afterDirectory", "trailing"};

// The file keeps something a battle written afresh would not have.
bool keepsMore(const TBattleFile& b) {
    // Without a kept layout there is nothing to compare, and both trial writes are spared.
    if (!b.keepsLayout())
        return false;
    // The copy without its resources stands for a battle written afresh. Comparing the bytes of
    // both shows whether the kept layout makes a difference in the file.
    TBattleFile fresh = b;
    fresh.resources.clear();
    try {
        // The TEXT name is the writer's; any name shows the difference alike.
        return WriteBattleBytes(b, "battle") != WriteBattleBytes(fresh, "battle");
    } catch (const Error&) {
        // If either version cannot be written, the difference is unknown, so the layout goes into
        // the text rather than being lost.
        return true;
    }
}

Json keptToJson(const TBattleFile& b) {
    Json kept = Json::object();
    // The raw headers are joined into one run of bytes with no separators. At 16 bytes each, three
    // entries give 48 bytes, and keptFromJson finds the count by dividing again.
    Bytes entries;
    for (const TLfdHeader& e : b.entries)
        entries.insert(entries.end(), e.raw.begin(), e.raw.end());
    kept["entries"] = toHexLines(entries);
    kept["textEntry"] = b.textEntry;
    kept["pictureEntry"] = b.pictureEntry;
    // Resource i belongs to directory entry i. The battle's own two leave an empty array in their
    // place, so that the later ones keep their index.
    Json resources = Json::array();
    for (std::size_t i = 0; i < b.resources.size(); ++i)
        // The battle's own two are written from its texts and picture.
        resources.push_back(i == b.textEntry || i == b.pictureEntry ? Json::array()
                                                                    : toHexLines(b.resources[i]));
    kept["resources"] = std::move(resources);
    kept["afterDirectory"] = toHex(b.afterDirectory);
    kept["trailing"] = toHexLines(b.trailing);
    return kept;
}

// Reads an index into entries and checks that the entry found has the wanted type. The permitted
// range is 0 to count - 1, so entries must be filled and count must not be zero.
std::size_t entryIndex(const Json& kept, const char* key, std::size_t count,
                       const std::vector<TLfdHeader>& entries, const char* type) {
    const std::string path = dot("kept", key);
    const auto i = static_cast<std::size_t>(
        integerFromJson(member(kept, key, "kept"), path, 0, static_cast<std::int64_t>(count) - 1));
    if (entries[i].type() != type)
        throw TextFormError(path, "entry " + std::to_string(i) + " is not of type " + type);
    return i;
}

void keptFromJson(const Json& j, TBattleFile& b) {
    using namespace lfd_layout;
    const Json& kept = objectFromJson(j, "kept");
    checkKeys(kept, kKeptKeys, "kept");
    const Bytes entries = fromHexLines(member(kept, "entries", "kept"), "kept.entries");
    const std::size_t count = entries.size() / HeaderSize;
    // 40 bytes would be two entries and half a third, so a remainder is refused. Two is the least,
    // because one entry has to be of type TEXT and another of type DELT.
    if (entries.size() % HeaderSize != 0 || count < 2 || count > MaxEntries)
        throw TextFormError("kept.entries", "2 to " + std::to_string(MaxEntries) +
                                                " directory entries of 16 bytes each");
    b.entries.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        std::copy_n(entries.begin() + static_cast<std::ptrdiff_t>(i * HeaderSize), HeaderSize,
                    b.entries[i].raw.begin());
    // Possible only now that b.entries is filled, since entryIndex looks up the type there. As the
    // types differ, the two indexes can never be the same.
    b.textEntry = entryIndex(kept, "textEntry", count, b.entries, "TEXT");
    b.pictureEntry = entryIndex(kept, "pictureEntry", count, b.entries, "DELT");
    const Json& resources = arrayFromJson(member(kept, "resources", "kept"), "kept.resources");
    if (resources.size() != count)
        throw TextFormError("kept.resources", "one resource for each of the " +
                                                  std::to_string(count) + " directory entries");
    b.resources.clear();
    for (std::size_t i = 0; i < count; ++i)
        b.resources.push_back(fromHexLines(resources[i], at("kept.resources", i)));
    b.afterDirectory = fromHex(member(kept, "afterDirectory", "kept"), "kept.afterDirectory");
    // Fewer than 16 bytes, so that they cannot amount to another entry: with three entries and 5
    // bytes the directory is 53 bytes long, and 53 / 16 is still 3.
    if (b.afterDirectory.size() >= HeaderSize)
        throw TextFormError("kept.afterDirectory", "at most 15 bytes");
    b.trailing = fromHexLines(member(kept, "trailing", "kept"), "kept.trailing");
    // Replaces the length that came from the "directory" key, so it agrees with the entries and
    // bytes actually given here.
    b.directoryHeader.setLength(
        static_cast<std::int32_t>(HeaderSize * count + b.afterDirectory.size()));
}

// Builds the end of a message: limit(7, "sections", 5) gives "7 sections where a battle holds at
// most 5".
std::string limit(std::size_t n, const char* what, std::size_t most) {
    return std::to_string(n) + " " + what + " where a battle holds at most " + std::to_string(most);
}
// Section 2's first string names the picture's resource; the writer needs it.
void checkPictureName(const TBattleFile& b) {
    // No name comes back if section 2 or its first string is absent. The error then points to the
    // whole list when there are fewer than three sections, and otherwise to section 2.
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
    // What the editor keeps but does not edit, only when there is any, so the text of an
    // ordinary battle stays as it was.
    const bool tails = std::any_of(battle.sections.begin(), battle.sections.end(),
                                   [](const TTextSection& s) { return !s.tail.empty(); });
    // One section with a tail is enough to write the list, which then has an entry for every
    // section, empty tails included. The position is the only link between a tail and its section,
    // and buildBattle insists on equal counts.
    if (tails) {
        Json list = Json::array();
        for (const auto& s : battle.sections)
            list.push_back(
                toHex({reinterpret_cast<const std::uint8_t*>(s.tail.data()), s.tail.size()}));
        j["sectionTails"] = std::move(list);
    }
    if (!battle.afterSections.empty())
        j["afterSections"] = toHex(battle.afterSections);
    // Asked last because it is the costly question: for a battle with a kept layout it writes the
    // whole file twice.
    if (keepsMore(battle))
        j["kept"] = keptToJson(battle);
    return j;
}

TBattleFile buildBattle(const Json& j) {
    using namespace lfd_layout;
    // Called only for its check; the result is not needed.
    objectFromJson(j, "the document");
    // The kind is tested before the other keys, so a text of another kind is reported as that and
    // not as a battle with wrong keys.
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
        // The strings may each be within their limit and still be too much together. The ending
        // zeros count as well: "AB" and "CDE" take 3 + 4 = 7 bytes.
        if (section.byteLength() > MaxSectionBytes)
            throw TextFormError(path, std::to_string(section.byteLength()) +
                                          " bytes of strings and their ending zeros where a "
                                          "section holds at most " +
                                          std::to_string(MaxSectionBytes));
        b.sections.push_back(std::move(section));
    }
    // Needs the finished sections, as the name is looked up in section 2.
    checkPictureName(b);
    b.picture = fromHexLines(member(j, "picture", ""), "picture");
    if (b.picture.size() > MaxPictureBytes)
        throw TextFormError("picture", limit(b.picture.size(), "bytes", MaxPictureBytes));
    // Left out by dumpBattle when no section has a tail; the tails then simply stay empty.
    if (j.contains("sectionTails")) {
        const Json& tails = arrayFromJson(j["sectionTails"], "sectionTails");
        if (tails.size() != b.sections.size())
            throw TextFormError("sectionTails", "one for each of the " +
                                                    std::to_string(b.sections.size()) +
                                                    " sections");
        for (std::size_t s = 0; s < tails.size(); ++s) {
            const Bytes tail = fromHex(tails[s], at("sectionTails", s));
            if (std::find(tail.begin(), tail.end(), 0) != tail.end())
                throw TextFormError(at("sectionTails", s), "a zero byte would make it a string");
            b.sections[s].tail.assign(tail.begin(), tail.end());
        }
    }
    if (j.contains("afterSections"))
        b.afterSections = fromHex(j["afterSections"], "afterSections");
    // Must follow the reading of "directory", which would otherwise overwrite the length set in
    // keptFromJson.
    if (j.contains("kept"))
        keptFromJson(j["kept"], b);
    return b;
}

} // namespace korvane::text
