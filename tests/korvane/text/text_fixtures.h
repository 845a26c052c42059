#pragma once
// Missions and battles for the text form's tests, built in code, each carrying what a
// round trip must not lose.
#include <string>

#include "cli/escort_mission.h"
#include "korvane/battle/battle_text.h"
#include "korvane/mission/tie_file.h"
#include "korvane/text/json_form.h"

namespace korvane::test {

// The file of a mission with its briefing section replaced by stored, read back as
// Load reads it.
inline Mission withStoredBriefing(Mission m, const TBriefing& stored) {
    Bytes bytes = writeMission(m);
    const std::size_t at =
        tie_layout::HeaderSize + tie_layout::FlightGroupSize * m.flightGroups.size() +
        tie_layout::MessageSize * m.messages.size() + tie_layout::GlobalGoalsSize;
    std::copy(stored.raw.begin(), stored.raw.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return readMission(bytes);
}

// What Load then Save gives for the mission's file.
inline Bytes loadSave(Mission m) {
    Mission loaded = readMission(writeMission(m));
    return writeMission(loaded);
}

// A battle with three missions, 8-bit characters and a picture that is no encoding of
// this editor's.
inline TBattleFile tourBattle() {
    TBattleFile b = NewBattle();
    SetBattleTexts(b, {"Tour of the Rim", "rimcut", "The Rim", "Campaign", "Cut 1", "Cut 2",
                       "Sarn\xE9 system"});
    for (const char* name : {"rim1", "RIM2", "rim3"})
        AddMission(b, name);
    SetMissionDescription(b, 1, {"Escort the convoy", "", "\xA9 Imperial Navy"});
    b.picture = {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x07, 0x00,
                 0x01, 0x00, 0x00, 0x00, 0x05, 0xFF, 0x00, 0x00, 0xAB};
    return b;
}

// Through the text form's own parser, so numbers come back as a file gives them.
inline text::Json reparse(const text::Json& j) {
    const std::string s = j.dump(2);
    return text::parseDocument({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

} // namespace korvane::test
