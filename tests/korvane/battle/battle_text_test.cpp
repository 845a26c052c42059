/*
 * Checks the text half of a battle: free functions that read and change the strings of a
 * TBattleFile, and an editor that adds a selection and an unsaved description on top. The tests
 * pin down the section layout: 0 to 2 hold the general texts, 3 the mission names, and from 4 on
 * there is one description per mission in the same order. Sections 3 and up end with an empty
 * string, which the getters leave out. Most tests start from NewBattle(), change it and compare
 * raw sections as well as getter results, so a wrong layout cannot hide behind a matching getter.
 */
#include "korvane/battle/battle_text.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/mission_editor.h"

namespace korvane {
namespace {
using Strings = std::vector<std::string>;

// Returns a copy. at() throws for a section that does not exist, so a battle that is too short
// fails the test instead of reading past the vector.
Strings section(const TBattleFile& b, std::size_t s) {
    return b.sections.at(s).strings;
}

TEST(BattleText, NewBattleHasTheFourSectionsAndAWhitePicture) {
    const TBattleFile b = NewBattle();
    ASSERT_EQ(b.sections.size(), 4u);
    EXPECT_EQ(section(b, 0), (Strings{"", ""}));
    EXPECT_EQ(section(b, 1), (Strings{"", "", "", ""}));
    EXPECT_EQ(section(b, 2), (Strings{"batlbmp", "", "60 60 80 75"}));
    EXPECT_EQ(section(b, 3), (Strings{""}));
    EXPECT_EQ(b.directoryHeader.type(), "RMAP");
    EXPECT_EQ(b.directoryHeader.name(), "Resource");
    // Has to stop the test on failure, as entries[1] is read next.
    ASSERT_EQ(b.entries.size(), 2u);
    EXPECT_EQ(b.entries[1].name(), "batlbmp");
    ASSERT_EQ(b.picture.size(), delt_layout::EncodedSize);
    const IndexedPicture p = DecodeDelt(b);
    EXPECT_TRUE(std::all_of(p.pixels.begin(), p.pixels.end(), [](auto i) { return i == 255; }));
    EXPECT_TRUE(BattleMissionNames(b).empty());
}

TEST(BattleText, GeneralTextsComeFromSectionsZeroToTwo) {
    TBattleFile b = NewBattle();
    const BattleTexts t{"Name", "Cut", "T1", "T2", "C1", "C2", "Sys"};
    SetBattleTexts(b, t);
    EXPECT_EQ(section(b, 0), (Strings{"Name", "Cut"}));
    EXPECT_EQ(section(b, 1), (Strings{"T1", "T2", "C1", "C2"}));
    EXPECT_EQ(section(b, 2), (Strings{"batlbmp", "Sys", "60 60 80 75"}));
    EXPECT_EQ(GetBattleTexts(b), t);
    EXPECT_EQ(BattleName(b), "Name");

    BattleTexts tooLong = t;
    // 256 characters are refused, and the throw has to leave the stored texts readable as before.
    tooLong.system = std::string(256, 's');
    EXPECT_THROW(SetBattleTexts(b, tooLong), RangeError);
    EXPECT_EQ(GetBattleTexts(b), t); // nothing stored
}

TEST(BattleText, MissingSectionsReadEmptyAndAreMadeOnWriting) {
    TBattleFile b;
    // One section with one string: the name exists, while the cut text and sections 1 to 3 are
    // absent.
    b.sections = {TTextSection{{"only"}}};
    EXPECT_EQ(GetBattleTexts(b).name, "only");
    EXPECT_EQ(GetBattleTexts(b).system, "");
    EXPECT_TRUE(BattleMissionNames(b).empty());
    EXPECT_TRUE(MissionDescription(b, 0).empty());
    // Writing string 1 of section 2 has to create that section and fill string 0 with an empty
    // one.
    SetBattleString(b, 2, 1, "Sys");
    EXPECT_EQ(section(b, 2), (Strings{"", "Sys"}));
    // With section 3 still absent, adding creates it with its closing empty string and puts the
    // description in section 4.
    AddMission(b, "m");
    EXPECT_EQ(section(b, 3), (Strings{"m", ""}));
    EXPECT_EQ(section(b, 4), (Strings{""}));
}

TEST(BattleText, OnlyTextsThatDifferFromTheFilledOnesAreSet) {
    TBattleFile b = NewBattle();
    // Section 0 has one string too many and section 1 has three too few, so both padding and the
    // keeping of extra strings are visible.
    b.sections = {TTextSection{{"Name", "Cut", "extra"}}, TTextSection{{"T1"}},
                  TTextSection{{"batlbmp", "Sys", "60 60 80 75"}}, TTextSection{{""}}};
    const BattleTexts filled = GetBattleTexts(b);
    TBattleFile untouched = b;
    SetBattleTexts(untouched, filled, filled);
    // Strings the battle lacks are made empty; the others stay as they were.
    EXPECT_EQ(untouched.sections[0].strings, (Strings{"Name", "Cut", "extra"}));
    EXPECT_EQ(untouched.sections[1].strings, (Strings{"T1", "", "", ""}));
    EXPECT_EQ(untouched.sections[2], b.sections[2]);

    BattleTexts edited = filled;
    edited.system = "Other";
    // One text is valid and one is too long. The refusal must come before anything is changed: not
    // even section 1 may be padded.
    edited.title1 = std::string(256, 'x');
    TBattleFile refused = b;
    EXPECT_THROW(SetBattleTexts(refused, filled, edited), RangeError);
    EXPECT_EQ(refused.sections, b.sections);
    // With title1 back at its filled value, system is the one difference left to write.
    edited.title1 = filled.title1;
    SetBattleTexts(refused, filled, edited);
    EXPECT_EQ(BattleString(refused, 2, 1), "Other");
    EXPECT_EQ(refused.sections[0], b.sections[0]);
}

TEST(BattleText, AddingThreeMissionsGivesNamesAndEmptyDescriptions) {
    TBattleFile b = NewBattle();
    for (auto* m : {"a", "b", "c"})
        AddMission(b, MissionNameFromFile(std::string(m) + ".tie"));
    // Four fixed sections and three descriptions.
    ASSERT_EQ(b.sections.size(), 7u);
    EXPECT_EQ(section(b, 3), (Strings{"a", "b", "c", ""}));
    for (std::size_t s = 4; s <= 6; ++s)
        EXPECT_EQ(section(b, s), (Strings{""}));
    EXPECT_EQ(BattleMissionNames(b), (Strings{"a", "b", "c"}));
}

TEST(BattleText, MissionNameFromFileKeepsCase) {
    // The folder and the extension are dropped, whatever the case of the extension.
    EXPECT_EQ(MissionNameFromFile(std::filesystem::path("x") / "MyMsn1.TIE"), "MyMsn1");
}

struct NameCase {
    std::string name;
    bool accepted;
};

class MissionNameCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(MissionNameCheck, RefusesNamesThatCannotNameAFile) {
    const auto& [name, accepted] = GetParam();
    if (accepted) {
        EXPECT_NO_THROW(CheckMissionName(name));
        return;
    }
    // The message is checked as well as the type, so EXPECT_THROW is not enough. The refused name
    // must appear in quotes; for the empty name that means two quotes in a row.
    try {
        CheckMissionName(name);
        FAIL() << name;
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + name + "\""), std::string::npos) << e.what();
    }
}

