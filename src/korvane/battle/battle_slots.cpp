/*
 * Reads the numbered slots' battle files into memory and imports, exports and deletes battles
 * together with their mission files. prepare has to run first: until it has filled slots_, the
 * three commands return at once and slot throws. A loaded or imported battle's mission names are
 * checked before a file is written or removed, because they become parts of paths. Trouble with a
 * single mission file is told through the prompter and the work goes on, while an Error from
 * writing a battle file reaches the caller. Import and delete finish with prepare, so the slots
 * match the disk again.
 */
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

std::string slotName(int n) {
    return "battle" + std::to_string(n) + ".lfd";
}

bool isSlot(int n) {
    return n >= 1 && n <= Count;
}

// Something is there (a folder, a pipe, a device, a dangling link), but not a file.
bool existsButNotAFile(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as being there. A status
    // that cannot be read gives false.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec &&
           !fileExists(path);
}

// Why a mission file may not be copied: it is no regular file (opening a pipe would
// wait forever) or its bytes are no mission, as when a pack's mission is a link to
// some other file.
std::optional<std::string> missionSourceProblem(const fs::path& source) {
    if (!fileExists(source))
        return NotAFileMessage(source);
    try {
        // Parsed only to see whether it throws; the result is dropped, and copyMission reads the
        // bytes again.
        readMission(readFile(source, {tie_layout::MaxFileSize, "mission"}));
    } catch (const Error& e) {
        return shownPath(source) + " is not a mission (" + e.what() + ").";
    }
    return std::nullopt;
}

// The first mission of the battle that exists in fromDir but may not be copied.
std::optional<std::string> missionsProblem(const TBattleFile& battle, const std::string& fromDir) {
    // A mission that is absent from fromDir is passed over here; copyMission tells of it later and
    // the battle still goes through.
    for (const auto& m : BattleMissionNames(battle))
        if (const auto source = FindIgnoringCase(fromDir, m + ".tie"))
            if (auto problem = missionSourceProblem(*source))
                return problem;
    return std::nullopt;
}

// Copies one mission file, asking before replacing one. Every failure is told and
// the next mission goes on.
void copyMission(const std::string& fromDir, const std::string& toDir, const std::string& mission,
                 BattlePrompter& p) {
    // Named as the file is on disk, in the messages and in the copy.
    const std::string name = MissionFileName(fromDir, mission);
    const auto source = FindIgnoringCase(fromDir, name);
    if (!source) {
        p.tell(MissingMissionMessage(fromDir + name), ErrorCaption);
        return;
    }
    // The commands make this check before they write the battle file; here it covers a source that
    // has changed since.
    if (auto problem = missionSourceProblem(*source)) {
        p.tell(*problem + " It was not copied.", ErrorCaption);
        return;
    }
    const fs::path target = ExistingOrNew(toDir, name);
    // A No skips this mission only; copyMissions continues with the next.
    if (fileExists(target) && !p.ask(OverwriteQuestion(shownPath(target)), QuestionCaption))
        return;
    try {
        // The source is read whole before the write begins, so a source that cannot be read leaves
        // the target as it was.
        writeFileAtomic(target, readFile(*source, {tie_layout::MaxFileSize, "mission"}));
    } catch (const Error& e) {
        p.tell("Error copying " + shownPath(*source) + " to " + shownPath(target) + ": " + e.what(),
               ErrorCaption);
    }
}

void copyMissions(const TBattleFile& battle, const std::string& fromDir, const std::string& toDir,
                  BattlePrompter& p) {
    for (const auto& m : BattleMissionNames(battle))
        copyMission(fromDir, toDir, m, p);
}

// Regular files only: a folder or a pipe that bears the name stays. A link to a file
// goes; the file it points to stays.
void removeOnlyFile(const fs::path& path, BattlePrompter& p) {
    if (existsButNotAFile(path))
        return p.tell(NotAFileMessage(path) + " It was not deleted.", ErrorCaption);
    // The failure is told and goes no further, so deleteBattle still reaches the remaining files
    // and its closing prepare.
    try {
        removeFile(path);
    } catch (const Error&) {
        p.tell(ErrorDeleting, ErrorCaption);
    }
}

} // namespace

