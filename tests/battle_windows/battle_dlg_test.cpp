// The Battle Manager over a game's directories made in a temporary directory:
// the slot list, Import, Export and Delete with their questions and messages.
#include <QLabel>
#include <QListWidget>

#include "battle_ui_fixture.h"
#include "case_name.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/game_paths.h"
#include "korvane/battle/hostile_files.h"
#include "ui/modal.h"

namespace korvane::ui::test {
namespace {

using namespace battle_slots;

// Drives the dialog's buttons over real files in a temporary game tree and checks both what lands
// on disk and which prompts appeared, in order. A test first writes slots and tours, then prepares
// the dialog so its list reflects them, selects a slot, queues answers and file names, and clicks.
// The shared prompts object supplies those answers and records each question, message and file
// request, so its record must be cleared between steps that are judged separately. Parameterized
// subclasses repeat a scenario for Yes and No, or for two commands.
class BattleDlgTest : public BattleUiTest {
protected:
    // The dialog is fetched but not prepared here, because each test must first put its slot files
    // in place for the list to show them.
    void SetUp() override {
        BattleUiTest::SetUp();
        fs::create_directories(resources());
        fs::create_directories(missions());
        fs::create_directories(tours());
        prefs.resourceDirectory = qpath(resources());
        prefs.missionDirectory = qpath(missions());
        dlg = dialogs().get<TBattleDlg>();
        ASSERT_TRUE(dlg);
    }

    fs::path resources() const { return root() / "game" / "resource"; }
    fs::path missions() const { return root() / "game" / "mission"; }
    fs::path tours() const { return root() / "tours"; }
    // Slots count from 1, so slotFile(5) is battle5.lfd in the resource directory.
    fs::path slotFile(int n) const { return resources() / ("battle" + std::to_string(n) + ".lfd"); }

    void putSlot(int n, const TBattleFile& b) { writeBattle(slotFile(n), b); }
    // A battle beside its mission files, each holding its own name.
    fs::path putTour(const std::string& file, const TBattleFile& b, bool withMissions = true) {
        const fs::path p = writeBattle(tours() / file, b);
        // The "tour " prefix tells a copied mission from one already in the game, whose text the
        // tests start differently. Passing false leaves the battle without its mission files.
        if (withMissions)
            for (const auto& m : BattleMissionNames(b))
                writeMissionFile(tours() / (m + ".tie"), "tour " + m);
        return p;
    }

    // Drops whatever listing the slots reported, so later checks see only the prompts of the
    // command under test. Tests about the listing messages themselves call dlg->prepare directly.
    void prepare() {
        dlg->prepare(prefs);
        prompts.shown.clear();
    }
    // Takes a slot number, not a row: slot 5 is row 4.
    void select(int slot) { dlg->BattleBox->setCurrentRow(slot - 1); }
    QStringList lines() const {
        QStringList out;
        for (int i = 0; i < dlg->BattleBox->count(); ++i)
            out << dlg->BattleBox->item(i)->text();
        return out;
    }
    // Keeps the order in which prompts appeared, so comparing the whole list proves both the
    // sequence and that nothing else was shown.
    QStringList kinds() const {
        QStringList out;
        for (const auto& s : prompts.shown)
            out << s.kind;
        return out;
    }

