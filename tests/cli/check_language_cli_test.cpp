// korvane-cli check speaks English whatever the user's language: scripts read its lines,
// while the editor words the same findings in the user's language.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "korvane/mission/reference_fixture.h"
#include "korvane/mission/tie_file.h"
#include "program_run.h"

namespace korvane {
namespace {

class CheckLanguageCli : public test::ScratchDirTest {};

// Puts an environment variable back as it was (the program run inherits it).
struct ScopedVariable {
    explicit ScopedVariable(const char* name) : name(name) {
        if (const char* v = std::getenv(name))
            value = v, had = true;
    }
    ~ScopedVariable() {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::string value;
    bool had = false;
};

TEST_F(CheckLanguageCli, ReportsInEnglishUnderAGermanSession) {
    Mission m = test::referenceMission();
    m.flightGroups[1].setPlayerPosition(0);
    m.flightGroups[2].setNumCraft(10);
    saveMission(m, dir_ / "m.tie");
    const ScopedVariable languages("LANGUAGE"), locale("LANG");
    for (const char* language : {"de", "fr:es", "es_ES.UTF-8"}) {
        setenv("LANGUAGE", language, 1);
        setenv("LANG", "de_DE.UTF-8", 1);
        const auto r =
            test::runProgram(KORVANE_CLI_PROGRAM, {"check", "--strict", "m.tie"}, dir_, dir_);
        EXPECT_EQ(r.status, 1) << language;
        EXPECT_EQ(r.out, "WARNING:  The flight group X-Wing \"Charlie\" has more than 9 ships.  "
                         "The additional ships\n"
                         "          will not be numbered properly in the CMD.\n"
                         "ERROR:  No flight group/position is specified for the player.\n"
                         "WARNING:  Flight group 0 \"Alpha\", arrival condition 1 names flight "
                         "group 9, which does not exist.\n")
            << language;
    }
}

} // namespace
} // namespace korvane
#endif
