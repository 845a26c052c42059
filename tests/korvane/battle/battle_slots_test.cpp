/*
 * Runs BattleManager on real files in a temporary folder, with a scripted prompter in the user's
 * place, and checks the files left on disk, the slot list and the exact prompts. A test first
 * writes battle and mission files, then prepares a manager, which reads the slots, then scripts
 * the answers and runs an import, export or delete. Files put in a slot by hand after that are
 * seen at the next prepare. The prompter keeps adding to its record of prompts, so tests clear it
 * between steps. A last, parameterized test builds its own folders and checks that a battle with
 * an unacceptable mission name is refused by all three commands.
 */
#include "korvane/battle/battle_slots.h"

#include <gtest/gtest.h>

#include <deque>

#include "battle_fixtures.h"
#include "case_name.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_paths.h"
#include "scripted_prompter.h"

namespace korvane {
namespace {
using namespace test;
namespace fs = std::filesystem;

// Builds on a new battle: the name goes in section 0, the mission list in section 3, and one
// further section is added per mission. For {"m1", "M2"} the list becomes "m1", "M2", "" and the
// sections "about m1" and "about M2" follow in the same order.
TBattleFile battleWith(const std::string& name, const Strings& missions) {
    TBattleFile b = NewBattle();
    b.sections[0].strings[0] = name;
    b.sections[3].strings = missions;
    // The mission list ends with an empty string, which is not a mission and gets no section of
    // its own.
    b.sections[3].strings.emplace_back();
    for (std::size_t i = 0; i < missions.size(); ++i)
        b.sections.push_back(TTextSection{{"about " + missions[i], ""}});
    return b;
}

// Reads the name of the first directory entry in an LFD file. The directory's own header takes
// bytes 0 to 15, the entry starts at 16 with a four-byte type, and its name fills the eight bytes
// from 20. This gives the text's name because the TEXT resource comes first in a battle file.
std::string textEntryName(const fs::path& file) {
    const Bytes b = readFile(file);
    return getText(b, 20, 8);
}

// Counts what lies directly in the folder, subfolders included but not their contents. The folder
// must exist, or the iterator throws.
std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// The in-class initialisers set the paths before the constructor body runs, so the folders can be
// created there. Each test gets a new set of empty folders.
class BattleSlots : public ::testing::Test {
protected:
    BattleSlots() {
        for (const auto& d : {resources, missions, tours})
            fs::create_directories(d);
    }
    // The text inside takes its name from the file name written here, so a test that wants the two
    // to differ renames the file afterwards.
    void putBattle(const fs::path& file, const std::string& name, const Strings& ms) {
        WriteBattleFile(battleWith(name, ms), file);
    }
    // The content becomes a tag in a real mission, so a test recognises a copied file by comparing
    // it with missionFile() of the same content.
    void putMission(const fs::path& dir, const std::string& file, const std::string& content) {
        writeFileAtomic(dir / file, missionFile(content));
    }
    BattleManager prepared() {
        BattleManager m(resources.string(), missions.string());
        m.prepare(prompter);
        // Drops what prepare() reported, so a test sees just the prompts of its own command. Tests
        // about the reports themselves call prepare() directly.
        prompter.shown.clear();
        return m;
    }