    TBattleDlg* dlg = nullptr;
};

TEST_F(BattleDlgTest, TheDialogHasItsCaptionButtonsAndWarnings) {
    EXPECT_EQ(dlg->windowTitle(), "Battle Manager");
    // Its usual size, taller only when the warnings need more lines in the font at hand.
    EXPECT_EQ(dlg->width(), 558);
    EXPECT_GE(dlg->height(), 295);
    EXPECT_EQ(dlg->ImportBtn->text(), "Import Battle");
    EXPECT_EQ(dlg->ExportBtn->text(), "Export Battle");
    EXPECT_EQ(dlg->DelBtn->text(), "Delete Battle");
    EXPECT_EQ(dlg->OKBtn->text(), "Close");
    EXPECT_TRUE(dlg->OKBtn->isDefault());
    EXPECT_EQ(dlg->HelpBtn->text(), "&Help");
    QStringList texts;
    for (const QLabel* l : dlg->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(Warning1));
    // The warning names the menu item that sets the directories.
    EXPECT_TRUE(texts.filter("File | Preferences dialog box").size() == 1)
        << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains(Warning2));
    EXPECT_TRUE(texts.contains("Replace currently selected battle with a new battle."));
    // At its fixed size every text still has the room its wrapped lines need.
    dlg->show();
    // Lets pending layout events run first; otherwise the label sizes measured below might not be
    // final.
    QCoreApplication::processEvents();
    const QSize first = dlg->size();
    for (const QLabel* l : dlg->findChildren<QLabel*>())
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
    dlg->hide();
    // Opened again, it has the same size and room.
    dlg->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->size(), first);
    for (const QLabel* l : dlg->findChildren<QLabel*>())
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
    dlg->hide();
}

TEST_F(BattleDlgTest, PrepareListsTheTwentySlotsAndSelectsTheFirst) {
    putSlot(1, makeBattle("First Tour"));
    putSlot(3, makeBattle("Third Tour"));
    prepare();
    QStringList expected;
    // Slots 1 and 3 carry their battles' names and the other 18 read Empty, so the gap at slot 2
    // must not shift the third line.
    for (int n = 1; n <= 20; ++n)
        expected << QString("Battle%1 - %2")
                        .arg(n)
                        .arg(n == 1   ? "First Tour"
                             : n == 3 ? "Third Tour"
                                      : "Empty");
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(dlg->BattleBox->currentRow(), 0);
    // The settings keep the separator the directories gained, once.
    EXPECT_EQ(prefs.resourceDirectory, qpath(resources()) + kPathSeparator);
    EXPECT_EQ(prefs.missionDirectory, qpath(missions()) + kPathSeparator);
    // This second call gets directories that already end in a separator and must not append
    // another.
    dlg->prepare(prefs);
    EXPECT_EQ(prefs.resourceDirectory, qpath(resources()) + kPathSeparator);
    dlg->freeAll();
    EXPECT_FALSE(dlg->prepared());
    EXPECT_EQ(dlg->BattleBox->count(), 0);
}

TEST_F(BattleDlgTest, AnUnreadableSlotIsToldOnceListedAndCannotBeExported) {
    writeBattle(tours() / "other.lfd", makeBattle("Elsewhere"));
    // A plain copy keeps the name OTHER inside the file while the file itself is called
    // battle2.lfd. That mismatch is what makes the slot unreadable; putSlot would write the battle
    // under the slot's own name.
    fs::copy_file(tours() / "other.lfd", slotFile(2));
    // Called directly, since the prepare() helper would clear the error checked next.
    dlg->prepare(prefs);
    const QString why =
        QString::fromStdString(RenamedBattleText("battle2.lfd", "other", "battle2")) +
        " Named OTHER.LFD again it opens; the Battle Manager's Import puts it in "
        "a slot under the slot's own name.";
    EXPECT_EQ(shownOfKind("error"), QStringList{why});
    EXPECT_EQ(lines()[1], QString("Battle2 - Unreadable (%1)").arg(why));
    prompts.shown.clear();
    select(2);
    dlg->ExportBtn->click();
    EXPECT_EQ(shownOfKind("error"), QStringList{Unreadable});
    // The refusal comes before a target name is requested.
    EXPECT_FALSE(kinds().contains("save"));
}

