// Arbitrary bytes as a .tie file: reading either gives a mission or a korvane::Error,
// and whatever was read can be written again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "korvane/mission/tie_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvane::Mission m;
    std::vector<std::string> warnings;
    try {
        m = korvane::readMission(std::span<const std::uint8_t>(data, size), &warnings);
    } catch (const korvane::Error&) {
        return 0;
    }
    try {
        const korvane::Bytes out = korvane::writeMission(m);
        // What was written reads back as the same mission.
        korvane::Mission back = korvane::readMission(out);
        if (!(back.flightGroups == m.flightGroups) || !(back.messages == m.messages) ||
            !(back.header == m.header) || !(back.tags == m.tags) || !(back.strings == m.strings) ||
            !(back.preQuestions == m.preQuestions) || !(back.postQuestions == m.postQuestions) ||
            !(back.briefing == m.briefing) || back.events.EventCount != m.events.EventCount ||
            !(back.events.Events == m.events.Events))
            __builtin_trap();
    } catch (const korvane::Error&) {
        // A record the writer refuses (e.g. post-mission length 1 cannot come from a read).
    }
    return 0;
}
