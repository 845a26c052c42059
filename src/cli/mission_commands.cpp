// Mission commands: list, check and rewrite .tie files from a terminal with the same
// lines the editor's windows show.
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"
#include "korvane/briefing/event_list.h"
#include "korvane/checks/goals_listing.h"
#include "korvane/checks/mission_check.h"
#include "korvane/checks/verify_mission.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/tie_file.h"

namespace korvane::cli {
namespace {
namespace fs = std::filesystem;

void printLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const auto& line : lines)
        out << line << "\n";
}

int runInfo(const Args& args, std::ostream& out, std::ostream& err) {
    bool shortIds = true;
    // Everything but the option is a file name, and the option holds for all files wherever it
    // stands among them.
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (a == "--no-short-ids")
            shortIds = false;
        else
            files.push_back(a);
    }
    if (files.empty())
        return usageError("info", err);
    // The lambda's out and err hide the outer ones on purpose: reportEach passes its own streams,
    // through which it can indent a report and put a file's name on its errors. The text for an
    // empty report is "" because two count lines are printed for every mission that loads.
    return reportEach(files, out, err, "", [&](const std::string& file, auto& out, auto& err) {
        const Mission m = loadMissionArg(file, err);
        out << "Flight Groups: " << m.flightGroupCount() << "\n";
        // --no-short-ids does not reach this call; it changes the message lines only.
        printLines(flightGroupLines(m, true), out);
        out << "Messages: " << m.messageCount() << "\n";
        printLines(messageLines(m, shortIds), out);
        // Kept on every save; shown so that a file's size holds no mystery.
        if (const std::size_t n = m.trailing.size(); n != 0)
            out << n << (n == 1 ? " byte" : " bytes")
                << " after the last question, not part of the mission, kept as they are\n";
        return 0;
    });
}

int runCheck(const Args& args, std::ostream& out, std::ostream& err) {
    bool strict = false;
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (a == "--strict")
            strict = true;
        else
            files.push_back(a);
    }
    if (files.empty())
        return usageError("check", err);
    return reportEach(files, out, err, "nothing to report",
                      [&](const std::string& file, auto& out, auto& err) {
                          const Mission m = loadMissionArg(file, err);
                          // One of the two is run, never both, so what --strict reports is
                          // whatever verifyMission returns.
                          const auto report = strict ? verifyMission(m) : checkMission(m);
                          printLines(report, out);
                          // Status 1 means something was reported. As reportEach returns the worst
                          // status, one such file among several is enough to make the whole
                          // command give at least 1.
                          return report.empty() ? 0 : 1;
                      });
}

int runEvents(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return usageError("events", err);
    // There are no options here, so every argument is passed on as a file name.
    return reportEach(args, out, err, "no events",
                      [&](const std::string& file, auto& out, auto& err) {
                          printLines(eventListLines(loadMissionArg(file, err).events), out);
                          return 0;
                      });
}

int runGoals(const Args& args, std::ostream& out, std::ostream& err) {
    // The words are compared exactly, so "Primary" is refused. The error text below spells the
    // four words out again and must be kept in step with this table.
    static const std::vector<std::pair<std::string, GoalListKind>> kinds{
        {"primary", GoalListKind::Primary},
        {"secondary", GoalListKind::Secondary},
        {"bonus", GoalListKind::Bonus},
        {"secret", GoalListKind::Secret}};
    if (args.size() != 2)
        return usageError("goals", err);
    // The mission is loaded only once a word matches, so an unknown kind is told without opening
    // the file.
    for (const auto& [word, kind] : kinds) {
        if (args[1] == word) {
            printLines(goalListingLines(loadMissionArg(args[0], err), kind), out);
            return 0;
        }
    }
    err << "unknown goal kind: " << escapeControls(args[1])
        << " (primary, secondary, bonus or secret)\n";
    return 2;
}

void roundtripOne(const std::string& in, const fs::path& out, std::ostream& err) {
    // This must come before the save, and it throws, so on a clash neither the load nor the save
    // happens.
    refuseOutputOverInput(out, {argPath(in)});
    Mission m = loadMissionArg(in, err);
    saveMission(m, out);
}

// Each line of text under the file's name, as a report of several files shows them.
void printUnder(const std::string& file, const std::string& text, std::ostream& err) {
    // getline drops the line breaks, so each line gets the name and a fresh break; empty text
    // prints nothing.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        err << underName(file, line) << "\n";
}