TEST_F(BattleDlgTest, ImportIntoAnEmptySlotAsksNothingAndCopiesTheMissions) {
    const fs::path tour = putTour("mytour.lfd", makeBattle("My Tour", {{"m1", {"d"}}, {"m2", {}}}));
    prepare();
    select(5);
    prompts.fileNames << qpath(tour);
    dlg->ImportBtn->click();
    // A single "open" shows that neither the empty slot nor the two missions, absent from the game
    // so far, led to a question.
    EXPECT_EQ(kinds(), QStringList{"open"});
    const TBattleFile written = ReadBattleFile(slotFile(5));
    EXPECT_EQ(BattleName(written), "My Tour");
    EXPECT_EQ(MissionDescription(written, 0), std::vector<std::string>{"d"});
    EXPECT_EQ(readText(missions() / "m1.tie"), missionText("tour m1"));
    EXPECT_EQ(readText(missions() / "m2.tie"), missionText("tour m2"));
    // The list line is renewed by the import itself; the test does not prepare the dialog again.
    EXPECT_EQ(lines()[4], "Battle5 - My Tour");
    EXPECT_EQ(dlg->BattleBox->currentRow(), 4);
}

// The parameter is the answer to the question about replacing the occupied slot.
class ImportOccupiedTest : public BattleDlgTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ImportOccupiedTest, ImportIntoAnOccupiedSlotAsksFirst) {
    const bool yes = GetParam();
    putSlot(4, makeBattle("Old"));
    // Kept as raw bytes, so that on No even a rewrite of the same battle with different bytes
    // would be noticed.
    const auto oldBytes = readFile(slotFile(4));
    const fs::path tour = putTour("newtour.lfd", makeBattle("New"));
    prepare();
    select(4);
    prompts.yesNoAnswers << yes;
    prompts.fileNames << qpath(tour);
    dlg->ImportBtn->click();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].text, ConfirmImport);
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    // The question precedes the file dialog, and No ends the command there, leaving the queued
    // file name unused.
    EXPECT_EQ(kinds(), yes ? (QStringList{"yesno", "open"}) : QStringList{"yesno"});
    EXPECT_EQ(BattleName(ReadBattleFile(slotFile(4))), yes ? "New" : "Old");
    if (!yes) {
        EXPECT_EQ(readFile(slotFile(4)), oldBytes);
        EXPECT_EQ(dlg->BattleBox->currentRow(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ImportOccupiedTest, ::testing::Bool(),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Gives the two runs the suffixes Yes and No in place of GoogleTest's
                             // parameter indexes.
                             return caseName(p ? "Yes" : "No");
                         }));

TEST_F(BattleDlgTest, AfterImportTheSlotImportedIntoStaysSelectedForTheNextCommand) {
    putSlot(1, makeBattle("First"));
    // Slot 4 already has the name of the battle to be imported, so the list reads the same before
    // and after. Only the description "new" proves that the slot was rewritten, and the selection
    // has to survive although no line changed.
    putSlot(4, makeBattle("Same"));
    const fs::path tour = putTour("same.lfd", makeBattle("Same", {{"m1", {"new"}}}));
    prepare();
    const QStringList before = lines();
    select(4);
    prompts.yesNoAnswers << true;
    prompts.fileNames << qpath(tour);
    dlg->ImportBtn->click();
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(MissionDescription(ReadBattleFile(slotFile(4)), 0), std::vector<std::string>{"new"});
    EXPECT_EQ(dlg->BattleBox->currentRow(), 3);
    // A Delete right after removes the battle just imported, not the first slot's.
    prompts.yesNoAnswers << true;
    // Clearing the import's prompts makes the count of one below mean the Delete question alone.
    // No error follows it, as the import had copied m1.tie for Delete to remove.
    prompts.shown.clear();
    dlg->DelBtn->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].safeDefault) << "Return must not delete the battle";
    EXPECT_FALSE(fs::exists(slotFile(4)));
    EXPECT_TRUE(fs::exists(slotFile(1)));
}