// Eight characters pass and nine do not. A single dot is allowed, but two in a row are refused
// even inside a name, as are both slashes and the colon.
INSTANTIATE_TEST_SUITE_P(Names, MissionNameCheck,
                         ::testing::Values(NameCase{"a", true}, NameCase{"12345678", true},
                                           NameCase{"m-1.x", true}, NameCase{"", false},
                                           NameCase{"123456789", false}, NameCase{"a/b", false},
                                           NameCase{"a\\b", false}, NameCase{"c:x", false},
                                           NameCase{"..", false}, NameCase{"a..b", false}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // which "" and "a/b" are not, so the index is passed along with the
                             // text.
                             return caseName(i, p.name);
                         }));

TEST(BattleText, AddingIsLimitedTo252MissionsAndValidNames) {
    TBattleFile b = NewBattle();
    EXPECT_THROW(AddMission(b, "../x"), FormatError);
    EXPECT_EQ(b.sections.size(), 4u);
    // 4 + 252 = 256 sections, the most a battle takes. The names run from m0 to m251 and stay
    // within eight characters, so the limit hit next is the count and not the name.
    for (int i = 0; i < 252; ++i)
        AddMission(b, "m" + std::to_string(i));
    EXPECT_EQ(b.sections.size(), 256u);
    EXPECT_THROW(AddMission(b, "extra"), RangeError);
    EXPECT_EQ(BattleMissionNames(b).size(), 252u);
}

TEST(BattleText, DescriptionsAreLimitedTo254LinesOf255Characters) {
    TBattleFile b = NewBattle();
    AddMission(b, "a");
    // 254 lines and the closing empty string make 255 strings. One more line is refused, and so is
    // a line of 256 characters; neither attempt disturbs the stored text.
    SetMissionDescription(b, 0, Strings(254, "line"));
    EXPECT_EQ(section(b, 4).size(), 255u);
    EXPECT_THROW(SetMissionDescription(b, 0, Strings(255, "line")), RangeError);
    EXPECT_THROW(SetMissionDescription(b, 0, Strings{std::string(256, 'x')}), RangeError);
    EXPECT_EQ(MissionDescription(b, 0), Strings(254, "line"));
    // There is no mission 5, so the call does nothing and adds no section.
    SetMissionDescription(b, 5, Strings{"ignored"});
    EXPECT_EQ(b.sections.size(), 5u);
}