// IN OUT, or IN... FOLDER: each mission saved under its own name in the folder, as cp
// does; one that fails is told and the others are still saved.
int runRoundtrip(const Args& args, std::ostream&, std::ostream& err) {
    if (args.size() < 2)
        return usageError("roundtrip", err);
    // Two arguments are always read as IN OUT; the folder form starts at two missions and a
    // folder. Errors here propagate to runCli, whereas the loop below catches them for each
    // mission.
    if (args.size() == 2) {
        roundtripOne(args[0], argPath(args[1]), err);
        return 0;
    }
    const fs::path folder = argPath(args.back());
    std::error_code ec;
    // The checks from here to the loop throw before anything is read or saved, so a wrong folder
    // or a shared name stops the whole command.
    if (!fs::is_directory(folder, ec))
        throw Error("The folder " + escapeControls(args.back()) +
                    " does not exist; with several missions the last argument names the folder "
                    "they are saved in.");
    const std::vector<std::string> inputs(args.begin(), args.end() - 1);
    // Two inputs of one name would be saved over each other.
    std::set<fs::path> names;
    // Only the last part of the path counts: a/B1M1.TIE and b/B1M1.TIE would both become
    // FOLDER/B1M1.TIE. insert reports false for the second one.
    for (const auto& in : inputs)
        if (!names.insert(argPath(in).filename()).second)
            throw Error("Two of the missions are named " + fileLabel(argPath(in)) + "; in " +
                        escapeControls(args.back()) +
                        " one would be saved over the other. Nothing was saved.");
    // An output that is any input, itself or through a link, would be written over a
    // mission not read yet, or over the one being read.
    std::map<FileId, std::string> inputIds;
    // An input without an id is left out here, and loading it in the loop tells what is wrong with
    // it. emplace keeps the first entry, so when two inputs are one file the message below uses
    // the first name given.
    for (const auto& in : inputs)
        if (const auto id = fileId(argPath(in)))
            inputIds.emplace(*id, in);
    // Each mission is written as it is read; all are put in place at the end, after one
    // wait for the disk, so a thousand cost little more than copying them.
    SaveBatch batch;
    // Stays 0 or becomes 2; it is never lowered, so a later success cannot hide an earlier
    // failure.
    int worst = 0;
    for (const auto& in : inputs) {
        const fs::path target = folder / argPath(in).filename();
        const std::string targetArg = utf8Path(target);
        std::ostringstream warnings;
        // A target that does not exist yet has no id and passes. The lookup covers all inputs, not
        // just the current one: "dir/A.TIE x/B.TIE dir" refuses A, whose target is itself, and
        // still saves B as dir/B.TIE.
        if (const auto id = fileId(target); id && inputIds.contains(*id)) {
            err << "The output file " << shownPath(target) << " is the input file "
                << escapeControls(inputIds.at(*id))
                << "; writing it would destroy what is read. It was not saved.\n";
            worst = 2;
            continue;
        }
        // Two levels of try decide whose name an error bears: the outer one tells loading errors
        // under the input as typed, the inner one tells saving errors under the target. Either way
        // the loop goes on to the next mission.
        try {
            Mission m = loadMissionArg(in, warnings);
            printUnder(in, warnings.str(), err);
            // A save's error is the target's: the mission was read.
            try {
                saveMission(m, target);
            } catch (const std::exception& e) {
                err << underName(targetArg, e.what()) << "\n";
                worst = 2;
            }
        } catch (const std::exception& e) {
            // Warnings gathered before the failure are told first and the error after them, each
            // line under the input's name.
            printUnder(in, warnings.str() + e.what() + "\n", err);
            worst = 2;
        }
    }
    // This has to follow the loop, since it puts in place what the loop wrote. A mission that went
    // through the loop without an error can still fail here, so these failures count towards the
    // status too.
    for (const SaveBatch::Failure& f : batch.commit()) {
        err << underName(utf8Path(f.path), f.message) << "\n";
        worst = 2;
    }
    return worst;
}

int runNew(const Args& args, std::ostream&, std::ostream& err) {
    if (args.size() != 1)
        return usageError("new", err);
    Mission m = Mission::makeNew();
    saveMission(m, argPath(args[0]));
    return 0;
}

// Must stand above the registrars that append it: objects in one source file are initialised from
// top to bottom, and a registrar placed earlier would read a string not yet constructed. The
// leading space parts it from the summary's last sentence.
const std::string kSeveralFiles = " " + std::string(kSeveralFilesHelp);

// The registrars run in the order they stand here, so these commands enter the table as info,
// check, events, goals, roundtrip, new. The order relative to commands registered in other source
// files is not fixed by the language.
CommandRegistrar info{{"info", "info FILE.tie... [--no-short-ids]",
                       "Print \"Flight Groups: N\" and the mission window's line for each "
                       "flight group (\"*\" marks the player's), then \"Messages: M\" and each "
                       "message's line: its short text, or its text when it has none or "
                       "--no-short-ids is given." +
                           kSeveralFiles,
                       runInfo}};
CommandRegistrar check{{"check", "check [--strict] FILE.tie...",
                        "Print the report of the check made after saving a mission; exit 1 "
                        "when it reports something, 0 when it finds nothing. --strict adds "
                        "what Verify Mission finds: references that name no flight group, "
                        "briefing texts that show nothing." +
                            kSeveralFiles,
                        runCheck}};
CommandRegistrar events{{"events", "events FILE.tie...",
                         "Print the briefing event editor's list: one line per event, its "
                         "time, its kind and its values, in table order." +
                             kSeveralFiles,
                         runEvents}};
// The sentence on several files is not appended, because runGoals takes exactly one file and one
// kind.
CommandRegistrar goals{{"goals", "goals FILE.tie primary|secondary|bonus|secret",
                        "Print the Mission Goals listing of one kind: the global goals, with "
                        "the AND or OR line between them, then every flight group's own goal.",
                        runGoals}};
CommandRegistrar roundtrip{{"roundtrip", "roundtrip IN.tie OUT.tie | IN.tie... FOLDER",
                            "Open IN.tie and save it as OUT.tie, as the editor does; a mission "
                            "comes back byte for byte. Given several missions, each is saved "
                            "under its own name in FOLDER; one that fails is told and the "
                            "others are still saved. They are put in place together once all "
                            "are written, so a break leaves each file old or new, whole. An output "
                            "that is an input (the same file, or a link to it) is refused: "
                            "nothing is written over a mission being read.",
                            runRoundtrip}};
CommandRegistrar newMission{{"new", "new OUT.tie",
                             "Save the mission File New makes: no flight groups, no messages, "
                             "the default briefing.",
                             runNew}};

} // namespace
} // namespace korvane::cli
