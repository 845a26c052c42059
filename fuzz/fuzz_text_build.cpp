// Arbitrary bytes as a JSON dump: building either gives a mission or battle or a
// korvane::Error, and what was built dumps and builds again to the same bytes, through
// the text of its dump: what build writes every reader reads, and what dump writes
// build reads.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "korvane/mission/tie_file.h"
#include "korvane/text/battle_json.h"
#include "korvane/text/mission_json.h"

namespace {
// The dump as the text a file holds, read back by the parser build uses; a dump it
// refuses is a fault.
korvane::text::Json throughText(const korvane::text::Json& j) {
    const std::string s = j.dump(2);
    try {
        return korvane::text::parseDocument(
            std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
    } catch (const korvane::Error&) {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    text::Json j;
    try {
        j = text::parseDocument(std::span<const std::uint8_t>(data, size));
    } catch (const Error&) {
        return 0;
    }
    try {
        // Compared as JSON: a kind that is not a string is a mission dump with a bad kind.
        if (j.is_object() && j.contains("kind") && j["kind"] == text::kBattleKind) {
            const Bytes out = WriteBattleBytes(text::buildBattle(j), "battle1");
            const TBattleFile back = ReadBattleBytes(out, "battle1");
            if (WriteBattleBytes(text::buildBattle(throughText(text::dumpBattle(back))),
                                 "battle1") != out)
                __builtin_trap();
            return 0;
        }
        Mission m = text::buildMission(j);
        const Bytes out = writeMission(m);
        Mission again = text::buildMission(throughText(text::dumpMission(readMission(out))));
        if (writeMission(again) != out)
            __builtin_trap();
    } catch (const Error&) {
    }
    return 0;
}