TEST(BattleText, DeleteAndSwapKeepNamesAndDescriptionsTogether) {
    TBattleFile b = NewBattle();
    for (auto* m : {"a", "b", "c"})
        AddMission(b, m);
    // Each description is built from its own mission's name, so a pair that comes apart shows up
    // below.
    for (int i = 0; i < 3; ++i)
        SetMissionDescription(b, i, {BattleMissionNames(b)[static_cast<std::size_t>(i)] + " text"});
    SwapMissions(b, 0, 2);
    EXPECT_EQ(BattleMissionNames(b), (Strings{"c", "b", "a"}));
    EXPECT_EQ(MissionDescription(b, 0), (Strings{"c text"}));
    // After the swap the order is c, b, a. Removing b must take its description too, which brings
    // "a text" to index 1 and leaves 4 + 2 sections.
    DeleteMission(b, 1);
    EXPECT_EQ(BattleMissionNames(b), (Strings{"c", "a"}));
    EXPECT_EQ(MissionDescription(b, 1), (Strings{"a text"}));
    EXPECT_EQ(b.sections.size(), 6u);
    // Indexes past the last mission are ignored by both calls.
    DeleteMission(b, 7);
    SwapMissions(b, 0, 5);
    EXPECT_EQ(BattleMissionNames(b), (Strings{"c", "a"}));
}

// Gives each editor test a battle with missions a, b and c. The editors are locals of the test
// bodies and change this battle directly, so it must outlive them, as a fixture member does.
class MissionEditor : public ::testing::Test {
protected:
    MissionEditor() {
        for (auto* m : {"a", "b", "c"})
            AddMission(battle, m);
    }
    // Initialised before the constructor body runs, although it is declared below it.
    TBattleFile battle = NewBattle();
};

TEST_F(MissionEditor, DescriptionTypedForOneMissionIsStoredWhenAnotherIsSelected) {
    BattleMissionEditor e(battle);
    EXPECT_EQ(e.selected(), 0);
    e.select(1);
    e.setMemo({"b line 1", "b line 2"});
    // Leaving mission 1 writes the memo to it, then loads the memo of mission 0, which is empty.
    e.select(0);
    EXPECT_EQ(MissionDescription(battle, 1), (Strings{"b line 1", "b line 2"}));
    EXPECT_TRUE(e.memo().empty());
    e.setMemo({"a line"});
    // Stores without a change of selection.
    e.store();
    EXPECT_EQ(section(battle, 4), (Strings{"a line", ""}));
}

TEST_F(MissionEditor, MovingAMissionTakesItsDescriptionAlong) {
    BattleMissionEditor e(battle);
    e.select(1);
    e.setMemo({"about b"});
    // The memo has not been stored yet, so moving must store it before the swap, or the text would
    // be lost or end up with a. The selection follows the mission from 1 to 0.
    e.moveUp();
    EXPECT_EQ(e.selected(), 0);
    EXPECT_EQ(e.names(), (Strings{"b", "a", "c"}));
    EXPECT_EQ(e.memo(), (Strings{"about b"}));
    EXPECT_EQ(MissionDescription(battle, 0), (Strings{"about b"}));
    e.moveUp(); // already first
    EXPECT_EQ(e.names(), (Strings{"b", "a", "c"}));
    e.select(2);
    e.moveDown(); // already last
    EXPECT_EQ(e.selected(), 2);
    e.select(0);
    e.moveDown();
    EXPECT_EQ(e.names(), (Strings{"a", "b", "c"}));
    EXPECT_EQ(e.selected(), 1);
    EXPECT_EQ(e.memo(), (Strings{"about b"}));
}

TEST_F(MissionEditor, AddingStoresTheMemoAndSelectsTheFirst) {
    BattleMissionEditor e(battle);
    e.select(2);
    e.setMemo({"about c"});
    // Adding stores the memo under c, still at index 2, before the selection jumps to 0 rather
    // than to the new mission.
    e.add("d");
    EXPECT_EQ(e.selected(), 0);
    EXPECT_EQ(e.names(), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(MissionDescription(battle, 2), (Strings{"about c"}));
    EXPECT_THROW(e.add("x/y"), FormatError);
    EXPECT_EQ(e.names().size(), 4u);
}

TEST_F(MissionEditor, DeletingSelectsTheFirstAndTheLastLeavesTheListEmpty) {
    BattleMissionEditor e(battle);
    e.select(1);
    e.setMemo({"dropped"});
    // The selection goes back to 0 instead of staying at 1, where c now is.
    e.removeSelected();
    EXPECT_EQ(e.names(), (Strings{"a", "c"}));
    EXPECT_EQ(e.selected(), 0);
    e.removeSelected();
    e.removeSelected();
    // -1 stands for no selection once the list is empty.
    EXPECT_EQ(e.selected(), -1);
    EXPECT_TRUE(e.memo().empty());
    EXPECT_EQ(section(battle, 3), (Strings{""}));
    EXPECT_EQ(battle.sections.size(), 4u);
    e.removeSelected(); // nothing selected: nothing happens
    e.moveUp();
    EXPECT_EQ(battle.sections.size(), 4u);
}

TEST_F(MissionEditor, ADescriptionTooLongKeepsTheSelection) {
    BattleMissionEditor e(battle);
    // 255 lines are one too many, yet setMemo accepts them: the limit applies on storing. As
    // select stores first, the throw comes before the selection changes.
    e.setMemo(Strings(255, "x"));
    EXPECT_THROW(e.select(1), RangeError);
    EXPECT_EQ(e.selected(), 0);
}

} // namespace
} // namespace korvane
