/*
 * Turns the game's battle slots into a flat list of missions, and turns a mission into label or
 * list text. The folders from gameFoldersOf can be handed to readGameMissions, which lets a
 * BattleManager load the slots and makes one GameMission per usable mission name. findGameMission
 * searches that list, and the text functions read a GameMission without changing it. labelText
 * goes the other way, splitting a finished label into the parts standInLabelText would give it.
 */
#include "korvane/testing/game_missions.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"
#include "korvane/testing/test_texts.h"

namespace korvane {

namespace {

// Keeps the slots' read errors instead of showing them; the slot commands never run.
class CollectingPrompter : public BattlePrompter {
public:
    std::vector<std::string> problems;
    // Answers no to every question, so nothing asked while the slots load is agreed to.
    bool ask(const std::string&, const std::string&) override { return false; }
    void tell(const std::string& text, const std::string&) override { problems.push_back(text); }
    std::optional<std::filesystem::path> chooseImportFile() override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseExportFile() override { return std::nullopt; }
};

// Prefers the folder's name as it is on disk, and otherwise appends the given name to game. That
// fallback needs game to end in a separator already, which gameFoldersOf sees to before calling.
std::string subFolder(const std::string& game, const std::string& name) {
    const auto found = FindIgnoringCase(game, name);
    return WithTrailingSeparator(found ? utf8Path(*found) : game + name);
}

// Passing both end iterators makes texts of different length unequal instead of reading past the
// shorter one. The casts are needed because tolower is undefined for negative char values.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

GameFolders gameFoldersOf(const std::string& gameDir) {
    GameFolders f;
    f.game = WithTrailingSeparator(gameDir);
    f.resource = subFolder(f.game, "RESOURCE");
    f.mission = subFolder(f.game, "MISSION");
    return f;
}

ReportText standInLabelText(const GameMission& m) {
    return ReportText::format(
        test_texts::kLabel,
        {ReportText::name(m.fileName), ReportText::number(m.slot), ReportText::number(m.number)});
}

std::string standInLabel(const GameMission& m) {
    return englishText(standInLabelText(m));
}

namespace test_texts {

ReportText labelText(const std::string& label) {
    // The numbers are read from the end, so a file name holding " (battle " stays whole.
    const std::string_view text(label);
    // Gives the start of the run of at most three digits that ends just before end, or end itself
    // when there is no digit there.
    const auto digitsBefore = [&](std::size_t end) {
        std::size_t at = end;
        while (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) && end - at < 3)
            --at;
        return at;
    };
    constexpr std::string_view battle = " (battle ", mission = ", mission ";
    if (text.size() > 1 && text.back() == ')') {
        const std::size_t numberAt = digitsBefore(text.size() - 1);
        // The min keeps the unsigned subtraction from wrapping when too little text precedes the
        // digits; the comparison below then fails.
        const std::size_t missionAt = numberAt - std::min(numberAt, mission.size());
        if (numberAt < text.size() - 1 && text.substr(missionAt, mission.size()) == mission) {
            const std::size_t slotAt = digitsBefore(missionAt);
            // For "B1M1FW.TIE (battle 1, mission 1)", 32 characters long, numberAt is 30,
            // missionAt 20, slotAt 19 and battleAt 10, so the file name is the first ten
            // characters. A battleAt of 0 would mean an empty file name and is refused.
            const std::size_t battleAt = slotAt - std::min(slotAt, battle.size());
            if (slotAt < missionAt && battleAt > 0 &&
                text.substr(battleAt, battle.size()) == battle) {
                const auto part = [&](std::size_t from, std::size_t to) {
                    return ReportText::name(std::string(text.substr(from, to - from)));
                };
                // Same order as in standInLabelText, so parts 1 and 2 are the slot and the mission
                // number tested below.
                ReportText made =
                    ReportText::format(kLabel, {part(0, battleAt), part(slotAt, missionAt),
                                                part(numberAt, text.size() - 1)});
                // Only what reads back exactly: "01" or a fourth digit is no label of ours.
                if (englishText(made) == label && made.parts[1].text[0] != '0' &&
                    made.parts[2].text[0] != '0')
                    return made;
            }
        }
    }
    return ReportText::name(label);
}

} // namespace test_texts

std::string gameMissionLine(const GameMission& m) {
    std::string line = "Battle " + std::to_string(m.slot);
    if (!m.battleName.empty())
        line += " \"" + escapeControls(m.battleName) + "\"";
    line += ", mission " + std::to_string(m.number) + ": " + escapeControls(m.fileName);
    if (!m.title.empty())
        line += " \"" + escapeControls(m.title) + "\"";
    if (!m.present)
        line += " (not in the mission folder)";
    return line;
}

GameMissionList readGameMissions(const std::string& resourceDir, const std::string& missionDir) {
    GameMissionList list;
    BattleManager manager(resourceDir, missionDir);
    CollectingPrompter prompter;
    // Has to come before the slots are read, and before the problems are moved out of the
    // prompter.
    manager.prepare(prompter);
    list.problems = std::move(prompter.problems);
    const std::string& dir = manager.missionDirectory();
    for (int n = 1; n <= battle_slots::Count; ++n) {
        const BattleSlot& slot = manager.slot(n);
        if (slot.state != SlotState::Loaded)
            continue;
        const auto names = BattleMissionNames(*slot.battle);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A name that could not name a file is no mission we could stand in for.
            try {
                CheckMissionName(names[i]);
            } catch (const Error&) {
                // Skipping does not renumber: if the first name is refused, the second mission
                // still gets number 2.
                continue;
            }
            GameMission m;
            m.slot = n;
            m.number = static_cast<int>(i) + 1;
            m.battleName = BattleName(*slot.battle);
            const auto description = MissionDescription(*slot.battle, static_cast<int>(i));
            if (!description.empty())
                m.title = description.front();
            m.fileName = MissionFileName(dir, names[i]);
            m.file = pathFromUtf8(dir + m.fileName);
            // A mission whose file is missing stays in the list; only this flag tells.
            m.present = fileExists(m.file);
            list.missions.push_back(std::move(m));
        }
    }
    return list;
}

// When several battles use the same file, the first in slot order is found. The pointer goes into
// list, so it is valid only while list lives and its missions stay unchanged.
const GameMission* findGameMission(const GameMissionList& list, const std::string& fileName) {
    for (const auto& m : list.missions)
        if (sameIgnoringCase(m.fileName, fileName))
            return &m;
    return nullptr;
}

} // namespace korvane
