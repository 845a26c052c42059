// Battle commands: show, create and re-picture .lfd battles, and run the Battle
// Manager's slot commands on the game's directories from a terminal.
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/core/file_io.h"

namespace korvane::cli {
namespace {
namespace fs = std::filesystem;

// Answers every question the same way and prints every message the dialog would
// show, one a line: errors on stderr, the rest on stdout.
class CliPrompter : public BattlePrompter {
public:
    // Keeps references to both streams, so they must outlive the prompter.
    CliPrompter(bool yes, std::ostream& out, std::ostream& err) : yes_(yes), out_(out), err_(err) {}

    // Set by the command before it calls the manager, standing in for the file dialogs. Left
    // unset, they read as no file chosen.
    std::optional<fs::path> importFile, exportFile;
    bool errorShown = false;

    // The question is printed even when --yes has settled the answer, so the output shows what was
    // agreed to.
    bool ask(const std::string& text, const std::string&) override {
        out_ << text << "\n";
        return yes_;
    }
    void tell(const std::string& text, const std::string& caption) override {
        // The caption is the only thing that tells an error from a notice here.
        const bool error = caption == battle_slots::ErrorCaption;
        (error ? err_ : out_) << text << "\n";
        // Once set it stays set: a later ordinary message must not turn a failed command into a
        // success.
        errorShown = errorShown || error;
    }
    // Printed, but another slot's damage does not fail this command.
    void slotUnreadable(const std::string& text) override { err_ << text << "\n"; }
    std::optional<fs::path> chooseImportFile() override { return importFile; }
    // The save dialog asks before replacing a file.
    std::optional<fs::path> chooseExportFile() override {
        // A file that does not exist yet needs no question. If it exists and the answer is No, no
        // file is returned.
        if (exportFile && fileExists(*exportFile) &&
            !ask(OverwriteQuestion(shownPath(*exportFile)), battle_slots::QuestionCaption))
            return std::nullopt;
        return exportFile;
    }
    // Errors told through the prompter become exit status 2. slotUnreadable does not set
    // errorShown, so it leaves the status alone.
    int status() const { return errorShown ? 2 : 0; }

private:
    bool yes_;
    std::ostream& out_;
    std::ostream& err_;
};

// Positional arguments, and whether --yes was given.
struct SlotArgs {
    std::vector<std::string> positional;
    bool yes = false;
};

SlotArgs splitArgs(const Args& args) {
    SlotArgs s;
    for (const auto& a : args) {
        // Recognised at any place among the arguments and taken out, so the positions of the
        // others do not depend on where it stands.
        if (a == "--yes")
            s.yes = true;
        else
            s.positional.push_back(a);
    }
    return s;
}

int slotNumber(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be a number. from_chars stops at the first character that does not
    // fit, so "12x" fails on the end check; it skips no blanks, so " 7" fails too, and a value too
    // large for int sets ec. "0" parses but is out of range.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > battle_slots::Count)
        throw Error("SLOT must be a number from 1 to 20, not \"" + escapeControls(text) + "\".");
    return n;
}

int runBattle(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return usageError("battle", err);
    return reportEach(args, out, err, "", [](const std::string& file, auto& out, auto&) {
        // The whole battle is read before its first line is printed, so a file that cannot be read
        // leaves no partial listing.
        const TBattleFile b = ReadBattleFile(argPath(file));
        for (std::size_t k = 0; k < b.sections.size(); ++k) {
            out << "Section " << k << ":\n";
            for (const auto& s : b.sections[k].strings)
                out << "  " << s << "\n";
        }
        return 0;
    });
}

int runNewBattle(const Args& args, std::ostream&, std::ostream& err) {
    if (args.size() != 1)
        return usageError("new-battle", err);
    WriteBattleFile(NewBattle(), argPath(args[0]));
    return 0;
}

int runPicture(const Args& args, std::ostream&, std::ostream& err) {
    if (args.size() != 2)
        return usageError("picture", err);
    // Comes before any reading or writing: with both arguments naming one file, the .bmp would
    // replace the battle.
    refuseOutputOverInput(argPath(args[1]), {argPath(args[0])});
    // The battle is read and decoded before WriteBmpFile is entered, so a failure there leaves an
    // existing output file untouched.
    WriteBmpFile(DecodeDelt(ReadBattleFile(argPath(args[0]))), argPath(args[1]));
    return 0;
}

int runSetPicture(const Args& args, std::ostream&, std::ostream& err) {
    if (args.size() != 2)
        return usageError("set-picture", err);
    // The battle is written back in place by design; the picture is only read.
    refuseOutputOverInput(argPath(args[0]), {argPath(args[1])});
    TBattleFile b = ReadBattleFile(argPath(args[0]));
    // Only the battle in memory changes here. If reading the picture or encoding it throws, the
    // write below is not reached and the battle file stays as it was.
    EncodeDelt(ReadBmpFile(argPath(args[1])), b);
    WriteBattleFile(b, argPath(args[0]));
    return 0;
}

// Twenty "Empty" lines would hide a mistyped folder.
void requireFolder(const std::string& dir) {
    // With an error code, the filesystem calls return false on failure instead of throwing, so the
    // user gets one of the messages below.
    std::error_code ec;
    const fs::path folder = argPath(dir);
    if (fs::is_directory(folder, ec))
        return;
    if (fs::exists(folder, ec))
        throw FileError(escapeControls(dir) + " is not a folder.");
    throw FileError("The folder " + escapeControls(dir) + " does not exist.");
}

int runSlots(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1)
        return usageError("slots", err);
    requireFolder(args[0]);
    // There is no --yes for this command, so any question asked during prepare is answered No.
    CliPrompter p(false, out, err);
    BattleManager m(args[0], "");
    m.prepare(p);
    for (const auto& line : m.listLines())
        out << line << "\n";
    // The lines are printed even if prepare reported an error; the exit status still tells of it.
    return p.status();
}

// The Battle Manager's commands: SLOT at slotAt among the positional arguments,
// the resource and the mission directory right after it.
template <class Command>
int runSlotCommand(const char* name, std::size_t count, std::size_t slotAt, const Args& args,
                   std::ostream& out, std::ostream& err, Command command) {
    // count covers the positional arguments without --yes and must be at least slotAt + 3, as
    // three are read from slotAt on. For import it is 4 with slotAt 1: p[1] is the slot, p[2] the
    // resource and p[3] the mission directory. For delete, with slotAt 0, they are p[0], p[1] and
    // p[2].
    const SlotArgs a = splitArgs(args);
    if (a.positional.size() != count)
        return usageError(name, err);
    const auto& p = a.positional;
    // The slot number and the resource folder are checked before a manager exists, so a mistyped
    // argument stops the command before prepare runs.
    const int n = slotNumber(p[slotAt]);
    requireFolder(p[slotAt + 1]);
    CliPrompter prompter(a.yes, out, err);
    BattleManager m(p[slotAt + 1], p[slotAt + 2]);
    m.prepare(prompter);
    // The command returns nothing: whatever goes wrong is either thrown or told to the prompter,
    // whose status becomes the exit code.
    command(m, n, prompter, p);
    return prompter.status();
}

using Positional = std::vector<std::string>;

int runImport(const Args& args, std::ostream& out, std::ostream& err) {
    return runSlotCommand("import", 4, 1, args, out, err,
                          [](BattleManager& m, int n, CliPrompter& p, const Positional& a) {
                              // Must be set before importBattle, which gets the file through the
                              // prompter and not as an argument.
                              p.importFile = argPath(a[0]);
                              m.importBattle(n, p);
                          });
}

int runExport(const Args& args, std::ostream& out, std::ostream& err) {
    return runSlotCommand("export", 4, 0, args, out, err,
                          [](BattleManager& m, int n, CliPrompter& p, const Positional& a) {
                              // Refuses an output that is the slot's own battle file, and does so
                              // before the path is offered to the manager. The question about
                              // replacing some other existing file comes later, from
                              // chooseExportFile.
                              refuseOutputOverInput(argPath(a[3]), {m.slot(n).file});
                              p.exportFile = argPath(a[3]);
                              m.exportBattle(n, p);
                          });
}

int runDelete(const Args& args, std::ostream& out, std::ostream& err) {
    // No path to hand over, so the positional arguments go unused here; the slot and both
    // directories were already taken from them.
    return runSlotCommand(
        "delete", 3, 0, args, out, err,
        [](BattleManager& m, int n, CliPrompter& p, const Positional&) { m.deleteBattle(n, p); });
}

// These objects are constructed with the program's other namespace-scope variables, and that alone
// ties a command's name to its function. The name is repeated in the function's usageError call,
// so a rename has to change both.
CommandRegistrar battle{
    {"battle", "battle FILE.lfd...",
     "List the strings of each TEXT section of a battle. " + std::string(kSeveralFilesHelp),
     runBattle}};
CommandRegistrar newBattle{{"new-battle", "new-battle OUT.lfd",
                            "Write a new battle with its default texts and a white picture",
                            runNewBattle}};
CommandRegistrar picture{{"picture", "picture FILE.lfd OUT.bmp",
                          "Write a battle's picture as an 8-bit .bmp with its palette",
                          runPicture}};
CommandRegistrar setPicture{{"set-picture", "set-picture FILE.lfd IN.bmp",
                             "Encode a .bmp into a battle's picture and write the battle back",
                             runSetPicture}};
CommandRegistrar slots{{"slots", "slots RESOURCE_DIR",
                        "List the twenty battle slots as the Battle Manager does", runSlots}};
CommandRegistrar importCmd{{"import", "import FILE.lfd SLOT RESOURCE_DIR MISSION_DIR [--yes]",
                            "Import a battle and its missions into a slot (--yes answers Yes)",
                            runImport}};
CommandRegistrar exportCmd{{"export", "export SLOT RESOURCE_DIR MISSION_DIR OUT.lfd [--yes]",
                            "Export a slot's battle and its missions (--yes answers Yes)",
                            runExport}};
CommandRegistrar deleteCmd{{"delete", "delete SLOT RESOURCE_DIR MISSION_DIR [--yes]",
                            "Delete a slot's battle and its missions (--yes answers Yes)",
                            runDelete}};

} // namespace
} // namespace korvane::cli
