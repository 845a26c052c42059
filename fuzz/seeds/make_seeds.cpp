// Writes a few seed inputs for each fuzz harness, built from the library's own makers, so a
// fresh corpus starts from real files instead of random bytes:
//   fuzz_seeds DIR   writes DIR/fuzz_tie_reader/, DIR/fuzz_lfd/, DIR/fuzz_unpack_briefing/,
//                    DIR/fuzz_text_build/
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "korvane/battle/battle_text.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/delt_palette.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/mission/tie_file.h"
#include "korvane/text/battle_json.h"
#include "korvane/text/mission_json.h"

namespace {

using namespace korvane;
namespace fs = std::filesystem;

void put(const fs::path& dir, const std::string& name, std::span<const std::uint8_t> bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Two flight groups, a message, texts and questions of both forms.
Mission busyMission() {
    Mission m = Mission::makeNew();
    m.flightGroups = {TFlightGroup::makeDefault(), TFlightGroup::makeDefault()};
    m.flightGroups[1].setName("Alpha");
    m.flightGroups[1].setCraftType(90);
    m.messages = {TMissionMessage::makeDefault()};
    m.tags[0] = {5, "ab"};
    m.strings[1] = {4, "Title"};
    m.preQuestions[0] = {3, 0, 0, "Why"};
    m.postQuestions[0] = {6, 2, 255, "Ask"};
    (void)InsertBriefingEvent(m.events, {12, EvTextTag1, 0, 100, -100, 7});
    (void)InsertBriefingEvent(m.events, {24, EvFlightGroupTag1, 1, 0, 0, 0});
    (void)InsertBriefingEvent(m.events, {36, EvTitleText, 1, 0, 0, 0});
    return m;
}

// A briefing with an event code that has no argument count in the middle of the stream.
Mission cutMission() {
    Mission m = Mission::makeNew();
    TBriefing& b = m.briefing;
    b.setEventWord(4, 5);
    b.setEventWord(5, 26);
    b.setEventWordCount(10);
    m.events = {};
    (void)UnpackBriefing(b, m.events);
    return m;
}

void missionSeeds(const fs::path& dir) {
    Mission fresh = Mission::makeNew();
    put(dir, "new.tie", writeMission(fresh));
    Mission busy = busyMission();
    Bytes busyBytes = writeMission(busy);
    put(dir, "busy.tie", busyBytes);
    busyBytes.insert(busyBytes.end(), {1, 2, 3});
    put(dir, "trailing.tie", busyBytes);
    Mission cut = cutMission();
    put(dir, "cut.tie", writeMission(cut));
}

void battleSeeds(const fs::path& dir) {
    const TBattleFile fresh = NewBattle();
    put(dir, "new.lfd", WriteBattleBytes(fresh, "battle1"));
    TBattleFile tour = NewBattle();
    AddMission(tour, "b1m1");
    AddMission(tour, "b1m2");
    IndexedPicture striped(delt_layout::Width, delt_layout::Height, DeltPalette);
    for (std::size_t i = 0; i < striped.pixels.size(); ++i)
        striped.pixels[i] = static_cast<std::uint8_t>(i / 7 % 256);
    EncodeDelt(striped, tour);
    put(dir, "tour.lfd", WriteBattleBytes(tour, "battle1"));
    put(dir, "picture.delt", tour.picture);
    put(dir, "picture.bmp", WriteBmp(striped));
}

void briefingSeeds(const fs::path& dir) {
    const Mission busy = [] {
        Mission m = busyMission();
        PackBriefing(m.events, m.briefing);
        return m;
    }();
    put(dir, "default.brf", Mission::makeNew().briefing.raw);
    // The section, then two editor steps: insert a Text Tag, then draw the scene.
    Bytes withSteps(busy.briefing.raw.begin(), busy.briefing.raw.end());
    const std::uint8_t steps[] = {0, 50, 0, 15, 0, 3, 0, 10, 0, 20, 0, 2, 0,
                                  5, 60, 0, 0,  0, 0, 0, 0,  0, 0,  0, 0, 0};
    withSteps.insert(withSteps.end(), std::begin(steps), std::end(steps));
    put(dir, "steps.brf", withSteps);
    put(dir, "cut.brf", cutMission().briefing.raw);
}

void putText(const fs::path& dir, const std::string& name, const std::string& text) {
    put(dir, name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void textSeeds(const fs::path& dir) {
    putText(dir, "busy.json", text::dumpMission(busyMission()).dump(2));
    putText(dir, "cut.json", text::dumpMission(cutMission()).dump(2));
    TBattleFile tour = NewBattle();
    AddMission(tour, "b1m1");
    putText(dir, "tour.json", text::dumpBattle(tour).dump(2));
    // A kind that is not a string once stopped the harness itself.
    putText(dir, "kind-number.json", R"({"kind":2})");

    // What hostile documents once got through: lists past their limit (the parser once
    // took quadratic time on long lists of objects), keys given twice, a length below
    // its text, nesting inside a field, a section past its bytes, a long picture name,
    // no sections at all.
    text::Json busy = text::dumpMission(busyMission());
    std::string groups = R"({"kind":"mission","flightGroups":[{})";
    for (int i = 0; i < 300; ++i)
        groups += ",{}";
    putText(dir, "long-list.json", groups + "]}");
    putText(dir, "key-twice.json", R"({"kind":"mission","header":{"Name":1,"Name":2}})");
    text::Json shortLength = busy;
    shortLength["tags"][0] = {{"Text", "Ripoblus Convoy"}, {"Length", 4}};
    putText(dir, "length-below-text.json", shortLength.dump());
    text::Json emptyQuestion = busy;
    emptyQuestion["preQuestions"][0] = {{"Text", "Why?"}, {"Length", 0}};
    putText(dir, "question-length-zero.json", emptyQuestion.dump());
    putText(
        dir, "deep-field.json",
        R"({"kind":"battle","directory":{"Type":"RMAP","Name":[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]}})");
    text::Json battle = text::dumpBattle(tour);
    text::Json longSection = battle;
    longSection["sections"][0] = text::Json(std::vector<std::string>(70, std::string(255, 'x')));
    putText(dir, "long-section.json", longSection.dump());
    text::Json longName = battle;
    longName["sections"][2][0] = "galaxymap";
    putText(dir, "long-picture-name.json", longName.dump());
    text::Json noSections = battle;
    noSections["sections"] = text::Json::array();
    putText(dir, "no-sections.json", noSections.dump());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    try {
        missionSeeds(root / "fuzz_tie_reader");
        battleSeeds(root / "fuzz_lfd");
        briefingSeeds(root / "fuzz_unpack_briefing");
        textSeeds(root / "fuzz_text_build");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