// The parameter is the answer to the overwrite question for one mission file.
class OverwriteTest : public BattleDlgTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OverwriteTest, AMissionThatExistsAtTheTargetIsReplacedOnlyOnYes) {
    const bool yes = GetParam();
    // Only m1 is in the game beforehand, so a battle of two missions must raise exactly one
    // question.
    writeMissionFile(missions() / "m1.tie", "old m1");
    const fs::path tour = putTour("tour.lfd", makeBattle("T", {{"m1", {}}, {"m2", {}}}));
    prepare();
    select(1);
    prompts.yesNoAnswers << yes;
    prompts.fileNames << qpath(tour);
    dlg->ImportBtn->click();
    // Must follow prepare(), which adds the trailing separator to prefs.missionDirectory; the
    // expected path is built from that same string.
    const QString target = QString::fromStdString(
        ExistingOrNew(prefs.missionDirectory.toStdString(), "m1.tie").string());
    EXPECT_EQ(shownOfKind("yesno"), QStringList{"File " + target + " already exists.  Overwrite?"});
    // Entry 0 is the file dialog, since slot 1 is empty and needs no confirmation; entry 1 is the
    // overwrite question.
    EXPECT_EQ(prompts.shown[1].caption, "Korvane");
    EXPECT_EQ(readText(missions() / "m1.tie"), missionText(yes ? "tour m1" : "old m1"));
    // m2 is copied under either answer: a No skips that one file and does not stop the import.
    EXPECT_EQ(readText(missions() / "m2.tie"), missionText("tour m2"));
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest, ::testing::Bool(),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p ? "Yes" : "No");
                         }));

TEST_F(BattleDlgTest, AMissionMissingAtItsSourceIsReportedByPathNotAsAnOverwrite) {
    // The false leaves gone.tie unwritten, so the battle lists a mission that has no file beside
    // it.
    const fs::path tour = putTour("tour.lfd", makeBattle("T", {{"gone", {}}}), false);
    prepare();
    select(1);
    prompts.fileNames << qpath(tour);
    dlg->ImportBtn->click();
    EXPECT_TRUE(shownOfKind("yesno").isEmpty());
    ASSERT_EQ(shownOfKind("error").size(), 1);
    EXPECT_TRUE(shownOfKind("error")[0].contains(qpath(tours() / "gone.tie")))
        << shownOfKind("error")[0].toStdString();
    // A missing mission does not undo the import; the slot file is written all the same.
    EXPECT_TRUE(fs::exists(slotFile(1)));
}

TEST_F(BattleDlgTest, AnImportWhoseFileDoesNotReadChangesNothing) {
    putSlot(1, makeBattle("Old"));
    const auto oldBytes = readFile(slotFile(1));
    // 64 zero bytes make a file that exists and can be opened but holds no resource, which
    // separates this case from a missing file.
    writeText(tours() / "bad.lfd", std::string(64, '\0'));
    prepare();
    // Slot 1 is occupied, so Yes is needed to get past the confirmation and reach the reading of
    // the file.
    prompts.yesNoAnswers << true;
    prompts.fileNames << qpath(tours() / "bad.lfd");
    dlg->ImportBtn->click();
    EXPECT_EQ(shownOfKind("error"),
              QStringList{"bad.lfd is not a battle: it holds no TEXT resource (it holds no "
                          "resource at all)."});
    EXPECT_EQ(readFile(slotFile(1)), oldBytes);
    EXPECT_EQ(lines()[0], "Battle1 - Old");
}

TEST_F(BattleDlgTest, ImportOfAFileThatDoesNotExistSaysSo) {
    prepare();
    // No select() is needed, because preparing leaves row 0 current, and slot 1 is empty, so no
    // answer is queued either.
    prompts.fileNames << qpath(tours() / "nothere.lfd");
    dlg->ImportBtn->click();
    EXPECT_EQ(shownOfKind("error"), QStringList{FileNotFound});
    EXPECT_FALSE(fs::exists(slotFile(1)));
}