    // Must stay above the paths: members are initialised in the order they are declared, and the
    // three paths are built from this one. It also outlives them, and removes the folder when the
    // test ends.
    TempDir game;
    fs::path resources = game / "resource", missions = game / "mission", tours = game / "tours";
    ScriptedPrompter prompter;
};

// Slots count from 1 and lines from 0, so slot 3 is lines[2]. Slot 2 has no file here, which shows
// that a gap keeps its place in the list, and slot 21 is the first one past the end.
TEST_F(BattleSlots, ListsTheTwentySlotsWithTheirBattleNames) {
    putBattle(resources / "battle1.lfd", "First Tour", {});
    putBattle(resources / "battle3.lfd", "Third", {"m"});
    BattleManager m = prepared();
    const Strings lines = m.listLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Battle1 - First Tour");
    EXPECT_EQ(lines[1], "Battle2 - Empty");
    EXPECT_EQ(lines[2], "Battle3 - Third");
    EXPECT_EQ(lines[3], "Battle4 - Empty");
    EXPECT_EQ(lines[19], "Battle20 - Empty");
    EXPECT_EQ(m.slot(3).state, SlotState::Loaded);
    EXPECT_EQ(BattleMissionNames(*m.slot(3).battle), Strings{"m"});
    EXPECT_THROW(m.slot(21), RangeError);
}

TEST_F(BattleSlots, DirectoriesGainOneTrailingSeparator) {
    // One directory comes without a separator and one already has it; both must end with exactly
    // one.
    BattleManager m(resources.string(), missions.string() + kPathSeparator);
    EXPECT_EQ(m.resourceDirectory(), resources.string() + kPathSeparator);
    EXPECT_EQ(m.missionDirectory(), missions.string() + kPathSeparator);
    // An empty directory has to stay empty: with a separator added it would name the root folder
    // instead of counting as not set.
    EXPECT_EQ(WithTrailingSeparator(""), "");
    // A folder not set says where to set it.
    try {
        BattleManager("", "m").prepare(prompter);
        FAIL() << "prepared";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(),
                     "The TIE resource directory is not set. Set it in File > Preferences.");
    }
}

TEST_F(BattleSlots, AnUnreadableSlotIsListedAndReportedOnce) {
    writeFileAtomic(resources / "battle2.lfd", textFile("not a battle"));
    putBattle(resources / "battle6.lfd", "x", {});
    fs::rename(resources / "battle6.lfd", resources / "battle7.lfd"); // TEXT entry says battle6
    BattleManager m(resources.string(), missions.string());
    // Called directly because prepared() would clear the two reports checked below. They come in
    // slot order, one for each unreadable file.
    m.prepare(prompter);
    EXPECT_EQ(m.listLines()[1], "Battle2 - Unreadable (battle2.lfd: Read beyond end of file)");
    const std::string renamed =
        "battle7.lfd holds a battle made as BATTLE6.LFD: its text is named \"battle6\", and the "
        "game finds a battle's text only under its file's own name (\"battle7\"). Named "
        "BATTLE6.LFD again it opens; the Battle Manager's Import puts it in a slot under the "
        "slot's own name.";
    EXPECT_EQ(m.listLines()[6], "Battle7 - Unreadable (" + renamed + ")");
    EXPECT_EQ(prompter.texts(),
              (Strings{"tell:battle2.lfd: Read beyond end of file", "tell:" + renamed}));
    EXPECT_FALSE(m.slot(2).battle);

    prompter.shown.clear();
    prompter.exportFile = tours / "out.lfd";
    m.exportBattle(2, prompter);
    // The refusal comes before the file dialog: no "save:" entry stands in front of it, even
    // though an export file was scripted.
    EXPECT_EQ(prompter.texts(), Strings{"tell:The battle in that slot cannot be read!"});
    EXPECT_FALSE(fs::exists(tours / "out.lfd"));
}

TEST_F(BattleSlots, ImportIntoAnEmptySlotWritesTheSlotFileAndCopiesMissions) {
    putBattle(tours / "mytour.lfd", "My Tour", {"m1", "M2"});
    putMission(tours, "m1.tie", "one");
    putMission(tours, "M2.tie", "two");
    BattleManager m = prepared();
    prompter.importFile = tours / "mytour.lfd";
    m.importBattle(5, prompter);
    EXPECT_EQ(prompter.texts(), Strings{"open:"}); // no confirmation for an empty slot
    // The file was written as mytour.lfd, so its text entry must have been renamed to the slot's
    // name on the way in; the game finds the text by that name.
    EXPECT_EQ(textEntryName(resources / "battle5.lfd"), "battle5");
    EXPECT_EQ(readFile(missions / "m1.tie"), missionFile("one"));
    EXPECT_EQ(readFile(missions / "M2.tie"), missionFile("two"));
    EXPECT_EQ(m.listLines()[4], "Battle5 - My Tour"); // prepared again
    // The contents must come through unchanged: the import renames the text entry but does not
    // touch the sections.
    EXPECT_EQ(m.slot(5).battle->sections, battleWith("My Tour", {"m1", "M2"}).sections);
}

TEST_F(BattleSlots, ImportIntoAnOccupiedSlotAsksFirst) {
    putBattle(resources / "battle1.lfd", "Old", {});
    const Bytes old = readFile(resources / "battle1.lfd");
    putBattle(tours / "new.lfd", "New", {});
    BattleManager m = prepared();
    prompter.importFile = tours / "new.lfd";
    // No answer is scripted, which counts as a no. The single prompt also shows the order of
    // steps: the question about the occupied slot comes first, and after a no the file dialog is
    // not opened.
    m.importBattle(1, prompter);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].caption, "Korvane");
    EXPECT_EQ(prompter.shown[0].text, battle_slots::ConfirmImport);
    EXPECT_EQ(readFile(resources / "battle1.lfd"), old);

    prompter.shown.clear();
    prompter.answers = {true};
    m.importBattle(1, prompter);
    EXPECT_EQ(m.listLines()[0], "Battle1 - New");
}

