#pragma once
// korvane-cli's command table. Each command lives in its own file and registers
// itself with a static CommandRegistrar, so adding a command touches no other file.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {
struct Mission;
}

namespace korvane::cli {

using Args = std::vector<std::string>;

struct Command {
    std::string name;
    std::string usage;   // e.g. "info FILE.tie [--no-short-ids]"
    std::string summary; // one line for --help
    // Returns the exit status. Library errors may propagate: runCli reports them.
    std::function<int(const Args& args, std::ostream& out, std::ostream& err)> run;
};

std::vector<Command>& commands();

// Arguments are UTF-8 (main converts them on Windows); paths are made from them here.
std::filesystem::path argPath(const std::string& arg);

// The mission named by arg; a briefing cut short still loads, and the user is told on err.
Mission loadMissionArg(const std::string& arg, std::ostream& err);

struct CommandRegistrar {
    explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

// args excludes the program name. Errors print their message on err and give 2.
int runCli(const Args& args, std::ostream& out, std::ostream& err);

// Throws when output names the same file as one of inputs (also through a link or
// another spelling of the path), so a command never writes over what it reads.
void refuseOutputOverInput(const std::filesystem::path& output,
                           std::initializer_list<std::filesystem::path> inputs);

// A command's report on each of several files (`report` writes one file's). With one
// file it is run as it is, its errors left to runCli. With several, each report follows
// a line "FILE:" with its lines indented, or is the line "FILE: " + `nothing` when empty
// (no line when `nothing` is empty too); a file that fails has its error told on err
// under its name as given, and the other files are still done. Returns the worst status.
// What --help says of every command that reports on several files.
inline constexpr const char* kSeveralFilesHelp =
    "Given several files, each one's report follows a line naming it, indented; a file that "
    "fails is told and the others are still read; the exit status is the worst of them.";
using FileReport =
    std::function<int(const std::string& file, std::ostream& out, std::ostream& err)>;
int reportEach(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
               const std::string& nothing, const FileReport& report);

// An error line told under a file's name as given: "dir/B1M1.TIE: Disk full" for
// "B1M1.TIE: Disk full" (the library names files by their bare name).
std::string underName(const std::string& file, const std::string& line);

// Usage error for a command: prints its usage on err and returns 2.
int usageError(const Command& c, std::ostream& err);
int usageError(const std::string& name, std::ostream& err);

} // namespace korvane::cli
