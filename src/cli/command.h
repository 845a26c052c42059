#pragma once
// korvane-cli's command table. Each command lives in its own file and registers
// itself with a static CommandRegistrar, so adding a command touches no other file.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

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

struct CommandRegistrar {
    explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

// args excludes the program name. Errors print their message on err and give 2.
int runCli(const Args& args, std::ostream& out, std::ostream& err);

// Throws when output names the same file as one of inputs (also through a link or
// another spelling of the path), so a command never writes over what it reads.
void refuseOutputOverInput(const std::filesystem::path& output,
                           std::initializer_list<std::filesystem::path> inputs);

// Usage error for a command: prints its usage on err and returns 2.
int usageError(const Command& c, std::ostream& err);
int usageError(const std::string& name, std::ostream& err);

} // namespace korvane::cli
