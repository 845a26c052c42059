/*
 * Runs the mission commands on missions built in memory and checks the exit status, stdout, stderr
 * and the files left behind. A test saves its mission into the scratch folder, passes the path to
 * run() and compares the Result, mostly with literal text, so a change of wording shows up as a
 * failure. The status is 0 for success, 1 when check has something to report and 2 for wrong
 * arguments or a file that can't be used. What check reports goes to stdout, whereas errors and
 * load warnings go to stderr.
 */
#include "cli/cli_run.h"
#include "cli/escort_mission.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using test::escortMission;
using test::group;
using test::withUninterpretedBytes;

using Result = test::CliResult;

Result run(const cli::Args& args) {
    return test::runCliArgs(args);
}

class MissionCli : public test::ScratchDirTest {
protected:
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // Returns the path it wrote to, so a save can stand directly in run's argument list.
    std::string save(Mission m, const char* name) const {
        saveMission(m, path(name));
        return path(name);
    }

    // directory_iterator yields entries in no fixed order, so the names are sorted to be
    // comparable with a literal list. A subfolder would be listed by its name but not entered.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Two flight groups (the second the player's) and two messages, one with a short text.
Mission sample() {
    Mission m = Mission::makeNew();
    TFlightGroup a = TFlightGroup::makeDefault();
    a.setName("Red");
    a.setCraftType(1);
    // info prints this count in brackets before the group: "(3) Rebel X-Wing Red".
    a.setNumCraft(3);
    TGoal g;
    // Only the condition is set. The other fields stay as constructed, and goals prints the whole
    // as "100% of all ships in X-Wing group Red must be destroyed".
    g.setCondition(2);
    a.setGoal(GoalKind::Primary, g);
    TFlightGroup b = TFlightGroup::makeDefault();
    b.setIff(1);
    // The position is what earns the star in info. Name and craft type keep their defaults,
    // printed as New Ship and None.
    b.setPlayerPosition(1);
    m.flightGroups = {a, b};
    TMissionMessage m1 = TMissionMessage::makeDefault();
    // The leading 1 is not shown as text: info --no-short-ids prints "Attack!" for this message.
    m1.setText("1Attack!");
    m1.setShortText("ATK");
    m.messages = {m1, TMissionMessage::makeDefault()};
    // Comes after both lists are filled, so that the counts match them when the mission is saved.
    m.syncCounts();
    // A new mission already holds two events at time 0, so this title becomes event 2, counted
    // from 0. Its first argument names string 3, which has no text yet; the strict check relies on
    // that. A throw is used because gtest's ASSERT macros can't stand in a function that returns a
    // value.
    if (!InsertBriefingEvent(m.events, {12, EvTitleText, 3, 0, 0, 0}))
        throw std::logic_error("the default briefing has room");
    return m;
}

TEST_F(MissionCli, RealMissionsComeBackByteForByte) {
    const std::vector<std::pair<const char*, Mission>> missions{
        {"escort", escortMission()}, {"uninterpreted", withUninterpretedBytes(escortMission())}};
    for (const auto& [name, mission] : missions) {
        const std::string in = save(mission, (std::string(name) + ".tie").c_str());
        const std::string out = path((std::string(name) + "-out.tie").c_str());
        const auto r = run({"roundtrip", in, out});
        EXPECT_EQ(r.status, 0) << name << r.err;
        EXPECT_EQ(r.err, "") << name;
        // The bytes are compared before the fields, so a field that the reader and the writer both
        // mistake in the same way can still pass here; the comparison with the built mission below
        // catches that.
        EXPECT_EQ(readFile(out), readFile(in)) << name;
        // Every record and text reads back as built; of the briefing, what packing keeps.
        Mission back = loadMission(out);
        EXPECT_EQ(back.events.Events, mission.events.Events) << name;
        EXPECT_EQ(back.events.EventCount, mission.events.EventCount) << name;
        EXPECT_EQ(back.events.BriefingLength, 1200) << name;
        // The built briefing may differ from the loaded one in what packing drops, so the loaded
        // briefing and events are put into the expected value. They then equal themselves, which
        // is why the events are checked separately above, and the comparison covers the rest of
        // the mission.
        Mission expected = mission;
        expected.briefing = back.briefing;
        expected.events = back.events;
        EXPECT_EQ(back, expected) << name;
        // Once more, from the saved copy: still the same bytes.
        const std::string again = path((std::string(name) + "-again.tie").c_str());
        EXPECT_EQ(run({"roundtrip", out, again}).status, 0);
        EXPECT_EQ(readFile(again), readFile(in)) << name;
    }
}

TEST_F(MissionCli, RealMissionListings) {
    const std::string p = save(withUninterpretedBytes(escortMission()), "escort.tie");
    const std::string groups = "Flight Groups: 4\n"
                               "(2) Imperial TIE Interceptor Alpha*\n"
                               "(1) Pirate Corellian Transport Vorknkx\n"
                               "(3) Traders Freighter Ithor\n"
                               "(1) Imperial Escort Carrier Merlin\n";
    // By default a message is shown by its short text where it has one: INTERCEPT stands for the
    // first message, while the second has none and shows its full text.
    EXPECT_EQ(run({"info", p}).out, groups + "Messages: 2\nINTERCEPT\nMission complete\n");
    EXPECT_EQ(run({"info", p, "--no-short-ids"}).out,
              groups + "Messages: 2\nAlpha, intercept the pirates.\nMission complete\n");

    const auto check = run({"check", p});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");

    // A line holds the time, the event's name and just the arguments that kind of event takes, so
    // Stop Point and the two Clear events end after the name.
    EXPECT_EQ(run({"events", p}).out, "0 : Move Map  X: 0 Y: 0\n"
                                      "0 : Zoom Map  X: 48 Y: 48\n"
                                      "0 : Title Text  Str: 0\n"
                                      "12 : Caption Text  Str: 1\n"
                                      "24 : Flight Group Tag  FG: 1 Pos: 1\n"
                                      "24 : Text Tag  Str: 0 Pos: 2 Color: 3 X: -200 Y: 150\n"
                                      "60 : Stop Point\n"
                                      "72 : Clear Boxes\n"
                                      "72 : Clear Text Tags\n"
                                      "90 : Move Map  X: 10 Y: -20\n"
                                      "100 : Zoom Map  X: 64 Y: 64\n"
                                      "110 : Flight Group Tag  FG: 3 Pos: 8\n");

    // The kind in each pair is passed to the goals command as its last argument. In the primary
    // list two conditions are joined by a line with OR, indented by 62 spaces; the count is
    // spelled out in code because it would be hard to see in a literal.
    const std::vector<std::pair<const char*, std::string>> goals{
        {"primary", "100% of all Corellian Transports must be destroyed\n" + std::string(62, ' ') +
                        "OR\n" +
                        "At least one of all ships in Freighter group Ithor must have survived\n"
                        "100% of all ships in Corellian Transport group Vorknkx must be "
                        "destroyed\n"},
        {"secondary", "50% of all ships in Freighter group Ithor must have survived\n"},
        {"bonus", "50% of all Traders craft must be identified\n"
                  "The special craft in ships in Escort Carrier group Merlin must have "
                  "completed mission\n"},
        {"secret", "--- ships in TIE Interceptor group Alpha must is begun to be captured\n"}};
    for (const auto& [kind, lines] : goals) {
        const auto r = run({"goals", p, kind});
        EXPECT_EQ(r.status, 0) << kind;
        EXPECT_EQ(r.out, lines) << kind;
    }
}

// Collects three kinds of finding in one mission to fix their order: the arena limit first, then
// the groups that are too large, then the player error.
TEST_F(MissionCli, CheckOfACrowdedMission) {
    Mission m = escortMission();
    // The new groups are numbered 4 to 6, following the escort mission's four. Each has more than
    // 9 ships, so together they come to at least 30 and pass the limit of 28 without help from the
    // other groups.
    for (int i = 0; i < 3; ++i)
        m.flightGroups.push_back(group({"Wave", 5, 12, 1, 0}, 4 + i));
    // Group 0, Alpha, is already the player's, so a position on group 1 makes two.
    m.flightGroups[1].setPlayerPosition(1);
    m.syncCounts();
    const auto r = run({"check", save(m, "crowded.tie")});
    EXPECT_EQ(r.status, 1);
    // The warning is given once per large group and the three groups share one name, so the same
    // text is expected three times.
    const std::string large = "WARNING:  The flight group TIE Fighter \"Wave\" has more than 9 "
                              "ships.  The additional ships\n"
                              "          will not be numbered properly in the CMD.\n";
    EXPECT_EQ(r.out,
              "WARNING:  Number of ships may exceed maximum (28).  Only 28 ships can be in the "
              "mission arena\n"
              "          concurrently.  However, more ships can be created and used, as long as "
              "they do not\n"
              "          cause the number of ships in the arena to go over 28.  Attempting to "
              "have more ships\n"
              "          in the arena will cause the last ships to be created to be absent.\n" +
                  large + large + large +
                  "ERROR:  More than one flight group/position specified for the player.\n");
}

TEST_F(MissionCli, NewWritesTheEmptyMission) {
    const auto r = run({"new", path("n.tie")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    // Pins the size of a file with no flight groups and no messages.
    EXPECT_EQ(readFile(path("n.tie")).size(), 1520u);
    EXPECT_EQ(run({"info", path("n.tie")}).out, "Flight Groups: 0\nMessages: 0\n");
    // A new mission is not without events: the map's position and zoom are set at time 0. Goals,
    // in contrast, start out empty.
    EXPECT_EQ(run({"events", path("n.tie")}).out,
              "0 : Move Map  X: 0 Y: 0\n0 : Zoom Map  X: 48 Y: 48\n");
    EXPECT_EQ(run({"goals", path("n.tie"), "primary"}).out, "");
}

TEST_F(MissionCli, InfoListsGroupsWithThePlayerMarkAndMessages) {
    const std::string p = save(sample(), "s.tie");
    const std::string groups =
        "Flight Groups: 2\n(3) Rebel X-Wing Red\n(1) Imperial None New Ship*\n";
    EXPECT_EQ(run({"info", p}).out, groups + "Messages: 2\nATK\nNew Message\n");
    EXPECT_EQ(run({"info", p, "--no-short-ids"}).out,
              groups + "Messages: 2\nAttack!\nNew Message\n");
    // The option is accepted before the file name as well as after it.
    EXPECT_EQ(run({"info", "--no-short-ids", p}).status, 0);
}

TEST_F(MissionCli, CheckExitsOneWhenItReports) {
    Mission clean = sample();
    Mission twoPlayers = sample();
    // The sample's player is in group 1. Giving group 0 a position too is an error, although the
    // two positions, 2 and 1, differ.
    twoPlayers.flightGroups[0].setPlayerPosition(2);
    const auto ok = run({"check", save(clean, "ok.tie")});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "");
    const auto bad = run({"check", save(twoPlayers, "bad.tie")});
    // Status 1 means that the command worked and found something, so the finding is on stdout. A
    // file that can't be read would give 2 and a message on stderr.
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "ERROR:  More than one flight group/position specified for the player.\n");
    // A mission with no flight groups at all gets the same error as one whose groups lack a
    // player.
    const auto none = run({"check", save(Mission::makeNew(), "new.tie")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "ERROR:  No flight group/position is specified for the player.\n");
}

TEST_F(MissionCli, StrictCheckAddsWhatVerifyFinds) {
    // The sample's title names string 3, which is empty; plain check does not look.
    Mission m = sample();
    // The sample has groups 0 and 1, so a condition naming group 7 points at nothing. Plain check
    // must stay silent about it, as it must about the empty string.
    m.flightGroups[1].setArrival1(TTrigger::make(2, 1, 7, 0));
    const std::string p = save(m, "refs.tie");
    const auto plain = run({"check", p});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "");
    const std::string lines =
        "WARNING:  Flight group 1 \"New Ship\", arrival condition 1 names flight group 7, "
        "which does not exist.\n"
        "WARNING:  Briefing event 2 (Title Text at time 12) names string 3, whose text is "
        "empty.\n";
    // The option may stand on either side of the file name, with the same result.
    for (const cli::Args& args :
         {cli::Args{"check", "--strict", p}, cli::Args{"check", p, "--strict"}}) {
        const auto strict = run(args);
        EXPECT_EQ(strict.status, 1);
        EXPECT_EQ(strict.out, lines);
    }
    // The save check's lines come first.
    m.flightGroups[1].setPlayerPosition(0);
    // Position 0 means no player, and group 1 was the only one to have a position. The trigger and
    // the title are still in place, so both strict lines follow the error.
    EXPECT_EQ(run({"check", "--strict", save(m, "noplayer.tie")}).out,
              "ERROR:  No flight group/position is specified for the player.\n" + lines);
    // Starting again from sample() drops the bad trigger and brings the player back. Only the
    // empty string is then left to fill.
    m = sample();
    // The number is the length of the text: "Title" has 5 characters.
    m.strings[3] = {5, "Title"};
    const auto clean = run({"check", "--strict", save(m, "clean.tie")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "");
    EXPECT_EQ(run({"check", "--strict"}).status, 2);
}

TEST_F(MissionCli, EventsAndGoals) {
    const std::string p = save(sample(), "s.tie");
    EXPECT_EQ(run({"events", p}).out,
              "0 : Move Map  X: 0 Y: 0\n0 : Zoom Map  X: 48 Y: 48\n12 : Title Text  Str: 3\n");
    const auto primary = run({"goals", p, "primary"});
    EXPECT_EQ(primary.status, 0);
    EXPECT_EQ(primary.out, "100% of all ships in X-Wing group Red must be destroyed\n");
    // Kinds without a goal print nothing, not even a heading, and no other kind repeats the
    // primary goal.
    for (const char* kind : {"secondary", "bonus", "secret"})
        EXPECT_EQ(run({"goals", p, kind}).out, "") << kind;
    const auto badKind = run({"goals", p, "tertiary"});
    EXPECT_EQ(badKind.status, 2);
    // Only the presence of the rejected word is checked, so the rest of the message may be
    // reworded.
    EXPECT_NE(badKind.err.find("tertiary"), std::string::npos);
}

TEST_F(MissionCli, CodesPastTheTablesAreNamedAndEverythingIsListed) {
    Mission m = Mission::makeNew();
    TFlightGroup odd = TFlightGroup::makeDefault();
    // A craft type with no name is printed as its stored number, Craft 200, but an IFF with no
    // name is printed one higher than stored: 9 becomes IFF 10.
    odd.setCraftType(200);
    odd.setIff(9);
    // 10 is the smallest count that draws the warning about more than 9 ships. With the one ship
    // of Red the mission has 11, well below 28, so the arena warning stays away.
    odd.setNumCraft(10);
    odd.setPlayerPosition(1);
    TFlightGroup red = TFlightGroup::makeDefault();
    // An ordinary group after the odd one shows that the listing goes on past codes it has no name
    // for.
    red.setName("Red");
    red.setCraftType(1);
    m.flightGroups = {odd, red};
    m.syncCounts();
    const std::string p = save(m, "odd.tie");
    EXPECT_EQ(run({"info", p}).out, "Flight Groups: 2\n(10) IFF 10 Craft 200 New Ship*\n"
                                    "(1) Rebel X-Wing Red\nMessages: 0\n");
    const auto check = run({"check", p});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "WARNING:  The flight group Craft 200 \"New Ship\" has more than 9 "
                         "ships.  The additional ships\n"
                         "          will not be numbered properly in the CMD.\n");
}

TEST_F(MissionCli, RoundtripCopiesByteForByte) {
    const std::string in = save(sample(), "in.tie");
    const auto r = run({"roundtrip", in, path("out.tie")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(path("out.tie")), readFile(in));
}

TEST_F(MissionCli, ErrorsGoToStderrWithStatusTwoAndLeaveNoFile) {
    const std::string good = save(sample(), "good.tie");
    Bytes cut = readFile(good);
    // Cutting 3 bytes off the end leaves the beginning intact, so the failure comes only when the
    // reader reaches the end, after much of the mission has been read.
    cut.resize(cut.size() - 3);
    writeFileAtomic(path("cut.tie"), cut);
    // The message is compared in full. Errors in reading give just the file's name, while new
    // gives the whole path of the folder, and of no/such it names the first part that doesn't
    // exist, no.
    const std::vector<std::pair<cli::Args, std::string>> cases{
        {{"roundtrip", path("missing.tie"), path("out.tie")}, "missing.tie: File not found\n"},
        {{"roundtrip", path("cut.tie"), path("out.tie")}, "cut.tie: Read beyond end of file\n"},
        {{"new", path("no/such/dir.tie")}, path("no") + ": no such folder\n"},
        {{"info", path("cut.tie")}, "cut.tie: Read beyond end of file\n"},
        {{"check", path("missing.tie")}, "missing.tie: File not found\n"},
        {{"events", path("missing.tie")}, "missing.tie: File not found\n"},
        {{"goals", path("missing.tie"), "bonus"}, "missing.tie: File not found\n"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.err, message) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
    }
    // Besides out.tie this rules out a leftover temporary file and a folder created on the way to
    // no/such/dir.tie.
    EXPECT_EQ(files(), (std::vector<std::string>{"cut.tie", "good.tie"}));
}

TEST_F(MissionCli, WrongArgumentsGiveUsage) {
    // The names given here are never saved by the test: too few arguments must lead to the usage
    // text, not to a complaint about the file.
    const std::vector<cli::Args> cases{{"info"},
                                       {"info", "--no-short-ids"},
                                       {"check"},
                                       {"check", "--strict"},
                                       {"events"},
                                       {"goals", "a.tie"},
                                       {"roundtrip", "a.tie"},
                                       {"new"}};
    for (const auto& args : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        // rfind with position 0 can match only at the very start, so it returns 0 if the text
        // begins this way and npos otherwise. What follows the command's name is left open.
        EXPECT_EQ(r.err.rfind("usage: korvane-cli " + args[0], 0), 0u) << r.err;
    }
}

TEST_F(MissionCli, ACutBriefingWarnsOnStderrOnly) {
    Mission m = Mission::makeNew();
    Bytes b = writeMission(m);
    // Make the Zoom Map event's code one that has no argument count.
    const std::size_t typeWord = tie_layout::HeaderSize + tie_layout::GlobalGoalsSize + 10 + 2 * 5;
    // Without an argument count the reader can't tell where the next event would start, so the
    // list ends before this one.
    putU16(b, typeWord, 30);
    writeFileAtomic(path("cut.tie"), b);
    const auto r = run({"events", path("cut.tie")});
    // The events before the bad one are still usable, so this is a warning and not a failure.
    // Scripts that read stdout get the list without the warning mixed in.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0 : Move Map  X: 0 Y: 0\n");
    EXPECT_EQ(r.err.rfind("warning: ", 0), 0u) << r.err;
    const auto rt = run({"roundtrip", path("cut.tie"), path("out.tie")});
    EXPECT_EQ(rt.status, 0);
    EXPECT_NE(rt.err.find("warning: "), std::string::npos);
    // The copy holds what was read, not what was in the file: one event is left of the new
    // mission's two.
    EXPECT_EQ(readMission(readFile(path("out.tie"))).events.EventCount, 1);
}

} // namespace
} // namespace korvane
