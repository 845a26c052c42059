/*
 * Runs the game with the open mission in place of one of its own, and puts the game's file back
 * afterwards. start checks the mission, the settings and the program, has GameTest swap the file,
 * and launches the process; the process's signals, or stop, lead to putBack, which restores the
 * file. journal_ is the state that all of this turns on: it is set from the swap until putBack
 * takes it, and running() reports just that. The free functions put back what interrupted tests
 * left and guard the Battle Manager and the menu command.
 */
#include "app/game_test_session.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>

#include "app/ewh_dialog.h"
#include "app/game_test_settings.h"
#include "app/game_test_texts.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/report_texts.h"
#include "app/stand_in_dialog.h"
#include "korvane/checks/verify_mission.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "korvane/testing/game_missions.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/mission_document.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

QString caption() {
    return GameTestSession::tr("Test in Game");
}
const char* const kStandInProperty = "korvaneStandIn";

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString leftOverText(const RestoreResult& r) {
    return GameTestSession::tr("A test in the game that was stopped before it could put the "
                               "game's file back had left %1 in the game. %2")
        .arg(shownStandInLabel(r.label), gameTestText(r.messageText()));
}

// The game's folders as Preferences set them; the resource and mission folders default
// to those inside the game folder.
GameFolders foldersOf(const TPreferences& p) {
    GameFolders f = gameFoldersOf(p.tieDirectory.toStdString());
    if (!p.resourceDirectory.isEmpty())
        f.resource = p.resourceDirectory.toStdString();
    if (!p.missionDirectory.isEmpty())
        f.mission = p.missionDirectory.toStdString();
    return f;
}

// A finding as the question before the test shows it, in the editor's language.
QString text(const Finding& finding) {
    return shownFinding(finding);
}

} // namespace

GameTestSession& GameTestSession::of(TTIEMainWindow& main) {
    // The session is found by its type among the main window's direct children, so no separate
    // pointer to it has to be kept or cleared.
    if (auto* s = main.findChild<GameTestSession*>(QString(), Qt::FindDirectChildrenOnly))
        return *s;
    // The constructor makes the main window its parent, which owns and deletes it.
    return *new GameTestSession(main);
}

GameTestSession::GameTestSession(TTIEMainWindow& main) : QObject(&main), main_(main) {
    setObjectName("GameTestSession");
    status_ = new QWidget(&main);
    status_->setObjectName("gameTestStatus");
    auto* row = new QHBoxLayout(status_);
    row->setContentsMargins(0, 0, 0, 0);
    statusLabel_ = new QLabel(status_);
    // F9 again offers the same by keyboard; no mnemonic here to clash with the menus.
    stopButton_ = new QPushButton(tr("Stop and Put Back"), status_);
    stopButton_->setObjectName("stopAndPutBack");
    row->addWidget(statusLabel_);
    row->addWidget(stopButton_);
    setHelpTopic(status_, help_context::GameTest);
    main.statusBar()->addPermanentWidget(status_);
    status_->hide();
    connect(stopButton_, &QPushButton::clicked, this, &GameTestSession::stop);
    // Lets eventFilter see the main window's close event before the window does.
    main.installEventFilter(this);
}

GameTestSession::~GameTestSession() {
    // The editor going away with the game still running (a test's window, an end of the
    // session): end the game and put the original back, not leave it to the next start.
    if (process_ && process_->state() != QProcess::NotRunning) {
        // Without this, the kill would emit finished and run putBack, with its prompts and status
        // bar messages, while the session is being destroyed.
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(3000);
    }
    if (journal_ && test_) {
        try {
            test_->restore(*journal_);
        } catch (const Error&) {
            // The journal stays, and the next start puts it back.
        }
    }
}

QString GameTestSession::statusText() const {
    if (!journal_)
        return {};
    return tr("Testing in the game: this mission stands in for %1")
        .arg(shownStandInLabel(journal_->label));
}

void GameTestSession::showStatus(bool on) {
    statusLabel_->setText(statusText());
    status_->setVisible(on);
}

