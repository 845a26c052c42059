#pragma once
// Running a program installed with korvane-cli (korvane-cli-render) for one command.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"

namespace korvane::cli {

// The running program's own file, from the system (not argv[0], PATH or the current
// folder); nullopt where the system cannot tell.
std::optional<std::filesystem::path> ownProgramPath();

// Where a helper named `name` (without ".exe") is looked for: beside the running program
// (a build folder, Windows), then in the folder the install puts helpers in.
std::vector<std::filesystem::path> helperCandidates(const std::string& name);

// Runs the helper with `args` on this process's standard input, output and error and
// returns its exit status. On POSIX systems the helper replaces this process, so this
// returns only when it could not be started: the reason on err and status 2.
int runHelperProgram(const std::string& name, const Args& args, std::ostream& err);

#ifdef _WIN32
// UTF-8 to the wide text Windows' calls take.
std::wstring wide(const std::string& utf8);
// One argument of a command line as CommandLineToArgvW reads it back.
std::wstring quotedArgument(const std::wstring& arg);
#endif

} // namespace korvane::cli