std::string OverwriteQuestion(const std::string& path) {
    return "File " + path + " already exists.  Overwrite?";
}

std::string RenamedImportQuestion(const std::string& fileName, const std::string& held,
                                  const std::string& wanted, const std::string& slotFileName) {
    return RenamedBattleText(fileName, held, wanted) + "\n\nImport it anyway? The slot's file " +
           slotFileName + " is written with its text named \"" +
           BattleTextName(fs::path(slotFileName)) +
           "\", as the game looks for it, so nothing depends on the old name.";
}

std::string NotAFileMessage(const fs::path& path) {
    return shownPath(path) + " is not a file.";
}

std::string MissingMissionMessage(const std::string& path) {
    return "Mission file " + path + " not found!";
}

// With the separator in place a file name can be appended directly, as copyMission does in fromDir
// + name. The checks for an unset directory need an empty string to stay empty here.
BattleManager::BattleManager(std::string resourceDir, std::string missionDir)
    : resourceDir_(WithTrailingSeparator(std::move(resourceDir))),
      missionDir_(WithTrailingSeparator(std::move(missionDir))) {}

// Gives a path for an empty slot too, since importBattle writes there.
fs::path BattleManager::slotFile(int n) const {
    return ExistingOrNew(resourceDir_, slotName(n));
}

void BattleManager::requireMissionDirectory() const {
    if (missionDir_.empty())
        throw FileError("The TIE mission directory is not set. Set it in File > Preferences.");
}

void BattleManager::freeAll() {
    slots_.clear();
}

