// Battle files and DELT pictures from arbitrary bytes: reading must end in a
// korvane::Error or a battle, never a crash, and any battle read must write and
// read back unchanged, and its dump, as text, build the file it writes.
#include <cstddef>
#include <cstdint>

#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/text/battle_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const std::span<const std::uint8_t> in(data, size);
    // The first entry's name, so that inputs get past the TEXT lookup.
    const std::string name = size >= 28 ? getText(in, 20, 8) : "battle1";
    try {
        const TBattleFile b = ReadBattleBytes(in, name);
        const Bytes written = WriteBattleBytes(b, name);
        const TBattleFile back = ReadBattleBytes(written, name);
        if (back.sections != b.sections || back.picture != b.picture ||
            WriteBattleBytes(back, name) != written)
            __builtin_trap();
        const std::string dump = text::dumpBattle(back).dump(2);
        try {
            const TBattleFile built = text::buildBattle(text::parseDocument(
                std::span(reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size())));
            if (WriteBattleBytes(built, name) != written)
                __builtin_trap();
        } catch (const Error&) {
            __builtin_trap(); // a battle read and written must come back from its dump
        }
        DecodeDelt(b.picture);
    } catch (const Error&) {
    }
    const IndexedPicture p = DecodeDelt(in);
    if (p.pixels.size() != static_cast<std::size_t>(delt_layout::Width * delt_layout::Height))
        __builtin_trap();
    try {
        const IndexedPicture bmp = ReadBmp(in);
        if (bmp.pixels.size() !=
            static_cast<std::size_t>(bmp.width) * static_cast<std::size_t>(bmp.height))
            __builtin_trap();
        EncodeDelt(bmp);
    } catch (const Error&) {
    }
    return 0;
}
