/*
 * Converts IFF names to and from their stored form and moves the player between flight groups. The
 * store functions compare the filled value with the edited one and write on a difference, so an
 * untouched dialog leaves the mission's bytes alone.
 */
#include "korvane/forms/mission_settings.h"

#include <charconv>

namespace korvane {

IffSetting iffSettingFromField(std::string_view stored) {
    // "1Pirates" is hostile and named "Pirates"; "0Pirates" is not hostile and keeps its digit.
    if (!stored.empty() && stored[0] == '1')
        return {true, std::string(stored.substr(1, kIffNameChars))};
    return {false, std::string(stored.substr(0, TMissionHeader::IffNameSize))};
}

std::string iffFieldFromSetting(const IffSetting& s) {
    std::string out = s.hostile ? "1" + s.name : s.name;
    // The mark counts toward the length: a hostile name of 12 characters would need 13, so its
    // last one is cut.
    if (out.size() > TMissionHeader::IffNameSize)
        out.resize(TMissionHeader::IffNameSize);
    return out;
}

int currentPlayerGroup(const Mission& m) {
    if (m.flightGroups.empty())
        return -1;
    // Runs backwards so that the last marked group wins when several are marked.
    for (int i = m.flightGroupCount() - 1; i >= 0; --i)
        if (m.flightGroups[static_cast<std::size_t>(i)].PlayerPosition() != 0)
            return i;
    return 0;
}

int normalisedPlayerPosition(std::string_view text, int numCraft) {
    long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3x", " 3" and one too large for long all give 1.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < 1)
        value = 1;
    if (value > numCraft)
        return numCraft;
    return static_cast<int>(value);
}

void movePlayer(Mission& m, int currentGroup, int chosenGroup, std::string_view positionText) {
    const int count = m.flightGroupCount();
    if (currentGroup < 0 || currentGroup >= count || chosenGroup < 0 || chosenGroup >= count)
        throw RangeError();
    auto& chosen = m.flightGroups[static_cast<std::size_t>(chosenGroup)];
    const int position = normalisedPlayerPosition(positionText, chosen.NumCraft());
    // Cleared before the new position is set, because both may be the same group.
    m.flightGroups[static_cast<std::size_t>(currentGroup)].setPlayerPosition(0);
    chosen.setPlayerPosition(static_cast<std::uint8_t>(position));
}

void storeIffSetting(TMissionHeader& h, int iff, const IffSetting& filled,
                     const IffSetting& edited) {
    if (edited != filled)
        h.setIffName(iff, iffFieldFromSetting(edited));
}

void storeEndText(TMissionHeader& h, EndText which, std::string_view filled,
                  std::string_view edited) {
    if (edited != filled)
        h.setEndText(which, edited);
}

void storePlayerFlightGroup(Mission& m, int currentGroup, int chosenGroup,
                            std::string_view filledText, std::string_view positionText) {
    // Skips movePlayer, which would clamp a position or mark group 0 when no group was marked.
    if (chosenGroup == currentGroup && positionText == filledText)
        return;
    movePlayer(m, currentGroup, chosenGroup, positionText);
}

} // namespace korvane
