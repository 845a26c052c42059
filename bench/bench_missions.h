#pragma once
// Missions the benchmarks share.
#include <string>

#include "korvane/mission/mission.h"

namespace korvane::bench {

// The size of a retail mission: 35 flight groups with their waypoints, 20 messages.
inline Mission retailMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 35; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 40));
        fg.setIff(static_cast<std::uint8_t>(i % 4));
        for (int k = 0; k < 4; ++k) {
            fg.setPointX(k, static_cast<std::int16_t>(i * 37 + k * 211));
            fg.setPointY(k, static_cast<std::int16_t>(i * 53 - k * 97));
            fg.setPointUsed(k, 1);
        }
        m.flightGroups.push_back(fg);
    }
    for (int i = 0; i < 20; ++i) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText("1Message number " + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.flightGroups[0].setPlayerPosition(1);
    m.syncCounts();
    return m;
}

} // namespace korvane::bench
