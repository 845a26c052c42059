/*
 * Puts the library's composed briefing texts into the editor's language. The table marks each
 * format for the translation tools without translating it, and briefingMessage does the lookup
 * when a text is shown. Both sides must use the same context and the exact source text, or the
 * lookup finds no translation.
 */
#include "briefing_windows/briefing_messages.h"

#include <QCoreApplication>
#include <array>

#include "ui/composed_text.h"

namespace korvane::ui {

namespace {

// The formats word for word as the library has them (the test checks the two lists are
// the same).
constexpr std::array kTexts{
    QT_TRANSLATE_NOOP(
        "korvane::ui::BriefingMessages",
        "%1 Editing them drops the events from the cut on when the mission is saved. Edit the "
        "briefing?"),
    QT_TRANSLATE_NOOP(
        "korvane::ui::BriefingMessages",
        "The briefing section holds words its events do not account for (after the last event, or "
        "a word count of %1); it is saved as it was read until the briefing's events are edited. "
        "Editing them drops those words when the mission is saved. Edit the briefing?"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Flight Group Tag  FG: %2 Pos: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages",
                      "%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Stop Point"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Title Text  Str: %2"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Caption Text  Str: %2"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Move Map  X: %2 Y: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Zoom Map  X: %2 Y: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Clear Boxes"),
    QT_TRANSLATE_NOOP("korvane::ui::BriefingMessages", "%1 : Clear Text Tags"),
};

} // namespace

// The context passed here has to equal the literal one in the table; the macro needs a literal
// there, so the two are kept in step by hand.
QString briefingMessage(const ReportText& text) {
    return composedText(text, kBriefingMessagesContext);
}

// The span points into a constant with static lifetime, so callers may keep it.
std::span<const char* const> listedBriefingMessages() {
    return kTexts;
}

} // namespace korvane::ui
