#pragma once
// The 458-byte file header of a mission; its field table is in record_tables.h.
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

struct TMissionHeader : ByteRecord<458> {
    KORVANE_U16_AT(Word0, 0x000)
    KORVANE_U16_AT(NumFlightGroups, 0x002)
    KORVANE_U16_AT(NumMessages, 0x004)
    KORVANE_U16_AT(Word6, 0x006)
    KORVANE_U16_AT(Word8, 0x008)
    KORVANE_U16_AT(BriefingOfficers, 0x00A)
    KORVANE_SPOT(Unk0C, 0x00C, 12, Bytes, 1)
    KORVANE_SPOT(EndTexts, 0x018, 64, Text, 6) // in EndText order
    KORVANE_U16_AT(Word198, 0x198)
    KORVANE_SPOT(IffNames, 0x19A, 12, Text, 4) // IFF values 2 to 5
    static constexpr std::size_t EndTextSize = EndTextsSpot.size;
    static constexpr std::size_t IffNameSize = IffNamesSpot.size;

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
    static std::size_t endOffset(EndText k) { return element(EndTextsSpot, static_cast<int>(k)); }
    static std::size_t iffOffset(int iff) { return element(IffNamesSpot, iff - 2); }
};

} // namespace korvane
