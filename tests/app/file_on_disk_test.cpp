// One window per file, and a file changed or removed behind its window's back.
#include "app_fixture.h"

#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include "battle_windows/battle_window.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/file_io.h"

namespace korvane::ui::test {
namespace {

// Makes a mission that can be recognised by its number of flight groups. syncCounts() must follow
// the assignment, so that the counts the mission stores agree with the list. n must not be
// negative, as the cast would turn it into a huge size.
Mission withGroups(int n) {
    Mission m = Mission::makeNew();
    m.flightGroups.assign(static_cast<std::size_t>(n), TFlightGroup::makeDefault());
    m.syncCounts();
    return m;
}

Bytes fileBytes(const QString& p) {
    return readFile(std::filesystem::path(p.toStdString()));
}

// Gives the tests a way to see whose version survived: a file usually starts with 1 flight group,
// openAndEdit makes that 2 in the window, and changeElsewhere writes 3 or 4 to disk. The count
// found afterwards in the window or the file then tells which one won.
class FileOnDiskTest : public EditorTest {
protected:
    // Opens the file and makes an edit in its window.
    TTIEMissionWindow* openAndEdit(const QString& p) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_NE(main->openPath(p), nullptr);
        // The window just opened is in front, so this is the one for p. The file must be a
        // mission, as the pointer is used unchecked.
        TTIEMissionWindow* w = activeMission();
        EXPECT_TRUE(w->document().addFlightGroup());
        flushEvents();
        return w;
    }
    // What another program does: writes the file anew, here a mission of n groups.
    void changeElsewhere(const QString& name, int n) { writeMission(name, withGroups(n)); }
    // Brings the document's window to the front as a click would. The MDI area knows only its
    // sub-windows, so the right one is found by the widget it holds. Flushing the events lets the
    // check of the file on disk, which follows an activation, finish before the test reads the
    // prompts.
    void activate(DocumentWindow* d) {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (sub->widget() == d->widget())
                main->mdiArea()->setActiveSubWindow(sub);
        flushEvents();
    }
};

TEST_F(FileOnDiskTest, OpeningAFileThatIsOpenBringsItsWindowToTheFront) {
    const QString a = writeMission("a.tie");
    const QString b = writeMission("b.tie");
    DocumentWindow* first = main->openPath(a);
    main->openPath(b);
    ASSERT_NE(main->activeDocument(), first);
    // Every way of naming it: the same name, another spelling of the path, a link.
    QStringList names{a, dir.path() + "/./a.tie", dir.path() + "/sub/../a.tie"};
#ifndef Q_OS_WIN
    // Left out on Windows, where QFile::link makes a shortcut file that needs the .lnk ending
    // instead of a symbolic link.
    ASSERT_TRUE(QFile::link(a, path("link.tie")));
    names << path("link.tie");
#endif
    for (const QString& name : names) {
        // Puts the other window in front before each attempt; otherwise the first would already be
        // active and the check would prove nothing.
        main->openPath(b);
        EXPECT_EQ(main->openPath(name), first) << name.toStdString();
        EXPECT_EQ(main->activeDocument(), first) << name.toStdString();
    }
    main->openPath(b);
    main->openFiles({a});
    EXPECT_EQ(main->activeDocument(), first) << "the command line";
    main->openPath(b);
    main->openRecentFile(a);
    EXPECT_EQ(main->activeDocument(), first) << "Recent Files";
    EXPECT_EQ(windowCount(), 2);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join(" | ").toStdString();
}

TEST_F(FileOnDiskTest, SaveAsOntoAFileOpenInAnotherWindowIsRefused) {
    const QString a = writeMission("a.tie", withGroups(1));
    main->openPath(a);
    main->openPath(writeMission("b.tie"));
    // The window in front is that of b.tie, and it is told to save over the file that the other
    // window holds.
    prompts.fileNames << a;
    main->FileSaveAsItemClick();
    EXPECT_EQ(prompts.texts().filter("is open in another window").size(), 1)
        << prompts.texts().join(" | ").toStdString();
    // The file still has its single group, so the refusal came before anything was written.
    EXPECT_EQ(loadMission(std::filesystem::path(a.toStdString())).flightGroupCount(), 1);
}

// One answer to the question asked before a save, with the state it must leave in the window, on
// disk and in the undo history.
struct BeforeSave {
    const char* name;
    Prompt::Answer answer;
    int groupsInWindow; // afterwards
    int groupsOnDisk;
    bool undoEmpty;
    bool asksAgain; // at the next save
};

class ChangedBeforeSave : public FileOnDiskTest,
                          public ::testing::WithParamInterface<BeforeSave> {};

TEST_P(ChangedBeforeSave, AsksAndDoesWhatTheAnswerSays) {
    const BeforeSave& c = GetParam();
    const QString p = writeMission("m.tie", withGroups(1));
    // From here the three versions can be told apart: 1 group as first written, 2 in the window,
    // and 3 on disk after the next line.
    TTIEMissionWindow* w = openAndEdit(p); // 2 groups in the window
    changeElsewhere("m.tie", 3);
    // Yes takes the disk's version, giving 3 and 3; No writes the window's over it, giving 2 and
    // 2; Cancel leaves both as they were, 2 in the window and 3 on disk.
    prompts.yesNoCancelAnswers = {c.answer};
    main->FileSaveItemClick();
    ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown[0].kind, "yesnocancel");
    EXPECT_TRUE(prompts.shown[0].text.contains("has been changed by another program"));
    EXPECT_TRUE(prompts.shown[0].text.contains("undo history are lost"));
    EXPECT_EQ(w->document().mission().flightGroupCount(), c.groupsInWindow);
    EXPECT_EQ(loadMission(std::filesystem::path(p.toStdString())).flightGroupCount(),
              c.groupsOnDisk);
    // Only a reload empties the undo stack; after No or Cancel the added flight group can still be
    // undone.
    EXPECT_EQ(w->document().undoStack().count() == 0, c.undoEmpty);
    // Answered: the next save asks nothing. Cancelled: it asks again.
    prompts.shown.clear();
    // Used up only in the Cancel case. After Yes or No the window and the file agree again, so the
    // answer is left over.
    prompts.yesNoCancelAnswers = {Prompt::Answer::Cancel};
    main->FileSaveItemClick();
    EXPECT_EQ(prompts.shown.size(), c.asksAgain ? 1 : 0)
        << prompts.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedBeforeSave,
    ::testing::Values(BeforeSave{"YesReloads", Prompt::Answer::Yes, 3, 3, true, false},
                      BeforeSave{"NoSavesOverIt", Prompt::Answer::No, 2, 2, false, false},
                      BeforeSave{"CancelSavesNothing", Prompt::Answer::Cancel, 2, 3, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileOnDiskTest, NoQuestionWhileTheFileIsUnchanged) {
    const QString p = writeMission("m.tie", withGroups(1));
    // The window holds 2 groups after this, and the save below writes them.
    DocumentWindow* first = openAndEdit(p);
    main->openPath(writeMission("other.tie"));
    activate(first);
    main->FileSaveItemClick();
    // Touched but not changed: still no question.
    QFile f(p);
    // The file has to be open for its time to be set. Moving the time back an hour while the bytes
    // stay the same shows that a new time alone must not count as a change.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    f.close();
    // Leaves the window and comes back, since returning to it is what sets off the check of the
    // file.
    activate(main->documents().last());
    activate(first);
    activeMission()->document().addFlightGroup();
    main->FileSaveItemClick();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join(" | ").toStdString();
    // One group at first and one from each of the two edits: the second save was written, not
    // silently dropped.
    EXPECT_EQ(loadMission(std::filesystem::path(p.toStdString())).flightGroupCount(), 3);
}

TEST_F(FileOnDiskTest, ActivatingTheWindowAsksAboutAChangedFile) {
    const QString p = writeMission("m.tie", withGroups(1));
    DocumentWindow* first = openAndEdit(p);
    // Opening a second file puts the first window in the background, so that activating it later
    // is a real change of window.
    DocumentWindow* other = main->openPath(writeMission("other.tie"));
    changeElsewhere("m.tie", 3);
    // A plain yes or no question, since nothing is being saved and there is no command to cancel.
    prompts.yesNoAnswers = {false};
    activate(first);
    ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown[0].kind, "yesno");
    EXPECT_TRUE(prompts.shown[0].text.contains("Reload it?"));
    EXPECT_EQ(activeMission()->document().mission().flightGroupCount(), 2) << "kept";
    // Keeping the window's version leaves it different from the file, so it must still count as
    // modified.
    EXPECT_TRUE(first->isModified());
    // Kept: asked once, and Save then replaces the file without asking again.
    activate(other);
    activate(first);
    main->FileSaveItemClick();
    // Still the one question from before: neither the second activation nor the save added
    // another, because the answer covers this version of the file.
    EXPECT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(loadMission(std::filesystem::path(p.toStdString())).flightGroupCount(), 2);

    // Yes reads the file again into the same window, with nothing to undo.
    changeElsewhere("m.tie", 4);
    activate(other);
    prompts.yesNoAnswers = {true};
    activate(first);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(main->activeDocument(), first);
    EXPECT_EQ(activeMission()->document().mission().flightGroupCount(), 4);
    EXPECT_EQ(activeMission()->document().undoStack().count(), 0);
    // After the reload the window holds exactly what is on disk, so closing it has nothing to ask.
    EXPECT_FALSE(first->isModified());
}

TEST_F(FileOnDiskTest, ARemovedFileIsToldOfAndSaveWritesItAgain) {
    const QString p = writeMission("m.tie", withGroups(1));
    DocumentWindow* first = openAndEdit(p);
    DocumentWindow* other = main->openPath(writeMission("other.tie"));
    ASSERT_TRUE(QFile::remove(p));
    // With the file gone there is nothing to reload, so the user is only informed and the window
    // keeps its contents.
    activate(first);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_TRUE(prompts.shown[0].text.contains("has been removed or renamed"));
    main->FileSaveItemClick();
    // The user already knows of the removal, so the save writes the file anew without a further
    // prompt.
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(loadMission(std::filesystem::path(p.toStdString())).flightGroupCount(), 2);

    // Removed and not noticed before the save: the save asks.
    ASSERT_TRUE(QFile::remove(p));
    activeMission()->document().addFlightGroup();
    prompts.yesNoAnswers = {false};
    main->FileSaveItemClick();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, "yesno");
    EXPECT_FALSE(QFile::exists(p)) << "No saves nothing";
    (void)other;
}

