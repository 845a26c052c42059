// Mission > Test in Game with a stand-in game program: the game's file is back byte for
// byte after the program ends or is stopped, and what cannot be done is told with nothing
// in the game changed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>

#include <nlohmann/json.hpp>

#include "app/game_test_session.h"
#include "app/game_test_settings.h"
#include "app/pref_dialog.h"
#include "app/testing_page.h"
#include "app_fixture.h"
#include "case_name.h"
#include "english_afterwards.h"
#include "korvane/testing/game_fixture.h"
#include "ui/language.h"
#include "ui/mission_document.h"

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace korvane::ui::test {
namespace {
namespace fs = std::filesystem;
using korvane::test::snapshot;

// QString::fromStdString reads its input as UTF-8, so the path goes through utf8Path and not
// through path::string(), whose encoding on Windows is the system's code page.
QString q(const fs::path& p) {
    return QString::fromStdString(utf8Path(p));
}

// One flight group with the player in position 1 is what gets a mission past the check before the
// test; without a player it stops with an error. The messages asked for are default ones, and
// openChanged adds one more, so playable(16) is tested with 17.
Mission playable(int messages = 0) {
    Mission m = Mission::makeNew();
    TFlightGroup player = TFlightGroup::makeDefault();
    player.setPlayerPosition(1);
    m.flightGroups.push_back(player);
    for (int i = 0; i < messages; ++i)
        m.messages.push_back(TMissionMessage::makeDefault());
    return m;
}

// Carries the kill test's root folder to the second run of this program. When it is set, SetUp
// works in that folder and RunsUntilKilledAsTheKillTestsEditor runs; when it is not, that case
// skips itself.
constexpr const char* kChildRoot = "KORVANE_KILLED_EDITOR_ROOT";
// Where the user's data folder comes from: the test's own folder stands in for it.
#ifdef Q_OS_WIN
constexpr const char* kDataVariable = "LOCALAPPDATA";
#else
constexpr const char* kDataVariable = "XDG_DATA_HOME";
#endif

// The stand-in game as the system runs it: under wine a Unix path is on drive Z:.
QString standInGame() {
    QString path = KORVANE_STAND_IN_GAME;
#ifdef Q_OS_WIN
    if (path.startsWith('/'))
        path = "Z:" + path;
#endif
    return QDir::toNativeSeparators(path);
}

// A game folder (battle 1 lists B1M1FW and B1M2FW; battle 3 lists B3M1, not there), the
// user's data folder in the test's own folder, and the editor set to test in it.
class TestInGame : public EditorTest {
protected:
    // The order matters: the game folder and the data variable are ready before EditorTest::SetUp,
    // so the editor already starts with the test's data folder and looks for left journals there,
    // not in the user's own. `main` can be used only after that call.
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        // The editor the kill test starts works in that test's folders.
        const QByteArray given = qgetenv(kChildRoot);
        root = fs::path(given.isEmpty() ? scratch.path().toStdString() : given.toStdString());
        game = root / "TIE";
        fs::create_directories(game / "RESOURCE");
        fs::create_directories(game / "MISSION");
        // The second mission is listed in lower case while its file is B1M2FW.TIE, so the editor
        // has to match the names without regard to case. In the kill test the child writes these
        // files again after its parent took a snapshot, so their contents must come out the same
        // each time.
        WriteBattleFile(korvane::test::battleListing("Imperial Tour", {"B1M1FW", "b1m2fw"}),
                        game / "RESOURCE" / "battle1.lfd");
        WriteBattleFile(korvane::test::battleListing("Second Tour", {"B3M1"}),
                        game / "RESOURCE" / "battle3.lfd");
        writeFileAtomic(game / "MISSION" / "B1M1FW.TIE", korvane::test::missionFile("first"));
        writeFileAtomic(game / "MISSION" / "B1M2FW.TIE", korvane::test::missionFile("second"));
        // A null value here means the variable was not set at all; TearDown needs that difference.
        oldData = qgetenv(kDataVariable);
        qputenv(kDataVariable, QByteArray::fromStdString(utf8Path(root / "data")));
        // Must be the folder the editor itself derives from the data variable, because the tests
        // open it with a GameTest of their own to look at the journals or to leave one behind.
        testFolder = root / "data" / "Korvane" / "Game Test";
        record = root / "record";
        EditorTest::SetUp();
        main->preferences().tieDirectory = q(game);
        flushEvents();
    }
    // The base class goes first, while the test's data folder is still in force. A variable that
    // was not set before is removed again, not left behind with an empty value.
    void TearDown() override {
        EditorTest::TearDown();
        if (oldData.isNull())
            qunsetenv(kDataVariable);
        else
            qputenv(kDataVariable, oldData);
    }

    void useCommand(const QString& mode) {
        GameTestSettings t;
        t.start = GameStart::Command;
        t.command = QString("\"%1\" %2 \"%3\" {mission}").arg(standInGame(), mode, q(record));
        saveGameTestSettings(main->preferencesStore().settings(), t);
    }
    // The user's mission, opened and changed without saving.
    TTIEMissionWindow* openChanged(Mission m = playable()) {
        userFile = writeMission("mine.tie", m);
        main->openFile(userFile);
        TTIEMissionWindow* w = activeMission();
        // This edit puts the window one message ahead of mine.tie. A test can then tell whether
        // the game got the window's mission or the file on disk, since the two differ in their
        // bytes.
        w->document().edit("Add Message", [](Mission& mm) {
            mm.messages.push_back(TMissionMessage::makeDefault());
        });
        return w;
    }
    // The bytes the editor is expected to put in the game for this mission. The writer gets a
    // copy, so nothing it does to its argument reaches the window's mission; korvane:: picks it
    // over the fixture's writeMission, which takes a file name.
    static Bytes bytesOf(const Mission& m) {
        Mission copy = m;
        return korvane::writeMission(copy);
    }
    GameTestSession* session() const { return main->findChild<GameTestSession*>(); }
    // True at once if no test was started or it has already ended; otherwise the spy runs the
    // event loop until `ended` comes, and the answer is false after 15 seconds without it. Callers
    // assert on it before they compare files, as the put-back belongs to the end of the test.
    bool waitForEnd() {
        GameTestSession* s = session();
        if (!s || !s->running())
            return true;
        QSignalSpy ended(s, &GameTestSession::ended);
        return ended.wait(15000);
    }
    // Polls for up to 750 x 20 ms = 15 seconds and handles events meanwhile, so the editor keeps
    // working. It returns nothing on a timeout, so a test that depends on the file has to check
    // for it afterwards.
    void waitForRecord() {
        for (int i = 0; i < 750 && !fileExists(record); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    // Texts of one kind of prompt in the order they were shown, so last() is the newest. The tests
    // that start a second editor clear prompts.shown first, to count only what the new start says.
    QStringList shownOf(const QString& kind) const {
        QStringList t;
        for (const auto& s : prompts.shown)
            if (s.kind == kind)
                t << s.text;
        return t;
    }

    QTemporaryDir scratch;
    fs::path root, game, testFolder, record;
    QByteArray oldData;
    QString userFile;
};

TEST_F(TestInGame, F9PutsTheWindowsMissionInTheGameAndTheOriginalBackWhenTheGameEnds) {
    useCommand("exit");
    const auto before = snapshot(game);
    TTIEMissionWindow* w = openChanged();
    const Bytes userBytes = readFile(userFile.toStdString());
    // Taken before the test starts: what the game reads must equal the window's mission at that
    // moment, unsaved message included.
    const Bytes held = bytesOf(w->document().mission());
    QAction* item = menuItem(*main, "TestInGame1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
    item->trigger();
    EXPECT_TRUE(dialogsShown.contains("TStandInDlg"));
    ASSERT_TRUE(session());
    EXPECT_EQ(session()->statusText(),
              "Testing in the game: this mission stands in for B1M1FW.TIE (battle 1, mission 1)");
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readFile(record), held);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(main->statusBar()->currentMessage().startsWith(
        "The game's own B1M1FW.TIE (battle 1, mission 1) is back in"));
    // The user's own file was not saved; the window still holds its change.
    EXPECT_EQ(readFile(userFile.toStdString()), userBytes);
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(rememberedStandIn(main->preferencesStore().settings(), userFile), "B1M1FW.TIE");
    EXPECT_TRUE(GameTest(testFolder).journals().empty());

    // The second time the remembered stand-in is used without asking.
    dialogsShown.clear();
    // Without this the comparison below could pass on the file the first run left, even if the
    // second run never started the program.
    fs::remove(record);
    item->trigger();
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(dialogsShown.contains("TStandInDlg"));
    EXPECT_EQ(readFile(record), held);
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(TestInGame, StopAndPutBackEndsAHangingGameAndRestores) {
    useCommand("hang");
    const auto before = snapshot(game);
    onDialog = [](QDialog& d) {
        // Row 1 is the second mission, B1M2FW; the first test, which leaves the choice as the
        // dialog opens it, gets B1M1FW. The null check lets dialogs without such a list pass
        // through.
        if (auto* list = d.findChild<QListWidget*>("MissionList"))
            list->setCurrentRow(1);
        return int(QDialog::Accepted);
    };
    TTIEMissionWindow* w = openChanged();
    testInGameCommand(*w);
    waitForRecord();
    ASSERT_TRUE(fileExists(record));
    EXPECT_EQ(readFile(game / "MISSION" / "B1M2FW.TIE"), bytesOf(w->document().mission()));
    // The Battle Manager waits while the test runs.
    EXPECT_FALSE(readyForBattleManager(*main));
    ASSERT_TRUE(session()->running());
    session()->stopButton()->click();
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(session()->running());
    EXPECT_EQ(snapshot(game), before);
}

// The status and the put-back in the editor's language; the journal keeps the label in
// English, as korvane-cli and every other editor read it.
TEST_F(TestInGame, TheStatusAndThePutBackSpeakGermanWhileTheJournalKeepsItsEnglish) {
    // A failed ASSERT_ returns from the function at once, so the way back to English hangs on this
    // local's destructor and not on a last line that might not be reached. It is declared before
    // the language changes.
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations("de"));
    useCommand("hang");
    const auto before = snapshot(game);
    testInGameCommand(*openChanged());
    waitForRecord();
    ASSERT_TRUE(session() && session()->running());
    EXPECT_EQ(session()->statusText(),
              "Test im Spiel: Diese Mission vertritt B1M1FW.TIE (Schlacht 1, Mission 1)");
    // A second GameTest on the same folder reads the journal while the editor's test still runs.
    // The size is asserted before journals[0] is touched.
    const auto journals = GameTest(testFolder).journals();
    ASSERT_EQ(journals.size(), 1u);
    EXPECT_EQ(journals[0].label, "B1M1FW.TIE (battle 1, mission 1)");
    session()->stopButton()->click();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(snapshot(game), before);
    // The message names the mission folder as an absolute, normalised path passed through
    // shownPath, so the expected text is built by the same steps.
    EXPECT_EQ(main->statusBar()->currentMessage(),
              QString::fromUtf8("Die Originaldatei B1M1FW.TIE (Schlacht 1, Mission 1) des Spiels "
                                "ist wieder in %1.")
                  .arg(QString::fromStdString(korvane::shownPath(
                      std::filesystem::absolute(game / "MISSION").lexically_normal()))));
}

TEST_F(TestInGame, ClosingTheEditorWhileATestRunsAsksAndPutsTheOriginalBack) {
    useCommand("hang");
    const auto before = snapshot(game);
    TTIEMissionWindow* w = openChanged();
    testInGameCommand(*w);
    waitForRecord();
    ASSERT_TRUE(session() && session()->running());
    // No to the question keeps both the editor and the running test: close() is refused and the
    // game goes on.
    prompts.yesNoAnswers = {false};
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(session()->running());
    // Yes to the test's question, No to saving the changed mission.
    prompts.yesNoAnswers = {true};
    prompts.yesNoCancelAnswers = {Prompt::Answer::No};
    // The session is a child of the main window that closes here, so the checks after this look
    // only at the files and the journals.
    main->close();
    flushEvents();
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
}

TEST_F(TestInGame, VerifyErrorsStopItAndWarningsAsk) {
    useCommand("exit");
    const auto before = snapshot(game);
    // No player: an error, shown in the report, and nothing runs.
    TTIEMissionWindow* w = openChanged(Mission::makeNew());
    testInGameCommand(*w);
    EXPECT_TRUE(dialogsShown.contains("TEWHDlg"));
    EXPECT_FALSE(dialogsShown.contains("TStandInDlg"));
    // 17 messages: a warning; No to "Test anyway?" runs nothing either.
    prompts.yesNoCancelAnswers = {Prompt::Answer::No};
    // The first window holds an unsaved change, so closing it asks about saving; the No set above
    // answers that.
    main->FileCloseItemClick();
    flushEvents();
    // 16 messages in the file and one from the unsaved edit make the 17 the question names, which
    // shows that the window's mission is checked and not the file.
    w = openChanged(playable(16));
    prompts.yesNoAnswers = {false};
    testInGameCommand(*w);
    const QStringList asked = shownOf("yesno");
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.last().contains("The mission has 17 messages."));
    EXPECT_TRUE(asked.last().endsWith("Test anyway?"));
    // In mode "exit" a started program would leave a record, so its absence covers both attempts
    // above.
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(TestInGame, AMissingProgramIsToldWithItsPathAndNothingChanged) {
    const auto before = snapshot(game);
    GameTestSettings t;
    t.start = GameStart::Command;
    // The program is missing while the command itself is well formed, so the error has to come
    // from looking for the program.
    t.command = q(root / "no-such-game") + " {mission}";
    saveGameTestSettings(main->preferencesStore().settings(), t);
    testInGameCommand(*openChanged());
    const QStringList errors = shownOf("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
              "The game cannot be started: " + QDir::toNativeSeparators(q(root / "no-such-game")) +
                  ": no such file.\nNothing in the game was changed.");
    EXPECT_EQ(snapshot(game), before);
    // Either the folder was never made or it is empty: the program is looked at before a journal
    // is begun, so there is nothing to put back.
    EXPECT_FALSE(fs::exists(testFolder) && !fs::is_empty(testFolder));
}

#ifndef Q_OS_WIN
// A program that passes every look beforehand but cannot start: the original is put back
// at once, and the error names the program and the reason.
TEST_F(TestInGame, AProgramThatFailsToStartIsToldAndTheOriginalPutBackAtOnce) {
    const auto before = snapshot(game);
    const fs::path broken = root / "broken-game";
    writeFileAtomic(broken, Bytes{0x7f, 'X', 0, 0, 1, 2, 3});
    fs::permissions(broken, fs::perms::owner_exec, fs::perm_options::add);
    GameTestSettings t;
    t.start = GameStart::Command;
    t.command = q(broken) + " {mission}";
    saveGameTestSettings(main->preferencesStore().settings(), t);
    testInGameCommand(*openChanged());
    // Returns at once if the failed start has already ended the test, and waits for it otherwise.
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(snapshot(game), before);
    const QStringList errors = shownOf("error");
    // One error tells both things, the failed start and the put-back; a second prompt would break
    // this count.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(q(broken) + " could not be started: "))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("The game's own B1M1FW.TIE (battle 1, mission 1) is back in"));
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
}
#endif

#ifndef Q_OS_WIN
// The editor killed with SIGKILL while the game runs: its journal stays, and the next
// start of the editor puts the original back and says so. The editor killed is this
// program run again for the case below, as a real editor of its own.
TEST_F(TestInGame, AnEditorKilledWhileTheGameRunsIsRepairedByTheNextStart) {
    const auto before = snapshot(game);
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child builds its game folder, data folder and record path from this root, so its journal
    // and its record land where this test looks for them.
    env.insert(kChildRoot, q(root));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(env);
    editor.setProgram(QCoreApplication::applicationFilePath());
    // The filter is the suite's and the case's name as text, so renaming either must be repeated
    // here; otherwise the child runs no case and no record appears.
    editor.setArguments({"--gtest_filter=TestInGame.RunsUntilKilledAsTheKillTestsEditor"});
    // The child's errors go straight to this program's output, while its standard output stays
    // readable for the failure message below.
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start();
    ASSERT_TRUE(editor.waitForStarted(10000));
    waitForRecord();
    ASSERT_TRUE(fileExists(record)) << editor.readAllStandardOutput().toStdString();
    ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
    editor.waitForFinished(10000);
    // The game is a process of its own that the editor's death does not end, so it is killed by
    // the id it wrote down.
    const Bytes pid = readFile(pathFromUtf8(utf8Path(record) + ".pid"));
    ::kill(std::atoi(std::string(pid.begin(), pid.end()).c_str()), SIGKILL);
    // The killed editor's own scratch folders, which it could not remove.
    const Bytes left = readFile(root / "editor-folders");
    for (const QString& folder :
         QString::fromUtf8(reinterpret_cast<const char*>(left.data()), qsizetype(left.size()))
             .split('\n', Qt::SkipEmptyParts))
        QDir(folder).removeRecursively();
    EXPECT_EQ(readFile(game / "MISSION" / "B1M1FW.TIE"), readFile(record));
    ASSERT_EQ(GameTest(testFolder).journals().size(), 1u);

    // This process's own editor has been running since SetUp, so it is ended first. The new one
    // reads the same prefs.ini and data folder and finds the journal as it starts.
    main.reset();
    flushEvents();
    prompts.shown.clear();
    main = startEditor(storeAt(dir.filePath("prefs.ini")));
    main->show();
    flushEvents();
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
    ASSERT_EQ(shownOf("info").size(), 1);
    EXPECT_TRUE(shownOf("info")[0].contains("had left B1M1FW.TIE (battle 1, mission 1)"));
}

// Runs only as the editor the case above starts and kills.
TEST_F(TestInGame, RunsUntilKilledAsTheKillTestsEditor) {
    if (qEnvironmentVariableIsEmpty(kChildRoot))
        GTEST_SKIP() << "only as the editor that the kill test starts";
    const QByteArray folders = (dir.path() + "\n" + scratch.path()).toUtf8();
    // Written before the game starts, because after that the kill can come at any moment and no
    // destructor runs to remove the two folders.
    writeFileAtomic(root / "editor-folders", Bytes(folders.begin(), folders.end()));
    useCommand("hang");
    testInGameCommand(*openChanged());
    ASSERT_TRUE(session() && session()->running());
    // 3000 x 20 ms is 60 seconds, longer than the 10 seconds for starting and 15 for the record
    // that the parent allows. The limit keeps this editor from living on if the parent fails
    // first.
    for (int i = 0; i < 3000; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    ADD_FAILURE() << "the kill test did not kill this editor";
}
#endif

TEST_F(TestInGame, AStandInWhoseSlotVanishedIsToldAndChosenAgain) {
    useCommand("exit");
    TTIEMissionWindow* w = openChanged();
    // As if an earlier test had used B1M2FW.TIE. Its file stays in MISSION; what disappears below
    // is the battle that lists it, and that is enough to make the remembered choice invalid.
    rememberStandIn(main->preferencesStore().settings(), userFile, "B1M2FW.TIE");
    fs::remove(game / "RESOURCE" / "battle1.lfd");
    // Battle 3 lists B3M1, so with this file the game still has a mission to offer when the dialog
    // opens again.
    writeFileAtomic(game / "MISSION" / "B3M1.TIE", korvane::test::missionFile("third"));
    // Taken after the two changes above, which belong to the setup and must not count as the
    // editor's.
    const auto before = snapshot(game);
    // The new choice is cancelled, so this also checks that cancelling changes nothing in the game
    // and starts no test.
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    testInGameCommand(*w);
    const QStringList infos = shownOf("info");
    ASSERT_FALSE(infos.isEmpty());
    EXPECT_TRUE(infos.last().startsWith("B1M2FW.TIE, which this mission stood in for before, is "
                                        "no longer a mission of the game"));
    EXPECT_TRUE(dialogsShown.contains("TStandInDlg"));
    EXPECT_EQ(snapshot(game), before);
    EXPECT_FALSE(session()->running());
}

TEST_F(TestInGame, WhatAKilledTestLeftIsPutBackAtTheNextStartAndSaid) {
    const auto before = snapshot(game);
    {
        // The braces end `t` and `j` before the editor starts again, so nothing in this process
        // still holds the journal.
        GameTest t(testFolder);
        const auto j =
            t.begin(utf8Path(game), game / "MISSION" / "B1M1FW.TIE",
                    korvane::test::missionFile("under test"), "B1M1FW.TIE (battle 1, mission 1)");
        // As a killed program leaves it: its owner gone (and its lock, with j).
        auto json = nlohmann::json::parse(readFile(j.folder / "journal.json"));
        // The journal was begun by this very process, which is alive; a process id that is gone
        // makes its owner look like a killed program.
        json["owner"] = korvane::test::goneProcessId();
        const std::string text = json.dump();
        writeFileAtomic(j.folder / "journal.json", Bytes(text.begin(), text.end()));
    }
    // Shows that begin really replaced the mission; otherwise the comparison after the restart
    // would pass with nothing to repair.
    ASSERT_NE(snapshot(game), before);
    // A new start of the editor.
    main.reset();
    flushEvents();
    prompts.shown.clear();
    main = startEditor(storeAt(dir.filePath("prefs.ini")));
    main->show();
    flushEvents();
    EXPECT_EQ(snapshot(game), before);
    const QStringList infos = shownOf("info");
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].contains("had left B1M1FW.TIE (battle 1, mission 1) in the game. The "
                                  "game's own B1M1FW.TIE (battle 1, mission 1) is back in"));
}

TEST_F(TestInGame, TheBattleManagerFirstPutsBackWhatAKilledTestLeft) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    const auto j =
        t.begin(utf8Path(game), game / "MISSION" / "B1M2FW.TIE",
                korvane::test::missionFile("under test"), "B1M2FW.TIE (battle 1, mission 2)");
    // As a killed program leaves it: its lock let go, its process gone.
    j.lock->release();
    // Here `j` stays in scope to the end of the test, so its lock was let go by hand above, and
    // then the owner is changed as in the test before.
    auto json = nlohmann::json::parse(readFile(j.folder / "journal.json"));
    json["owner"] = korvane::test::goneProcessId();
    const std::string text = json.dump();
    writeFileAtomic(j.folder / "journal.json", Bytes(text.begin(), text.end()));
    // The same call answers false while a test is running; here it repairs first and then lets the
    // Battle Manager go on.
    EXPECT_TRUE(readyForBattleManager(*main));
    EXPECT_EQ(snapshot(game), before);
    ASSERT_EQ(shownOf("info").size(), 1);
    EXPECT_TRUE(shownOf("info")[0].contains("had left B1M2FW.TIE (battle 1, mission 2)"));
}

TEST_F(TestInGame, WithoutAWayToStartTheGameItSaysWhereToSetOne) {
    const auto before = snapshot(game);
    testInGameCommand(*openChanged());
    EXPECT_EQ(
        shownOf("error"),
        QStringList{"Choose how to start the game on the Testing page of File > Preferences."});
    EXPECT_FALSE(dialogsShown.contains("TStandInDlg"));
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(TestInGame, TheTestingPageKeepsHowTheGameStartsAndTryTouchesNoFile) {
    writeFileAtomic(game / "TIE.EXE", Bytes{1});
    writeFileAtomic(game / "setup.exe", Bytes{2});
    useCommand("exit");
    const auto before = snapshot(game);
    onDialog = [&](QDialog& d) {
        auto* dlg = qobject_cast<TPrefDialog*>(&d);
        if (!dlg)
            return int(QDialog::Accepted);
        TestingPage* page = dlg->testingPage;
        EXPECT_TRUE(page->commandStart->isChecked());
        dlg->pages->setCurrentWidget(page);
        QStringList programs;
        for (int i = 0; i < page->programBox->count(); ++i)
            programs << page->programBox->itemText(i);
        // The order disregards case: by plain character codes "TIE.EXE" would come before
        // "setup.exe".
        EXPECT_EQ(programs, (QStringList{"setup.exe", "TIE.EXE"}));
        page->programBox->setCurrentText("TIE.EXE");
        page->tryButton->click();
        return int(QDialog::Accepted);
    };
    main->Preferences1Click();
    // Preferences closes without waiting for the program Try started, so its record may come
    // later.
    waitForRecord();
    // Try ran the program once with the game's own first mission, which it left alone.
    EXPECT_EQ(readFile(record), readFile(game / "MISSION" / "B1M1FW.TIE"));
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(shownOf("info").last().startsWith("Started "));
    EXPECT_EQ(loadGameTestSettings(main->preferencesStore().settings()).program, "TIE.EXE");
}

// One way of starting and what it must become. GAME and MISSION in the expected texts stand for
// the folder and the mission path, known only at run time. A case with an error leaves program and
// arguments empty, as they are not compared then.
struct LaunchCase {
    const char* name;
    GameTestSettings settings;
    // The host is passed in and not asked of the system, so the Windows and wine cases can run on
    // either platform.
    bool windowsHost;
    // Path of wine as it would be found; empty stands for wine not being installed.
    QString wine;
    QString program;
    QStringList arguments;
    QString error;
};

class Launches : public ::testing::TestWithParam<LaunchCase> {};

// How each way of starting the game becomes a program and its words, never a shell line.
TEST_P(Launches, BecomeOneProgramAndItsWords) {
    QTemporaryDir tmp;
    // The space in the name is on purpose: a launch that split a filled-in path into words would
    // fail the cases below.
    const QString gameDir = tmp.filePath("my game");
    QDir().mkpath(gameDir);
    // An empty file is enough, since the launch is only worked out here and nothing is run. The
    // mission file is not even created.
    QFile exe(gameDir + "/TIE.EXE");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    const auto& c = GetParam();
    const QString mission = gameDir + "/MISSION/B1M1FW.TIE";
    const GameLaunch l = gameLaunch(c.settings, gameDir, mission, c.windowsHost, c.wine);
    // Paths in the game folder come in the platform's own form.
    auto fill = [&](QString s) {
        // Texts without a placeholder stay as written, so "/usr/bin/dosbox" keeps its slashes on
        // Windows too. "GAME/TIE.EXE" becomes the path of TIE.EXE in "my game", with the
        // platform's separators.
        if (!s.contains("GAME") && !s.contains("MISSION"))
            return s;
        return QDir::toNativeSeparators(s.replace("GAME", gameDir).replace("MISSION", mission));
    };
    EXPECT_EQ(l.error, fill(c.error));
    // The error was compared above for each case, also when none is expected; after a refusal
    // there is no launch to look at.
    if (!c.error.isEmpty())
        return;
    EXPECT_EQ(l.program, fill(c.program));
    QStringList args;
    for (const auto& a : c.arguments)
        args << fill(a);
    EXPECT_EQ(l.arguments, args);
    EXPECT_EQ(l.workingDirectory, gameDir);
}

// The values are the way to start, the DOSBox program, the game program and the command, in that
// order.
const GameTestSettings kDos{GameStart::DosBox, "/usr/bin/dosbox", "TIE.EXE", ""};
const GameTestSettings kWin{GameStart::Windows, "", "TIE.EXE", ""};

// In the command case --dir={game} stays one word although the folder's name has a space, so
// placeholders are filled in after the command is split. The ";" gets no meaning of its own:
// ";rm", "-rf" and "x" are plain arguments of "run". The cases' names become part of the test
// names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Starts, Launches,
    ::testing::Values(
        LaunchCase{"DosBox",
                   kDos,
                   false,
                   {},
                   "/usr/bin/dosbox",
                   {"-c", "MOUNT C \"GAME\"", "-c", "C:", "-c", "TIE.EXE", "-c", "EXIT"},
                   {}},
        LaunchCase{"WindowsThroughWine",
                   kWin,
                   false,
                   "/usr/bin/wine",
                   "/usr/bin/wine",
                   {"GAME/TIE.EXE"},
                   {}},
        LaunchCase{"WindowsOnWindows", kWin, true, {}, "GAME/TIE.EXE", {}, {}},
        LaunchCase{"WindowsWithoutWine",
                   kWin,
                   false,
                   {},
                   {},
                   {},
                   "The Windows release runs here through wine, which is not installed (not "
                   "found on PATH)."},
        LaunchCase{"CommandKeepsAFolderWithSpacesOneWord",
                   {GameStart::Command, "", "TIE.EXE",
                    "run --dir={game} \"a b\" {program} {mission} ;rm -rf x"},
                   false,
                   {},
                   "run",
                   {"--dir=GAME", "a b", "GAME/TIE.EXE", "MISSION", ";rm", "-rf", "x"},
                   {}},
        LaunchCase{"NothingChosen",
                   {},
                   false,
                   {},
                   {},
                   {},
                   "Choose how to start the game on the Testing page of File > Preferences."},
        LaunchCase{"AProgramThatIsAPath",
                   {GameStart::DosBox, "dosbox", "../x.exe", ""},
                   false,
                   {},
                   {},
                   {},
                   "The game program \"../x.exe\" is not a file name of the game folder."},
        LaunchCase{"AProgramNotThere",
                   {GameStart::DosBox, "dosbox", "GONE.EXE", ""},
                   false,
                   {},
                   {},
                   {},
                   "GAME/GONE.EXE: the game program is not in the game folder."}),
    namedBy([](const LaunchCase& c, long long) { return std::string(c.name); }));

// korvane-cli, without Qt, must find the journals where the editor keeps them: the data
// folder Qt gives the editor's names.
TEST(UserDataFolder, IsWhereQtPutsTheEditorsData) {
    // The editor names no organisation (the tests' own main does, to keep off the user's
    // settings).
    const QString oldName = QCoreApplication::applicationName();
    const QString oldOrganisation = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(kApplicationTitle);
    QCoreApplication::setOrganizationName({});
    // Qt builds this path from the names set at the time of the call, so it is read between
    // setting the editor's names and restoring the tests' own.
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QCoreApplication::setApplicationName(oldName);
    QCoreApplication::setOrganizationName(oldOrganisation);
    // Both sides are cleaned, so a difference in separators or a doubled slash does not count. The
    // paths are only compared; nothing is written there.
    EXPECT_EQ(QDir::cleanPath(qt).toStdString(),
              QDir::cleanPath(QString::fromStdString(utf8Path(userDataFolder()))).toStdString());
}

TEST(ProgramProblems, NameThePathAndTheReason) {
    QTemporaryDir tmp;
    QFile plain(tmp.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(programProblem(tmp.filePath("gone")),
              QDir::toNativeSeparators(tmp.filePath("gone")) + ": no such file.");
    EXPECT_EQ(programProblem(tmp.path()),
              QDir::toNativeSeparators(tmp.path()) + ": a folder, not a program.");
#ifndef Q_OS_WIN
    // Left out on Windows, where a file has no execute permission bit to be missing.
    EXPECT_EQ(programProblem(tmp.filePath("plain")),
              QDir::toNativeSeparators(tmp.filePath("plain")) + ": not executable.");
#endif
    // A bare name is looked up on PATH, while the paths above are looked at where they point;
    // hence the different wording.
    EXPECT_EQ(programProblem("korvane-no-such-program"),
              "korvane-no-such-program: not found on PATH.");
    EXPECT_EQ(programProblem(standInGame()), QString());
}

} // namespace
} // namespace korvane::ui::test
