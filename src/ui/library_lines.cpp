#include "ui/library_lines.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/composed_text.h"
#include "ui/library_texts.h"

namespace korvane::ui {

namespace {

// goalListingFormats() again, for lupdate; a test holds the two lists equal.
constexpr const char* kListed[] = {
    // The Mission Goals listing. The combination line's %1 is the spaces that put the word
    // in its column of the fixed-pitch list.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1AND"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1OR"),
    //: A goal: %1 the amount ("100% of"), %2 the ships, %3 what they must do ("be destroyed").
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 %2 must %3"),
    //: %1 a craft type as the game names it, %2 the flight group's name.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "ships in %1 group %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "ships in missing flight group %1"),
    //: Ships of a craft type: %1 the type as the game names it.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1s"),
    //: Craft of an IFF: %1 its name ("Rebel").
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 craft"),
};
// A range error: its cause ("Range check error"), then the place of the field.
[[maybe_unused]] constexpr const char* kFieldError =
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1: %2");

// The places a range error names (fieldPlaceFormats() again, then the Ship Editor's
// fields, pages and words): "Pilot Skill (General page)".
constexpr const char* kPlaces[] = {
    //: A field and the page of the window it is on: "Pilot Skill (General page)".
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 (%2 page)"),
    //: A field's two words: "Primary Goal amount", "Arrival condition 1 parameter".
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Order %1, %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Target %1 %2"),
    //: A navigation point and its column: "Start Point 1, X Coordinate".
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1, %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Unknown %1"),
    // The Ship Editor's fields, pages and lists.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Alternate Arrival Method"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Alternate Departure Method"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arr/Dep Methods"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival Delay minutes"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival Delay seconds"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival Method"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Arrival condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Beam"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Bonus Goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Cargo"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Cargo Name"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Departure"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Departure Method"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Departure condition"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Difficulty Level"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Flight Group"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Formation"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "General"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Group Obeys Player's Radio Orders"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Markings"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Missile"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Navigation"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Number of Ships in FG"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Number of Waves"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Order"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Orders"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Percent of Full Speed"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Pilot"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Pilot Skill"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Points for Completing Bonus Goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Primary Goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Random Special Ship Position"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Secondary Goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Secret Goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Ship Type"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Side/IFF"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Special Ship's Position"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Status"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Stop Condition"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Unknown"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Use This Point"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Win Conditions"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "X Coordinate"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Y Coordinate"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Z Coordinate"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "action"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "amount"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "category"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "condition"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "first parameter"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "parameter"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "second parameter"),
    // The message editor's, the global goals' and the briefing options'.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Briefing Reset Time"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Option 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Option 2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Option 3"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Time Delay"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Primary Goals, condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Primary Goals, condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Secondary Goals, condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Secondary Goals, condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Bonus Goals, condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "Bonus Goals, condition 2"),
};
constexpr std::size_t kPlaceFormatCount = 7;

} // namespace

QString shownLine(const ReportText& text) {
    return composedText(text, kLibraryLinesContext, {.gameNames = true});
}

std::span<const char* const> listedLibraryLines() {
    return kListed;
}

std::span<const char* const> listedPlaceFormats() {
    return std::span(kPlaces).first(kPlaceFormatCount);
}

std::span<const char* const> listedPlaceWords() {
    return std::span(kPlaces).subspan(kPlaceFormatCount);
}

QString shownFieldError(const std::string& cause, const ReportText& place) {
    const QString shownCause = libraryText(cause);
    if (englishText(place).empty())
        return shownCause;
    return QCoreApplication::translate(kLibraryLinesContext, "%1: %2")
        .arg(shownCause, shownLine(place));
}

} // namespace korvane::ui