TEST_F(BattleDlgTest, ExportWritesTheBattleUnderTheChosenNameAndCopiesItsMissions) {
    putSlot(2, makeBattle("Second", {{"b2m1", {"x"}}, {"b2m2", {}}}));
    writeMissionFile(missions() / "b2m1.tie", "game b2m1");
    writeMissionFile(missions() / "b2m2.tie", "game b2m2");
    // Compared after the export to show that writing the battle under another name leaves the
    // slot's own file untouched.
    const auto slotBytes = readFile(slotFile(2));
    prepare();
    select(2);
    prompts.fileNames << qpath(tours() / "T2.LFD");
    dlg->ExportBtn->click();
    EXPECT_EQ(kinds(), QStringList{"save"});
    const TBattleFile out = ReadBattleFile(tours() / "T2.LFD");
    EXPECT_EQ(BattleName(out), "Second");
    EXPECT_EQ(readText(tours() / "b2m1.tie"), missionText("game b2m1"));
    EXPECT_EQ(readText(tours() / "b2m2.tie"), missionText("game b2m2"));
    EXPECT_EQ(readFile(slotFile(2)), slotBytes);
    EXPECT_EQ(dlg->BattleBox->currentRow(), 1);
}

// Pairs a command with the message it gives on an empty slot; the command also picks the button
// and names the test.
struct EmptySlotCase {
    const char* command;
    const char* message;
};

class EmptySlotTest : public BattleDlgTest, public ::testing::WithParamInterface<EmptySlotCase> {};

TEST_P(EmptySlotTest, ExportAndDeleteOfAnEmptySlotSayThereIsNoBattle) {
    prepare();
    select(7);
    (std::string(GetParam().command) == "export" ? dlg->ExportBtn : dlg->DelBtn)->click();
    // One prompt in total means that Export did not ask for a file name and Delete did not ask for
    // confirmation before noticing the empty slot.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "error");
    EXPECT_EQ(prompts.shown[0].caption, "Error");
    EXPECT_EQ(prompts.shown[0].text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Commands, EmptySlotTest,
                         ::testing::Values(EmptySlotCase{"export", NoBattleInSlot},
                                           EmptySlotCase{"delete", NoBattleToDelete}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.command);
                         }));

// The parameter is the answer to the delete confirmation.
class DeleteTest : public BattleDlgTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteTest, DeleteAsksAndOnYesRemovesTheMissionsAndTheSlotFile) {
    const bool yes = GetParam();
    // Two missions are listed but only s6a.tie gets a file, so a Yes meets one successful removal
    // and one failure. The unrelated other.tie checks that only the battle's own missions go.
    putSlot(6, makeBattle("Sixth", {{"s6a", {}}, {"s6b", {}}}));
    writeMissionFile(missions() / "s6a.tie", "a");
    writeMissionFile(missions() / "other.tie", "kept");
    prepare();
    select(6);
    prompts.yesNoAnswers << yes;
    dlg->DelBtn->click();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].text,
              QString(ConfirmDelete) + "\n\nFiles deleted: battle6.lfd, s6a.tie, s6b.tie");
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(fs::exists(slotFile(6)), !yes);
    EXPECT_EQ(fs::exists(missions() / "s6a.tie"), !yes);
    EXPECT_TRUE(fs::exists(missions() / "other.tie"));
    // s6b.tie was never there: one error for it, and the slot file still goes.
    EXPECT_EQ(shownOfKind("error"), yes ? QStringList{ErrorDeleting} : QStringList{});
    EXPECT_EQ(lines()[5], yes ? "Battle6 - Empty" : "Battle6 - Sixth");
    // After a deletion the selection returns to the first slot; after a No it stays on slot 6, row
    // 5.
    EXPECT_EQ(dlg->BattleBox->currentRow(), yes ? 0 : 5);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest, ::testing::Bool(),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p ? "Yes" : "No");
                         }));

