/*
 * Gives access to the mission header through a table of byte offsets. End texts and IFF names are
 * fixed-size slots, and their accessors first turn an EndText or an IFF number into the offset of
 * its slot. The two counts are ordinary fields here; Mission::syncCounts fills them from the
 * lists.
 */
#pragma once
// The 458-byte file header of a mission.
#include <array>

#include "korvane/core/record.h"

namespace korvane {

// The values index the six 64-byte slots of EndTexts, so their order is that of the file.
// SecondarySuccess1 is 2 and starts at 0x018 + 2 * 64 = 0x098.
enum class EndText {
    PrimarySuccess1 = 0,
    PrimarySuccess2,
    SecondarySuccess1,
    SecondarySuccess2,
    PrimaryFailure1,
    PrimaryFailure2
};

// The counts are the mission's own lists' sizes, so the text form leaves them out.
inline constexpr std::array<Field, 10> kMissionHeaderFields{{
    {"Word0", 0x000, 2, FieldType::U16},
    {"NumFlightGroups", 0x002, 2, FieldType::U16, 1, Codes::None, nullptr, true},
    {"NumMessages", 0x004, 2, FieldType::U16, 1, Codes::None, nullptr, true},
    {"Word6", 0x006, 2, FieldType::U16},
    {"Word8", 0x008, 2, FieldType::U16},
    {"BriefingOfficers", 0x00A, 2, FieldType::U16, 1, Codes::Officers},
    {"Unk0C", 0x00C, 12, FieldType::Bytes},
    {"EndTexts", 0x018, 64, FieldType::Text, 6}, // in EndText order
    {"Word198", 0x198, 2, FieldType::U16},
    {"IffNames", 0x19A, 12, FieldType::Text, 4}, // IFF values 2 to 5
}};
inline constexpr RecordLayout kMissionHeaderLayout{"TMissionHeader", 458, kMissionHeaderFields};

struct TMissionHeader : ByteRecord<458> {
    static constexpr std::span<const Field> kFields = kMissionHeaderFields;
    KORVANE_U16(Word0)
    KORVANE_U16(NumFlightGroups)
    KORVANE_U16(NumMessages)
    KORVANE_U16(Word6)
    KORVANE_U16(BriefingOfficers)

    static constexpr const Field& kEndTexts = fieldNamed(kFields, "EndTexts", FieldType::Text);
    static constexpr const Field& kIffNames = fieldNamed(kFields, "IffNames", FieldType::Text);
    // The size of one slot, not of the whole field, which holds six of them.
    static constexpr std::size_t EndTextSize = kEndTexts.size;
    static constexpr std::size_t IffNameSize = kIffNames.size;

    std::string endText(EndText k) const { return text(endOffset(k), EndTextSize); }
    void setEndText(EndText k, std::string_view v) { setTextField(endOffset(k), EndTextSize, v); }

    // Names of IFF values 2 to 5, as stored (a leading "1" marks the IFF hostile).
    std::string iffName(int iff) const { return text(iffOffset(iff), IffNameSize); }
    // Stores the text as given, so a caller that renames a hostile IFF has to pass the leading "1"
    // along.
    void setIffName(int iff, std::string_view v) { setTextField(iffOffset(iff), IffNameSize, v); }

    static TMissionHeader makeDefault() {
        TMissionHeader h;
        h.setWord0(0xFFFF);
        h.setWord6(3);
        return h;
    }

private:
    static std::size_t endOffset(EndText k) { return element(kEndTexts, static_cast<int>(k)); }
    // Only IFF 2 to 5 have a slot, hence the shift by two: IFF 2 is element 0 at 0x19A and IFF 5
    // is element 3 at 0x1BE. GetIFFName answers 0 and 1 before it comes here.
    static std::size_t iffOffset(int iff) { return element(kIffNames, iff - 2); }
};

} // namespace korvane
