#pragma once
// Running a real program through the shell, for the CLI tests that need a process of its
// own: in a folder, without XDG_RUNTIME_DIR, offscreen, under a time limit, so a hang
// fails and stray noise shows. POSIX only.
#ifndef _WIN32
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace korvane::test {

inline constexpr int kTimedOut = 124; // timeout's status

inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs program with args in folder, with extraPath first on PATH when given; its output
// and errors pass through files in scratch.
inline CliResult runProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& args,
                            const std::filesystem::path& folder,
                            const std::filesystem::path& scratch,
                            const std::string& extraPath = "") {
    std::string cmd = "cd " + shellQuoted(folder.string()) + " && ";
    if (!extraPath.empty())
        cmd += "PATH=" + shellQuoted(extraPath) + ":\"$PATH\" ";
    // Under the leak checker, its list of suppressions used would be taken for noise.
    cmd += "LSAN_OPTIONS=\"${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0\" "
           "env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen timeout 20 " +
           shellQuoted(program.string());
    for (const auto& a : args)
        cmd += " " + shellQuoted(a);
    const auto out = scratch / ".out", err = scratch / ".err";
    cmd += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

} // namespace korvane::test
#endif
