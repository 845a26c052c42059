#include "korvane/testing/game_missions.h"

#include <algorithm>
#include <cctype>

#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"

namespace korvane {

namespace {

// Keeps the slots' read errors instead of showing them; the slot commands never run.
class CollectingPrompter : public BattlePrompter {
public:
    std::vector<std::string> problems;
    bool ask(const std::string&, const std::string&) override { return false; }
    void tell(const std::string& text, const std::string&) override { problems.push_back(text); }
    std::optional<std::filesystem::path> chooseImportFile() override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseExportFile() override { return std::nullopt; }
};

std::string subFolder(const std::string& game, const std::string& name) {
    const auto found = FindIgnoringCase(game, name);
    return WithTrailingSeparator(found ? utf8Path(*found) : game + name);
}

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

std::string standInLabel(const GameMission& m) {
    return m.fileName + " (battle " + std::to_string(m.slot) + ", mission " +
           std::to_string(m.number) + ")";
}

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
            m.present = fileExists(m.file);
            list.missions.push_back(std::move(m));
        }
    }
    return list;
}

const GameMission* findGameMission(const GameMissionList& list, const std::string& fileName) {
    for (const auto& m : list.missions)
        if (sameIgnoringCase(m.fileName, fileName))
            return &m;
    return nullptr;
}

} // namespace korvane