void GameTestSession::start(TTIEMissionWindow& w) {
    // A second F9 during a test never starts another one; it offers to end the one that runs.
    if (running()) {
        if (prompt().askYesNo(
                &w, tr("%1.\n\nStop the game and put the original back?").arg(statusText()),
                caption()))
            stop();
        return;
    }
    // Errors stop the test and are shown as a report. Lesser findings are listed in a question,
    // and the user may test anyway.
    const std::vector<Finding> report = verifyMissionFindings(w.document().mission());
    if (hasErrors(report)) {
        showReport(tr("Verify Mission"), report);
        return;
    }
    if (!report.empty()) {
        QString lines;
        for (const auto& l : report)
            lines += text(l) + "\n";
        if (!prompt().askYesNo(&w, tr("Verify Mission reports:\n\n%1\nTest anyway?").arg(lines),
                               caption()))
            return;
    }
    const TPreferences& prefs = main_.preferences();
    if (prefs.tieDirectory.isEmpty()) {
        prompt().error(&w, tr("Set the game's folder (TIE Fighter) in File > Preferences first."));
        return;
    }
    restoreLeftGameTests(&w);
    QSettings& settings = main_.preferencesStore().settings();
    const GameTestSettings how = loadGameTestSettings(settings);
    if (how.start == GameStart::None) {
        // Called for its error text alone: with no way of starting chosen, gameLaunch returns
        // before it looks at the mission, so an empty one will do.
        prompt().error(&w, gameLaunch(how, prefs.tieDirectory, {}).error);
        return;
    }
    const GameFolders folders = foldersOf(prefs);
    const GameMissionList list = readGameMissions(folders.resource, folders.mission);
    if (list.missions.empty()) {
        prompt().error(&w, tr("The game's battle slots (battle1.lfd to battle20.lfd in %1) list "
                              "no mission to stand in for.")
                               .arg(text(folders.resource)));
        return;
    }

    // The stand-in: chosen once per mission, remembered by the file's path.
    const bool untitled = w.document().isUntitled() || w.document().path().isEmpty();
    // An untitled mission has no path to serve as a key in the settings, so its choice lives on
    // the window and is gone with it.
    QString remembered = untitled ? w.property(kStandInProperty).toString()
                                  : rememberedStandIn(settings, w.document().path());
    int row = -1;
    if (!remembered.isEmpty()) {
        const GameMission* m = findGameMission(list, remembered.toStdString());
        if (m && m->present) {
            // m points into list.missions, so the difference is its row: the third mission gives
            // 2.
            row = static_cast<int>(m - list.missions.data());
        } else {
            prompt().info(&w,
                          tr("%1, which this mission stood in for before, is no longer a "
                             "mission of the game (its battle slot or its file is gone). "
                             "Choose another.")
                              .arg(remembered),
                          caption());
            // Clearing the name leads into the choice below, as if none had been remembered.
            remembered.clear();
        }
    }
    if (remembered.isEmpty()) {
        // Offers the first mission whose file is present: if rows 0 and 1 lack theirs and row 2
        // has it, first is 2.
        int first = 0;
        while (first < static_cast<int>(list.missions.size()) && !list.missions[first].present)
            ++first;
        row = chooseStandIn(&w, list, first);
        // A negative row means that nothing was chosen; the test ends here with nothing remembered
        // and the game's file untouched.
        if (row < 0)
            return;
        const QString chosen = text(list.missions[row].fileName);
        if (untitled)
            w.setProperty(kStandInProperty, chosen);
        else
            rememberStandIn(settings, w.document().path(), chosen);
    }
    const GameMission& standIn = list.missions[static_cast<std::size_t>(row)];

    // Everything that can be known before the game's file changes is checked first.
    const GameLaunch launch = gameLaunch(how, prefs.tieDirectory, text(utf8Path(standIn.file)));
    QString problem = launch.error.isEmpty() ? programProblem(launch.program) : launch.error;
    if (!problem.isEmpty()) {
        prompt().error(
            &w,
            tr("The game cannot be started: %1\nNothing in the game was changed.").arg(problem));
        return;
    }
    try {
        // Made at the first test and kept for later ones. It stands inside the try because finding
        // the test folder can throw.
        if (!test_)
            test_.emplace(defaultTestFolder());
        // The test uses the mission as it is in memory, unsaved changes included; writing from a
        // copy leaves the document as it was.
        Mission copy = w.document().mission();
        const Bytes bytes = writeMission(copy);
        // From here on running() is true and the game's file is replaced, so each way out has to
        // pass through putBack or the destructor. If begin throws, journal_ stays empty and no
        // test counts as running.
        journal_ = test_->begin(prefs.tieDirectory.toStdString(), standIn.file, bytes,
                                standInLabel(standIn));
    } catch (const std::exception& e) {
        prompt().error(&w, gameTestError(e), kApplicationTitle);
        return;
    }
    program_ = launch.program;
    process_ = new QProcess(this);
    process_->setProgram(launch.program);
    process_->setArguments(launch.arguments);
    process_->setWorkingDirectory(launch.workingDirectory);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    // A program that fails to start emits errorOccurred but not finished, hence the two
    // connections. Other errors are ignored in the second: a crash emits finished as well.
    connect(process_, &QProcess::finished, this, [this] { putBack({}); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            putBack(tr("%1 could not be started: %2")
                        .arg(QDir::toNativeSeparators(program_), process_->errorString()));
    });
    // Shown before start(), which may report a failure before it returns; putBack would then hide
    // the status first and this call would show it again for good.
    showStatus(true);
    process_->start();
}

