#include "korvane/battle/battle_slots.h"

#include <system_error>

#include "korvane/battle/battle_text.h"
#include "korvane/battle/delete_plan.h"
#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
using namespace battle_slots;
namespace fs = std::filesystem;

namespace {

std::string slotName(int n) { return "battle" + std::to_string(n) + ".lfd"; }

bool isSlot(int n) { return n >= 1 && n <= Count; }

// Copies one mission file, asking before replacing one. Every failure is told and
// the next mission goes on.
void copyMission(const std::string& fromDir, const std::string& toDir, const std::string& mission,
                 BattlePrompter& p) {
    const std::string name = mission + ".tie";
    const auto source = FindIgnoringCase(fromDir, name);
    if (!source) {
        p.tell(MissingMissionMessage(fromDir + name), ErrorCaption);
        return;
    }
    const fs::path target = ExistingOrNew(toDir, name);
    if (fileExists(target) && !p.ask(OverwriteQuestion(utf8Path(target)), QuestionCaption))
        return;
    try {
        writeFileAtomic(target, readFile(*source, {tie_layout::MaxFileSize, "mission"}));
    } catch (const Error& e) {
        p.tell("Error copying " + utf8Path(*source) + " to " + utf8Path(target) + ": " + e.what(),
               ErrorCaption);
    }
}

void copyMissions(const TBattleFile& battle, const std::string& fromDir, const std::string& toDir,
                  BattlePrompter& p) {
    for (const auto& m : BattleMissionNames(battle))
        copyMission(fromDir, toDir, m, p);
}

bool removed(const fs::path& path) {
    try {
        removeFile(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

std::string OverwriteQuestion(const std::string& path) {
    return "File " + path + " already exists.  Overwrite?";
}

std::string MissingMissionMessage(const std::string& path) {
    return "Mission file " + path + " not found!";
}

BattleManager::BattleManager(std::string resourceDir, std::string missionDir)
    : resourceDir_(WithTrailingSeparator(std::move(resourceDir))),
      missionDir_(WithTrailingSeparator(std::move(missionDir))) {}

fs::path BattleManager::slotFile(int n) const { return ExistingOrNew(resourceDir_, slotName(n)); }

void BattleManager::requireMissionDirectory() const {
    if (missionDir_.empty())
        throw FileError("The TIE mission directory is not set.");
}

void BattleManager::freeAll() { slots_.clear(); }

void BattleManager::prepare(BattlePrompter& prompter) {
    if (resourceDir_.empty())
        throw FileError("The TIE resource directory is not set.");
    freeAll();
    ++preparations_;
    slots_.resize(Count);
    for (int n = 1; n <= Count; ++n) {
        BattleSlot& s = slots_[static_cast<std::size_t>(n - 1)];
        s.number = n;
        const auto file = FindIgnoringCase(resourceDir_, slotName(n));
        if (!file)
            continue;
        s.file = *file;
        try {
            s.battle = ReadBattleFile(*file);
            s.state = SlotState::Loaded;
        } catch (const Error& e) {
            s.state = SlotState::Unreadable;
            s.error = e.what();
            prompter.tell(s.error, ErrorCaption);
        }
    }
}

const BattleSlot& BattleManager::slot(int n) const {
    if (!isSlot(n) || !prepared())
        throw RangeError();
    return slots_[static_cast<std::size_t>(n - 1)];
}

std::string BattleManager::listLine(const BattleSlot& s) {
    const std::string head = "Battle" + std::to_string(s.number) + " - ";
    switch (s.state) {
    case SlotState::Loaded:
        return head + BattleName(*s.battle);
    case SlotState::Unreadable:
        return head + "Unreadable (" + s.error + ")";
    case SlotState::Empty:
        break;
    }
    return head + "Empty";
}

std::vector<std::string> BattleManager::listLines() const {
    std::vector<std::string> lines;
    for (const auto& s : slots_)
        lines.push_back(listLine(s));
    return lines;
}

void BattleManager::exportBattle(int n, BattlePrompter& p) {
    if (!isSlot(n) || !prepared())
        return;
    const BattleSlot& s = slot(n);
    if (s.state == SlotState::Empty)
        return p.tell(NoBattleInSlot, ErrorCaption);
    if (s.state == SlotState::Unreadable)
        return p.tell(Unreadable, ErrorCaption);
    CheckMissionNames(*s.battle);
    requireMissionDirectory();
    const auto target = p.chooseExportFile();
    if (!target)
        return;
    WriteBattleFile(*s.battle, *target);
    if (!fileExists(*target))
        return p.tell(FileCreationError, ErrorCaption);
    copyMissions(*s.battle, missionDir_, DirectoryOf(*target), p);
}

void BattleManager::importBattle(int n, BattlePrompter& p) {
    if (!isSlot(n) || !prepared())
        return;
    requireMissionDirectory();
    if (slot(n).state != SlotState::Empty && !p.ask(ConfirmImport, ConfirmCaption))
        return;
    const auto chosen = p.chooseImportFile();
    if (!chosen)
        return;
    if (!fileExists(*chosen))
        return p.tell(FileNotFound, ErrorCaption);
    // Read and check everything before the slot's files are touched.
    const TBattleFile battle = ReadBattleFile(*chosen);
    CheckMissionNames(battle);
    WriteBattleFile(battle, slotFile(n));
    copyMissions(battle, DirectoryOf(*chosen), missionDir_, p);
    prepare(p);
}

DeletePlan BattleManager::planDelete(int n) const {
    std::vector<OtherSlotBattle> others;
    for (const auto& o : slots_)
        if (o.number != n && o.battle)
            others.push_back({o.number, &*o.battle});
    return PlanBattleDelete(*slot(n).battle, others);
}

void BattleManager::deleteBattle(int n, BattlePrompter& p) {
    if (!isSlot(n) || !prepared())
        return;
    const BattleSlot s = slot(n);
    if (s.state == SlotState::Empty)
        return p.tell(NoBattleToDelete, ErrorCaption);
    if (s.state == SlotState::Loaded) {
        CheckMissionNames(*s.battle);
        requireMissionDirectory();
    }
    const DeletePlan plan = s.state == SlotState::Loaded ? planDelete(n) : DeletePlan{};
    if (!p.ask(DeleteConfirmation(plan, s.file.filename().string()), ConfirmCaption))
        return;
    if (s.state == SlotState::Loaded) {
        for (const auto& m : plan.deleted) {
            const auto file = FindIgnoringCase(missionDir_, m + ".tie");
            if (!file || !removed(*file))
                p.tell(ErrorDeleting, ErrorCaption);
        }
    }
    if (!removed(s.file))
        p.tell(ErrorDeleting, ErrorCaption);
    if (s.state == SlotState::Unreadable)
        p.tell(UnreadableMissionsKept, InfoCaption);
    prepare(p);
}

} // namespace korvane