TEST_F(BattleSlots, ImportOfAFileThatIsNotThereOrUnreadableChangesNothing) {
    putBattle(resources / "battle1.lfd", "Old", {"keep"});
    const Bytes old = readFile(resources / "battle1.lfd");
    BattleManager m = prepared();
    // Slot 1 is occupied, so both imports ask before they open the file. The two yeses make sure
    // that the file itself stops them, not a refused question.
    prompter.answers = {true, true};
    prompter.importFile = tours / "none.lfd";
    m.importBattle(1, prompter);
    EXPECT_EQ(prompter.texts().back(), "tell:File not found!");

    // One of the game's other LFD files.
    writeFileAtomic(tours / "VOICE.LFD", lfdBytes({{"VOIC", "hello", Bytes(8)}}));
    prompter.importFile = tours / "VOICE.LFD";
    EXPECT_THROW(m.importBattle(1, prompter), NotABattleError);
    EXPECT_EQ(readFile(resources / "battle1.lfd"), old);
    // Counting the files also catches a leftover partial or temporary file, which comparing
    // battle1.lfd alone would miss.
    EXPECT_EQ(entries(resources), 1u);
    EXPECT_EQ(entries(missions), 0u);
    EXPECT_EQ(m.listLines()[0], "Battle1 - Old");
}

// A renamed download: its TEXT resource carries the name it was made under.
TEST_F(BattleSlots, ARenamedBattleIsImportedUnderTheSlotsNameOnlyWhenTheUserAgrees) {
    for (const char* file : {"Tour Ete.LFD", "TOUR (1).LFD"}) {
        SCOPED_TRACE(file);
        // Written as tour.lfd and renamed below, so the text inside is still called "tour" while
        // the file has another name.
        putBattle(tours / "tour.lfd", "Summer Tour", {"m1"});
        putMission(tours, "m1.tie", "one");
        fs::rename(tours / "tour.lfd", tours / file);
        // The pass before left battle3.lfd and m1.tie behind. Without fresh folders slot 3 would
        // be occupied in the second pass, and more questions would be asked than the test counts.
        fs::remove_all(resources);
        fs::remove_all(missions);
        fs::create_directories(resources);
        fs::create_directories(missions);
        BattleManager m = prepared();
        prompter.importFile = tours / file;
        prompter.answers = {false};
        m.importBattle(3, prompter);
        ASSERT_EQ(prompter.shown.size(), 2u); // the file dialog, then the question
        EXPECT_EQ(prompter.shown[1].text,
                  RenamedBattleText(file, "tour", BattleTextName(file)) +
                      "\n\nImport it anyway? The slot's file battle3.lfd is written with its "
                      "text named \"battle3\", as the game looks for it, so nothing depends on "
                      "the old name.");
        // A no must leave both folders empty, so the question has to come before the slot file and
        // the missions are written.
        EXPECT_EQ(entries(resources), 0u);
        EXPECT_EQ(entries(missions), 0u);

        prompter.shown.clear();
        prompter.answers = {true};
        m.importBattle(3, prompter);
        EXPECT_EQ(textEntryName(resources / "battle3.lfd"), "battle3");
        EXPECT_EQ(m.listLines()[2], "Battle3 - Summer Tour");
        EXPECT_EQ(readFile(missions / "m1.tie"), missionFile("one"));
        fs::remove(tours / file);
    }
}

