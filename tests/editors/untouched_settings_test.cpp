// IFF codes, end-of-mission texts and the player's flight group filled from records
// holding what real files hold (full fields, bytes after the zero, 8-bit and control
// characters, positions past the craft, several marked groups): OK with nothing
// changed leaves every byte as it was, and a change touches only its own field.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

#include "editors/end_of_mission_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/player_fg_dialog.h"
#include "korvane/forms/mission_settings.h"
#include "korvane/mission/mission_text.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Writes odd bytes straight into mission headers, passes each mission through the settings
// dialogs' fill and store, and compares raw bytes. The kOddMissions table feeds both parameterized
// tests: one changes nothing, the other changes one name and one text. Two further tests check
// that a real change of player group or position is still stored. These four offsets lie 12 bytes
// apart, so a 12-byte pattern covers one field exactly.
constexpr std::size_t kIffField[] = {0x19A, 0x1A6, 0x1B2, 0x1BE};
// The six offsets lie 64 bytes apart (0x018 + 0x40 = 0x058), which is why a run of 64 characters
// fills a text with no room for a zero.
constexpr std::size_t kEndField[] = {0x018, 0x058, 0x098, 0x0D8, 0x118, 0x158};

// Overwrites only the bytes given and leaves the rest of the field as it was. Nothing checks the
// length: a pattern longer than its field would run into the next one.
void putBytes(TMissionHeader& h, std::size_t off, const std::vector<std::uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), h.raw.begin() + static_cast<std::ptrdiff_t>(off));
}

// Copies the characters without a terminating zero, which the full-field patterns depend on.
std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::vector<std::uint8_t> filled(std::size_t n, std::uint8_t b) {
    // The parentheses matter: braces would ask for a two-element list of n and b instead of n
    // copies of b.
    return std::vector<std::uint8_t>(n, b);
}

// Each pair is one flight group: its number of craft, then its player position, where 0 leaves the
// group unmarked. {{2, 1}, {3, 0}} gives two groups with the player in the first.
Mission groups(std::initializer_list<std::pair<int, int>> craftAndPosition) {
    Mission m = Mission::makeNew();
    for (auto [craft, position] : craftAndPosition) {
        auto fg = TFlightGroup::makeDefault();
        fg.setNumCraft(static_cast<std::uint8_t>(craft));
        fg.setPlayerPosition(static_cast<std::uint8_t>(position));
        m.flightGroups.push_back(fg);
    }
    return m;
}

struct OddMission {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::function<Mission()> make;
};

const OddMission kOddMissions[] = {
    {"FullFieldsWithoutZero",
     [] {
         Mission m = groups({{2, 1}});
         // Twelve letters fill the field to its last byte. In the next one the leading '1' takes a
         // byte, leaving eleven for the name.
         putBytes(m.header, kIffField[0], bytesOf("ABCDEFGHIJKL"));
         putBytes(m.header, kIffField[1], bytesOf("1ABCDEFGHIJK"));
         putBytes(m.header, kEndField[0], filled(64, 'x'));
         return m;
     }},
    {"BytesAfterTheZero",
     [] {
         Mission m = groups({{3, 2}});
         // The text ends at the first zero, after "1R", but the nine bytes behind it must survive
         // too. The next field starts with a zero, so it reads as empty while still holding data.
         putBytes(m.header, kIffField[2], {'1', 'R', 0, 'o', 'l', 'd', 255, 2, 1, 0, 9, 9});
         putBytes(m.header, kIffField[3], {0, 'h', 'i', 'd', 'd', 'e', 'n', 0, 0, 0, 0, 255});
         putBytes(m.header, kEndField[3],
                  {'W', 'o', 'n', 0, 'o', 'l', 'd', ' ', 't', 'e', 'x', 't'});
         putBytes(m.header, kEndField[5], {0, 255, 255, 2});
         return m;
     }},
    {"EightBitAndControlCharacters",
     [] {
         Mission m = groups({{1, 0}, {4, 0}});
         putBytes(m.header, kIffField[0], {'E', 0xE9, 't', 0xFF, '\t', 0});
         putBytes(m.header, kIffField[1], {'1', 0x01, 0x02, 0x7F, 0});
         putBytes(m.header, kEndField[1], {'a', '\n', 'b', '\r', 0x01, 0xA0, 0});
         // Blanks at both ends show up any trimming on the way through the edit.
         putBytes(m.header, kEndField[4], {' ', ' ', 't', 'r', 'a', 'i', 'l', ' ', ' ', 0});
         return m;
     }},
    {"OnlyTheMarkAndNoGroupMarked",
     [] {
         Mission m = groups({{2, 0}, {3, 0}});
         putBytes(m.header, kIffField[0], {'1', 0});
         putBytes(m.header, kIffField[1], {'1', 0, 'x'});
         return m;
     }},
    {"PositionPastTheCraftAndSeveralMarked",
     [] {
         // Three groups are marked at once: a valid position 1 of 2, 255 with only two craft, and
         // 7 with none. An untouched dialog may neither clear nor clamp them.
         Mission m = groups({{2, 1}, {2, 255}, {0, 7}});
         return m;
     }},
    {"GroupWithoutCraftMarked",
     [] {
         return groups({{5, 0}, {0, 2}});
     }},
};

