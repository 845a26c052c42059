// Arbitrary bytes as a JSON dump: building either gives a mission or battle or a
// korvane::Error, and what was built dumps and builds again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "korvane/mission/tie_file.h"
#include "korvane/text/battle_json.h"
#include "korvane/text/mission_json.h"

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
            if (WriteBattleBytes(text::buildBattle(text::dumpBattle(back)), "battle1") != out)
                __builtin_trap();
            return 0;
        }
        Mission m = text::buildMission(j);
        const Bytes out = writeMission(m);
        Mission again = text::buildMission(text::dumpMission(readMission(out)));
        if (writeMission(again) != out)
            __builtin_trap();
    } catch (const Error&) {
    }
    return 0;
}