TEST_F(BattleSlots, AMissionFileThatExistsGivesOneQuestion) {
    putBattle(tours / "t.lfd", "T", {"a", "b", "c"});
    for (auto* f : {"a.tie", "b.tie", "c.tie"})
        putMission(tours, f, std::string("new ") + f);
    putMission(missions, "a.tie", "old a");
    putMission(missions, "b.tie", "old b");
    BattleManager m = prepared();
    prompter.importFile = tours / "t.lfd";
    // Answers are used in the order of the questions: a.tie is kept and b.tie is replaced. c.tie
    // has no older copy, so it is copied without a question, and a no for one file does not end
    // the import.
    prompter.answers = {false, true};
    m.importBattle(2, prompter);
    EXPECT_EQ(
        prompter.texts(),
        (Strings{"open:", "ask:File " + m.missionDirectory() + "a.tie already exists.  Overwrite?",
                 "ask:File " + m.missionDirectory() + "b.tie already exists.  Overwrite?"}));
    EXPECT_EQ(prompter.shown[1].caption, "Korvane");
    EXPECT_EQ(readFile(missions / "a.tie"), missionFile("old a"));
    EXPECT_EQ(readFile(missions / "b.tie"), missionFile("new b.tie"));
    EXPECT_EQ(readFile(missions / "c.tie"), missionFile("new c.tie"));
}

TEST_F(BattleSlots, ExportWritesTheChosenFileAndCopiesMissionsBeside) {
    putBattle(resources / "battle2.lfd", "Two", {"x1", "gone", "x2"});
    putMission(missions, "x1.tie", "x1");
    putMission(missions, "x2.tie", "x2");
    fs::create_directories(tours / "out");
    // With no answer scripted, the question about this existing file counts as a no, so it must
    // keep its contents.
    putMission(tours / "out", "x2.tie", "kept");
    const Bytes slotBefore = readFile(resources / "battle2.lfd");
    BattleManager m = prepared();
    prompter.exportFile = tours / "out" / "T2.LFD";
    m.exportBattle(2, prompter);
    // The text entry follows the chosen file name in small letters, so T2.LFD gives "t2".
    EXPECT_EQ(textEntryName(tours / "out" / "T2.LFD"), "t2");
    EXPECT_EQ(ReadBattleFile(tours / "out" / "T2.LFD").sections, m.slot(2).battle->sections);
    EXPECT_EQ(readFile(tours / "out" / "x1.tie"), missionFile("x1"));
    EXPECT_EQ(readFile(tours / "out" / "x2.tie"), missionFile("kept"));
    const std::string out = WithTrailingSeparator((tours / "out").string());
    // Prompts follow the order of the mission list: "gone" stands between x1 and x2, so its
    // message comes before the question about x2. A missing mission is reported and the export
    // goes on.
    EXPECT_EQ(prompter.texts(),
              (Strings{"save:", "tell:Mission file " + m.missionDirectory() + "gone.tie not found!",
                       "ask:File " + out + "x2.tie already exists.  Overwrite?"}));
    EXPECT_EQ(prompter.shown[1].caption, "Error");
    EXPECT_EQ(readFile(resources / "battle2.lfd"), slotBefore);
    // Export copies and does not move: x1.tie and x2.tie are still in the mission folder.
    EXPECT_EQ(entries(missions), 2u);
}

