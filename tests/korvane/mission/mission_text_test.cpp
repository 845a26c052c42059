/*
 * Pins down the text shown for a mission's IFFs, flight groups and messages. Parameterised suites
 * build one header or message per row and compare a single string, while the fixture starts from a
 * default header and flight group that a test changes before it asks for the line. The
 * whole-mission tests then check that the lines come out in index order. Codes past a table must
 * still give text, because one odd record may not keep the rest of a list from being built.
 */
#include "korvane/mission/mission_text.h"

#include <gtest/gtest.h>

#include "korvane/mission/mission.h"

namespace korvane {
namespace {

struct IffCase {
    const char* label;
    int iff;
    std::string stored; // header name of the IFF, when 2 to 5
    std::string shown;
};

class IffNameTest : public ::testing::TestWithParam<IffCase> {};

TEST_P(IffNameTest, DisplayName) {
    const IffCase& c = GetParam();
    TMissionHeader header = TMissionHeader::makeDefault();
    // Codes 0 and 1 have fixed names and those outside 0 to 5 have no name in the header, so the
    // setter is called for 2 to 5 alone.
    if (c.iff >= 2 && c.iff <= 5)
        header.setIffName(c.iff, c.stored);
    EXPECT_EQ(GetIFFName(header, c.iff), c.shown);
}

// One leading 1 is a mark and not part of the name: "11" shows "1", while "1" alone leaves nothing
// and counts as unnamed. An unnamed or unknown IFF shows its code plus one, so 4 gives "IFF 5",
// 255 gives "IFF 256" and -1 gives "IFF 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, IffNameTest,
    ::testing::Values(IffCase{"rebel", 0, "", "Rebel"}, IffCase{"imperial", 1, "", "Imperial"},
                      IffCase{"named", 2, "Pirates", "Pirates"},
                      IffCase{"hostileMarkDropped", 3, "1Smugglers", "Smugglers"},
                      IffCase{"onlyOneMarkDropped", 3, "11", "1"},
                      IffCase{"oneAloneIsUnnamed", 4, "1", "IFF 5"},
                      IffCase{"emptyIsUnnamed", 4, "", "IFF 5"},
                      IffCase{"unnamed2", 2, "", "IFF 3"}, IffCase{"unnamed5", 5, "", "IFF 6"},
                      IffCase{"twelveCharacters", 5, "Twelve_Chars", "Twelve_Chars"},
                      IffCase{"past5", 6, "", "IFF 7"}, IffCase{"byteMax", 255, "", "IFF 256"},
                      IffCase{"negative", -1, "", "IFF 0"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(IffNames, AllEmptyGivesIffThreeToSix) {
    TMissionHeader header = TMissionHeader::makeDefault();
    EXPECT_EQ(iffDisplayNames(header), (std::array<std::string, 6>{"Rebel", "Imperial", "IFF 3",
                                                                   "IFF 4", "IFF 5", "IFF 6"}));
}

TEST(IffNames, TwelveCharacterNameDoesNotRunIntoTheNextField) {
    TMissionHeader header = TMissionHeader::makeDefault();
    // Name 3 goes in first, so that a zero written past the twelfth byte of name 2 would show up
    // here as a damaged name 3.
    header.setIffName(3, "NextNameHere");
    header.setIffName(2, "ABCDEFGHIJKL"); // fills all 12 bytes, no terminating zero
    EXPECT_EQ(GetIFFName(header, 2), "ABCDEFGHIJKL");
    EXPECT_EQ(GetIFFName(header, 3), "NextNameHere");
}

class FlightGroupLineTest : public ::testing::Test {
protected:
    TMissionHeader header = TMissionHeader::makeDefault();
    TFlightGroup fg = TFlightGroup::makeDefault();
};

TEST_F(FlightGroupLineTest, NewShip) {
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) Rebel None New Ship");
    EXPECT_EQ(flightGroupLine(fg, header, false), "(1) Rebel None New Ship");
}

TEST_F(FlightGroupLineTest, PlayerMarkOnlyInTheMarkedVariant) {
    fg.setPlayerPosition(2);
    fg.setCraftType(1);
    fg.setNumCraft(12);
    fg.setName("Red");
    // The star follows the name directly, and the position itself, here 2, is not shown.
    EXPECT_EQ(flightGroupLine(fg, header, true), "(12) Rebel X-Wing Red*");
    EXPECT_EQ(flightGroupLine(fg, header, false), "(12) Rebel X-Wing Red");
}

TEST_F(FlightGroupLineTest, UsesTheMissionsIffNames) {
    header.setIffName(3, "1Traders");
    fg.setIff(3);
    fg.setCraftType(32);
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) Traders Freighter New Ship");
    // IFF 4 is unnamed in this header and 9 is past its names; both fall back to the code plus one
    // instead of failing.
    fg.setIff(4);
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) IFF 5 Freighter New Ship");
    fg.setIff(9);
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) IFF 10 Freighter New Ship");
}

