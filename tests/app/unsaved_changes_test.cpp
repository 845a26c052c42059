/*
 * Checks when closing a window or the whole application asks to save, and what each answer does to
 * the windows and the files. A test makes an unsaved edit, queues answers in prompts, triggers the
 * close and then looks at prompts.shown, the window count and the mission read back from disk. The
 * written missions start without ships and the edit adds one, so a count of 1 on disk means saved
 * and 0 means not saved. Answers must be queued before the close, and flushEvents() must run
 * before windows are counted.
 */
#include "app_fixture.h"
#include "case_name.h"

#include <QCloseEvent>
#include <QFile>

namespace korvane::ui::test {
namespace {

class UnsavedChangesTest : public EditorTest {
protected:
    // An open mission file with one unsaved edit.
    TTIEMissionWindow* editedMission(const QString& name) {
        main->openPath(writeMission(name));
        TTIEMissionWindow* w = activeMission();
        w->NewShip1Click();
        return w;
    }
    // Sends the close event straight to the main window and reports whether it was accepted. A
    // cancelled question leaves the event ignored, which gives false.
    bool closeMain() {
        QCloseEvent e;
        QCoreApplication::sendEvent(main.get(), &e);
        flushEvents();
        return e.isAccepted();
    }
};

TEST_F(UnsavedChangesTest, EditMarksTheCaptionAndSaveClearsIt) {
    TTIEMissionWindow* w = editedMission("m.tie");
    EXPECT_TRUE(w->isModified());
    EXPECT_TRUE(w->isWindowModified());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so it
    // is there whether or not the window is modified.
    EXPECT_TRUE(w->windowTitle().endsWith("m.tie[*]"));
    main->FileSaveItemClick();
    EXPECT_FALSE(w->isModified());
    EXPECT_FALSE(w->isWindowModified());
}

TEST_F(UnsavedChangesTest, UnchangedWindowClosesWithoutAsking) {
    main->openPath(writeMission("m.tie"));
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// One answer to the save question, with whether the window then closes and whether the edit
// reaches the file.
struct CloseCase {
    Prompt::Answer answer;
    bool closes;
    bool saved;
};

class CloseQuestion : public UnsavedChangesTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, AsksToSaveOnClose) {
    const CloseCase c = GetParam();
    TTIEMissionWindow* w = editedMission("m.tie");
    // Read before the close, because w may no longer exist after it.
    const QString p = w->documentPath();
    prompts.yesNoCancelAnswers << c.answer;
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "yesnocancel");
    EXPECT_EQ(prompts.shown[0].text, "Save changes to " + p + "?");
    EXPECT_EQ(windowCount(), c.closes ? 0 : 1);
    const Mission onDisk = loadMission(std::filesystem::path(p.toStdString()));
    EXPECT_EQ(onDisk.flightGroupCount(), c.saved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(CloseCase{Prompt::Answer::Yes, true, true},
                                           CloseCase{Prompt::Answer::No, true, false},
                                           CloseCase{Prompt::Answer::Cancel, false, false}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.answer == Prompt::Answer::Yes  ? "Yes"
                                             : p.answer == Prompt::Answer::No ? "No"
                                                                              : "Cancel");
                         }));

// A name's escape sequence or line break is written out in the question and the caption.
TEST_F(UnsavedChangesTest, ControlCharactersOfAFileNameAreShownEscaped) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows file names cannot hold control characters";
#endif
    TTIEMissionWindow* w = editedMission("red\x1b[31m\nm.tie");
    // The doubled backslashes stand for single ones in the caption: the escape byte is expected as
    // the four visible characters \x1b, and the line break as \n.
    EXPECT_TRUE(w->windowTitle().endsWith("red\\x1b[31m\\nm.tie[*]"))
        << w->windowTitle().toStdString();
    prompts.yesNoCancelAnswers << Prompt::Answer::Cancel;
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].text.endsWith("red\\x1b[31m\\nm.tie?"))
        << prompts.shown[0].text.toStdString();
    EXPECT_FALSE(prompts.shown[0].text.contains(QChar(0x1b)));
}

TEST_F(UnsavedChangesTest, YesOnAnUntitledMissionAsksForANameAndCancelThereKeepsItOpen) {
    main->FileNewItemClick();
    activeMission()->NewShip1Click();
    prompts.yesNoCancelAnswers << Prompt::Answer::Yes;
    main->FileCloseItemClick(); // no file name scripted: Save As is cancelled
    flushEvents();
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Save changes to NONAME1?");
    // The save question comes first, so the file name prompt is the second entry.
    EXPECT_EQ(prompts.shown[1].kind, "save");
}

TEST_F(UnsavedChangesTest, ExitAsksForEachChangedWindowAndCancelKeepsEverythingOpen) {
    editedMission("a.tie");
    main->openPath(writeMission("b.tie")); // unchanged: no question
    editedMission("c.tie");
    // The answers are used in the order of the questions: No for a.tie, Cancel for c.tie.
    prompts.yesNoCancelAnswers << Prompt::Answer::No << Prompt::Answer::Cancel;
    EXPECT_FALSE(closeMain());
    // The No for a.tie must not close it yet, since the later Cancel calls off the whole exit.
    EXPECT_EQ(windowCount(), 3);
    EXPECT_EQ(prompts.shown.size(), 2);

    prompts.shown.clear();
    // The cancelled exit remembered no answers, so both changed windows are asked again.
    prompts.yesNoCancelAnswers << Prompt::Answer::No << Prompt::Answer::Yes;
    EXPECT_TRUE(closeMain());
    EXPECT_EQ(prompts.shown.size(), 2) << "each window is asked once, even when closing them";
    EXPECT_EQ(loadMission(std::filesystem::path(path("c.tie").toStdString())).flightGroupCount(),
              1);
    EXPECT_EQ(loadMission(std::filesystem::path(path("a.tie").toStdString())).flightGroupCount(),
              0);
}

TEST_F(UnsavedChangesTest, FailedSaveKeepsTheWindowAndShowsTheError) {
    main->FileNewItemClick();
    activeMission()->NewShip1Click();
    // The directory does not exist, so the save cannot create the file and fails after the Yes.
    activeMission()->setDocumentPath(path("no/such/dir/m.tie"), false);
    prompts.yesNoCancelAnswers << Prompt::Answer::Yes;
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(windowCount(), 1);
    ASSERT_GE(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, "error");
    EXPECT_EQ(prompts.shown[1].caption, "Korvane");
}

} // namespace
} // namespace korvane::ui::test