// Files are named as they are on disk, whatever case the battle lists them in: in the
// Delete question and in an export's copies.
TEST_F(BattleSlots, MissionFilesAreNamedAsOnDisk) {
    putBattle(resources / "battle2.lfd", "Two", {"b2m1fw", "B2M2FW", "Lost", "GONE"});
    putMission(missions, "B2M1FW.TIE", "one");
    putMission(missions, "b2m2fw.Tie", "two");
    BattleManager m = prepared();
    prompter.exportFile = tours / "T2.LFD";
    m.exportBattle(2, prompter);
    // T2.LFD and the two missions that were found; the two missing ones leave no empty file.
    EXPECT_EQ(entries(tours), 3u);
    EXPECT_TRUE(fs::exists(tours / "B2M1FW.TIE"));
    EXPECT_TRUE(fs::exists(tours / "b2m2fw.Tie"));
    EXPECT_EQ(readFile(tours / "B2M1FW.TIE"), missionFile("one"));
    // With no file on disk to take a name from, the name is built from the list, and the extension
    // follows its case: "Lost" gives Lost.tie, but "GONE", all in capitals, gives GONE.TIE.
    EXPECT_EQ(prompter.texts(),
              (Strings{"save:", "tell:Mission file " + m.missionDirectory() + "Lost.tie not found!",
                       "tell:Mission file " + m.missionDirectory() + "GONE.TIE not found!"}));
    prompter.shown.clear();
    // Unanswered, so nothing is deleted; just the question matters here. It names the missing
    // files too.
    m.deleteBattle(2, prompter);
    EXPECT_EQ(
        prompter.texts(),
        Strings{"ask:" + std::string(battle_slots::ConfirmDelete) +
                "\n\nFiles deleted: battle2.lfd, B2M1FW.TIE, b2m2fw.Tie, Lost.tie, GONE.TIE"});
}

TEST_F(BattleSlots, ExportToANameTooLongWritesNothing) {
    putBattle(resources / "battle2.lfd", "Two", {"x1"});
    putMission(missions, "x1.tie", "x1");
    BattleManager m = prepared();
    // "toolongname" has 11 characters, but a resource name in an LFD file has room for 8. The
    // check must come before the missions are copied, which is why the folder has to be empty
    // afterwards.
    prompter.exportFile = tours / "toolongname.lfd";
    EXPECT_THROW(m.exportBattle(2, prompter), FormatError);
    EXPECT_EQ(entries(tours), 0u);
}

