// Battles through the main window: File New "TIE Battle", Open of .lfd files,
// Save, Save As, the unsaved-changes question and "&Battle Manager...".
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include "app/battle_wiring.h"
#include "app/main_window.h"
#include "app/new_object_dialog.h"
#include "app/startup.h"
#include "battle_ui_fixture.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"
#include "case_name.h"
#include "korvane/battle/battle_fixtures.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/galaxy.h"
#include "korvane/battle/game_paths.h"
#include "korvane/mission/tie_file.h"
#include "ui/modal.h"

namespace korvane::ui::test {
namespace {

// Drives the main window as a user would, then checks the open window, the prompts that appeared
// and the file on disk. Each test queues its answers first: file names in prompts.fileNames,
// button answers in the lists of prompts, and modal dialogs through a ScopedDialogExecutor. A menu
// handler is then called directly, and activeBattle() finds the window it produced. Order matters,
// because a file dialog that finds no queued name counts as cancelled. Results are read back with
// ReadBattleFile, so a test covers the whole path from widget to file.
class BattleMainWindowTest : public BattleUiTest {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        // Preferences go to an ini file of the test's own, so a run neither reads nor changes the
        // user's real settings.
        main = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
        installBattleCommands();
        // The main window has to be shown, because a child window reports isVisible() as true only
        // when its ancestors are visible too.
        main->show();
    }
    void TearDown() override {
        // The main window goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        main.reset();
        BattleUiTest::TearDown();
    }
    // Returns null both when no document is active and when the active one is not a battle, such
    // as a mission window. Tests therefore assert the result before using it.
    TBattleWindow* activeBattle() const {
        DocumentWindow* d = main->activeDocument();
        return d ? dynamic_cast<TBattleWindow*>(d->widget()) : nullptr;
    }
    int windowCount() const { return static_cast<int>(main->documents().size()); }
    // Closes the active document and then lets Qt finish the job. processEvents() alone does not
    // deliver deferred deletions to objects released with deleteLater(), so they are sent
    // explicitly. Three rounds leave room for a deletion that posts further events. Without this,
    // windowCount() could be read too early.
    void closeActive() {
        main->FileCloseItemClick();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Object names of the dialogs run so far, in order. A test that installs an executor of its
    // own has to append here itself.
    QStringList dialogsShown;
    // Chooses "TIE Battle" in "New TIE Object"; other dialogs are confirmed.
    ScopedDialogExecutor executor{[this](QDialog& d) {
        dialogsShown << d.objectName();
        // The cast gives null for other dialogs, which then fall through to the plain acceptance
        // below.
        if (auto* n = dynamic_cast<TNewTIEObjectDlg*>(&d))
            n->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    }};
    // Declared after the executor, so even without TearDown the window would be destroyed while
    // the executor and the dialog list still exist.
    std::unique_ptr<TTIEMainWindow> main;
};

TEST_F(BattleMainWindowTest, FileNewMakesAnUntitledNewBattle) {
    main->FileNewItemClick();
    TBattleWindow* w = activeBattle();
    ASSERT_TRUE(w);
    EXPECT_TRUE(dialogsShown.contains("TNewTIEObjectDlg"));
    EXPECT_EQ(w->documentPath(), "NONAME1");
    EXPECT_TRUE(w->isUntitled());
    EXPECT_EQ(w->storedBattle().sections, NewBattle().sections);
    // The frame fits the 444x260 window and keeps its size.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(w->size(), QSize(444, 260));
    // Equal minimum and maximum sizes are what stop the user from resizing the frame.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->size(), sub->minimumSizeHint());
    // A single border: system menu, minimise and close, no maximise.
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(sub->isVisible());
    main->FileNewItemClick();
    EXPECT_EQ(windowCount(), 2);
    // The second new battle is called NONAME1 as well: the number does not count up while the
    // first is still open.
    EXPECT_EQ(activeBattle()->documentPath(), "NONAME1");
}

TEST_F(BattleMainWindowTest, ABattleOpenedOverAMaximisedMissionKeepsItsSingleBorder) {
    // The designer works in a maximised mission window and then makes a battle:
    // the battle window cannot grow, so it must not take the maximised state
    // (its caption would vanish into the menu bar while it keeps its small size).
    main->resize(900, 700);
    // openPath() needs a real file, so a fresh mission is saved first to have something to
    // maximise.
    const fs::path tie = root() / "m.tie";
    Mission made = Mission::makeNew();
    saveMission(made, tie);
    DocumentWindow* mission = main->openPath(qpath(tie));
    ASSERT_TRUE(mission);
    auto* missionSub = qobject_cast<QMdiSubWindow*>(mission->widget()->parentWidget());
    ASSERT_TRUE(missionSub);
    missionSub->showMaximized();
    QCoreApplication::processEvents();
    // If the mission were not really maximised here, the checks below would pass without proving
    // anything.
    ASSERT_TRUE(missionSub->isMaximized());
    main->FileNewItemClick();
    QCoreApplication::processEvents();
    TBattleWindow* w = activeBattle();
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    // By default QMdiArea hands the maximised state of the active child on to the next one
    // activated, which is the behaviour the battle window has to resist.
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->size(), sub->minimumSizeHint());
    EXPECT_EQ(w->size(), QSize(444, 260));
}

TEST_F(BattleMainWindowTest, OpenOfAnLfdFileShowsTheBattleCaptionedWithItsPath) {
    // Lower and upper case names both have to open. The first window stays open during the second
    // round, hence the count of 2 at the end.
    for (const char* file : {"battle3.lfd", "BATTLE4.LFD"}) {
        // The file name doubles as the battle's title, so the Name check fails if the second round
        // still shows the first battle.
        const fs::path p = writeBattle(root() / file, makeBattle(file, {{"m1", {"d"}}}));
        DocumentWindow* doc = main->openPath(qpath(p));
        ASSERT_TRUE(doc) << file;
        TBattleWindow* w = activeBattle();
        ASSERT_EQ(doc->widget(), w);
        EXPECT_TRUE(w->documentPath().endsWith(file));
        EXPECT_TRUE(w->windowTitle().startsWith(w->documentPath()));
        EXPECT_EQ(w->Name->text(), file);
        EXPECT_EQ(w->MsnBox->count(), 1);
    }
    EXPECT_EQ(windowCount(), 2);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(BattleMainWindowTest, AFileThatIsNoBattleMakesNoWindow) {
    // Renamed on disk: the TEXT entry still carries the old name.
    const fs::path p = writeBattle(root() / "battle3.lfd", makeBattle("Three"));
    fs::rename(p, root() / "mytour.lfd");
    main->FileOpenItemClick(); // cancelled: nothing happens
    prompts.fileNames << qpath(root() / "mytour.lfd");
    main->FileOpenItemClick();
    EXPECT_EQ(windowCount(), 0);
    // The message is compared word for word, because it has to tell the user both ways out:
    // renaming the file back, or importing it.
    EXPECT_EQ(shownOfKind("error"),
              QStringList{"mytour.lfd holds a battle made as BATTLE3.LFD: its text is named "
                          "\"battle3\", and the game finds a battle's text only under its file's "
                          "own name (\"mytour\"). Named BATTLE3.LFD again it opens; the Battle "
                          "Manager's Import puts it in a slot under the slot's own name."});
    // One of the game's other LFD files: one sentence, no window.
    const fs::path voice = root() / "VOICE.LFD";
    writeFileAtomic(
        voice, korvane::test::lfdBytes({{"VOIC", "hello", Bytes(8)}, {"VOIC", "bye", Bytes(8)}}));
    // Forgets the first error, so that the next list holds the message for VOICE.LFD alone.
    prompts.shown.clear();
    prompts.fileNames << qpath(voice);
    main->FileOpenItemClick();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(shownOfKind("error"),
              QStringList{"VOICE.LFD is not a battle: it holds no TEXT resource (it holds 2 "
                          "resources: VOIC hello, VOIC bye)."});
}

TEST_F(BattleMainWindowTest, OpeningANameThatDoesNotExistMakesANewBattleThatSavesThere) {
    const fs::path p = root() / "battle8.lfd";
    prompts.fileNames << qpath(p);
    main->FileOpenItemClick();
    TBattleWindow* w = activeBattle();
    ASSERT_TRUE(w);
    // The typed name already counts as the document's path, which is why the Save below needs no
    // second queued name.
    EXPECT_FALSE(w->isUntitled());
    EXPECT_TRUE(w->documentPath().endsWith("battle8.lfd"));
    // setText() does not emit textEdited, so the save has to pick up the name without that signal.
    w->Name->setText("Typed");
    main->FileSaveItemClick();
    EXPECT_EQ(BattleName(ReadBattleFile(p)), "Typed");
}

TEST_F(BattleMainWindowTest, SaveWritesToTheCaptionAndSaveAsToTheChosenFile) {
    const fs::path p = writeBattle(root() / "battle2.lfd", makeBattle("Before"));
    main->openPath(qpath(p));
    TBattleWindow* w = activeBattle();
    ASSERT_TRUE(w);
    w->Name->setText("After");
    // Typing would emit textEdited but setText() does not, so the signal is emitted by hand to
    // mark the battle as modified.
    w->Name->textEdited("After");
    EXPECT_TRUE(w->isModified());
    main->FileSaveItemClick();
    // On failure the texts of the unexpected prompts are printed, which usually names the cause.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join("; ").toStdString();
    EXPECT_EQ(BattleName(ReadBattleFile(p)), "After");
    EXPECT_FALSE(w->isModified());

    const fs::path as = root() / "tour9.lfd";
    prompts.fileNames << qpath(as);
    main->FileSaveAsItemClick();
    // Save As moves the window to the new path, so a later Save goes to tour9.lfd and no longer to
    // battle2.lfd.
    EXPECT_TRUE(w->documentPath().endsWith("tour9.lfd"));
    EXPECT_EQ(BattleName(ReadBattleFile(as)), "After");
}

TEST_F(BattleMainWindowTest, SavingAnUntitledBattleAsksForAName) {
    main->FileNewItemClick();
    TBattleWindow* w = activeBattle();
    w->Name->setText("Fresh");
    main->FileSaveItemClick(); // Save As cancelled: nothing written
    EXPECT_TRUE(w->isUntitled());
    const fs::path p = root() / "battle1.lfd";
    prompts.fileNames << qpath(p);
    // The same command as before, now with a name waiting: Save on an untitled battle goes through
    // the Save As dialog.
    main->FileSaveItemClick();
    EXPECT_FALSE(w->isUntitled());
    EXPECT_EQ(BattleName(ReadBattleFile(p)), "Fresh");
}

TEST_F(BattleMainWindowTest, AWriteRefusedForItsLongNameIsReportedAndTheCaptionStays) {
    main->FileNewItemClick();
    prompts.fileNames << qpath(root() / "averylongname.lfd");
    main->FileSaveAsItemClick();
    ASSERT_EQ(shownOfKind("error").size(), 1);
    EXPECT_TRUE(shownOfKind("error")[0].contains("averylongname"));
    // A refused name must leave nothing behind, not even an empty or partial file.
    EXPECT_FALSE(fs::exists(root() / "averylongname.lfd"));
    EXPECT_TRUE(activeBattle()->isUntitled());
}

// One answer to the save question and its outcome: whether the window goes away, and which battle
// name the file holds afterwards. For example, No closes the window and leaves "Old" on disk,
// while Cancel leaves "Old" and keeps the window open.
struct CloseCase {
    Prompt::Answer answer;
    bool closes;
    const char* onDisk;
};

class BattleCloseTest : public BattleMainWindowTest,
                        public ::testing::WithParamInterface<CloseCase> {};

TEST_P(BattleCloseTest, ClosingAnEditedBattleAsksToSave) {
    const CloseCase c = GetParam();
    const fs::path p = writeBattle(root() / "battle5.lfd", makeBattle("Old"));
    main->openPath(qpath(p));
    TBattleWindow* w = activeBattle();
    w->Name->setText("New");
    w->Name->textEdited("New");
    // Queued before closing, because the question is asked in the middle of the close.
    prompts.yesNoCancelAnswers << c.answer;
    closeActive();
    // Exactly one question, asserted before its text is indexed.
    ASSERT_EQ(shownOfKind("yesnocancel").size(), 1);
    EXPECT_EQ(shownOfKind("yesnocancel")[0],
              "Save changes to " + QDir::toNativeSeparators(qpath(p)) + "?");
    EXPECT_EQ(windowCount(), c.closes ? 0 : 1);
    EXPECT_EQ(BattleName(ReadBattleFile(p)), c.onDisk);
}

INSTANTIATE_TEST_SUITE_P(Answers, BattleCloseTest,
                         ::testing::Values(CloseCase{Prompt::Answer::Yes, true, "New"},
                                           CloseCase{Prompt::Answer::No, true, "Old"},
                                           CloseCase{Prompt::Answer::Cancel, false, "Old"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Names each case after its answer, so a failure report says which
                             // button was pressed.
                             return caseName(p.answer == Prompt::Answer::Yes  ? "Yes"
                                             : p.answer == Prompt::Answer::No ? "No"
                                                                              : "Cancel");
                         }));

TEST_F(BattleMainWindowTest, AnUnchangedBattleClosesWithoutAsking) {
    main->openPath(qpath(writeBattle(root() / "battle5.lfd", makeBattle("Old"))));
    closeActive();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(BattleMainWindowTest, TheBattleManagerItemShowsThePreparedDialog) {
    const fs::path res = root() / "resource";
    writeBattle(res / "battle1.lfd", makeBattle("Listed"));
    main->preferences().resourceDirectory = qpath(res);
    main->preferences().missionDirectory = qpath(root() / "mission");
    // The dialog is fetched beforehand so that the executor can check that the menu item runs this
    // same object and not a second one.
    auto* dlg = dialogs().get<TBattleDlg>();
    ASSERT_TRUE(dlg);
    QString firstLine;
    // Takes the place of the fixture's executor until the test ends. The list is read while the
    // dialog is open, since prepared() is false again once the command returns.
    ScopedDialogExecutor inner([&](QDialog& d) {
        dialogsShown << d.objectName();
        if (&d == dlg)
            firstLine = dlg->BattleBox->item(0)->text();
        return int(QDialog::Accepted);
    });
    main->Battles1Click();
    EXPECT_EQ(dialogsShown, QStringList{"TBattleDlg"});
    EXPECT_EQ(firstLine, "Battle1 - Listed");
    EXPECT_FALSE(dlg->prepared());
    // The directory was set without a trailing separator, so running the command also normalises
    // the stored preference.
    EXPECT_TRUE(main->preferences().resourceDirectory.endsWith(kPathSeparator));
}

// A designer's battle from File New into a slot of the game and out again.
TEST_F(BattleMainWindowTest, ABattleMadeHereGoesIntoAGameSlotAndIsExportedWhole) {
    const fs::path work = root() / "work", res = root() / "game" / "RESOURCE",
                   msn = root() / "game" / "MISSION", out = root() / "export";
    for (const fs::path& d : {work, res, msn, out})
        fs::create_directories(d);
    // One upper case and one lower case file name, so that the copies can be checked for keeping
    // their spelling.
    writeMissionFile(work / "M1.TIE", "mission one");
    writeMissionFile(work / "m2.tie", "mission two");
    main->preferences().resourceDirectory = qpath(res);
    main->preferences().missionDirectory = qpath(msn);

    main->FileNewItemClick();
    TBattleWindow* w = activeBattle();
    ASSERT_TRUE(w);
    QTest::keyClicks(w->Name, "Operation Korvane");
    QTest::keyClicks(w->System, "Korvane");
    w->PageControl->setCurrentIndex(1);
    prompts.fileNames << qpath(work / "M1.TIE");
    w->AddBtn->click();
    QTest::keyClicks(w->MsnDesc, "Escort the convoy.");
    prompts.fileNames << qpath(work / "m2.tie");
    w->AddBtn->click();
    // Adding a mission leaves the first one selected, so the second has to be selected before
    // typing or the text would go to M1.
    w->MsnBox->setCurrentRow(1);
    QTest::keyClicks(w->MsnDesc, "Hold the line.");
    // The formula gives indices from 32 to 231. At the last pixel (90, 74), x + 2 * y is 238,
    // which leaves 38 after the modulo and gives index 70.
    IndexedPicture picture(91, 75, GalaxyPalette());
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 91; ++x)
            picture.setIndex(x, y, static_cast<std::uint8_t>(32 + (x + 2 * y) % 200));
    WriteBmpFile(picture, work / "picture.bmp");
    prompts.fileNames << qpath(work / "picture.bmp");
    w->LoadBtn->click();
    w->GalaxyBox->setSquare({40, 20, 80, 50});
    prompts.fileNames << qpath(work / "mytour.lfd");
    main->FileSaveAsItemClick();
    // The saved file is read back as the reference for the copy that Import puts in the game
    // directory.
    const TBattleFile made = ReadBattleFile(work / "mytour.lfd");

    ScopedDialogExecutor manager([&](QDialog& d) {
        if (auto* dlg = dynamic_cast<TBattleDlg*>(&d)) {
            // Rows count from 0, so row 2 is the slot Battle3 and its file is battle3.lfd.
            dlg->BattleBox->setCurrentRow(2);
            prompts.fileNames << qpath(work / "mytour.lfd");
            dlg->ImportBtn->click();
            EXPECT_EQ(dlg->BattleBox->item(2)->text(), "Battle3 - Operation Korvane");
            // The row is set again so that Export acts on this slot whatever row Import left
            // selected.
            dlg->BattleBox->setCurrentRow(2);
            prompts.fileNames << qpath(out / "T3.LFD");
            dlg->ExportBtn->click();
        }
        return int(QDialog::Accepted);
    });
    main->Battles1Click();
    EXPECT_TRUE(shownOfKind("error").isEmpty()) << prompts.texts().join("; ").toStdString();
    EXPECT_EQ(ReadBattleFile(res / "battle3.lfd").sections, made.sections);
    // Import has to bring the missions into the game's mission directory, and Export has to put
    // them next to T3.LFD.
    for (const fs::path& d : {msn, out}) {
        // Copied under the name the file has on disk.
        EXPECT_EQ(readText(d / "M1.TIE"), missionText("mission one"));
        EXPECT_EQ(readText(d / "m2.tie"), missionText("mission two"));
    }

    main->openPath(qpath(out / "T3.LFD"));
    TBattleWindow* back = activeBattle();
    // The first window is still open, so this makes sure that the checks below read the exported
    // file and not the battle it came from.
    ASSERT_TRUE(back && back != w);
    EXPECT_EQ(back->Name->text(), "Operation Korvane");
    EXPECT_EQ(back->System->text(), "Korvane");
    ASSERT_EQ(back->MsnBox->count(), 2);
    EXPECT_EQ(back->MsnBox->item(0)->text(), "M1");
    // The memo shows the first mission after opening. The second description is read from the
    // battle itself, without changing the selection.
    EXPECT_EQ(back->MsnDesc->lines(), std::vector<std::string>{"Escort the convoy."});
    EXPECT_EQ(MissionDescription(back->battle(), 1), std::vector<std::string>{"Hold the line."});
    EXPECT_EQ(back->GalaxyBox->square(), (GalaxySquare{40, 20, 80, 50}));
    // Comparing with the encoded source picture shows that load, save, import, export and
    // reopening did not alter a single byte of it.
    EXPECT_EQ(back->battle().picture, EncodeDelt(picture));
}

} // namespace
} // namespace korvane::ui::test
