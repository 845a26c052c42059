#pragma once
// Running korvane-cli in-process, and a scratch folder per test, for the CLI tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "file_fixture.h"

namespace korvane::test {

struct CliResult {
    int status;
    std::string out, err;
};

inline CliResult runCliArgs(const cli::Args& args) {
    std::ostringstream out, err;
    const int status = cli::runCli(args, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A fresh folder named after the running test, removed when the test ends.
class ScratchDirTest : public FileTest {};

} // namespace korvane::test