TEST_F(FileOnDiskTest, ABattleChangedOnDiskIsAskedAboutBeforeASave) {
    const QString p = path("battle1.lfd");
    WriteBattleFile(NewBattle(), std::filesystem::path(p.toStdString()));
    DocumentWindow* doc = main->openPath(p);
    ASSERT_NE(doc, nullptr);
    TBattleFile changed = NewBattle();
    // Changes the string that BattleName() reads, which lets the reload be recognised at the end.
    SetBattleString(changed, 0, 0, "Changed elsewhere");
    WriteBattleFile(changed, std::filesystem::path(p.toStdString()));
    // Taken after the outside change and before the save, so that comparing the bytes later shows
    // whether Cancel left the other program's version alone.
    const Bytes elsewhere = fileBytes(p);
    prompts.yesNoCancelAnswers = {Prompt::Answer::Cancel};
    // The window has no edits of its own, yet the question must come, because saving would still
    // overwrite the newer file.
    main->FileSaveItemClick();
    ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(prompts.shown[0].text.contains("has been changed by another program"));
    EXPECT_EQ(fileBytes(p), elsewhere);
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(main->openPath(p), doc) << "one window for the battle too";
    // Coming back to the window: Yes reads the battle again, with nothing to undo.
    prompts.yesNoAnswers = {true};
    // Called directly, as this is the only window and there is no other to come back from.
    main->checkFileOnDisk(*doc);
    ASSERT_EQ(prompts.shown.size(), 2);
    auto* battle = dynamic_cast<TBattleWindow*>(doc->widget());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(BattleName(battle->storedBattle()), "Changed elsewhere");
    EXPECT_EQ(doc->undoStack()->count(), 0);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(FileOnDiskTest, ADropOfAVanishedFileSaysSoAfterOpeningTheRest) {
    const QString good = writeMission("good.tie");
    // The events keep only a pointer to this data, so it has to live until both have been
    // delivered; sendEvent returns once that is done.
    QMimeData data;
    // The missing file comes first, which shows that it does not stop the one after it from being
    // opened.
    data.setUrls({QUrl::fromLocalFile(path("vanished.tie")), QUrl::fromLocalFile(good)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.get(), &drop);
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(prompts.texts(), QStringList{"vanished.tie: File not found"});
    // A name typed into the Open dialog may lead to the New dialog when no file has it; a dropped
    // file must not.
    EXPECT_FALSE(dialogsShown.contains("TNewTIEObjectDlg"));
}

TEST_F(FileOnDiskTest, ABattleManagerImportOverTheWindowInFrontIsNoticedAtOnce) {
    const QString p = writeMission("m.tie", withGroups(1));
    openAndEdit(p);
    // The command is held by the class and not by this window, so it outlives the test. It is put
    // back before the checks, because a failing ASSERT would otherwise leave behind a lambda that
    // refers to a finished test.
    const auto installed = TTIEMainWindow::battleManagerCommand();
    TTIEMainWindow::setBattleManagerCommand([&](TTIEMainWindow&) { changeElsewhere("m.tie", 3); });
    prompts.yesNoAnswers = {true};
    // The window stays in front throughout, so no activation brings up the question; the file has
    // to be checked once the command is done.
    main->Battles1Click();
    TTIEMainWindow::setBattleManagerCommand(installed);
    flushEvents();
    ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(prompts.shown[0].text.contains("Reload it?"));
    EXPECT_EQ(activeMission()->document().mission().flightGroupCount(), 3);
}

// Records, with each error, how many windows were open when it showed.
class CountingPrompt : public ScriptedPrompt {
public:
    // Installs itself as the current prompt and keeps the one it replaces. The window is held by
    // reference and must outlive this object.
    explicit CountingPrompt(TTIEMainWindow& w) : main_(w), previous_(setPrompt(this)) {}
    // Puts the earlier prompt back, so nested instances have to be destroyed in the reverse order
    // of their creation, as local variables are.
    ~CountingPrompt() override { setPrompt(previous_); }
    void error(QWidget* parent, const QString& text, const QString& caption) override {
        // Lets the base class record the error as usual, so texts() and windowsAtError stay in
        // step, one entry each per error.
        ScriptedPrompt::error(parent, text, caption);
        windowsAtError << static_cast<int>(main_.documents().size());
    }
    QList<int> windowsAtError;

private:
    TTIEMainWindow& main_;
    Prompt* previous_;
};

TEST_F(FileOnDiskTest, MissingFilesAreErrorsInOrderAfterTheWindowsThatOpened) {
    const QString good = writeMission("good.tie");
    const QString later = writeMission("later.tie");
    // From here the prompts go to this object, so the checks below read its records and not those
    // of the fixture.
    CountingPrompt counting(*main);
    // Missing and existing files alternate, which would show an error that came up as soon as its
    // file was reached.
    main->openFiles({path("missing.tie"), good, path("gone.lfd"), later});
    EXPECT_EQ(windowCount(), 2);
    EXPECT_EQ(counting.texts(),
              (QStringList{"missing.tie: File not found", "gone.lfd: File not found"}));
    // Both errors saw 2 windows. Had they been shown along the way, the counts would have been 0
    // and 1.
    EXPECT_EQ(counting.windowsAtError, (QList<int>{2, 2}));
    EXPECT_FALSE(dialogsShown.contains("TNewTIEObjectDlg")) << "no New dialog for a named file";
    // Alone, too.
    counting.shown.clear();
    main->openFiles({path("missing.tie")});
    EXPECT_EQ(counting.texts(), QStringList{"missing.tie: File not found"});
    EXPECT_FALSE(dialogsShown.contains("TNewTIEObjectDlg"));
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// The reload question names a loss only where there is one, and its default loses nothing.
TEST_F(FileOnDiskTest, TheReloadQuestionSaysWhatIsLostAndDefaultsToLosingNothing) {
    // Covers the four combinations of an edited window and a pending save. The loss is named
    // whenever the window was edited, and the default is the careful one if either holds. In the
    // remaining case a reload costs nothing, so no such default is needed.
    struct Case {
        const char* what;
        bool edited;
        bool beforeSave;
        bool saysLost;
        bool safeDefault;
    } cases[] = {
        {"edited, coming back", true, false, true, true},
        {"unchanged, coming back", false, false, false, false},
        {"edited, saving", true, true, true, true},
        // No would overwrite the other program's version: Cancel is the default still.
        {"unchanged, saving", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew in each round, because the round before left 3 groups in the file.
        const QString p = writeMission("m.tie", withGroups(1));
        DocumentWindow* doc = c.edited ? openAndEdit(p) : main->openPath(p);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->isModified(), c.edited);
        // Happens behind the window, which stays in front, so the question comes from the direct
        // call below.
        changeElsewhere("m.tie", 3);
        prompts.shown.clear();
        main->checkFileOnDisk(*doc, c.beforeSave);
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].text.contains("changes and its undo history are lost"),
                  c.saysLost)
            << prompts.shown[0].text.toStdString();
        // The two wordings exclude each other: the text either names the loss or says that there
        // is none.
        EXPECT_EQ(prompts.shown[0].text.contains("no changes of its own"), !c.saysLost);
        EXPECT_EQ(prompts.shown[0].safeDefault, c.safeDefault);
        EXPECT_EQ(prompts.shown[0].caption, "Korvane");
        prompts.yesNoCancelAnswers = {Prompt::Answer::No}; // closed without saving
        main->FileCloseItemClick();
        flushEvents();
        // The next round must open a fresh window; one left over would be handed back by openPath
        // with its old state.
        ASSERT_EQ(windowCount(), 0);
    }
}

} // namespace
} // namespace korvane::ui::test
