// Arbitrary bytes as a .tie file: reading either gives a mission or a korvane::Error, and
// whatever was read can be written again and reads back as the same mission; its dump,
// as text, builds the file the mission writes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "korvane/mission/tie_file.h"
#include "korvane/text/mission_json.h"

namespace {

// The briefing's word count may change when the table is packed again; the rest may not.
bool sameMission(const korvane::Mission& a, const korvane::Mission& b) {
    return a.header == b.header && a.flightGroups == b.flightGroups && a.messages == b.messages &&
           a.globalGoals == b.globalGoals && a.briefing == b.briefing && a.tags == b.tags &&
           a.strings == b.strings && a.preQuestions == b.preQuestions &&
           a.postQuestions == b.postQuestions && a.events.EventCount == b.events.EventCount &&
           a.events.Events == b.events.Events && a.events.BriefingLength == b.events.BriefingLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvane::Mission m;
    std::vector<std::string> warnings;
    try {
        m = korvane::readMission(std::span<const std::uint8_t>(data, size), &warnings);
    } catch (const korvane::Error&) {
        return 0;
    }
    // A mission that was read must save: nothing a read gives is refused by the writer.
    try {
        const korvane::Bytes out = korvane::writeMission(m);
        std::vector<std::string> again;
        const korvane::Mission back = korvane::readMission(out, &again);
        // An unedited briefing is written as read, so a cut one warns again; nothing else may.
        std::vector<std::string> expected;
        korvane::TBriefingEventTable table;
        if (auto cut = korvane::UnpackBriefing(m.briefing, table))
            expected.push_back(*cut);
        if (again != expected || !sameMission(back, m) || korvane::writeMission(m) != out)
            __builtin_trap();
        const std::string dump = korvane::text::dumpMission(back).dump(2);
        korvane::Mission built = korvane::text::buildMission(korvane::text::parseDocument(
            std::span(reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size())));
        korvane::Mission saved = back;
        if (korvane::writeMission(built) != korvane::writeMission(saved))
            __builtin_trap();
    } catch (const korvane::Error&) {
        __builtin_trap();
    }
    return 0;
}