TEST_F(FlightGroupLineTest, CraftTypePastTheTableIsNamedByItsCode) {
    // Building the line must go on for such a file rather than stop the refresh.
    fg.setCraftType(91);
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) Rebel Craft 91 New Ship");
    fg.setCraftType(255);
    EXPECT_EQ(flightGroupLine(fg, header, false), "(1) Rebel Craft 255 New Ship");
    // 85 still has an entry of its own, so its name comes from the table and not from the "Craft"
    // fallback.
    fg.setCraftType(85);
    EXPECT_EQ(flightGroupLine(fg, header, false), "(1) Rebel Unk85 New Ship");
}

TEST_F(FlightGroupLineTest, NameIsAtMostTwelveCharacters) {
    fg.setName("ABCDEFGHIJKL");
    // Offset 0x0C is the thirteenth byte, just past the twelve of the name. A reader that went on
    // until it met a zero would show the P too.
    fg.raw[0x0C] = 'P'; // the pilot field follows directly
    EXPECT_EQ(flightGroupLine(fg, header, true), "(1) Rebel None ABCDEFGHIJKL");
}

TEST(FlightGroupLines, EveryGroupInIndexOrder) {
    Mission m = Mission::makeNew();
    TFlightGroup a = TFlightGroup::makeDefault();
    TFlightGroup b = TFlightGroup::makeDefault();
    // The craft type past the table sits in the middle group, so the third line proves that the
    // list goes on after it.
    b.setCraftType(200);
    b.setPlayerPosition(1);
    TFlightGroup c = TFlightGroup::makeDefault();
    c.setName("Last");
    m.flightGroups = {a, b, c};
    m.syncCounts();
    EXPECT_EQ(flightGroupLines(m, true),
              (std::vector<std::string>{"(1) Rebel None New Ship", "(1) Rebel Craft 200 New Ship*",
                                        "(1) Rebel None Last"}));
    EXPECT_EQ(flightGroupLines(m, false)[1], "(1) Rebel Craft 200 New Ship");
    EXPECT_TRUE(flightGroupLines(Mission::makeNew(), true).empty());
}

struct MessageCase {
    const char* label;
    std::string text;
    std::string shortText;
    bool shortIds;
    std::string line;
};

class MessageLineTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageLineTest, Line) {
    const MessageCase& c = GetParam();
    TMissionMessage m;
    m.setText(c.text);
    m.setShortText(c.shortText);
    EXPECT_EQ(messageLine(m, c.shortIds), c.line);
}

const std::string k64(64, 'x');

// A first digit from 0 to 3 is a colour code and is dropped, while 4 is plain text. The short text
// is shown when short ids are on and it is not empty; otherwise the long text is, less its digit.
// The coloured full text is "1" and 63 x, 64 characters in all, and so shows 63.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLineTest,
    ::testing::Values(MessageCase{"plain", "New Message", "", false, "New Message"},
                      MessageCase{"colourDigitDropped", "1Blue text", "", false, "Blue text"},
                      MessageCase{"colour3", "3Yellow", "", true, "Yellow"},
                      MessageCase{"digit4IsText", "4 ships left", "", false, "4 ships left"},
                      MessageCase{"digitOnly", "0", "", false, ""},
                      MessageCase{"shortIdOn", "2Long message", "MSG2", true, "MSG2"},
                      MessageCase{"shortIdOff", "2Long message", "MSG2", false, "Long message"},
                      MessageCase{"emptyShortId", "2Long message", "", true, "Long message"},
                      MessageCase{"full64", k64, "", false, k64},
                      MessageCase{"full64Coloured", "1" + k64.substr(1), "", false, k64.substr(1)},
                      MessageCase{"full16Short", "text", "ABCDEFGHIJKLMNOP", true,
                                  "ABCDEFGHIJKLMNOP"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MessageLines, EveryMessageInIndexOrder) {
    Mission m = Mission::makeNew();
    TMissionMessage a = TMissionMessage::makeDefault();
    TMissionMessage b;
    b.setText("1Go");
    b.setShortText("G");
    m.messages = {a, b};
    m.syncCounts();
    // The default message has no short text, so both settings give its long one; the second line
    // alone changes, from "Go" to "G".
    EXPECT_EQ(messageLines(m, false), (std::vector<std::string>{"New Message", "Go"}));
    EXPECT_EQ(messageLines(m, true), (std::vector<std::string>{"New Message", "G"}));
}

} // namespace
} // namespace korvane
