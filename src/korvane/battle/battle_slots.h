#pragma once
// The Battle Manager without widgets: the game's twenty battle slots
// (battle1.lfd ... battle20.lfd in the resource directory), and importing,
// exporting and deleting whole battles with their mission files. Every question,
// message and file choice goes through a BattlePrompter, so the dialog only shows
// what the library decides and tests answer in code.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "korvane/battle/lfd_file.h"

namespace korvane {

namespace battle_slots {
inline constexpr int Count = 20;
inline constexpr const char* ErrorCaption = "Error";
inline constexpr const char* QuestionCaption = "Korvane";
inline constexpr const char* ConfirmCaption = "Korvane";
inline constexpr const char* InfoCaption = "Information";
inline constexpr const char* NoBattleInSlot = "There is no battle in that slot!";
inline constexpr const char* NoBattleToDelete =
    "There is no battle in the currently selected slot!";
inline constexpr const char* FileCreationError = "File creation error!";
inline constexpr const char* FileNotFound = "File not found!";
inline constexpr const char* ErrorDeleting = "Error deleting file!";
inline constexpr const char* Unreadable = "The battle in that slot cannot be read!";
inline constexpr const char* ConfirmImport =
    "Delete all of the currently selected battle's LFD & TIE files from the TIE Fighter "
    "directory and replace them with new files?";
inline constexpr const char* ConfirmDelete =
    "Delete all of the currently selected battle's LFD & TIE files from the TIE Fighter "
    "directory?";
inline constexpr const char* UnreadableMissionsKept =
    "The battle file could not be read, so its missions are unknown; its TIE files were "
    "not deleted.";
inline constexpr const char* BattleFilter = "TIE Battles (*.lfd)|*.lfd|All files (*.*)|*.*";
inline constexpr const char* Warning1 =
    "WARNING:  Whatever actions you take in this dialog box directly affect the battles and "
    "missions in the copy of TIE Fighter that resides in the directory specified in the File | "
    "Preferences dialog box.";
inline constexpr const char* Warning2 =
    "It is HIGHLY RECOMMENDED that you make a backup copy of TIE Fighter and any "
    "battles/missions you want to save before changing anything in this dialog box.";
} // namespace battle_slots

// "File " + path + " already exists.  Overwrite?"
std::string OverwriteQuestion(const std::string& path);
// path + " is not a file.": a folder, a pipe or a device where a file belongs.
std::string NotAFileMessage(const std::filesystem::path& path);
// A mission file to copy is not there.
std::string MissingMissionMessage(const std::string& path);

struct DeletePlan;

// The question an import of a renamed battle asks: why it would not open as it is, and
// that the slot's file takes the slot's name.
std::string RenamedImportQuestion(const std::string& fileName, const std::string& held,
                                  const std::string& wanted, const std::string& slotFileName);

class BattlePrompter {
public:
    virtual ~BattlePrompter() = default;
    // A Yes/No box; true for Yes.
    virtual bool ask(const std::string& text, const std::string& caption) = 0;
    // The same for a question whose Yes destroys something: No is the default answer.
    virtual bool askDestructive(const std::string& text, const std::string& caption) {
        return ask(text, caption);
    }
    // A box with an OK button.
    virtual void tell(const std::string& text, const std::string& caption) = 0;
    // A slot file that is there but cannot be read, met while the slots are read; it
    // does not fail the command under way. An error box unless the caller says otherwise.
    virtual void slotUnreadable(const std::string& text) { tell(text, battle_slots::ErrorCaption); }
    // The battle file to import (open dialog) or the file to export to (save dialog,
    // which itself asks before replacing a file); none when cancelled.
    virtual std::optional<std::filesystem::path> chooseImportFile() = 0;
    virtual std::optional<std::filesystem::path> chooseExportFile() = 0;
};

enum class SlotState { Empty, Loaded, Unreadable };

struct BattleSlot {
    int number = 0;
    SlotState state = SlotState::Empty;
    std::filesystem::path file;        // the slot file found, when there is one
    std::optional<TBattleFile> battle; // when Loaded
    std::string error;                 // why it could not be read, when Unreadable
};

class BattleManager {
public:
    // The directories as set; each gains a trailing separator (resourceDirectory()
    // and missionDirectory() give them back for the settings to keep).
    BattleManager(std::string resourceDir, std::string missionDir);

    const std::string& resourceDirectory() const { return resourceDir_; }
    const std::string& missionDirectory() const { return missionDir_; }

    // Frees the slots and reads every slot file again. A file that exists but cannot
    // be read, or that is no regular file (never opened: a pipe would block), makes its
    // slot Unreadable; its error goes to slotUnreadable once.
    void prepare(BattlePrompter& prompter);
    void freeAll();
    bool prepared() const { return !slots_.empty(); }
    // Counts the preparations, so a caller can tell that a command read the slots again.
    int preparations() const { return preparations_; }

    // Slot n, 1 to 20; valid once prepared.
    const BattleSlot& slot(int n) const;
    // Line n - 1 belongs to slot n.
    std::vector<std::string> listLines() const;
    static std::string listLine(const BattleSlot& s);

    // The commands on slot n. A number outside 1 to 20 (no line selected) does
    // nothing. Each throws korvane::Error, before it changes anything, for a battle
    // whose mission names cannot name files; after an Import or a Delete the slots
    // are prepared again.
    void importBattle(int n, BattlePrompter& prompter);
    void exportBattle(int n, BattlePrompter& prompter);
    // Delete keeps a mission file that another slot's battle lists, and its question
    // names the files it deletes and those it keeps.
    void deleteBattle(int n, BattlePrompter& prompter);

private:
    std::filesystem::path slotFile(int n) const;
    void requireMissionDirectory() const;
    // Slot n's missions, less those another slot's battle lists; slot n must be Loaded.
    DeletePlan planDelete(int n) const;

    std::string resourceDir_;
    std::string missionDir_;
    std::vector<BattleSlot> slots_;
    int preparations_ = 0;
};

} // namespace korvane