TEST_F(BattleDlgTest, WithoutASelectedLineNoCommandDoesAnything) {
    putSlot(1, makeBattle("One"));
    prepare();
    // Row -1 is Qt's way of having no current item, a state the buttons must tolerate without
    // using it as an index.
    dlg->BattleBox->setCurrentRow(-1);
    for (QPushButton* b : {dlg->ImportBtn, dlg->ExportBtn, dlg->DelBtn})
        b->click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(fs::exists(slotFile(1)));
}

TEST_F(BattleDlgTest, TheCommandRunsThroughThePreparedDialogAndFreesItAfterwards) {
    putSlot(1, makeBattle("One"));
    int shown = 0;
    QStringList listedWhileShown;
    // Stands in for running the dialog modally: the callback receives the dialog and returns its
    // result at once, so the test does not wait for a user.
    ScopedDialogExecutor executor([&](QDialog& d) {
        ++shown;
        EXPECT_EQ(&d, dlg);
        // The lines are captured here because the list is emptied once the command returns.
        listedWhileShown = lines();
        return int(QDialog::Accepted);
    });
    runBattleManager(*dlg, prefs);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(listedWhileShown.size(), 20);
    EXPECT_EQ(listedWhileShown[0], "Battle1 - One");
    EXPECT_FALSE(dlg->prepared());

    // With no resource directory the command reports an error and does not show the dialog, so the
    // counter stays at 1. The prompts were not cleared in between, so the single error also shows
    // that the first run had none.
    prefs.resourceDirectory.clear();
    runBattleManager(*dlg, prefs);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownOfKind("error").size(), 1);
}

#ifndef _WIN32
// Pipes where the slot files and a mission file belong: the list and Delete go on without
// ever opening them (the editor would freeze waiting for a writer), and Delete leaves them.
TEST_F(BattleDlgTest, PipesInTheGameFoldersNeitherBlockNorGo) {
    // Watches the pipes added below, so the final check can tell whether one of them was opened
    // for reading at any point in the test.
    korvane::test::FifoWatch fifos;
    // m1.tie will be a pipe and m2.tie an ordinary mission, so a single Delete meets both kinds.
    putSlot(1, makeBattle("Piped", {{"m1", {}}, {"m2", {}}}));
    writeMissionFile(missions() / "m2.tie", "game m2");
    for (const fs::path& p : {slotFile(2), missions() / "m1.tie"}) {
        korvane::test::makeFifo(p);
        fifos.add(p);
    }
    dlg->prepare(prefs);
    const QString notAFile = QString::fromStdString(NotAFileMessage(slotFile(2)));
    EXPECT_EQ(shownOfKind("error"), QStringList{notAFile});
    EXPECT_EQ(lines()[1], "Battle2 - Unreadable (" + notAFile + ")");

    prompts.shown.clear();
    prompts.yesNoAnswers << true;
    select(1);
    dlg->DelBtn->click();
    // symlink_status looks at the directory entry without opening it, so the check itself does not
    // disturb the watched pipe.
    EXPECT_TRUE(fs::exists(fs::symlink_status(missions() / "m1.tie")));
    EXPECT_FALSE(fs::exists(missions() / "m2.tie"));
    // The slot file goes even though one of its missions had to be left behind.
    EXPECT_FALSE(fs::exists(slotFile(1)));
    EXPECT_TRUE(shownOfKind("error").contains(
        QString::fromStdString(NotAFileMessage(missions() / "m1.tie") + " It was not deleted.")));
    EXPECT_EQ(lines()[0], "Battle1 - Empty");
    // Delete lists the slots again, so the pipe in slot 2 is met a second time and must give the
    // same line.
    EXPECT_EQ(lines()[1], "Battle2 - Unreadable (" + notAFile + ")");
    // Checked last so that it covers both the first listing and the Delete.
    EXPECT_FALSE(fifos.opened()) << "a pipe was opened for reading";
}
#endif

} // namespace
} // namespace korvane::ui::test
