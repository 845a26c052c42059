/*
 * Reads and edits the strings in a battle's numbered text sections in memory. The readers accept
 * short or missing lists and return copies. The mission editors rest on one pairing, name m in
 * section 3 with description section 4 + m: each checks its arguments, then has normaliseMissions
 * complete the pairing, and only then makes its change. Because the checks come first, a refused
 * call leaves the battle as it was.
 */
#include "korvane/battle/battle_text.h"

#include <algorithm>

#include "korvane/battle/delt.h"
#include "korvane/core/file_io.h"

namespace korvane {
using namespace battle_text;

namespace {

void checkLength(const std::string& text) {
    if (text.size() > MaxTextLength)
        throw RangeError();
}

// Grows the section list when the battle lacks the section. The reference points into b.sections,
// so a later resize, insert or erase of sections can leave it dangling.
std::vector<std::string>& strings(TBattleFile& b, std::size_t section) {
    if (b.sections.size() <= section)
        b.sections.resize(section + 1);
    return b.sections[section].strings;
}

// Sections 3 and 4 + m end with an empty string; a list that lost it reads whole.
std::vector<std::string> withoutEnding(const std::vector<std::string>& s) {
    // Only one empty string comes off: {"A", "", ""} gives {"A", ""}, so an empty entry inside the
    // list keeps its index.
    if (!s.empty() && s.back().empty())
        return {s.begin(), s.end() - 1};
    return s;
}

// Makes section 3 end with its empty string and every mission own a description
// section, so that edits of the list keep names and descriptions paired.
void normaliseMissions(TBattleFile& b) {
    auto& names = strings(b, MissionsSection);
    if (names.empty() || !names.back().empty())
        names.emplace_back();
    // The ending string is no mission, hence the minus 1: two missions give three strings and need
    // 4 + 3 - 1 = 6 sections, 0 to 5. The count is taken before the resize, which may leave names
    // dangling.
    const std::size_t needed = FirstDescription + names.size() - 1;
    if (b.sections.size() < needed)
        b.sections.resize(needed, TTextSection{{""}});
}

bool isMission(const TBattleFile& b, int m) {
    return m >= 0 && static_cast<std::size_t>(m) < BattleMissionNames(b).size();
}

} // namespace

TBattleFile NewBattle() {
    TBattleFile b;
    b.directoryHeader = TLfdHeader::make("RMAP", "Resource", 0);
    b.entries = {TLfdHeader::make("TEXT", "", 0), TLfdHeader::make("DELT", NewPictureName, 0)};
    // The picture section starts with the same name as the DELT entry. The lone empty string in
    // the last section is the ending of a mission list without missions.
    b.sections = {TTextSection{{"", ""}}, TTextSection{{"", "", "", ""}},
                  TTextSection{{NewPictureName, "", NewSquareText}}, TTextSection{{""}}};
    EncodeDelt(IndexedPicture(delt_layout::Width, delt_layout::Height, DeltPaletteScaled(),
                              delt_layout::Missing),
               b);
    return b;
}

std::string BattleString(const TBattleFile& battle, std::size_t section, std::size_t k) {
    if (section >= battle.sections.size() || k >= battle.sections[section].strings.size())
        return {};
    return battle.sections[section].strings[k];
}

void SetBattleString(TBattleFile& battle, std::size_t section, std::size_t k,
                     const std::string& text) {
    // Checked before strings() can create anything, so a text that is too long adds no section.
    checkLength(text);
    auto& s = strings(battle, section);
    if (s.size() <= k)
        s.resize(k + 1);
    s[k] = text;
}

BattleTexts GetBattleTexts(const TBattleFile& b) {
    return {BattleString(b, 0, 0), BattleString(b, 0, 1), BattleString(b, 1, 0),
            BattleString(b, 1, 1), BattleString(b, 1, 2), BattleString(b, 1, 3),
            BattleString(b, 2, 1)};
}

void SetBattleTexts(TBattleFile& b, const BattleTexts& t) {
    for (const auto* s :
         {&t.name, &t.cutsceneName, &t.title1, &t.title2, &t.cutTitle1, &t.cutTitle2, &t.system})
        checkLength(*s);
    SetBattleString(b, 0, 0, t.name);
    SetBattleString(b, 0, 1, t.cutsceneName);
    SetBattleString(b, 1, 0, t.title1);
    SetBattleString(b, 1, 1, t.title2);
    SetBattleString(b, 1, 2, t.cutTitle1);
    SetBattleString(b, 1, 3, t.cutTitle2);
    SetBattleString(b, 2, 1, t.system);
}

void SetBattleTexts(TBattleFile& b, const BattleTexts& filled, const BattleTexts& edited) {
    struct Place {
        std::string BattleTexts::*text;
        std::size_t section, k;
    };
    static constexpr Place places[] = {
        {&BattleTexts::name, 0, 0},      {&BattleTexts::cutsceneName, 0, 1},
        {&BattleTexts::title1, 1, 0},    {&BattleTexts::title2, 1, 1},
        {&BattleTexts::cutTitle1, 1, 2}, {&BattleTexts::cutTitle2, 1, 3},
        {&BattleTexts::system, 2, 1}};
    // Compares with what the window showed, not with the battle: a 300-character name already in
    // the battle and left alone is neither checked nor rewritten, and raises no RangeError.
    auto changed = [&](const Place& p) { return edited.*p.text != filled.*p.text; };
    for (const auto& p : places)
        if (changed(p))
            checkLength(edited.*p.text);
    for (const auto& p : places)
        if (changed(p) || !HasBattleString(b, p.section, p.k))
            SetBattleString(b, p.section, p.k, edited.*p.text);
}

// Tells a missing string from an empty one; BattleString returns "" for both.
bool HasBattleString(const TBattleFile& b, std::size_t section, std::size_t k) {
    return section < b.sections.size() && k < b.sections[section].strings.size();
}

std::vector<std::string> BattleMissionNames(const TBattleFile& battle) {
    if (battle.sections.size() <= MissionsSection)
        return {};
    return withoutEnding(battle.sections[MissionsSection].strings);
}

std::string MissionNameFromFile(const std::filesystem::path& file) {
    std::string name = utf8Path(file.filename());
    // Cuts four bytes whatever they are: "B1M1.TIE" gives "B1M1". A file name of four bytes or
    // fewer gives "", which CheckMissionName refuses.
    name.resize(name.size() > 4 ? name.size() - 4 : 0);
    return name;
}

void CheckMissionName(const std::string& name) {
    const bool bad = name.empty() || name.size() > MaxMissionName ||
                     name.find_first_of("/\\:") != std::string::npos ||
                     name.find("..") != std::string::npos;
    if (bad)
        throw FormatError("The mission name \"" + name +
                          "\" cannot name a mission file: a mission name holds 1 to 8 "
                          "characters and no \"/\", \"\\\", \":\" or \"..\".");
}

void CheckMissionNames(const TBattleFile& battle) {
    for (const auto& m : BattleMissionNames(battle))
        CheckMissionName(m);
}

std::vector<std::string> MissionDescription(const TBattleFile& battle, int m) {
    // A negative m wraps to a meaningless index here, but isMission fails first and s is then not
    // used.
    const std::size_t s = FirstDescription + static_cast<std::size_t>(m);
    if (!isMission(battle, m) || s >= battle.sections.size())
        return {};
    return withoutEnding(battle.sections[s].strings);
}

void SetMissionDescription(TBattleFile& battle, int m, const std::vector<std::string>& lines) {
    if (!isMission(battle, m))
        return;
    if (lines.size() > MaxDescriptionLines)
        throw RangeError();
    std::for_each(lines.begin(), lines.end(), checkLength);
    normaliseMissions(battle);
    auto& s = battle.sections[FirstDescription + static_cast<std::size_t>(m)].strings;
    s = lines;
    // The ending string comes on top of the limit: 254 lines make 255 strings.
    s.emplace_back();
}

void AddMission(TBattleFile& battle, const std::string& name) {
    if (BattleMissionNames(battle).size() >= MaxMissions)
        throw RangeError();
    CheckMissionName(name);
    normaliseMissions(battle);
    auto& names = battle.sections[MissionsSection].strings;
    // The ending string's index equals the number of missions. The new name overwrites it and a
    // new ending follows: {"A", ""} becomes {"A", "B", ""} with m = 1.
    const std::size_t m = names.size() - 1;
    names.back() = name;
    names.emplace_back();
    // normaliseMissions left at least 4 + m sections, so this position is at most the end.
    // Sections after the descriptions move up instead of being taken for the new description.
    battle.sections.insert(battle.sections.begin() +
                               static_cast<std::ptrdiff_t>(FirstDescription + m),
                           TTextSection{{""}});
}

void DeleteMission(TBattleFile& battle, int m) {
    if (!isMission(battle, m))
        return;
    // Without this, a battle with fewer description sections than missions could have nothing to
    // erase at 4 + m.
    normaliseMissions(battle);
    const auto i = static_cast<std::ptrdiff_t>(m);
    auto& names = battle.sections[MissionsSection].strings;
    names.erase(names.begin() + i);
    battle.sections.erase(battle.sections.begin() + static_cast<std::ptrdiff_t>(FirstDescription) +
                          i);
}

void SwapMissions(TBattleFile& battle, int a, int b) {
    if (!isMission(battle, a) || !isMission(battle, b))
        return;
    // Makes both description sections exist before they are exchanged.
    normaliseMissions(battle);
    auto& names = battle.sections[MissionsSection].strings;
    std::swap(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
    std::swap(battle.sections[FirstDescription + static_cast<std::size_t>(a)],
              battle.sections[FirstDescription + static_cast<std::size_t>(b)]);
}

} // namespace korvane
