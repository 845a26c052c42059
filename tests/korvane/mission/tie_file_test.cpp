/*
 * Checks that reading a .tie mission and writing it back loses nothing, and that bad input fails
 * with a known error. A FileSpec is turned into bytes by build(), read by readMission() and
 * written again by writeMission(), so the fixture's bytes do not depend on the writer under test.
 * fullFixture() seeds its random bytes from the two record counts, so the same counts give the
 * same file. Its entries form one flat list: 0 to 31 are tags, 32 to 63 strings, 64 to 73
 * pre-mission questions and 74 to 83 post-mission questions.
 */
#include "korvane/mission/tie_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
using namespace tie_layout;
using namespace test;

// --- round trips ---------------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    std::function<Bytes()> file;
};

class TieRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TieRoundTrip, LoadThenSaveGivesTheSameBytes) {
    const Bytes in = GetParam().file();
    std::vector<std::string> warnings;
    Mission m = readMission(in, &warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(writeMission(m), in);
    EXPECT_EQ(readMission(in), m) << "reading is repeatable";
}

// 255 and 256 records sit on either side of what one byte can count. 256 is also the highest count
// accepted, as 257 is refused further down. With no records, the goals follow the header at once.
INSTANTIATE_TEST_SUITE_P(
    Files, TieRoundTrip,
    ::testing::Values(RoundTripCase{"everyByteSet", [] { return build(fullFixture()); }},
                      RoundTripCase{"noRecords", [] { return build(fullFixture(0, 0)); }},
                      RoundTripCase{"manyRecords", [] { return build(fullFixture(255, 255)); }},
                      RoundTripCase{"limit256", [] { return build(fullFixture(256, 256)); }},
                      RoundTripCase{"allFF",
                                    [] {
                                        FileSpec f = fullFixture(2, 2);
                                        // The counts live in header bytes 2 to 5, so a header of
                                        // nothing but 0xFF would ask for 65535 records of each
                                        // kind; the real 2 and 2 are put back after the fill.
                                        f.header = headerWithCounts(Bytes(HeaderSize, 0xFF), 2, 2);
                                        for (auto& r : f.flightGroups)
                                            r.assign(FlightGroupSize, 0xFF);
                                        for (auto& r : f.messages)
                                            r.assign(MessageSize, 0xFF);
                                        f.goals.assign(GlobalGoalsSize, 0xFF);
                                        return build(f);
                                    }},
                      RoundTripCase{"newMission",
                                    [] {
                                        Mission m = Mission::makeNew();
                                        return writeMission(m);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TieRead, FieldsLandWhereTheLayoutSays) {
    const FileSpec f = fullFixture();
    const Mission m = readMission(build(f));
    ASSERT_EQ(m.flightGroupCount(), 3);
    ASSERT_EQ(m.messageCount(), 2);
    EXPECT_EQ(Bytes(m.header.raw.begin(), m.header.raw.end()), f.header);
    EXPECT_EQ(Bytes(m.flightGroups[2].raw.begin(), m.flightGroups[2].raw.end()), f.flightGroups[2]);
    EXPECT_EQ(Bytes(m.messages[1].raw.begin(), m.messages[1].raw.end()), f.messages[1]);
    EXPECT_EQ(Bytes(m.globalGoals.raw.begin(), m.globalGoals.raw.end()), f.goals);
    EXPECT_EQ(m.flightGroups[1].Name(), "bbbbbbbbbbbb");
    // The fixture writes four names of 12 letters, A to D, and the fourth is read as index 5, so
    // the stored names are numbered from 2. Filling all 12 bytes shows that a name needs no ending
    // zero.
    EXPECT_EQ(m.header.iffName(5), "DDDDDDDDDDDD");
    EXPECT_EQ(m.tags[1], (TBriefingTextEntry{12, "TwelveChars!"}));
    EXPECT_EQ(m.tags[2].Text, text(255, 'L'));
    EXPECT_EQ(m.strings[1], (TBriefingTextEntry{})); // entry 33
    // This is entry 32: 32 % 3 is 2, so it has text, and 32 % 13 is 6, which gives six x's.
    EXPECT_EQ(m.strings[0], (TBriefingTextEntry{6, "xxxxxx"}));
    EXPECT_EQ(m.preQuestions[0], (TQuestionEntry{4, 0, 0, "Q?\nA"}));
    EXPECT_EQ(m.postQuestions[1], (TQuestionEntry{2, 4, 1, ""}));
    EXPECT_EQ(m.postQuestions[2], (TQuestionEntry{7, 5, 2, "Why\nB"}));
    EXPECT_EQ(m.events.EventCount, 7);
    EXPECT_EQ(m.events.Events[2], (TBriefingEvent{30, EvTextTag1 + 3, 2, -300, 100, 7}));
    EXPECT_EQ(m.events.BriefingLength, 1234);
}

TEST(TieRead, ZeroBytesInsideAnEntryEndTheTextButKeepTheLength) {
    FileSpec f = fullFixture(0, 0);
    // The explicit size 5 keeps the zero inside the string; from the bare literal, std::string
    // would stop after "ab".
    f.entries[0] = {5, std::string("ab\0cd", 5)};
    f.entries[64] = {3, std::string("\0zz", 3)};
    f.entries[74 + 1] = {6, std::string("\x01\x02", 2) + std::string("q\0r\0", 4)};
    Mission m = readMission(build(f));
    EXPECT_EQ(m.tags[0], (TBriefingTextEntry{5, "ab"}));
    EXPECT_EQ(m.preQuestions[0], (TQuestionEntry{3, 0, 0, ""}));
    EXPECT_EQ(m.postQuestions[1], (TQuestionEntry{6, 1, 2, "q"}));

    FileSpec expected = f;
    // What followed the first zero is not kept, but its space is: 5 bytes go out as "ab" and three
    // zeros, so later entries stay at the same offsets.
    expected.entries[0] = {5, std::string("ab\0\0\0", 5)};
    expected.entries[64] = {3, std::string("\0\0\0", 3)};
    expected.entries[74 + 1] = {6, std::string("\x01\x02q\0\0\0", 6)};
    EXPECT_EQ(writeMission(m), build(expected));
}

TEST(TieRead, TrailingBytesAreKeptByteForByteWithoutAWarning) {
    // The game ignores what follows the last question; another tool may not.
    for (const Bytes& trailer : {Bytes{1, 2, 3, 4, 5, 0xFF}, Bytes{0}, Bytes{}}) {
        FileSpec f = fullFixture();
        f.trailer = trailer;
        const Bytes file = build(f);
        std::vector<std::string> warnings;
        Mission m = readMission(file, &warnings);
        EXPECT_EQ(m.trailing, trailer);
        EXPECT_EQ(writeMission(m), file);
        // GoogleTest evaluates the streamed part only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // An edit elsewhere keeps them at the end.
        m.flightGroups.push_back(m.flightGroups.front());
        const Bytes edited = writeMission(m);
        ASSERT_GE(edited.size(), trailer.size());
        EXPECT_TRUE(std::equal(trailer.begin(), trailer.end(), edited.end() - trailer.size()));
    }
    EXPECT_TRUE(Mission::makeNew().trailing.empty());
}

TEST(TieRead, PostMissionEntryForms) {
    FileSpec f = fullFixture(0, 0);
    for (int i = 74; i < 84; ++i)
        f.entries[static_cast<std::size_t>(i)] = {0, ""};
    const Bytes empty = build(f);
    // Length 0: the word alone, so the file ends in ten zero words.
    ASSERT_GE(empty.size(), 20u);
    EXPECT_TRUE(std::all_of(empty.end() - 20, empty.end(), [](auto c) { return c == 0; }));
    Mission m0 = readMission(empty);
    EXPECT_EQ(m0.postQuestions[0], TQuestionEntry{});
    EXPECT_EQ(writeMission(m0), empty);

    // Length 2: the word and the two bytes, no text.
    f.entries[74] = {2, "\x09\x08"};
    const Bytes withTwo = build(f);
    EXPECT_EQ(withTwo.size(), empty.size() + 2);
    Mission m = readMission(withTwo);
    EXPECT_EQ(m.postQuestions[0], (TQuestionEntry{2, 9, 8, ""}));
    EXPECT_EQ(writeMission(m), withTwo);
}

// A post-mission length is either 0 or at least 2, because a non-empty entry starts with two bytes
// that the length includes. A length of 1 cannot hold them, so it raises FormatError and the
// message names the length.
TEST(TieRead, PostMissionLengthOneIsAClearError) {
    FileSpec f = fullFixture(0, 0);
    f.entries[80] = {1, "\x07"};
    try {
        readMission(build(f));
        FAIL() << "length 1 was read";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("length 1"), std::string::npos) << e.what();
    }
}

TEST(TieWrite, PostMissionLengthOneIsRefused) {
    Mission m = Mission::makeNew();
    m.postQuestions[3] = {1, 0, 0, "x"};
    EXPECT_THROW(writeMission(m), FormatError);
}

// This holds because the fixture has no trailer and its last entry is a length word of 0: each
// cut, even by one byte, takes something the reader needs. With trailing bytes, a short cut would
// still leave a readable file.
TEST(TieRead, EveryTruncationIsReadBeyondEndOfFile) {
    const Bytes full = build(fullFixture(2, 1));
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::span<const std::uint8_t> part(full.data(), n);
        try {
            readMission(part);
            FAIL() << "a file cut to " << n << " bytes was read";
        } catch (const FileError& e) {
            ASSERT_STREQ(e.what(), "Read beyond end of file") << n;
        }
    }
    EXPECT_NO_THROW(readMission(full));
}

TEST(TieRead, CountsAbove256AreARangeError) {
    // 257 is the first count over the limit, tried for each kind alone, and 65535 is the highest a
    // 16-bit count can hold.
    for (auto [fgs, msgs] : {std::pair<int, int>{257, 0}, {0, 257}, {65535, 65535}}) {
        FileSpec f = fullFixture(0, 0);
        f.header = headerWithCounts(f.header, static_cast<std::uint16_t>(fgs),
                                    static_cast<std::uint16_t>(msgs));
        // Enough bytes that only the count can be at fault.
        f.trailer.assign(FlightGroupSize * 300, 0);
        expectErrorText([&] { readMission(build(f)); }, "Range check error");
    }
}

TEST(TieRead, CutBriefingIsAWarningNotAnError) {
    FileSpec f = fullFixture(0, 0);
    TBriefing b;
    b.setEventWord(0, 5);
    b.setEventWord(1, EvStopPoint);
    b.setEventWord(2, 6);
    b.setEventWord(3, 30); // no such event
    // Six words are declared in use: 5 and EvStopPoint form one whole event, then 6 and code 30
    // start one that cannot be read. The reader keeps the first event and gives one warning.
    b.setEventWordCount(6);
    f.briefing.assign(b.raw.begin(), b.raw.end());
    std::vector<std::string> warnings;
    Mission m = readMission(build(f), &warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(m.events.EventCount, 1);
    EXPECT_EQ(m.events.Events[0], (TBriefingEvent{5, EvStopPoint}));
    EXPECT_NO_THROW(readMission(build(f))); // no warning list given
}

// --- new mission ---------------------------------------------------------------------

TEST(TieNew, IsThe1520ByteFileWithItsHeaderWordsAndThreeEvents) {
    Mission m = Mission::makeNew();
    const Bytes b = writeMission(m);
    ASSERT_EQ(b.size(), 1520u);
    EXPECT_EQ(getU16(b, 0), 0xFFFF);
    EXPECT_EQ(getU16(b, 2), 0);
    EXPECT_EQ(getU16(b, 4), 0);
    EXPECT_EQ(getU16(b, 6), 3);
    for (std::size_t i = 8; i < HeaderSize; ++i)
        ASSERT_EQ(b[i], 0) << i;
    // && binds tighter than ?:, so 10 is expected only where the whole condition holds: offsets 0,
    // 4, 28, 32, 56 and 60.
    for (std::size_t i = 0; i < GlobalGoalsSize; ++i)
        EXPECT_EQ(b[HeaderSize + i], (i % 28 == 0 || i % 28 == 4) && i < 84 ? 10 : 0) << i;
    const std::size_t brf = HeaderSize + GlobalGoalsSize;
    EXPECT_EQ(getU16(b, brf), 9998);
    EXPECT_EQ(getU16(b, brf + 6), 10);
    // Three events end to end: 0, 6, 0, 0, then 0, 7, 48, 48, then 9999, 34. Each is time, code
    // and arguments, and 4 + 4 + 2 gives the 10 checked at brf + 6.
    const std::vector<std::uint16_t> words{0, 6, 0, 0, 0, 7, 48, 48, 9999, 34};
    for (std::size_t i = 0; i < 400; ++i)
        ASSERT_EQ(getU16(b, brf + 10 + 2 * i), i < words.size() ? words[i] : 0) << i;
    for (std::size_t i = brf + BriefingSize; i < b.size(); ++i)
        ASSERT_EQ(b[i], 0) << "every entry empty";
    const Mission back = readMission(b);
    EXPECT_EQ(back.events, DefaultBriefingTable());
    EXPECT_EQ(back, m);
}

TEST(TieWrite, CountsComeFromTheRecordsHeld) {
    Mission m = Mission::makeNew();
    m.flightGroups.resize(4);
    m.messages.resize(1);
    const Bytes b = writeMission(m);
    EXPECT_EQ(getU16(b, 2), 4);
    EXPECT_EQ(getU16(b, 4), 1);
    EXPECT_EQ(b.size(), 1520u + 4 * FlightGroupSize + MessageSize);
    // The writer has the same limit as the reader and fails with the same text.
    m.flightGroups.resize(257);
    expectErrorText([&] { writeMission(m); }, "Range check error");
}

} // namespace
} // namespace korvane
