/*
 * Drives the main window's New, Open, Save, Save As and Close commands and checks which window
 * appears, which file lands on disk and which path the window then carries. A window test queues
 * its answers first, in prompts.fileNames, prompts.yesNoAnswers or the onDialog callback, because
 * the command asks for them while it runs. Afterwards it reads prompts.shown or prompts.texts()
 * for what the user would have seen. The remaining tests feed tables of paths to the extension
 * helpers directly, which fixes the rules that the commands' results follow.
 */
#include "app_fixture.h"

#include <QAction>
#include <QFile>
#include <QRadioButton>

#include "app/document_kinds.h"
#include "app/new_object_dialog.h"
#include "case_name.h"

namespace korvane::ui::test {
namespace {

using FileCommandsTest = EditorTest;

TEST_F(FileCommandsTest, TieBattleMakesABattleWindowThatSavesAndReopensByItsExtension) {
    // Fetched before the command runs so that the callback can recognise this dialog by its
    // address; any other dialog is accepted as it stands.
    auto* dlg = dialogs().get<TNewTIEObjectDlg>();
    onDialog = [&](QDialog& d) {
        if (&d == dlg)
            dlg->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    main->FileNewItemClick();
    ASSERT_EQ(windowCount(), 1);
    DocumentWindow* battle = main->activeDocument();
    // A battle window is not a mission window, so activeMission() is null although a document is
    // active.
    EXPECT_EQ(activeMission(), nullptr);
    EXPECT_EQ(battle->documentPath(), "NONAME1");
    EXPECT_TRUE(battle->isUntitled());
    const QString p = path("tour.LFD");
    prompts.fileNames << p;
    main->FileSaveItemClick();
    ASSERT_TRUE(QFile::exists(p));
    // The window has to be gone before the file is opened again: openPath hands back the window of
    // a file that is already open, and then the extension would decide nothing.
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_EQ(windowCount(), 0);
    DocumentWindow* again = main->openPath(p);
    ASSERT_NE(again, nullptr);
    // The null cast is the check that the extension led to something other than a mission window.
    EXPECT_EQ(dynamic_cast<TTIEMissionWindow*>(again->widget()), nullptr);
    EXPECT_EQ(again->documentPath(), QDir::toNativeSeparators(p));
}

// Chooses "TIE Battle" in every "New TIE Object" dialog.
void chooseBattle(std::function<int(QDialog&)>& onDialog) {
    // The lambda captures nothing, so it stays valid after this function returns. It remains in
    // force until the test assigns another callback, and qobject_cast gives null for other
    // dialogs, which are just accepted.
    onDialog = [](QDialog& d) {
        if (auto* dlg = qobject_cast<TNewTIEObjectDlg*>(&d))
            dlg->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    };
}

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionOfTheDocumentsKind) {
    chooseBattle(onDialog);
    main->FileNewItemClick();
    // No extension is typed, so the one on disk must come from the kind of the document: "tour"
    // becomes "tour.lfd", not "tour.tie".
    prompts.fileNames << path("tour");
    main->FileSaveAsItemClick();
    // The dialog's first filter is the battle's, so its default suffix is .lfd too.
    EXPECT_EQ(prompts.fileDialogFilters, QStringList{"TIE battles (*.lfd *.LFD)"});
    EXPECT_TRUE(QFile::exists(path("tour.lfd")));
    EXPECT_FALSE(QFile::exists(path("tour.tie")));
    EXPECT_EQ(main->activeDocument()->documentPath(), QDir::toNativeSeparators(path("tour.lfd")));
    main->FileCloseItemClick();
    flushEvents();
    DocumentWindow* again = main->openPath(path("tour.lfd"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<TTIEMissionWindow*>(again->widget()), nullptr) << "a battle again";
    EXPECT_TRUE(prompts.texts().filter("Unknown").isEmpty());
}

// The game's own names are upper case: a battle typed as TESTBTL.LFD and a mission as
// B2M1FW.TIE are written under those names, neither refused as too long nor given a
// second extension.
TEST_F(FileCommandsTest, UpperCaseExtensionsAreTheKindsOwn) {
    chooseBattle(onDialog);
    main->FileNewItemClick();
    prompts.fileNames << path("TESTBTL.LFD");
    main->FileSaveAsItemClick();
    // The second New accepts the dialog without checking BatBtn, so that a mission is made this
    // time rather than another battle.
    onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    main->FileNewItemClick();
    prompts.fileNames << path("B2M1FW.TIE");
    main->FileSaveAsItemClick();
    // Joins the texts instead of expecting no prompts, since the save dialogs themselves are
    // recorded among them.
    EXPECT_TRUE(prompts.texts().join("").trimmed().isEmpty())
        << prompts.texts().join("; ").toStdString();
    const QDir dir = QFileInfo(path("TESTBTL.LFD")).dir();
    // Lists the folder rather than asking whether the file exists: the listing gives the name as
    // it is stored, and would also show a second file such as "TESTBTL.LFD.lfd". On a file system
    // that ignores case, an existence check would pass for a lower-case name too.
    EXPECT_EQ(dir.entryList({"TESTBTL*"}, QDir::Files), QStringList{"TESTBTL.LFD"});
    EXPECT_EQ(dir.entryList({"B2M1FW*"}, QDir::Files), QStringList{"B2M1FW.TIE"});
    EXPECT_EQ(main->activeDocument()->documentPath(), QDir::toNativeSeparators(path("B2M1FW.TIE")));
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFileItsExtensionNames) {
    main->FileNewItemClick();
    const QString existing = writeMission("taken.tie");
    const qint64 before = QFileInfo(existing).size();
    // Adds a flight group so that this mission differs from the one on disk, which lets the size
    // comparison below reveal an overwrite.
    activeMission()->NewShip1Click();
    // The typed name is "taken", but the file at risk is "taken.tie". The question must therefore
    // be asked about the name after the extension is added.
    prompts.fileNames << path("taken");
    prompts.yesNoAnswers << false;
    main->FileSaveAsItemClick();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().caption, "Korvane");
    EXPECT_EQ(QFileInfo(existing).size(), before) << "No keeps the file";
    // A refused replacement must not leave the window carrying the name it did not save under.
    EXPECT_TRUE(activeMission()->isUntitled());
}

TEST_F(FileCommandsTest, ANewBattleUnderATypedNameTakesTheBattleExtension) {
    chooseBattle(onDialog);
    // The Open dialog puts ".tie" after a bare name, whatever is made of it then.
    prompts.fileNames << path("fresh.tie");
    // No such file exists, so Open goes on to the New dialog, where the callback picks a battle.
    // The ".tie" is then exchanged for ".lfd", as in the replacing rows of the withKindExtension
    // table.
    main->FileOpenItemClick();
    ASSERT_EQ(windowCount(), 1);
    DocumentWindow* battle = main->activeDocument();
    EXPECT_EQ(battle->documentPath(), QDir::toNativeSeparators(path("fresh.lfd")));
    EXPECT_FALSE(battle->isUntitled());
    // The window already has a name, so no file name is queued for this save.
    main->FileSaveItemClick();
    EXPECT_TRUE(QFile::exists(path("fresh.lfd")));
    EXPECT_FALSE(QFile::exists(path("fresh.tie")));
}

TEST_F(FileCommandsTest, ATypedNameTurningIntoAFileThatExistsMakesSaveAskForAName) {
    chooseBattle(onDialog);
    main->FileNewItemClick();
    // Puts a real old.lfd on disk. Typing "old.tie" later names no file, but the change to the
    // battle's extension leads to this one.
    prompts.fileNames << path("old.lfd");
    main->FileSaveAsItemClick();
    const qint64 size = QFileInfo(path("old.lfd")).size();
    main->FileCloseItemClick();
    flushEvents();
    // Drops the records of the first save, so that the "save" entry found at the end can only come
    // from the second.
    prompts.shown.clear();
    prompts.fileNames << path("old.tie");
    main->FileOpenItemClick();
    ASSERT_EQ(windowCount(), 1);
    EXPECT_TRUE(main->activeDocument()->isUntitled()) << "old.lfd is not overwritten unasked";
    main->FileSaveItemClick(); // cancelled: no name scripted
    EXPECT_EQ(prompts.shown.last().kind, "save");
    EXPECT_EQ(QFileInfo(path("old.lfd")).size(), size);
}

TEST_F(FileCommandsTest, KindExtensionIsAddedWhenMissingAndReplacedOnlyWhenAsked) {
    // Start-up registered both kinds.
    const DocumentKind mission = *documentKindById(kMissionKind);
    const DocumentKind battle = *documentKindById(kBattleKind);
    struct Case {
        QString path;
        const DocumentKind* kind;
        // When false, an extension is only added where there is none; when true, the extension of
        // another registered kind is exchanged as well.
        bool replace;
        QString expected;
    };
    // For a battle, "a.tie" stays as it is without replace and becomes "a.lfd" with it. "a.txt" is
    // kept even with replace, as it belongs to neither kind, and "a.TIE" keeps its case because it
    // already is a mission's. A dot at the end is not doubled, and a dot in a folder name does not
    // count as an extension.
    const Case cases[] = {
        {"a", &mission, false, "a.tie"},
        {"a", &battle, false, "a.lfd"},
        {"a.", &battle, false, "a.lfd"},
        {"x.dir/a", &battle, false, "x.dir/a.lfd"},
        {"c:\\x.dir\\a", &mission, true, "c:\\x.dir\\a.tie"},
        {"a.tie", &battle, false, "a.tie"},
        {"a.tie", &battle, true, "a.lfd"},
        {"a.LFD", &mission, true, "a.tie"},
        {"a.TIE", &mission, true, "a.TIE"},
        {"a.txt", &battle, true, "a.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withKindExtension(c.path, *c.kind, c.replace), c.expected)
            << c.path.toStdString() << " as " << c.kind->id.toStdString();
}

TEST_F(FileCommandsTest, KindWithoutItsWindowSaysSo) {
    // Kept so that the registration can be put back; registering the same id again takes the place
    // of the earlier entry.
    const DocumentKind battle = *documentKindById(kBattleKind);
    registerDocumentKind({kBattleKind, ".LFD", nullptr});
    auto* dlg = dialogs().get<TNewTIEObjectDlg>();
    onDialog = [&](QDialog&) {
        dlg->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    main->FileNewItemClick();
    // Restored before the checks, because a failing ASSERT leaves the test at once and later tests
    // would find a battle kind without its window.
    registerDocumentKind(battle);
    EXPECT_EQ(windowCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].text, "\"TIE Battle\" is not available yet.");
}

// The name of a file to open, whether a mission window must result, and whether the unknown type
// error must show.
struct OpenCase {
    const char* file;
    bool opensMission;
    bool unknown;
};

class OpenByExtension : public EditorTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenByExtension, ChoosesTheWindowByExtensionInAnyCase) {
    const OpenCase& c = GetParam();
    // The content is a proper mission under any name, so the outcome depends on the extension
    // alone.
    const QString p = writeMission(c.file);
    prompts.fileNames << p;
    main->FileOpenItemClick();
    flushEvents();
    if (c.opensMission) {
        ASSERT_NE(activeMission(), nullptr);
        EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(p));
        EXPECT_TRUE(prompts.texts().filter("Unknown").isEmpty());
    } else {
        EXPECT_EQ(windowCount(), 0);
    }
    if (c.unknown) {
        // The Open dialog is the first entry recorded and the error the second.
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[1].kind, "error");
        EXPECT_EQ(prompts.shown[1].caption, "Error");
        EXPECT_EQ(prompts.shown[1].text, "Unknown File Type!");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenByExtension,
                         ::testing::Values(OpenCase{"a.tie", true, false},
                                           OpenCase{"b.TIE", true, false},
                                           OpenCase{"c.Tie", true, false},
                                           OpenCase{"d.txt", false, true},
                                           OpenCase{"noextension", false, true},
                                           OpenCase{"dotted.dir.txt", false, true}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Test names may hold only letters, digits and underscores, so a file
                             // name with a dot has to be converted first.
                             return caseName(p.file);
                         }));

TEST(FileExtension, TakesTheLastFullStopAfterTheLastSeparator) {
    // The result is in upper case and includes the dot, so callers can compare without regard to
    // case. Both slashes end a folder name on any platform, and a lone dot at the end gives "."
    // rather than nothing.
    EXPECT_EQ(fileExtension("c:\\tie\\m.tie"), ".TIE");
    EXPECT_EQ(fileExtension("/x/y.z/file"), "");
    EXPECT_EQ(fileExtension("c:\\a.b\\file"), "");
    EXPECT_EQ(fileExtension("c:file.Lfd"), ".LFD");
    EXPECT_EQ(fileExtension("a.tar.tie"), ".TIE");
    EXPECT_EQ(fileExtension("trailing."), ".");
}

// What a file dialog returns: the default suffix it added to a name whose extension only
// differs in case is dropped; every other name stays as it is.
TEST(RepeatedExtension, OnlyTheSameExtensionInAnotherCaseIsDropped) {
    // "TESTBTL.lfd.lfd" shows that a repeat in the same case is dropped too, and the first
    // spelling is the one kept. "B2M1FW.TIE.lfd" stays whole because the two extensions differ,
    // and "name.." because bare dots are no extension to repeat.
    const std::pair<QString, QString> cases[] = {
        {"c:\\tie\\B2M1FW.TIE.tie", "c:\\tie\\B2M1FW.TIE"},
        {"/home/x/EXP3.LFD.lfd", "/home/x/EXP3.LFD"},
        {"TESTBTL.lfd.lfd", "TESTBTL.lfd"},
        {"TESTBTL.LFD", "TESTBTL.LFD"},
        {"B2M1FW.TIE.lfd", "B2M1FW.TIE.lfd"},
        {"a.b\\file.tie", "a.b\\file.tie"},
        {"tie.tie/name", "tie.tie/name"},
        {"name..", "name.."},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(withoutRepeatedExtension(in), out) << in.toStdString();
}

TEST_F(FileCommandsTest, OpeningANameThatDoesNotExistMakesANewMissionCaptionedWithIt) {
    const QString p = path("fresh.tie");
    prompts.fileNames << p;
    main->FileOpenItemClick();
    ASSERT_NE(activeMission(), nullptr);
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(p));
    EXPECT_FALSE(activeMission()->isUntitled());
    // Save writes under that name without asking.
    main->FileSaveItemClick();
    EXPECT_TRUE(QFile::exists(p));
    EXPECT_EQ(QFileInfo(p).size(), 1520);
    EXPECT_TRUE(prompts.texts().filter("Save").isEmpty());
}

TEST_F(FileCommandsTest, CancellingNewAfterAnUnknownNameDoesNothing) {
    prompts.fileNames << path("fresh.tie");
    // Rejecting the New dialog has to end the Open command as well, without leaving an empty
    // window.
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    main->FileOpenItemClick();
    EXPECT_EQ(windowCount(), 0);
}

TEST_F(FileCommandsTest, FileThatFailsToReadMakesNoWindowAndShowsTheError) {
    // The error names the file, also a name outside ASCII.
    for (const QString& name : {QString("short.tie"), QString::fromUtf8(u8"Été 帝国.tie")}) {
        const QString p = path(name);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Far shorter than a mission, so reading runs past the end of the file.
        f.write(QByteArray(100, '\0'));
        f.close();
        prompts.fileNames << p;
        // Triggers the menu action instead of calling the handler, which covers the connection
        // between them too.
        main->findChild<QAction*>("FileOpenItem")->trigger();
        EXPECT_EQ(windowCount(), 0);
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown.last().caption, "Korvane");
        EXPECT_EQ(prompts.shown.last().text, name + ": Read beyond end of file");
    }
}

