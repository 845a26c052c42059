// Recovery after a crash: unsaved work kept in the data folder and only there, gone with
// a save, an undo back and a normal close; a killed editor's work offered at the next
// start and recovered byte for byte; two editors apart; copies that no longer read told
// and moved aside, never removed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTreeWidget>

#include <cstdio>

#include "app/document_kinds.h"
#include "app/recovery_dialog.h"
#include "app/recovery_wiring.h"
#include "app_fixture.h"
#include "battle_windows/battle_window.h"
#include "korvane/battle/lfd_file.h"
#include "ui/help.h"

namespace korvane::ui::test {
namespace {

// Works on a copy, so whatever writing does to its argument, the caller's mission stays as it was.
// The returned array has its own bytes and outlives the local buffer.
QByteArray bytesOf(const Mission& m) {
    Mission copy = m;
    const Bytes b = writeMission(copy);
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// A file that can't be opened and an empty file both give an empty array, so a caller that depends
// on the content has to check for that itself.
QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files in folder with that suffix.
QStringList filesIn(const QString& folder, const QString& pattern) {
    // Gives bare names, not paths, so callers put the folder in front again. The disk is read anew
    // at each call, which lets waitFor poll with it.
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// Lets the event loop and the writer thread run until done() or 10 s.
bool waitFor(RecoveryStore& store, const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    // The order within a round matters: events run first, so that due timers can start a write,
    // then the writes are waited for, and only then is the condition tested. At least one round is
    // made before the time can run out, and a false return means the condition never held.
    while (t.elapsed() < 10000) {
        QCoreApplication::processEvents();
        store.waitForWrites();
        if (done())
            return true;
        QThread::msleep(5);
    }
    return false;
}

// Goes through the document's edit so that the new group is an undo step and counts as unsaved
// work; the undo case below takes back exactly this step. The counts are synced after the list
// grows, so the mission is consistent when its bytes are written.
void addShip(TTIEMissionWindow& w, const QString& name) {
    w.document().edit("Add", [&](Mission& m) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name.toStdString());
        m.flightGroups.push_back(fg);
        m.syncCounts();
    });
}

// Gives each test an editor and a recovery root below the test's own temporary folder. Recovery is
// not started in SetUp, because some tests first have to lay out leftovers, or point root
// elsewhere.
class Recovery : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        root = dir.filePath("data/recovery");
    }
    // Uses the current main and root, so both must be set before the call. The tests never delete
    // the returned store, and they call this again after replacing main.
    RecoveryStore* start() {
        RecoveryStore* s = startRecovery(*main, root);
        s->setDelays(20, 200);
        return s;
    }
    QString root;
};

TEST_F(Recovery, UnsavedWorkIsKeptInTheDataFolderUntilSavedUndoneOrClosed) {
    RecoveryStore* store = start();
    ASSERT_TRUE(store->keeping());
    const QString file = writeMission("m.tie");
    main->openFile(file);
    TTIEMissionWindow* w = activeMission();
    ASSERT_TRUE(w);
    auto copies = [&] { return filesIn(store->folder(), "*.copy"); };
    EXPECT_TRUE(copies().isEmpty()) << "nothing unsaved yet";

    addShip(*w, "Kept");
    // Waits for the note rather than the copy, because both are read right after this and a copy
    // may exist without its note.
    ASSERT_TRUE(waitFor(*store, [&] { return !filesIn(store->folder(), "*.json").isEmpty(); }));
    // A copy and its note share a base name: chopping the five characters of ".json" from "x.json"
    // leaves "x", to which either suffix can be added.
    const QString base = store->folder() + "/" + filesIn(store->folder(), "*.json")[0].chopped(5);
    EXPECT_EQ(slurp(base + ".copy"), bytesOf(w->document().mission()));
    const QJsonObject note = QJsonDocument::fromJson(slurp(base + ".json")).object();
    EXPECT_EQ(note["kind"].toString(), "TIE Mission");
    EXPECT_EQ(QDir::fromNativeSeparators(note["path"].toString()),
              QDir::fromNativeSeparators(file));
    EXPECT_FALSE(note["untitled"].toBool());
    // Never beside the user's file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"m.tie", "prefs.ini"}));

    // Each of these leaves nothing unsaved, and no copy.
    const std::vector<std::pair<const char*, std::function<void()>>> ends{
        {"a save", [&] { ASSERT_TRUE(main->saveDocument(*main->activeDocument())); }},
        {"an undo back", [&] { w->document().undoStack().undo(); }},
        {"a normal close", [&] {
             // The answer is queued before the close, which asks about the unsaved ship; No lets
             // the window close without saving.
             prompts.yesNoCancelAnswers << Prompt::Answer::No;
             main->FileCloseItemClick();
             flushEvents();
         }}};
    // The order of the cases matters. The save comes first and makes the current state the clean
    // one, so that in the next round a single undo of "Again" leads back to it. The close comes
    // last, since w can't be edited once its window is gone.
    for (const auto& [what, end] : ends) {
        addShip(*w, "Again");
        ASSERT_TRUE(waitFor(*store, [&] { return !copies().isEmpty(); })) << what;
        end();
        EXPECT_TRUE(waitFor(*store, [&] { return copies().isEmpty(); })) << what;
        // Not waited for: as soon as the copy is gone, its note must be gone too.
        EXPECT_TRUE(filesIn(store->folder(), "*.json").isEmpty()) << what;
    }
    EXPECT_EQ(windowCount(), 0);
    // The editor ends: its folder goes with it.
    main.reset();
    // Lets whatever the editor's end left in the event queue run before the folders are listed.
    flushEvents();
    EXPECT_TRUE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << QDir(root).entryList().join(' ').toStdString();
}