class UntouchedSettings : public ::testing::TestWithParam<OddMission> {};

TEST_P(UntouchedSettings, OkWithNothingChangedKeepsEveryByte) {
    const Mission before = GetParam().make();
    Mission m = before;
    // The three dialogs work on the same mission in turn, and each is checked right after its
    // store, so a failure points to the dialog that caused it.
    TIFFCodesDlg iff;
    iff.fill(m);
    iff.store(m);
    EXPECT_EQ(m.header.raw, before.header.raw) << "IFF codes";

    TEndofMissionDlg end;
    end.fill(m);
    end.store(m);
    EXPECT_EQ(m.header.raw, before.header.raw) << "end-of-mission texts";

    TPlayerFGDialog player;
    player.fill(m, flightGroupLines(m, false));
    player.store(m);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(m.flightGroups.size(), before.flightGroups.size());
    for (std::size_t i = 0; i < m.flightGroups.size(); ++i)
        EXPECT_EQ(m.flightGroups[i].raw, before.flightGroups[i].raw) << "flight group " << i;
    EXPECT_EQ(m, before);
}

TEST_P(UntouchedSettings, AChangeTouchesOnlyItsOwnField) {
    const Mission before = GetParam().make();
    Mission m = before;
    TIFFCodesDlg iff;
    iff.fill(m);
    iff.nameEdit(4)->setText("Pirates");
    iff.store(m);
    TEndofMissionDlg end;
    end.fill(m);
    end.edit(EndText::PrimaryFailure2)->setText("Lost");
    end.store(m);

    // The expected header is built from the original by its setters. The hostile flag is read from
    // the old field and joined to the new name, since only the name was typed.
    TMissionHeader expected = before.header;
    expected.setIffName(
        4, iffFieldFromSetting({iffSettingFromField(before.header.iffName(4)).hostile, "Pirates"}));
    expected.setEndText(EndText::PrimaryFailure2, "Lost");
    EXPECT_EQ(m.header.raw, expected.raw);
}

INSTANTIATE_TEST_SUITE_P(Records, UntouchedSettings, ::testing::ValuesIn(kOddMissions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UntouchedPlayer, ChoosingAGroupStillMovesThePlayer) {
    Mission m = groups({{2, 1}, {3, 0}});
    TPlayerFGDialog player;
    player.fill(m, flightGroupLines(m, false));
    player.flightGroupList()->setCurrentIndex(1);
    player.store(m);
    // The old mark must be cleared as well as the new one set, or two groups would hold the
    // player.
    EXPECT_EQ(m.flightGroups[0].PlayerPosition(), 0);
    EXPECT_EQ(m.flightGroups[1].PlayerPosition(), 1);
}

TEST(UntouchedPlayer, RetypingThePositionStoresItNormalised) {
    Mission m = groups({{2, 0}});
    TPlayerFGDialog player;
    player.fill(m, flightGroupLines(m, false));
    player.positionEdit()->setText("9");
    player.store(m);
    // The group has two craft, so a typed 9 is stored as 2. This limit applies to a position that
    // was edited; the untouched 255 above stays.
    EXPECT_EQ(m.flightGroups[0].PlayerPosition(), 2);
}

} // namespace