TEST_F(FileCommandsTest, SaveOfAnUntitledMissionRunsSaveAs) {
    main->FileNewItemClick();
    const QString target = path("named.tie");
    prompts.fileNames << target;
    main->FileSaveItemClick();
    ASSERT_EQ(prompts.shown.first().kind, "save");
    EXPECT_TRUE(QFile::exists(target));
    // A relative path: saving under the placeholder caption would leave such a file in the current
    // directory.
    EXPECT_FALSE(QFile::exists("NONAME1"));
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(target));
    EXPECT_FALSE(activeMission()->isUntitled());
}

TEST_F(FileCommandsTest, SaveAsAddsTheDefaultExtensionAndCancelKeepsTheCaption) {
    main->FileNewItemClick();
    main->FileSaveAsItemClick(); // cancelled: no name scripted
    // A cancelled Save As changes nothing, so the placeholder name is still there for the next
    // attempt.
    EXPECT_EQ(activeMission()->documentPath(), "NONAME1");
    prompts.fileNames << path("plain");
    main->FileSaveAsItemClick();
    EXPECT_EQ(prompts.fileDialogFilters.last(), "TIE missions (*.tie *.TIE)");
    EXPECT_TRUE(QFile::exists(path("plain.tie")));
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(path("plain.tie")));
    // The folder of the last successful save is remembered by the main window.
    EXPECT_EQ(main->saveDirectory(), QFileInfo(path("plain.tie")).absolutePath());
}

TEST_F(FileCommandsTest, SavedMissionReopensWithTheSameLists) {
    main->FileNewItemClick();
    TTIEMissionWindow* w = activeMission();
    w->NewShip1Click();
    w->NewShip1Click();
    w->PageControl1->setCurrentWidget(w->MessageSheet);
    w->NewMessage1Click();
    prompts.fileNames << path("round.tie");
    main->FileSaveItemClick();
    // The new ships and the message count as edits until the save clears them.
    EXPECT_FALSE(w->isModified());
    DocumentWindow* again = main->openPath(path("round.tie"));
    ASSERT_NE(again, nullptr);
    auto* w2 = dynamic_cast<TTIEMissionWindow*>(again->widget());
    ASSERT_EQ(w2->ListBox1->count(), 2);
    EXPECT_EQ(w2->ListBox1->item(1)->text(), w->ListBox1->item(1)->text());
    EXPECT_EQ(w2->ListBox2->item(0)->text(), "New Message");
    EXPECT_EQ(w2->NumFGs->text(), "2");
}

} // namespace
} // namespace korvane::ui::test
