#pragma once
// Everything one mission file holds, in memory.
#include <array>
#include <vector>

#include "korvane/core/bytes.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/flight_group.h"
#include "korvane/mission/message.h"
#include "korvane/mission/mission_header.h"

namespace korvane {

inline constexpr int kMaxRecords = 256;       // what a file may hold
inline constexpr int kMaxEditorRecords = 255; // what New and Duplicate allow
inline constexpr int kTagCount = 32;
inline constexpr int kStringCount = 32;
inline constexpr int kQuestionCount = 10;

// A briefing question entry. Pre-mission entries use Length and Text; post-mission
// entries also carry the two bytes (Byte1, Byte2) that precede the text in the file.
// Text exists only while Length is not 0.
struct TQuestionEntry {
    std::uint16_t Length = 0;
    std::uint8_t Byte1 = 0;
    std::uint8_t Byte2 = 0;
    std::string Text;
    bool operator==(const TQuestionEntry&) const = default;
};

struct Mission {
    // The count fields of the header are kept equal to the vectors' sizes.
    TMissionHeader header = TMissionHeader::makeDefault();
    std::vector<TFlightGroup> flightGroups;
    std::vector<TMissionMessage> messages;
    TGlobalGoals globalGoals = TGlobalGoals::makeDefault();
    TBriefing briefing;
    TBriefingEventTable events;
    std::array<TBriefingTextEntry, kTagCount> tags{};
    std::array<TBriefingTextEntry, kStringCount> strings{};
    std::array<TQuestionEntry, kQuestionCount> preQuestions{};
    std::array<TQuestionEntry, kQuestionCount> postQuestions{};
    // Bytes after the last question. The game ignores them, and so does the editor, but a
    // save writes them back as read: they may be another tool's. A new mission has none.
    Bytes trailing;

    bool operator==(const Mission&) const = default;

    int flightGroupCount() const { return static_cast<int>(flightGroups.size()); }
    int messageCount() const { return static_cast<int>(messages.size()); }
    void syncCounts();

    // The default mission of File New.
    static Mission makeNew();

    // Zero the stored briefing, empty every tag and string, put in the default briefing.
    void resetBriefing();
};

} // namespace korvane