TEST_F(BattleSlots, CommandsOnEmptySlotsOrNoSelection) {
    BattleManager m = prepared();
    // Export and delete need a battle in the slot and say so when there is none. Import is left
    // out because an empty slot is a normal target for it.
    m.exportBattle(4, prompter);
    m.deleteBattle(4, prompter);
    EXPECT_EQ(prompter.texts(),
              (Strings{"tell:There is no battle in that slot!",
                       "tell:There is no battle in the currently selected slot!"}));
    prompter.shown.clear();
    // 0, 21 and -1 lie outside the slots 1 to 20 and stand for no selection. The commands ignore
    // them silently, unlike slot(), which throws RangeError for 21.
    m.importBattle(0, prompter);
    m.exportBattle(21, prompter);
    m.deleteBattle(-1, prompter);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(BattleSlots, DeleteRemovesMissionsAndTheSlotFileAfterAsking) {
    putBattle(resources / "battle3.lfd", "Three", {"d1", "d2", "d3"});
    putMission(missions, "d1.tie", "");
    putMission(missions, "d3.tie", "");
    putMission(missions, "other.tie", "");
    BattleManager m = prepared();
    // The first call has no scripted answer, so it must stop after the question with the slot file
    // still there.
    m.deleteBattle(3, prompter);
    const std::string question = std::string(battle_slots::ConfirmDelete) +
                                 "\n\nFiles deleted: battle3.lfd, d1.tie, d2.tie, d3.tie";
    EXPECT_EQ(prompter.texts(), Strings{"ask:" + question});
    EXPECT_TRUE(fs::exists(resources / "battle3.lfd"));

    prompter.shown.clear();
    prompter.answers = {true};
    m.deleteBattle(3, prompter);
    // d2.tie does not exist, so deleting it fails and is reported once. The command still goes on
    // to d3.tie and the slot file, leaving other.tie alone in the mission folder.
    EXPECT_EQ(prompter.texts(), (Strings{"ask:" + question, "tell:Error deleting file!"}));
    EXPECT_FALSE(fs::exists(resources / "battle3.lfd"));
    EXPECT_EQ(entries(missions), 1u);
    EXPECT_EQ(m.listLines()[2], "Battle3 - Empty");
}

TEST_F(BattleSlots, DeleteKeepsMissionFilesThatAnotherSlotsBattleLists) {
    // "own" is listed twice but must be named and deleted once. "Shared" matches "shared" in slot
    // 5, and "both" matches "BOTH" in slot 7, because names are compared without regard to case.
    putBattle(resources / "battle2.lfd", "Two", {"own", "Shared", "both", "own"});
    putBattle(resources / "battle5.lfd", "Five", {"shared", "both"});
    putBattle(resources / "battle7.lfd", "Seven", {"BOTH"});
    for (const auto* f : {"own.tie", "shared.tie", "both.tie", "else.tie"})
        putMission(missions, f, f);
    BattleManager m = prepared();
    prompter.answers = {true};
    m.deleteBattle(2, prompter);
    // A file is kept as soon as one other slot lists it, and the question names those slots:
    // Battle5 for shared.tie, Battle5 and Battle7 for both.tie. The names are shown as they are on
    // disk.
    EXPECT_EQ(prompter.texts(), Strings{"ask:" + std::string(battle_slots::ConfirmDelete) +
                                        "\n\nFiles deleted: battle2.lfd, own.tie"
                                        "\nKept because another slot's battle lists them:"
                                        "\nshared.tie (Battle5)\nboth.tie (Battle5, Battle7)"});
    EXPECT_FALSE(fs::exists(resources / "battle2.lfd"));
    EXPECT_FALSE(fs::exists(missions / "own.tie"));
    for (const auto* f : {"shared.tie", "both.tie", "else.tie"})
        EXPECT_EQ(readFile(missions / f), missionFile(f)) << f;
    EXPECT_EQ(m.listLines()[4], "Battle5 - Five");
}

// The mission list of an unreadable battle is not known, so no mission file can be picked for
// deletion. The slot file goes, and the last message tells the user that the missions were kept.
TEST_F(BattleSlots, DeletingAnUnreadableSlotRemovesOnlyItsFile) {
    writeFileAtomic(resources / "battle9.lfd", textFile("junk"));
    putMission(missions, "keep.tie", "");
    BattleManager m = prepared();
    prompter.answers = {true};
    m.deleteBattle(9, prompter);
    EXPECT_FALSE(fs::exists(resources / "battle9.lfd"));
    EXPECT_EQ(prompter.shown.back().text, battle_slots::UnreadableMissionsKept);
    EXPECT_EQ(entries(missions), 1u);
}

TEST_F(BattleSlots, FilesAreFoundIgnoringCase) {
    putBattle(resources / "battle4.lfd", "Four", {"a"});
    // The slot is looked up as battle4.lfd and the mission as "a", while the files on disk are in
    // capitals. On a system that tells case apart, a plain lookup would find neither.
    fs::rename(resources / "battle4.lfd", resources / "BATTLE4.LFD");
    putMission(missions, "A.TIE", "mission a");
    BattleManager m = prepared();
    EXPECT_EQ(m.listLines()[3], "Battle4 - Four");

    prompter.exportFile = tours / "four.lfd";
    m.exportBattle(4, prompter);
    // The copy keeps the name the file has on disk.
    EXPECT_EQ(readFile(tours / "A.TIE"), missionFile("mission a"));

    putBattle(tours / "repl.lfd", "Replaced", {});
    prompter.importFile = tours / "repl.lfd";
    prompter.answers = {true};
    m.importBattle(4, prompter);
    EXPECT_EQ(entries(resources), 1u); // BATTLE4.LFD replaced, no second file
    EXPECT_EQ(m.listLines()[3], "Battle4 - Replaced");
    // The file keeps its name in capitals, but the text entry inside is written in small letters.
    EXPECT_EQ(textEntryName(resources / "BATTLE4.LFD"), "battle4");

    putBattle(resources / "battle6.lfd", "Six", {"a"});
    prompter.answers = {true};
    // battle6.lfd was written behind the manager's back, so the slots have to be read again before
    // the delete can see it.
    m.prepare(prompter);
    m.deleteBattle(6, prompter);
    // The battle that now fills slot 4 lists no missions. Had the old one stayed there, its "a"
    // would have kept this file from being deleted.
    EXPECT_FALSE(fs::exists(missions / "A.TIE"));
}

// The parameter is the mission name that the battle lists and the commands must refuse.
class RefusedMissionName : public ::testing::TestWithParam<std::string> {};

// A battle whose list holds the name, laid out by hand: the editor would refuse it.
TBattleFile hostileBattle(const std::string& mission) {
    TBattleFile b = battleWith("Hostile", {"fine"});
    // The name goes in after "fine", giving "fine", the name, "". With an acceptable mission
    // first, a command that checked names only while copying or deleting would already have
    // touched fine.tie.
    b.sections[3].strings.insert(b.sections[3].strings.begin() + 1, mission);
    // Gives the added mission a section too, so the battle still has one per listed mission and
    // the name is the only thing wrong with it.
    b.sections.push_back(TTextSection{{""}});
    return b;
}

TEST_P(RefusedMissionName, RefusesTheWholeCommandBeforeTouchingAnything) {
    TempDir game;
    const fs::path res = game / "res", msn = game / "msn", src = game / "src";
    for (const auto& d : {res, msn, src})
        fs::create_directories(d);
    writeFileAtomic(src / "fine.tie", missionFile("fine"));
    WriteBattleFile(hostileBattle(GetParam()), src / "evil.lfd");
    // The same battle is both a file to import and the contents of slot 1, so that all three
    // commands meet the name.
    WriteBattleFile(hostileBattle(GetParam()), res / "battle1.lfd");
    writeFileAtomic(msn / "fine.tie", missionFile("fine"));
    const Bytes slotBefore = readFile(res / "battle1.lfd");

    BattleManager m(res.string(), msn.string());
    ScriptedPrompter p;
    m.prepare(p);
    // More yeses than needed, so that a refusal cannot be mistaken for a declined question.
    p.answers = {true, true, true};
    p.importFile = src / "evil.lfd";
    p.exportFile = game / "out.lfd";
    // Passes only on a FormatError whose text has the name in quotes; for "../fine" it looks for
    // "../fine" with the quotes around it. A different exception escapes and fails the test.
    // FAIL() leaves just this lambda, so the commands after it still run.
    auto expectRefused = [&](auto command) {
        try {
            command();
            FAIL() << "accepted " << GetParam();
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + GetParam() + "\""), std::string::npos)
                << e.what();
        }
    };
    // Slot 2 is empty, so this import has no occupied slot to ask about.
    expectRefused([&] { m.importBattle(2, p); });
    expectRefused([&] { m.exportBattle(1, p); });
    expectRefused([&] { m.deleteBattle(1, p); });
    EXPECT_EQ(readFile(res / "battle1.lfd"), slotBefore);
    // The import must not have created battle2.lfd, and the delete must not have removed
    // battle1.lfd, so one file is left.
    EXPECT_EQ(entries(res), 1u);
    EXPECT_EQ(entries(msn), 1u);
    EXPECT_FALSE(fs::exists(game / "out.lfd"));
    EXPECT_EQ(readFile(msn / "fine.tie"), missionFile("fine"));
    for (const auto& s : p.shown) // at most the file dialog was shown, never a question
        EXPECT_NE(s.kind, "ask");
}

// An empty name, names that climb out of the folder, both kinds of slash, a colon, and "toolong12"
// with nine characters, one more than the eight allowed. GoogleTest accepts only letters, digits
// and underscores in test names, so these values cannot serve as names themselves and caseName()
// supplies them.
INSTANTIATE_TEST_SUITE_P(Names, RefusedMissionName,
                         ::testing::Values("", "../fine", "..", "a/b", "a\\b", "c:x", "toolong12"),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(i, p);
                         }));

} // namespace
} // namespace korvane
