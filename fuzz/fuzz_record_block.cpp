// Arbitrary bytes as records on the clipboard (another program may have put anything
// there): decoding gives a whole block or nothing, a block encodes back to the same
// bytes, and pasting, checking and deleting with every reference kept never read outside
// the mission, whatever the records name.
#include <cstddef>
#include <cstdint>

#include "korvane/checks/verify_mission.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"
#include "korvane/mission/record_block.h"

namespace {

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const std::span<const std::uint8_t> in(data, size);
    const auto block = decodeBlock(in);
    if (!block)
        return 0;
    const Bytes again = encodeBlock(*block);
    check(again.size() == size && std::equal(again.begin(), again.end(), in.begin()));
    Mission m = Mission::makeNew();
    m.flightGroups.push_back(TFlightGroup::makeDefault());
    m.syncCounts();
    if (!pasteBlock(m, *block))
        return 0;
    verifyMission(m);
    const int count = m.flightGroupCount();
    deleteImpact(m, {0, count - 1});
    deleteFlightGroups(m, {0, count - 1}, true);
    check(m.flightGroupCount() == (count > 1 ? count - 2 : 0));
    for (const FlightGroupReference& ref : flightGroupReferences(m))
        referenceWhere(m, ref);
    return 0;
}
