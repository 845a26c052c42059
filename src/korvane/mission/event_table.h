#pragma once
// The briefing as stored (810 bytes) and unpacked into its event table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "korvane/core/record.h"
#include "korvane/core/report_text.h"

namespace korvane {

inline constexpr int kMaxBriefingEvents = 200;
inline constexpr int kBriefingEventWords = 400;
inline constexpr int kBriefingTicksPerSecond = 12;
inline constexpr int kEndMarkerTime = 9999;
inline constexpr const char* kTooManyEvents = "Too many events.";

enum BriefingEventCode : std::int16_t {
    EvStopPoint = 3,
    EvTitleText = 4,
    EvCaptionText = 5,
    EvMoveMap = 6,
    EvZoomMap = 7,
    EvClearBoxes = 8,
    EvFlightGroupTag1 = 9, // to 16: positions 1 to 8
    EvFlightGroupTag8 = 16,
    EvClearTextTags = 17,
    EvTextTag1 = 18, // to 25: positions 1 to 8
    EvTextTag8 = 25,
    EvEndMarker = 34,
};

inline constexpr int kEventCodeCount = 35;

// Words after the type word, or nullopt for codes with no count (not valid events).
std::optional<int> eventArgumentCount(int code);

// Event editor names, "" for codes that have none.
std::string eventTypeName(int code);

inline constexpr std::array<Field, 6> kBriefingFields{{
    {"BriefingLength", 0, 2, FieldType::U16},
    {"Option1", 2, 2, FieldType::U16},
    {"Option2", 4, 2, FieldType::U16},
    {"EventWordCount", 6, 2, FieldType::U16},
    {"Option3", 8, 2, FieldType::U16},
    {"EventWords", 10, 2, FieldType::I16, kBriefingEventWords},
}};
inline constexpr RecordLayout kBriefingLayout{"TBriefing", 810, kBriefingFields};

struct TBriefing : ByteRecord<810> {
    static constexpr std::span<const Field> kFields = kBriefingFields;
    KORVANE_U16(BriefingLength)
    KORVANE_U16(Option1)
    KORVANE_U16(Option2)
    KORVANE_U16(EventWordCount)
    KORVANE_U16(Option3)
    std::int16_t eventWord(int i) const { return i16(kEventWords.at(static_cast<std::size_t>(i))); }
    void setEventWord(int i, std::int16_t v) {
        setI16(kEventWords.at(static_cast<std::size_t>(i)), v);
    }

private:
    static constexpr const Field& kEventWords = fieldNamed(kFields, "EventWords", FieldType::I16);
};

struct TBriefingEvent {
    std::int16_t Time = 0;
    std::int16_t EventType = 0;
    std::int16_t Tag = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Color = 0;
    bool operator==(const TBriefingEvent&) const = default;
};

struct TBriefingEventTable {
    std::int16_t BriefingLength = 0;
    std::int16_t Option1 = 0;
    std::int16_t Option2 = 0;
    std::int16_t EventWordCount = 0;
    std::int16_t Option3 = 0;
    std::int16_t EventCount = 0;
    std::array<TBriefingEvent, kMaxBriefingEvents> Events{};
    bool operator==(const TBriefingEventTable&) const = default;

    // Words the events need when packed.
    int packedWordCount() const;
};

// A header word of the table (length, options) as the file holds it, 0 to 65535. The
// table keeps the file's bits in a signed copy, so a word above 32767 survives a save.
inline int headerWord(std::int16_t copy) {
    return static_cast<std::uint16_t>(copy);
}

// One of the 32 tags or 32 strings.
struct TBriefingTextEntry {
    std::uint16_t Length = 0;
    std::string Text;
    bool operator==(const TBriefingTextEntry&) const = default;
    bool isFree() const { return Length == 0; }
};

// Fills the table from the section. A stream that holds an event code without an
// argument count, or that runs past the 400 words, is read up to that event;
// the returned text then says where the briefing was cut.
std::optional<std::string> UnpackBriefing(const TBriefing& stored, TBriefingEventTable& table);

// Rebuilds the section from the table. Throws when the events need more than the
// 400 words the section can hold (InsertBriefingEvent keeps tables from getting there).
void PackBriefing(const TBriefingEventTable& table, TBriefing& stored);

// Whether two tables hold the same events in the same order, their header words aside.
bool SameBriefingEvents(const TBriefingEventTable& a, const TBriefingEventTable& b);

// A table whose events are still those the stored section unpacks to has not been edited:
// the section's events are then saved as they were read, so events after a code this
// editor does not know, and words after the stream, survive a save.
bool BriefingUnedited(const TBriefing& stored, const TBriefingEventTable& table);

// Makes the section what saving writes: for an unedited table, the stored section with the
// table's length and options; for an edited one, PackBriefing.
void StoreBriefing(const TBriefingEventTable& table, TBriefing& stored);

// When the table is unedited but packing it would not give back the stored section:
// what an edit would drop, as a question for the user (its parts, and its English).
// nullopt otherwise.
inline constexpr const char* kBriefingLossAfterCut =
    "%1 Editing them drops the events from the cut on when the mission is saved. Edit the "
    "briefing?";
inline constexpr const char* kBriefingLossWords =
    "The briefing section holds words its events do not account for (after the last event, or "
    "a word count of %1); it is saved as it was read until the briefing's events are edited. "
    "Editing them drops those words when the mission is saved. Edit the briefing?";
std::optional<ReportText> BriefingEditLossText(const TBriefing& stored,
                                               const TBriefingEventTable& table);
std::optional<std::string> BriefingEditLoss(const TBriefing& stored,
                                            const TBriefingEventTable& table);

// Inserts at its place in time, after every event of the same or an earlier time.
// Refuses (returns false, table unchanged) a 201st event or one that would leave
// the packed stream longer than 400 words (judged after duplicates are removed, so a
// replacement fits where the event it replaces did); the caller shows kTooManyEvents.
[[nodiscard]] bool InsertBriefingEvent(TBriefingEventTable& table, const TBriefingEvent& event,
                                       bool removeDuplicates = true);

// Removes the first event with this time and type, if any.
void DeleteBriefingEvent(TBriefingEventTable& table, int time, int type);

// Leaves at most one event of each type (0 to 34) at each time (0 to 9999): the last in
// table order. Events outside those ranges are left alone.
void RemoveDuplicateEvents(TBriefingEventTable& table);

// The default briefing: Move Map 0,0 and Zoom Map 48,48 at time 0, the end marker at 9999.
TBriefingEventTable DefaultBriefingTable();

} // namespace korvane