void GameTestSession::stop() {
    if (!process_ || process_->state() == QProcess::NotRunning) {
        // No process runs but the journal is still held, so no finished signal will come and the
        // file is put back directly.
        if (running())
            putBack({});
        return;
    }
    // Asks the program to end and waits up to 3 seconds, then kills it and waits up to 3 more.
    // waitForFinished emits finished before it returns, so putBack has normally run and cleared
    // process_ when stop returns.
    process_->terminate();
    if (!process_->waitForFinished(3000)) {
        process_->kill();
        process_->waitForFinished(3000);
    }
}

void GameTestSession::putBack(const QString& failure) {
    // Makes a second call harmless: whichever signal or stop comes first takes the journal.
    if (!journal_)
        return;
    if (process_) {
        process_->disconnect(this);
        // putBack may be running inside a signal of this very process, so the object must outlive
        // the call and is not deleted at once.
        process_->deleteLater();
        process_ = nullptr;
    }
    // The journal is taken out before anything is shown. Events handled while a prompt is open
    // then find running() false and cannot restore the file twice.
    const StandInJournal journal = *journal_;
    journal_.reset();
    showStatus(false);
    try {
        const RestoreResult r = test_->restore(journal);
        const QString back = gameTestText(r.messageText());
        main_.statusBar()->showMessage(back);
        // A failed start is told together with what became of the file. After a normal end the
        // status bar message is enough, unless keptChanged is set.
        if (!failure.isEmpty())
            prompt().error(&main_, failure + "\n\n" + back);
        else if (r.keptChanged)
            prompt().info(&main_, back, caption());
    } catch (const Error& e) {
        prompt().error(
            &main_, (failure.isEmpty() ? QString() : failure + "\n\n") +
                        tr("%1\nThe next start of the editor tries again.").arg(gameTestError(e)));
    }
    emit ended();
}

bool GameTestSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &main_ && event->type() == QEvent::Close && running()) {
        if (!prompt().askYesNo(&main_,
                               tr("%1.\n\nStop the game, put the original back and close Korvane?")
                                   .arg(statusText()),
                               caption())) {
            // Ignoring the event and returning true keeps the close from the window, so editor and
            // game go on.
            event->ignore();
            return true;
        }
        // stop waits for the program, so the file is normally back before the window handles its
        // close event.
        stop();
    }
    return QObject::eventFilter(watched, event);
}

void restoreLeftGameTests(QWidget* parent) {
    std::filesystem::path folder;
    try {
        folder = defaultTestFolder();
    } catch (const Error&) {
        return; // no data folder, so no test can have left anything there; a test says so
    }
    try {
        GameTest test(folder);
        // Tests put back and tests that failed are gathered separately and told in one box each;
        // when there was nothing left over, nothing is said.
        const auto left = test.restoreLeft();
        QStringList said;
        for (const auto& r : left.restored)
            said << leftOverText(r);
        if (!said.isEmpty())
            prompt().info(parent, said.join("\n\n"), caption());
        QStringList errors;
        for (const auto& e : left.errors)
            errors << gameTestText(e);
        if (!errors.isEmpty())
            prompt().error(parent, errors.join("\n\n"));
    } catch (const std::exception& e) {
        prompt().error(parent, gameTestError(e), kApplicationTitle);
    }
}

bool readyForBattleManager(TTIEMainWindow& main) {
    // Looks the session up instead of calling of(), which would make one, status widget included,
    // just to learn that no test runs.
    auto* s = main.findChild<GameTestSession*>(QString(), Qt::FindDirectChildrenOnly);
    if (s && s->running()) {
        prompt().error(&main, GameTestSession::tr("%1.\nThe Battle Manager opens once the test "
                                                  "has ended (Stop and Put Back ends it now).")
                                  .arg(s->statusText()));
        return false;
    }
    restoreLeftGameTests(&main);
    return true;
}

void testInGameCommand(TTIEMissionWindow& w) {
    // window() is the top-level window around w; the cast fails when that is not the editor's main
    // window, which the session needs for its preferences and status bar.
    auto* main = qobject_cast<TTIEMainWindow*>(w.window());
    if (!main) {
        prompt().error(&w,
                       GameTestSession::tr("Test in Game works in the editor's main window only."));
        return;
    }
    GameTestSession::of(*main).start(w);
}

} // namespace korvane::ui
