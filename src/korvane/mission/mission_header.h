#pragma once
// The 458-byte file header of a mission.
#include "korvane/mission/record.h"

namespace korvane {

enum class EndText {
    PrimarySuccess1 = 0,
    PrimarySuccess2,
    SecondarySuccess1,
    SecondarySuccess2,
    PrimaryFailure1,
    PrimaryFailure2
};

struct TMissionHeader : ByteRecord<458> {
    KORVANE_U16(Word0, 0x000)
    KORVANE_U16(NumFlightGroups, 0x002)
    KORVANE_U16(NumMessages, 0x004)
    KORVANE_U16(Word6, 0x006)
    KORVANE_U16(BriefingOfficers, 0x00A)

    static constexpr std::size_t EndTextSize = 64;
    static constexpr std::size_t IffNameSize = 12;

    std::string endText(EndText k) const { return text(endOffset(k), EndTextSize); }
    void setEndText(EndText k, std::string_view v) { setTextField(endOffset(k), EndTextSize, v); }

    // Names of IFF values 2 to 5, as stored (a leading "1" marks the IFF hostile).
    std::string iffName(int iff) const { return text(iffOffset(iff), IffNameSize); }
    void setIffName(int iff, std::string_view v) { setTextField(iffOffset(iff), IffNameSize, v); }

    static TMissionHeader makeDefault() {
        TMissionHeader h;
        h.setWord0(0xFFFF);
        h.setWord6(3);
        return h;
    }

private:
    static std::size_t endOffset(EndText k) { return 0x018 + static_cast<std::size_t>(k) * 64; }
    static std::size_t iffOffset(int iff) {
        if (iff < 2 || iff > 5)
            throw RangeError();
        return 0x19A + static_cast<std::size_t>(iff - 2) * 12;
    }
};

} // namespace korvane
