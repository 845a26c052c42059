#pragma once
// Running another program for korvane-cli test: its words as given, without a shell, on
// this process's standard input, output and error, waiting for it to end.
#include <string>
#include <vector>

namespace korvane::cli {

struct ChildResult {
    bool started = false;
    int status = 0;    // its exit status; 128 + the signal that ended it (POSIX)
    std::string error; // why it could not be started, naming the program
};

// words[0] is the program, found on PATH when it names no folder. While it runs, an
// interrupt from the terminal reaches it alone, and a request to end this process
// (SIGTERM, SIGHUP) is passed on to it, so we live to put the game's file back.
ChildResult runAndWait(const std::vector<std::string>& words);

} // namespace korvane::cli
