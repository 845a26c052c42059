/*
 * Puts the messages, errors and journal labels of a game test into words for the editor. A message
 * arrives as a ReportText and is worded by composedText; errors and labels are brought to that
 * form where possible and then take the same path, while an error that carries no such text goes
 * to libraryText. The table spells its context out in each entry because lupdate collects literals
 * from the source and does not follow a constant. The functions keep no state between calls.
 */
#include "app/game_test_texts.h"

#include <QCoreApplication>
#include <array>

#include "korvane/testing/test_texts.h"
#include "ui/composed_text.h"
#include "ui/library_texts.h"

namespace korvane::ui {

namespace {

// Test in Game's formats word for word as the library has them (the test checks the two
// lists are the same).
constexpr std::array kTexts{
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages", "%1 (battle %2, mission %3)"),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages", "The game's own %1 is back in %2."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The game's own %1 is back in %2. The game had changed that file during the test; it is "
        "kept, beside a copy of the original, in %3."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 stands in for a test still running (process %2 on %3); left as it is."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 stands in for a test still running (process %2); left as it is."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "%1 stands in for a test still running (process %2 on %3); it was not put back."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 stands in for a test still running (process %2); it was not put back."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 is not in the mission folder %2; nothing in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The mission folder %1 cannot be written (%2); nothing in the game was changed."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 in %2 cannot be written (%3); nothing in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "A test that was stopped left %1 in the game; put the original back first; nothing in the "
        "game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "%1 stands in for a test of Korvane's (process %2) already; stop that test first; nothing "
        "in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "%1 stands in for another test (its journal %2 cannot be read) already; stop that test "
        "first; nothing in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "%1 is being put in the game by another test of Korvane's; stop that test first; nothing "
        "in the game was changed."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 stands in for another test already; nothing in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The test folder %1 could not keep the original (%2 cannot be locked); nothing in the game "
        "was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The test folder %1 could not keep the original (%2); nothing in the game was changed."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages", "%1; nothing in the game was changed."),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The copy of %1 in %2 is not the original the test kept; %3 was not put back."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "%1 could not be put back byte for byte; the original is kept in %2."),
    QT_TRANSLATE_NOOP("korvane::ui::GameTestMessages",
                      "The journal %1 cannot be read, so it was left as it is: %2"),
    QT_TRANSLATE_NOOP(
        "korvane::ui::GameTestMessages",
        "The system names no folder for the user's data (HOME, XDG_DATA_HOME or LOCALAPPDATA is "
        "not set)."),
};

} // namespace

// The context passed here must stay equal to the literal repeated in kTexts. Qt files a
// translation under its context and source text together, so changing just one of the two would
// leave the formats without a match.
QString gameTestText(const ReportText& text) {
    return composedText(text, kGameTestContext);
}

// The pointer form of dynamic_cast gives null for an exception of another type instead of
// throwing, so one call serves a TextError and a plain std::runtime_error alike.
QString gameTestError(const std::exception& e) {
    if (const auto* composed = dynamic_cast<const TextError*>(&e))
        return gameTestText(composed->text());
    // what() is one finished string, with no separate parts for gameTestText to word.
    return libraryText(std::string(e.what()));
}

// labelText turns the stored string back into a ReportText, so that the label is worded like any
// other message.
QString shownStandInLabel(const std::string& label) {
    return gameTestText(test_texts::labelText(label));
}

// The span views kTexts and copies nothing; the array has static storage, so the view stays valid
// for the whole run. QT_TRANSLATE_NOOP only marks a string, so the entries are the English
// formats.
std::span<const char* const> listedGameTestTexts() {
    return kTexts;
}

} // namespace korvane::ui
