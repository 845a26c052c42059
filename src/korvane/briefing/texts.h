#pragma once
// Texts of the briefing tab: what each tag position shows at a time, turning a typed
// text into a tag or string number, and the time display.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/briefing/scene.h"

namespace korvane {

inline constexpr const char* kUnusedPosition = "Unused";
inline constexpr const char* kStringDatabaseFull =
    "The caption/title text database is full.  Go to Briefing|Edit Strings, and delete some "
    "strings.";
inline constexpr const char* kTagDatabaseFull =
    "The caption/title text database is full.  Go to Briefing|Edit Tags, and delete some "
    "strings.";

// Typing no text names no entry: the last entry equal to "" is a free one, which the
// next new text would take, so the title or map text would change to that text.
inline constexpr const char* kEmptyBriefingText =
    "Type a text first: an empty text names no tag or string.";

// The event (index in the table) showing at text position 1 to 8 at time t, or -1:
// over the events with Time <= t in table order, "Clear Text Tags" forgets it and a
// text tag event of the position becomes it.
int TextTagEventAt(const TBriefingEventTable& table, int position, int t);
// The same with "Clear Boxes" and the flight group tags of the position.
int FlightGroupTagEventAt(const TBriefingEventTable& table, int position, int t);

// The 8 lines of the add-text dialog's position list: the text shown there at t, or
// "Unused" (also for an event whose tag number names no entry).
std::vector<std::string> textPositionLines(const TBriefingEventTable& table,
                                           const BriefingTexts& tags, int t);
// The 8 lines of the tag dialog's position list: the Ships-list line of the flight
// group tagged there at t, or "Unused" (also for an index that names no flight group).
std::vector<std::string> flightGroupTagPositionLines(const Mission& mission, int t,
                                                     bool playerMark);

// The row (0 to 7) a position list selects first: the first position where no event
// shows at t, so OK without looking replaces nothing; row 0 when all are in use.
int FirstFreeTextPosition(const TBriefingEventTable& table, int t);
int FirstFreeFlightGroupTagPosition(const TBriefingEventTable& table, int t);

// The 32 texts in order, for a dialog's combo box (free entries as empty lines).
std::vector<std::string> briefingTextList(const BriefingTexts& entries);

// The number of the last entry whose text equals text exactly; otherwise the text is
// stored in the first free entry and its number returned; nullopt when none is free
// (nothing is changed). Throws RangeError for a text too long for the 16-bit length.
std::optional<int> FindTextEntry(BriefingTexts& entries, std::string_view text);

// Sets an entry's text and its length in bytes (RangeError past 65535 bytes).
void setBriefingText(TBriefingTextEntry& entry, std::string_view text);

// Min, Sec and HSec of the time display for a time in ticks ("13", "53", "17" for 9998).
struct BriefingTimeText {
    std::string minutes;
    std::string seconds;
    std::string hundredths;
    bool operator==(const BriefingTimeText&) const = default;
};
// Negative times show as 0.
BriefingTimeText briefingTimeText(int ticks);
// The hundredths of a second that ticks 0 to 11 stand for, rounded: 0, 8, 17, 25 ...
int tickHundredths(int ticksInSecond);
// Two digits, "08".
std::string twoDigits(int n);

} // namespace korvane
