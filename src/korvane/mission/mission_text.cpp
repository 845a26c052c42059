/*
 * Builds the display lines for IFFs, flight groups and messages from their records. GetIFFName
 * supplies the IFF part wherever one is shown, and the list functions apply the single-line
 * functions to a whole mission. They neither skip nor sort, so a position in the list is also the
 * index of the record.
 */
#include "korvane/mission/mission_text.h"

#include "korvane/mission/code_tables.h"
#include "korvane/mission/mission.h"

namespace korvane {

std::string GetIFFName(const TMissionHeader& header, int iff) {
    if (iff == 0)
        return "Rebel";
    if (iff == 1)
        return "Imperial";
    std::string name;
    // The range test keeps a value from 6 up away from the header, which has no slot for it; the
    // name then stays empty.
    if (iff >= 2 && iff < kIffCount) {
        name = header.iffName(iff);
        // A leading "1" marks the IFF hostile; it is not part of the name.
        if (!name.empty() && name.front() == '1')
            name.erase(0, 1);
    }
    // Catches an unnamed IFF, a stored name of just "1" and a value out of range. The number shown
    // counts from 1, so an unnamed IFF 2 reads "IFF 3".
    if (name.empty())
        return unknownCodeText("IFF", iff + 1);
    return name;
}

std::array<std::string, kIffCount> iffDisplayNames(const TMissionHeader& header) {
    std::array<std::string, kIffCount> names;
    for (int iff = 0; iff < kIffCount; ++iff)
        names[static_cast<std::size_t>(iff)] = GetIFFName(header, iff);
    return names;
}

std::string flightGroupLine(const TFlightGroup& fg, const TMissionHeader& header, bool playerMark) {
    std::string line = "(" + std::to_string(fg.NumCraft()) + ") ";
    line += GetIFFName(header, fg.Iff()) + " ";
    line += craftTypeName(fg.CraftType()) + " ";
    line += fg.Name();
    if (playerMark && fg.PlayerPosition() != 0)
        line += "*";
    return line;
}

std::vector<std::string> flightGroupLines(const Mission& mission, bool playerMark) {
    std::vector<std::string> lines;
    lines.reserve(mission.flightGroups.size());
    for (const TFlightGroup& fg : mission.flightGroups)
        lines.push_back(flightGroupLine(fg, mission.header, playerMark));
    return lines;
}

std::string messageLine(const TMissionMessage& message, bool shortIds) {
    std::string shortText = message.ShortText();
    if (shortIds && !shortText.empty())
        return shortText;
    // At most one digit goes: "12 ships" becomes "2 ships", while "4 ships" stays whole. A short
    // text returned above keeps its first character.
    std::string text = message.Text();
    // A leading digit 0 to 3 is the message's colour, not its text.
    if (!text.empty() && text.front() >= '0' && text.front() <= '3')
        text.erase(0, 1);
    return text;
}

std::vector<std::string> messageLines(const Mission& mission, bool shortIds) {
    std::vector<std::string> lines;
    lines.reserve(mission.messages.size());
    for (const TMissionMessage& m : mission.messages)
        lines.push_back(messageLine(m, shortIds));
    return lines;
}

} // namespace korvane