void BattleManager::prepare(BattlePrompter& prompter) {
    // Thrown before freeAll, so slots read earlier and the preparation count stay as they were.
    if (resourceDir_.empty())
        throw FileError("The TIE resource directory is not set. Set it in File > Preferences.");
    // Emptying comes before resize, which would otherwise keep the old entries: a slot whose file
    // has gone would still show its former battle. References obtained from slot end here.
    freeAll();
    ++preparations_;
    slots_.resize(Count);
    for (int n = 1; n <= Count; ++n) {
        // Slot n sits at index n - 1: battle1.lfd at 0, battle20.lfd at 19.
        BattleSlot& s = slots_[static_cast<std::size_t>(n - 1)];
        s.number = n;
        const auto file = FindIgnoringCase(resourceDir_, slotName(n));
        if (!file)
            continue;
        // Set before the file is opened, so an unreadable slot still knows its path and
        // deleteBattle can remove the file.
        s.file = *file;
        if (!fileExists(*file)) {
            s.state = SlotState::Unreadable;
            s.error = NotAFileMessage(*file);
            prompter.slotUnreadable(s.error);
            continue;
        }
        try {
            // If this throws, battle stays unset and the loop goes on, so one bad file does not
            // hide the other slots.
            s.battle = ReadBattleFile(*file);
            s.state = SlotState::Loaded;
        } catch (const Error& e) {
            s.state = SlotState::Unreadable;
            s.error = e.what();
            prompter.slotUnreadable(s.error);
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
    // The battle may be dereferenced for Loaded because prepare sets that state only after the
    // battle has been read.
    switch (s.state) {
    case SlotState::Loaded: return head + BattleName(*s.battle);
    case SlotState::Unreadable: return head + "Unreadable (" + s.error + ")";
    case SlotState::Empty: break;
    }
    return head + "Empty";
}

std::vector<std::string> BattleManager::listLines() const {
    std::vector<std::string> lines;
    // Gives no lines before prepare, and one line per slot in slot order after it.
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
    // Checked before the save dialog, so a mission that may not be copied stops the export with
    // nothing written.
    if (auto problem = missionsProblem(*s.battle, missionDir_))
        return p.tell(*problem + " The battle was not exported.", ErrorCaption);
    const auto target = p.chooseExportFile();
    if (!target)
        return;
    WriteBattleFile(*s.battle, *target);
    // Missions are copied only once the battle file is there; they go into the same folder.
    if (!fileExists(*target))
        return p.tell(FileCreationError, ErrorCaption);
    copyMissions(*s.battle, missionDir_, DirectoryOf(*target), p);
}

void BattleManager::importBattle(int n, BattlePrompter& p) {
    if (!isSlot(n) || !prepared())
        return;
    requireMissionDirectory();
    // An unreadable slot counts as occupied and is asked about too; only an empty one is filled
    // without this question.
    if (slot(n).state != SlotState::Empty && !p.ask(ConfirmImport, ConfirmCaption))
        return;
    const auto chosen = p.chooseImportFile();
    if (!chosen)
        return;
    // Tested ahead of fileExists, which is false for a folder as well and would report it as not
    // found.
    if (existsButNotAFile(*chosen))
        return p.tell(NotAFileMessage(*chosen), ErrorCaption);
    if (!fileExists(*chosen))
        return p.tell(FileNotFound, ErrorCaption);
    // Read and check everything before the slot's files are touched.
    TBattleFile battle;
    try {
        battle = ReadBattleFile(*chosen);
    } catch (const RenamedBattleError& e) {
        // The slot's file is written under the slot's own name, so the old one does not
        // matter there.
        if (!p.ask(RenamedImportQuestion(utf8Path(chosen->filename()), e.heldName(), e.wantedName(),
                                         utf8Path(slotFile(n).filename())),
                   QuestionCaption))
            return;
        // The second read passes the name the file holds, so the mismatch the user has just
        // accepted no longer stops it.
        battle = ReadBattleFile(*chosen, e.heldName());
    }
    CheckMissionNames(battle);
    if (auto problem = missionsProblem(battle, DirectoryOf(*chosen)))
        return p.tell(*problem + " The battle was not imported.", ErrorCaption);
    // Written before the missions: if this throws, no mission file has been copied and the slots
    // in memory are unchanged. Refusing to overwrite a mission afterwards does not undo the
    // import.
    WriteBattleFile(battle, slotFile(n));
    copyMissions(battle, DirectoryOf(*chosen), missionDir_, p);
    prepare(p);
}

DeletePlan BattleManager::planDelete(int n) const {
    // Empty and unreadable slots have no battle and add nothing. For example, if slot 2 lists A
    // and B and slot 5 lists B, deleting slot 2 removes A and keeps B for slot 5. The pointers
    // refer into slots_, which must not change while the plan is made.
    std::vector<OtherSlotBattle> others;
    for (const auto& o : slots_)
        if (o.number != n && o.battle)
            others.push_back({o.number, &*o.battle});
    return PlanBattleDelete(*slot(n).battle, others);
}

void BattleManager::deleteBattle(int n, BattlePrompter& p) {
    if (!isSlot(n) || !prepared())
        return;
    // A copy, so the state and path used after the question do not depend on slots_.
    const BattleSlot s = slot(n);
    if (s.state == SlotState::Empty)
        return p.tell(NoBattleToDelete, ErrorCaption);
    // An unreadable slot skips both checks, as its missions are unknown and the mission directory
    // is not needed.
    if (s.state == SlotState::Loaded) {
        CheckMissionNames(*s.battle);
        requireMissionDirectory();
    }
    // planDelete dereferences the slot's battle, so a slot without one gets an empty plan.
    const DeletePlan plan = s.state == SlotState::Loaded ? planDelete(n) : DeletePlan{};
    const auto onDisk = [this](const std::string& m) { return MissionFileName(missionDir_, m); };
    if (!p.askDestructive(DeleteConfirmation(plan, utf8Path(s.file.filename()), onDisk),
                          ConfirmCaption))
        return;
    if (s.state == SlotState::Loaded) {
        // A planned file that is not found is told as an error, and the loop continues with the
        // next name.
        for (const auto& m : plan.deleted) {
            const auto file = FindIgnoringCase(missionDir_, m + ".tie");
            if (!file)
                p.tell(ErrorDeleting, ErrorCaption);
            else
                removeOnlyFile(*file, p);
        }
    }
    // The battle file goes after its missions. If it cannot be removed, the prepare below finds it
    // again and the slot stays occupied.
    removeOnlyFile(s.file, p);
    if (s.state == SlotState::Unreadable)
        p.tell(UnreadableMissionsKept, InfoCaption);
    prepare(p);
}

} // namespace korvane
