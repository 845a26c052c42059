#pragma once
// .tie files built byte by byte for the reader and writer tests.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "korvane/core/byte_reader.h"
#include "korvane/mission/tie_file.h"

namespace korvane::test {
using namespace tie_layout;

// --- building files byte by byte -------------------------------------------------------

struct TextEntry {
    std::uint16_t length;
    std::string bytes; // exactly what follows the length word (form B: with its two bytes)
};

struct FileSpec {
    Bytes header;
    std::vector<Bytes> flightGroups, messages;
    Bytes goals, briefing;
    std::vector<TextEntry> entries; // 32 tags, 32 strings, 10 pre, 10 post
    Bytes trailer;
};

inline Bytes build(const FileSpec& f) {
    ByteWriter w;
    w.bytes(f.header);
    for (const auto& r : f.flightGroups)
        w.bytes(r);
    for (const auto& r : f.messages)
        w.bytes(r);
    w.bytes(f.goals);
    w.bytes(f.briefing);
    for (const auto& e : f.entries) {
        w.u16(e.length);
        w.bytes({reinterpret_cast<const std::uint8_t*>(e.bytes.data()), e.bytes.size()});
    }
    w.bytes(f.trailer);
    return w.buffer();
}

inline Bytes randomBytes(std::mt19937& rng, std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes b(n);
    for (auto& c : b)
        c = static_cast<std::uint8_t>(byte(rng));
    return b;
}

inline Bytes headerWithCounts(Bytes h, std::uint16_t fgs, std::uint16_t msgs) {
    putU16(h, 2, fgs);
    putU16(h, 4, msgs);
    return h;
}

// A valid briefing section: every code has an argument count, unused words are 0.
inline Bytes validBriefing() {
    TBriefing b;
    b.setBriefingLength(1234);
    b.setOption1(1);
    b.setOption2(32767);
    b.setOption3(7);
    // Each event: time, code, then its arguments.
    const std::vector<std::vector<std::int16_t>> events{
        {0, EvMoveMap, -5, 7}, {0, EvZoomMap, 48, 48}, {30, EvTextTag1 + 3, 2, -300, 100, 7},
        {60, EvTitleText, 31}, {61, EvStopPoint},      {62, EvFlightGroupTag8, 255},
        {9999, EvEndMarker}};
    int words = 0;
    for (const auto& event : events)
        for (const std::int16_t word : event)
            b.setEventWord(words++, word);
    b.setEventWordCount(static_cast<std::uint16_t>(words));
    return {b.raw.begin(), b.raw.end()};
}

inline std::string text(std::size_t n, char c) {
    return std::string(n, c);
}

// Every record byte set; 12-character names and IFF names; every entry form in use.
inline FileSpec fullFixture(std::uint16_t fgs = 3, std::uint16_t msgs = 2) {
    std::mt19937 rng(fgs * 1000 + msgs);
    FileSpec f;
    f.header = headerWithCounts(randomBytes(rng, HeaderSize), fgs, msgs);
    for (int i = 0; i < 4; ++i) // IFF names of 12 characters, no terminator
        std::fill_n(f.header.begin() + 0x19A + 12 * i, 12, static_cast<std::uint8_t>('A' + i));
    for (int i = 0; i < fgs; ++i) {
        Bytes r = randomBytes(rng, FlightGroupSize);
        std::fill_n(r.begin(), 12, static_cast<std::uint8_t>('a' + i % 26));
        f.flightGroups.push_back(r);
    }
    for (int i = 0; i < msgs; ++i)
        f.messages.push_back(randomBytes(rng, MessageSize));
    f.goals = randomBytes(rng, GlobalGoalsSize);
    f.briefing = validBriefing();
    for (int i = 0; i < 64; ++i) // tags then strings
        f.entries.push_back(i % 3 == 0 ? TextEntry{0, ""}
                                       : TextEntry{static_cast<std::uint16_t>(i % 13),
                                                   text(static_cast<std::size_t>(i % 13), 'x')});
    f.entries[1] = {12, "TwelveChars!"};
    f.entries[2] = {255, text(255, 'L')};
    for (int i = 0; i < 10; ++i)
        f.entries.push_back(i % 2 ? TextEntry{0, ""} : TextEntry{4, "Q?\nA"});
    for (int i = 0; i < 10; ++i) {
        if (i % 3 == 0)
            f.entries.push_back({0, ""});
        else if (i % 3 == 1)
            f.entries.push_back({2, "\x04\x01"});
        else
            f.entries.push_back({7, std::string("\x05\x02") + "Why\nB"});
    }
    return f;
}

inline void expectErrorText(const std::function<void()>& fn, const std::string& message) {
    try {
        fn();
        ADD_FAILURE() << "no error, expected \"" << message << "\"";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

} // namespace korvane::test