TEST_F(Recovery, TwoEditorsKeepTheirCopiesApart) {
    RecoveryStore* first = start();
    main->openFile(writeMission("m.tie"));
    addShip(*activeMission(), "First");
    // The first editor must have something on disk before the second looks; otherwise an empty
    // list of leftovers would prove nothing.
    ASSERT_TRUE(waitFor(*first, [&] { return !filesIn(first->folder(), "*.json").isEmpty(); }));
    // Another editor, running at the same time: a folder of its own, and nothing of the
    // first one's offered while it runs.
    RecoveryStore second(root);
    ASSERT_TRUE(second.keeping());
    EXPECT_NE(second.folder(), first->folder());
    // Both stores share one root, so the first one's folder is in plain sight here and is left out
    // only because its editor still runs.
    EXPECT_TRUE(second.claimLeftovers().isEmpty());
    second.releaseLeftovers();
    // Claiming and releasing by the second store must leave the first one's note where it was.
    EXPECT_EQ(filesIn(first->folder(), "*.json").size(), 1);
}

// A gone editor's folder holding a note that is damaged and a copy that is no mission.
TEST_F(Recovery, CopiesThatNoLongerReadAreToldAndMovedAsideNeverRemoved) {
    // No store was ever opened on this folder, so nobody holds it, and it counts as left by an
    // editor that is gone.
    const QString gone = root + "/0123abcd";
    ASSERT_TRUE(QDir().mkpath(gone));
    {
        // The files live in a block of their own, so that they are closed, and their contents
        // written out, before recovery looks at them.
        QFile a(gone + "/a.json");
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // The text breaks off inside a key, so it can't be parsed as JSON, and the path in it
        // can't be relied on.
        a.write("{\"path\": \"/x/A.TIE\", \"ki");
        QFile ac(gone + "/a.copy");
        ASSERT_TRUE(ac.open(QIODevice::WriteOnly));
        ac.write("whatever");
        QFile b(gone + "/b.json");
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        // This note is whole, so its copy is offered like a good one; the fault shows only when
        // the copy itself is read.
        b.write(QString("{\"path\":\"%1\",\"kind\":\"TIE Mission\",\"untitled\":false,"
                        "\"kept\":\"2027-01-04T10:00:00.000Z\"}")
                    .arg(path("B.TIE"))
                    .toUtf8());
        QFile bc(gone + "/b.copy");
        ASSERT_TRUE(bc.open(QIODevice::WriteOnly));
        bc.write("not a mission");
        QFile cc(gone + "/c.copy"); // its note never written
        ASSERT_TRUE(cc.open(QIODevice::WriteOnly));
        cc.write("whatever");
    }
    RecoveryStore* store = start();
    QStringList listed;
    // Stands in for the user when the dialog opens. The rows are noted before the choice is made,
    // since choosing may change the list.
    onDialog = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TRecoveryDlg&>(d);
        for (int i = 0; i < dlg.list()->topLevelItemCount(); ++i)
            listed << dlg.list()->topLevelItem(i)->text(0);
        dlg.choose(RecoveryChoice::Recover);
        return int(QDialog::Accepted);
    };
    offerRecovery(*main, *store);
    EXPECT_EQ(listed, QStringList{"B.TIE"}) << "the damaged note is not offered";
    const QStringList texts = prompts.texts();
    // Three copies fail but only two messages come: one for a and c, whose notes are unusable, and
    // one for b, which fails after Recover was chosen.
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    // Both told in one message.
    EXPECT_TRUE(texts[0].startsWith("The unsaved changes to a document kept ") &&
                texts[0].contains("(its note is damaged)") &&
                texts[0].contains("(its note is missing)"))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("B.TIE") && texts[1].contains("could not be read back"))
        << texts[1].toStdString();
    // A copy that can't be read must not leave an empty window behind.
    EXPECT_EQ(windowCount(), 0);
    // The gone editor's folder name is kept below "damaged", so files with equal names from
    // different editors don't meet.
    const QString aside = root + "/damaged/0123abcd";
    EXPECT_TRUE(texts[1].contains(QDir::toNativeSeparators(aside))) << texts[1].toStdString();
    // The names come sorted, so the list also proves that all five files arrived, the two without
    // a usable note included.
    EXPECT_EQ(QDir(aside).entryList(QDir::Files),
              (QStringList{"a.copy", "a.json", "b.copy", "b.json", "c.copy"}));
    EXPECT_FALSE(QFileInfo::exists(gone)) << "the gone editor's folder, emptied, goes";
    // Nothing moved aside is offered again.
    prompts.shown.clear();
    // The dialog handler is still installed and appends to this list, so it has to be empty for
    // the check to show that no dialog opened.
    listed.clear();
    offerRecovery(*main, *store);
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// A battle: its bytes name the file they are in, untitled or not.
TEST_F(Recovery, ABattleComesBackAsItWasKept) {
    RecoveryStore* store = start();
    DocumentWindow* doc = main->newDocument(kBattleKind);
    auto* w = dynamic_cast<TBattleWindow*>(doc->widget());
    ASSERT_TRUE(w);
    w->Title1->setText("Kept title");
    // Ends the edit of the title field, so that the battle is seen as modified before a copy is
    // expected.
    w->finishEditing();
    ASSERT_TRUE(w->isModified());
    ASSERT_TRUE(waitFor(*store, [&] { return !filesIn(store->folder(), "*.json").isEmpty(); }));
    // As a killed editor leaves it: the same files in a folder nobody holds.
    const QString gone = root + "/gone";
    ASSERT_TRUE(QDir().mkpath(gone));
    // The files are copied, not moved, because the first editor still runs and holds its own
    // folder. Only the duplicate in "gone" can be offered.
    for (const QString& f : QDir(store->folder()).entryList({"*.json", "*.copy"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(store->folder() + "/" + f, gone + "/" + f));
    // Read before the offer, since a successful recovery removes this folder together with the
    // copy.
    const QByteArray kept = slurp(gone + "/" + filesIn(gone, "*.copy")[0]);
    onDialog = [&](QDialog& d) {
        dynamic_cast<TRecoveryDlg&>(d).choose(RecoveryChoice::Recover);
        return int(QDialog::Accepted);
    };
    offerRecovery(*main, *store);
    // One window is the original, which was never closed, and the other is the recovered battle.
    ASSERT_EQ(windowCount(), 2) << prompts.texts().join('\n').toStdString();
    auto* back = dynamic_cast<TBattleWindow*>(main->activeDocument()->widget());
    ASSERT_TRUE(back);
    EXPECT_NE(back, w);
    EXPECT_EQ(back->Title1->text(), "Kept title");
    EXPECT_TRUE(back->isUntitled());
    EXPECT_TRUE(back->isModified());
    // The written bytes depend on the file name, so the recovered window's own name is used; with
    // another name the comparison with the kept bytes would fail even for an equal battle.
    const std::string name = QFileInfo(back->documentPath()).fileName().toStdString();
    const Bytes again = WriteBattleBytes(back->storedBattle(), BattleTextName(pathFromUtf8(name)));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(again.data()),
                         static_cast<qsizetype>(again.size())),
              kept);
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// The dialog by keyboard alone: the list has the focus with every copy selected, Return
// recovers, the arrow keys and Space pick one, Escape is Later, F1 opens its topic.
TEST_F(Recovery, TheDialogWorksByKeyboardAlone) {
    // The copies are made up and have no files behind them: the dialog is tested by itself,
    // without a store.
    QList<RecoveryCopy> copies;
    for (const char* name : {"NEWER.TIE", "OLDER.TIE"}) {
        RecoveryCopy c;
        c.info.path = path(name);
        c.info.kept = QDateTime::currentDateTimeUtc();
        copies << c;
    }
    QStringList acted;
    // Records each call instead of acting on a copy, so a test sees which copies were acted on,
    // how and in what order, for example "OLDER.TIE discard".
    auto act = [&](const RecoveryCopy& c, RecoveryChoice choice) {
        acted << QFileInfo(c.info.path).fileName() + (choice == RecoveryChoice::Recover ? " recover"
                                                      : choice == RecoveryChoice::Discard
                                                          ? " discard"
                                                          : " later");
    };
    {
        TRecoveryDlg dlg(main.get(), copies, act);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        EXPECT_EQ(QApplication::focusWidget(), dlg.list());
        EXPECT_EQ(dlg.list()->selectedItems().size(), 2);
        QTest::keyClick(dlg.list(), Qt::Key_F1);
        ASSERT_TRUE(helpBrowser());
        EXPECT_EQ(helpBrowser()->source().fragment(), helpAnchor(help_context::RecoveryDlg));
        helpBrowser()->window()->close();
        QTest::keyClick(dlg.list(), Qt::Key_Return);
        // Both rows were selected, so one Return acts on each of them, in the order of the list.
        EXPECT_EQ(acted, (QStringList{"NEWER.TIE recover", "OLDER.TIE recover"}));
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // Both dialogs report into the same list, so the first one's entries have to go before the
    // second is checked.
    acted.clear();
    TRecoveryDlg dlg(main.get(), copies, act);
    dlg.show();
    dlg.activateWindow();
    // The keys below go to the application's focus widget, which is null while no window of it is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Down to the older one alone, Tab to Discard and Space; Escape leaves the newer for later.
    QTest::keyClick(dlg.list(), Qt::Key_Down);
    // The first row is the current one at the start, so Down moves to the second and selects it
    // alone.
    EXPECT_EQ(dlg.list()->selectedItems().size(), 1);
    QWidget* discard = dlg.findChild<QWidget*>("DiscardBtn");
    // Stops as soon as the button has the focus, so the number of stops before it may change a
    // little. The limit of four makes a button that Tab can't reach fail the assertion below
    // instead of looping for ever.
    for (int i = 0; i < 4 && QApplication::focusWidget() != discard; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), discard);
    QTest::keyClick(discard, Qt::Key_Space);
    EXPECT_EQ(acted, QStringList{"OLDER.TIE discard"});
    // Discarding one of two copies leaves the dialog open with the other, so there is still
    // something for Escape to close.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(acted, QStringList{"OLDER.TIE discard"}) << "Later does nothing to a copy";
    EXPECT_FALSE(dlg.isVisible());
}

// --- a real editor, killed --------------------------------------------------------------------

constexpr const char* kChildRoot = "KORVANE_RECOVERY_ROOT";
// The parent test passes both values through the environment. The root also acts as the switch:
// without it the child test skips itself.
constexpr const char* kChildMission = "KORVANE_RECOVERY_MISSION";

// Run only as the child of the test below: edits, waits for the copy, then waits to be
// killed.
TEST_F(Recovery, ChildEditsAndWaitsToBeKilled) {
    // An ordinary run of all tests comes through here too, and must not wait a minute for a kill
    // that never comes.
    if (qEnvironmentVariableIsEmpty(kChildRoot))
        GTEST_SKIP() << "the editor that AKilledEditorsWorkComesBack starts and kills";
    // Replaces the root that SetUp made before recovery starts, so the copies land in the parent's
    // folder and can be found after the kill.
    root = qEnvironmentVariable(kChildRoot);
    RecoveryStore* store = start();
    main->openFile(qEnvironmentVariable(kChildMission));
    TTIEMissionWindow* w = activeMission();
    ASSERT_TRUE(w);
    addShip(*w, "Unsaved");
    // The parent's mission holds Alpha and Beta; with the addition and this deletion it becomes
    // Beta, Unsaved. The copy therefore has to reflect a removal as well as an addition.
    w->document().deleteFlightGroup(0);
    ASSERT_TRUE(waitFor(*store, [&] { return !filesIn(store->folder(), "*.json").isEmpty(); }));
    // The root is the parent's data/recovery, so this is its data/expected.tie: outside the
    // recovery folder, where it can't be taken for a leftover.
    QFile expected(root + "/../expected.tie");
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(bytesOf(w->document().mission()));
    // Closed before the word is printed, because the parent may kill this process as soon as it
    // reads it.
    expected.close();
    std::puts("kept");
    // Standard output is a pipe here and is buffered, so without the flush the word could stay in
    // this process until it is killed.
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    // Keeps the editor alive as a running one would be, but for a minute at most, so a child whose
    // parent has gone still ends.
    while (t.elapsed() < 60000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

#ifndef _WIN32
TEST_F(Recovery, AKilledEditorsWorkComesBackByteForByte) {
    Mission m = Mission::makeNew();
    for (const char* name : {"Alpha", "Beta"}) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    const QString file = writeMission("m.tie", m);
    // Kept only to prove later that the other program's version really differs from what the child
    // opened.
    const QByteArray onDisk = slurp(file);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildRoot, root);
    env.insert(kChildMission, file);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    // Runs this same test program again, with a filter that leaves only the child test.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Recovery.ChildEditsAndWaitsToBeKilled"});
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Ends when the word arrives, after 30 seconds, or when the child stops early. Output is
    // collected across reads, since the word may come in two pieces.
    while (!out.contains("kept") && t.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("kept"))
        << out.toStdString() << child.readAllStandardError().toStdString();
    child.kill(); // SIGKILL: no clean-up of any kind
    ASSERT_TRUE(child.waitForFinished(10000));
    // A normal exit would mean the child had ended by itself, and then its folder would show
    // nothing about a kill.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QByteArray edited = slurp(dir.filePath("data/expected.tie"));
    ASSERT_FALSE(edited.isEmpty());
    // Meanwhile another program changes the file: a save of what comes back asks first.
    Mission theirs = Mission::makeNew();
    // One default group instead of Alpha and Beta, so the bytes on disk differ from both the
    // opened file and the child's edit.
    theirs.flightGroups.push_back(TFlightGroup::makeDefault());
    theirs.syncCounts();
    writeMission("m.tie", theirs);
    const QByteArray changed = slurp(file);

    // The next start: first Later, which keeps the copy for the start after; then Recover.
    for (const RecoveryChoice choice : {RecoveryChoice::Later, RecoveryChoice::Recover}) {
        // The previous editor must be gone completely before the next starts; otherwise its store
        // could still hold the root, and two editors would run at once.
        main.reset();
        flushEvents();
        main = startEditor(storeAt(dir.filePath("prefs.ini")));
        main->show();
        RecoveryStore* store = start();
        QStringList row;
        onDialog = [&](QDialog& d) {
            auto& dlg = dynamic_cast<TRecoveryDlg&>(d);
            // One row in both rounds: in the second it proves that Later kept the copy, and that
            // the first round's editor left none of its own.
            EXPECT_EQ(dlg.list()->topLevelItemCount(), 1);
            for (int c = 0; c < 3; ++c)
                row << dlg.list()->topLevelItem(0)->text(c);
            dlg.choose(choice);
            return int(QDialog::Accepted);
        };
        offerRecovery(*main, *store);
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0], "m.tie");
        EXPECT_EQ(row[1], QDir::toNativeSeparators(dir.path()));
        EXPECT_FALSE(row[2].isEmpty());
        if (choice == RecoveryChoice::Later) {
            EXPECT_EQ(windowCount(), 0);
        }
    }
    TTIEMissionWindow* w = activeMission();
    ASSERT_TRUE(w);
    EXPECT_EQ(QDir::fromNativeSeparators(w->documentPath()), QDir::fromNativeSeparators(file));
    EXPECT_TRUE(w->isModified());
    // Compared with the bytes the child wrote just before it was killed, not with anything this
    // process built.
    EXPECT_EQ(bytesOf(w->document().mission()), edited);
    EXPECT_EQ(slurp(file), changed) << "the file itself is untouched";
    EXPECT_NE(changed, onDisk);
    prompts.shown.clear();
    // Cancel at the question about the changed file makes the save return false and leaves the
    // other program's version in place.
    prompts.yesNoCancelAnswers << Prompt::Answer::Cancel;
    EXPECT_FALSE(main->saveDocument(*main->activeDocument()));
    EXPECT_TRUE(prompts.texts().join('\n').contains("has been changed by another program"))
        << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(slurp(file), changed);
    // Kept again by this editor, and the killed one's folder gone.
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The one folder left belongs to the editor now running. The one from the Later round went
    // when that editor ended, and the killed one's went after its copy was recovered.
    EXPECT_EQ(folders.size(), 1) << folders.join(' ').toStdString();
}
#endif

} // namespace
} // namespace korvane::ui::test
