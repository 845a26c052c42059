/*
 * Builds missions in memory for the benchmarks to time, save or lay out. Each builder starts from
 * Mission::makeNew, appends flight groups (two of them also messages) straight to the mission's
 * lists, and calls syncCounts after the last append. Triggers and order targets name a group by
 * its index, so each index is kept below the number of groups built.
 */
#pragma once
// Missions the benchmarks share.
#include <string>

#include "korvane/mission/conditions.h"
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
            // The factors keep every point within 16 bits: x ends at 34 * 37 + 3 * 211 = 1891, and
            // y runs from -291 to 1802.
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

// The largest mission's logic at its densest: 255 flight groups, each with both arrival
// conditions, a departure and twelve order targets naming others.
inline Mission referencesMission() {
    const auto names = [](int action, int fg) {
        // Wraps into 0 to 254, the groups that exist: group 36's first arrival gives 36 * 7 + 3 =
        // 255, so it names group 0. A group may name itself, as 42 does (297 % 255).
        return TTrigger::make(static_cast<std::uint8_t>(action), depend::FlightGroup,
                              static_cast<std::uint8_t>(fg % 255), 0);
    };
    Mission m = Mission::makeNew();
    for (int i = 0; i < 255; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setArrival1(names(1, i * 7 + 3));
        fg.setArrival2(names(2, i * 13 + 5));
        fg.setDeparture(names(2, i * 3 + 1));
        for (int k = 0; k < 3; ++k) {
            TOrder o = fg.order(k);
            for (int t = 1; t <= 4; ++t) {
                o.setTargetDepend(t, depend::FlightGroup);
                // The offsets k * 4 + t run from 1 to 12, so a group's targets are twelve
                // different groups and never itself; group 254 wraps to 0 through 11.
                o.setTargetParam(t, static_cast<std::uint8_t>((i + k * 4 + t) % 255));
            }
            fg.setOrder(k, o);
        }
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    return m;
}

// A mission of 24 flight groups and 12 messages whose arrivals, departures, order targets
// and messages name random groups (actions 1 to 9, some delayed), the same for a seed.
inline Mission randomMission(unsigned seed) {
    unsigned state = seed * 2654435761u + 12345u;
    const auto next = [&state](unsigned below) {
        // Unsigned overflow wraps, which the generator relies on. The low bits of such a sequence
        // repeat soonest, so the result drops eight of them; below must not be 0.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    const auto names = [&] {
        return TTrigger::make(static_cast<std::uint8_t>(1 + next(9)), depend::FlightGroup,
                              static_cast<std::uint8_t>(next(24)), 0);
    };
    Mission m = Mission::makeNew();
    for (int i = 0; i < 24; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setIff(static_cast<std::uint8_t>(next(4)));
        // Each draw moves the shared state on, so adding, removing or reordering one changes
        // everything generated after it for the same seed.
        if (next(3) != 0)
            fg.setArrival1(names());
        if (next(3) == 0)
            fg.setArrival2(names());
        if (next(4) == 0)
            fg.setArrivalSeconds(static_cast<std::uint8_t>(next(60)));
        if (next(3) == 0)
            fg.setDeparture(names());
        TOrder o = fg.order(0);
        for (int t = 1; t <= 2; ++t)
            if (next(2) == 0) {
                o.setTargetDepend(t, depend::FlightGroup);
                o.setTargetParam(t, static_cast<std::uint8_t>(next(24)));
            }
        fg.setOrder(0, o);
        m.flightGroups.push_back(fg);
    }
    for (int i = 0; i < 12; ++i) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText("1Message " + std::to_string(i));
        msg.setCondition1(names());
        if (next(3) == 0)
            msg.setDelay(static_cast<std::uint8_t>(next(10)));
        m.messages.push_back(msg);
    }
    m.syncCounts();
    return m;
}

} // namespace korvane::bench
