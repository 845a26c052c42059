/*
 * Gives the game test's outcomes and refusals their wording, with numbered places that
 * stand_in.cpp fills through ReportText::format. The parts are passed as a plain list, so the
 * order at each call has to match the numbers here. A changed placeholder therefore needs its call
 * changed too. A new format must also be entered by hand in the array at the end; one left out
 * still compiles.
 */
#pragma once
// What Test in Game tells the user, as formats with their parts (see core/report_text.h):
// korvane-cli prints their English, the editor words them in its language.
#include <array>
#include <string>

#include "korvane/core/report_text.h"

namespace korvane::test_texts {

// "B1M1FW.TIE (battle 1, mission 1)"
inline constexpr const char* kLabel = "%1 (battle %2, mission %3)";

// RestoreResult::messageText picks between these two by whether keptChanged is set; only then is a
// third part passed.
inline constexpr const char* kBack = "The game's own %1 is back in %2.";
inline constexpr const char* kBackChanged =
    "The game's own %1 is back in %2. The game had changed that file during the test; it is "
    "kept, beside a copy of the original, in %3.";

// runningText chooses among these four: restoreLeft, which skips a running test, gets the "left"
// wording, a refused restore the other. An empty host takes the NoHost form, as only two parts
// exist then.
inline constexpr const char* kRunningLeft =
    "%1 stands in for a test still running (process %2 on %3); left as it is.";
inline constexpr const char* kRunningLeftNoHost =
    "%1 stands in for a test still running (process %2); left as it is.";
inline constexpr const char* kRunningNotBack =
    "%1 stands in for a test still running (process %2 on %3); it was not put back.";
inline constexpr const char* kRunningNotBackNoHost =
    "%1 stands in for a test still running (process %2); it was not put back.";

inline constexpr const char* kNotInFolder =
    "%1 is not in the mission folder %2; nothing in the game was changed.";
inline constexpr const char* kFolderNotWritable =
    "The mission folder %1 cannot be written (%2); nothing in the game was changed.";
inline constexpr const char* kFileNotWritable =
    "%1 in %2 cannot be written (%3); nothing in the game was changed.";
// The journal reads well but testStillRunning says its process is gone; %1 is the journal's label,
// not the bare file name.
inline constexpr const char* kLeftByStopped =
    "A test that was stopped left %1 in the game; put the original back first; nothing in the "
    "game was changed.";
inline constexpr const char* kStandsInForOurs =
    "%1 stands in for a test of Korvane's (process %2) already; stop that test first; nothing "
    "in the game was changed.";
inline constexpr const char* kStandsInForUnreadable =
    "%1 stands in for another test (its journal %2 cannot be read) already; stop that test "
    "first; nothing in the game was changed.";
// The lock is held with no journal seen: a begin has not written it yet, or a restore has just
// removed it.
inline constexpr const char* kBeingPut =
    "%1 is being put in the game by another test of Korvane's; stop that test first; nothing "
    "in the game was changed.";
// Fallback in begin: a journal turned up once the lock was taken, yet the repeated checkCanStandIn
// threw nothing more exact.
inline constexpr const char* kStandsInForAnother =
    "%1 stands in for another test already; nothing in the game was changed.";
inline constexpr const char* kCannotLock =
    "The test folder %1 could not keep the original (%2 cannot be locked); nothing in the game "
    "was changed.";
inline constexpr const char* kCannotKeep =
    "The test folder %1 could not keep the original (%2); nothing in the game was changed.";
inline constexpr const char* kNotWritten = "%1; nothing in the game was changed.";

inline constexpr const char* kCopyNotOriginal =
    "The copy of %1 in %2 is not the original the test kept; %3 was not put back.";
// Thrown before clearFolder, so the copy at %2 and the journal remain for another restore.
inline constexpr const char* kNotByteForByte =
    "%1 could not be put back byte for byte; the original is kept in %2.";
inline constexpr const char* kJournalUnreadable =
    "The journal %1 cannot be read, so it was left as it is: %2";
// On Linux a relative XDG_DATA_HOME counts as not set, so this can appear although the variable
// has a value.
inline constexpr const char* kNoDataFolder =
    "The system names no folder for the user's data (HOME, XDG_DATA_HOME or LOCALAPPDATA is "
    "not set).";

// Every format above: what the editor's translators must cover.
inline constexpr std::array kAll{
    kLabel,
    kBack,
    kBackChanged,
    kRunningLeft,
    kRunningLeftNoHost,
    kRunningNotBack,
    kRunningNotBackNoHost,
    kNotInFolder,
    kFolderNotWritable,
    kFileNotWritable,
    kLeftByStopped,
    kStandsInForOurs,
    kStandsInForUnreadable,
    kBeingPut,
    kStandsInForAnother,
    kCannotLock,
    kCannotKeep,
    kNotWritten,
    kCopyNotOriginal,
    kNotByteForByte,
    kJournalUnreadable,
    kNoDataFolder,
};

// The label a journal keeps, read back into its parts: one standInLabel made is the format
// above with its file name and numbers; any other (a file name alone) is a name.
ReportText labelText(const std::string& label);

} // namespace korvane::test_texts
