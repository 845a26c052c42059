// What the editor remembers between runs and what it is given on the command line.
#include "app_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include "app/main_window_recent.h"
#include "editors/ship_dialog.h"
#include "ui/services.h"

namespace korvane::ui::test {
namespace {

using DesktopTest = EditorTest;

// The editor reports paths with the separators of the platform, so expected paths need the same
// form before they are compared.
QString native(const QString& p) {
    return QDir::toNativeSeparators(p);
}

// Returns the path so that a call can stand where a path is wanted. The file is closed when f goes
// out of scope, so its bytes are written before the caller opens it.
QString writeBytes(const QString& p, const QByteArray& bytes) {
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return p;
}

QStringList openPaths(TTIEMainWindow& w) {
    QStringList out;
    for (DocumentWindow* d : w.documents())
        out << d->documentPath();
    return out;
}

// The texts as the menu holds them, with the numbered access key in front, such as "&1 " for the
// newest.
QStringList recentMenuTexts(TTIEMainWindow& w) {
    QStringList out;
    for (QAction* a : w.recentFilesMenu()->actions())
        out << a->text();
    return out;
}

TEST_F(DesktopTest, CommandLineFilesOpenInOrderAndABadOneDoesNotStopTheRest) {
    const QString first = writeMission("first.tie");
    // The extension is known but 100 bytes are too few for a mission, so this one fails while
    // being read; notes.txt below fails by its type.
    const QString bad = writeBytes(path("short.tie"), QByteArray(100, '\0'));
    const QString unknown = writeBytes(path("notes.txt"), "text");
    // The capital extension has to be recognised too.
    const QString last = writeMission("last.TIE");
    main->openFiles({first, bad, unknown, last});
    EXPECT_EQ(openPaths(*main), (QStringList{native(first), native(last)}));
    EXPECT_EQ(main->activeDocument()->documentPath(), native(last));
    // One message for each bad file, in order; the others open all the same.
    const QStringList texts = prompts.texts();
    // Stops here on another count, since the two lines below index the list.
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts[0].endsWith("Read beyond end of file")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "Unknown File Type!");
}

TEST_F(DesktopTest, RecentFilesListTheNewestFirstOnceEach) {
    const QString a = writeMission("a.tie");
    const QString b = writeMission("b.tie");
    main->openPath(a);
    main->openPath(b);
    main->openPath(a);
    // Opening a.tie again moves it to the top instead of adding a third entry.
    EXPECT_EQ(recentMenuTexts(*main), (QStringList{"&1 " + native(a), "&2 " + native(b)}));
    // Saved under a new name, the file goes to the top as well.
    const QString c = path("c.tie");
    prompts.fileNames << c;
    main->FileSaveAsItemClick();
    // Read back from the settings, not from the menu, so it shows what has been stored. The old
    // name stays in the list below the new one.
    EXPECT_EQ(RecentFiles(main->preferencesStore().settings()).paths(),
              (QStringList{native(c), native(a), native(b)}));
}

TEST_F(DesktopTest, RecentFilesKeepTheLastEight) {
    QStringList opened;
    for (int i = 0; i < 10; ++i) {
        // Prepending keeps the expected list newest first. Of m0 to m9 the eight kept are m9 down
        // to m2.
        opened.prepend(native(writeMission(QString("m%1.tie").arg(i))));
        main->openPath(opened.first());
    }
    EXPECT_EQ(RecentFiles(main->preferencesStore().settings()).paths(), opened.mid(0, 8));
    EXPECT_EQ(main->recentFilesMenu()->actions().size(), 8);
}

TEST_F(DesktopTest, RecentFilesSitAboveExitAndAreDisabledWhileEmpty) {
    QMenu* file = main->findChild<QMenu*>("File1");
    const QList<QAction*> items = file->actions();
    const qsizetype exit = items.indexOf(main->findChild<QAction*>("FileExitItem"));
    // indexOf() gives -1 when the item is not found; this also keeps exit - 2 from going below
    // zero.
    ASSERT_GE(exit, 2);
    // Two places above Exit: one item lies between them.
    EXPECT_EQ(items[exit - 2], main->recentFilesMenu()->menuAction());
    EXPECT_EQ(main->recentFilesMenu()->title(), "&Recent Files");
    EXPECT_FALSE(main->recentFilesMenu()->menuAction()->isEnabled());
    main->openPath(writeMission("a.tie"));
    EXPECT_TRUE(main->recentFilesMenu()->menuAction()->isEnabled());
}

TEST_F(DesktopTest, AMissingRecentFileIsRemovedWithAMessageAndTheOthersOpen) {
    const QString gone = writeMission("gone.tie");
    const QString kept = writeMission("kept.tie");
    main->openPath(gone);
    main->openPath(kept);
    // Both windows are closed first, so that choosing an entry has to read the file and cannot
    // just bring its window forward.
    main->FileCloseItemClick();
    flushEvents();
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_TRUE(QFile::remove(gone));
    // gone.tie was opened first, so it is the last entry.
    main->recentFilesMenu()->actions().last()->trigger();
    EXPECT_EQ(windowCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1);
    // The error of every way of opening a file that is not there, and what became of it.
    EXPECT_EQ(prompts.shown[0].text,
              "gone.tie: File not found\nIt has been removed from Recent Files.");
    EXPECT_EQ(recentMenuTexts(*main), QStringList{"&1 " + native(kept)});
    main->recentFilesMenu()->actions().first()->trigger();
    EXPECT_EQ(openPaths(*main), QStringList{native(kept)});
}

TEST_F(DesktopTest, RecentFilesSurviveARestart) {
    const QString a = writeMission("a & b.tie");
    main->openPath(a);
    // The old window is destroyed before the new one starts on the same settings file, as in a
    // real restart.
    main.reset();
    main = startEditor(storeAt(path("prefs.ini")));
    // A single & in a menu text would mark an access key, so the one in the file name is doubled
    // for display.
    EXPECT_EQ(recentMenuTexts(*main), QStringList{"&1 " + native(path("a && b.tie"))});
}

TEST_F(DesktopTest, GeometryAndStateComeBackAfterARestart) {
    main->setGeometry(40, 50, 520, 410);
    ASSERT_TRUE(main->close());
    // Taken after closing, as the window system may have placed the window elsewhere than asked.
    // The size is checked against the fixed numbers as well.
    const QRect left = main->geometry();
    main.reset();
    TTIEMainWindow again(storeAt(path("prefs.ini")));
    again.show();
    EXPECT_EQ(again.geometry(), left);
    EXPECT_EQ(again.size(), QSize(520, 410));
}

TEST_F(DesktopTest, AFirstStartKeepsTheDefaultSize) {
    // A settings file that no other window here has used, so there is no stored geometry to
    // restore.
    TTIEMainWindow fresh(storeAt(path("other.ini")));
    EXPECT_EQ(fresh.size(), QSize(800, 600));
}

TEST_F(DesktopTest, SaveAsProposesTheDocumentsName) {
    const QString p = writeMission("named.tie");
    main->openPath(p);
    main->FileSaveAsItemClick();
    main->FileNewItemClick();
    main->FileSaveAsItemClick();
    ASSERT_EQ(prompts.fileDialogStarts.size(), 2);
    // Compared as QFileInfo, so two spellings of the same path count as equal.
    EXPECT_EQ(QFileInfo(prompts.fileDialogStarts[0]), QFileInfo(p));
    EXPECT_EQ(QFileInfo(prompts.fileDialogStarts[1]).fileName(), "NONAME1");
}

TEST_F(DesktopTest, ShortcutsRunTheirCommands) {
    main->activateWindow();
    // Shortcuts work only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogsShown, QStringList{"TNewTIEObjectDlg"});
    ASSERT_EQ(windowCount(), 1);
    // The new document has no file yet, so Save has to ask for a name, which is queued beforehand.
    prompts.fileNames << path("keys.tie");
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(path("keys.tie")));
    main->FileCloseItemClick();
    flushEvents();
    // Every binding of Close works, also where the frame's windows have their own.
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close)) {
        SCOPED_TRACE(close.toString().toStdString());
        main->openPath(path("keys.tie"));
        ASSERT_EQ(windowCount(), 1);
        // Sent to the document's own widget, where the binding has to work while a mission has the
        // focus.
        QTest::keySequence(main->activeDocument()->widget(), close);
        flushEvents();
        EXPECT_EQ(windowCount(), 0);
    }
}

TEST_F(DesktopTest, F1GivesTheContentsOnlyWhereNoWindowHasATopicOfItsOwn) {
    QAction* help = main->findChild<QAction*>("HelpContents1");
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    main->FileNewItemClick();
    // The main window gives up F1 while a mission is open; two holders of one shortcut would make
    // the key ambiguous.
    EXPECT_TRUE(help->shortcut().isEmpty()) << "the mission window's own topic";
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(DesktopTest, AMissionWindowOpensLargeEnoughForTheWholeBriefingPicture) {
    main->resize(1024, 768);
    main->FileNewItemClick();
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    auto* pages = w->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    // The page must be in front and the pending events run before its layout has real sizes to
    // measure.
    pages->setCurrentWidget(w->briefingSheet());
    flushEvents();
    const QWidget* box = w->findChild<QWidget*>("BrfPaintBox");
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->width(), 384);
    EXPECT_GE(box->height(), 283);
    // The tool bar and the time panel around it are whole too.
    EXPECT_TRUE(w->briefingSheet()->rect().contains(box->geometry()));
    // Compares the frame around the mission with its own size hint, so that no other page is cut
    // off either.
    const QSize hint = main->mdiArea()->currentSubWindow()->sizeHint();
    EXPECT_GE(main->mdiArea()->currentSubWindow()->width(), hint.width());
    EXPECT_GE(main->mdiArea()->currentSubWindow()->height(), hint.height());
}

TEST_F(DesktopTest, DropDownsOpenAsScrolledListsOfTheirVisibleLines) {
    auto* ship = dialogs().get<TShipDlg>();
    ASSERT_NE(ship, nullptr);
    auto* craft = ship->findChild<QComboBox*>("ShipType");
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(craft->maxVisibleItems(), 16);
    // Where this hint is not 0, Qt shows the choices as a popup menu and ignores maxVisibleItems,
    // so the 16 above counts only together with this check.
    EXPECT_EQ(craft->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, craft), 0);
    // One style for them all: none carries a style sheet of its own.
    EXPECT_TRUE(craft->styleSheet().isEmpty());
}

// An environment as name and value pairs, and whether the program must refuse to start in it. A
// variable left out of env is unset, which is not the same as one set to an empty value.
struct DisplayCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    bool refused;
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

// fakeEnv() is handed nothing but a name, so the case reaches it through this pointer. A test has
// to set it before calling anything that reads the environment.
const DisplayCase* current = nullptr;

const char* fakeEnv(const char* name) {
    for (const auto& [k, v] : current->env)
        if (std::string(k) == name)
            return v;
    // Null for a variable that is not set, as getenv() gives it.
    return nullptr;
}

TEST_P(DisplayCheck, SaysInOneLineThatItNeedsAGraphicalSession) {
    current = &GetParam();
    const std::string problem = displayProblem(fakeEnv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The answer depends on the platform, so refusal is compared only on Unix systems other than
    // macOS. The form of a message is checked everywhere.
    EXPECT_EQ(!problem.empty(), GetParam().refused);
#endif
    EXPECT_EQ(problem.find('\n'), std::string::npos);
    if (!problem.empty()) {
        // The message has to offer both ways out: Qt's offscreen platform and a virtual display.
        EXPECT_NE(problem.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
        EXPECT_NE(problem.find("xvfb-run -a korvane"), std::string::npos);
    }
}

// A DISPLAY that is set but empty counts as none. Any one of the three variables with a value is
// enough to start.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(DisplayCase{"Nothing", {}, true},
                      DisplayCase{"EmptyDisplay", {{"DISPLAY", ""}}, true},
                      DisplayCase{"X11", {{"DISPLAY", ":0"}}, false},
                      DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
                      DisplayCase{"Offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A start of the program, under Wine or not, with its environment and arguments, and the platform
// string that must be chosen for it.
struct PlatformCase {
    const char* name;
    bool underWine;
    std::vector<std::pair<const char*, const char*>> env;
    std::vector<const char*> args; // after the program's name
    const char* chosen;
};

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, FreeTypeUnderWineUnlessThePlatformIsNamed) {
    const PlatformCase& c = GetParam();
    // Wraps the environment in a DisplayCase so that fakeEnv() serves here too; refused plays no
    // part. current points at this local, so it holds only until the test returns.
    DisplayCase env{c.name, c.env, false};
    current = &env;
    // The first element is the program's name, as main() receives it, and the arguments of the
    // case follow.
    std::vector<const char*> argv{"korvane.exe"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(platformChoice(c.underWine, fakeEnv, static_cast<int>(argv.size()), argv.data()),
              c.chosen);
}

// FreeType is chosen only under Wine and only while nobody has named a platform. An empty
// QT_QPA_PLATFORM does not count as naming one; the option does, with one dash or two, also after
// a file name.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformChoice,
    ::testing::Values(
        PlatformCase{"Windows", false, {}, {"B2M1FW.TIE"}, ""},
        PlatformCase{"WineAlone", true, {}, {}, "windows:fontengine=freetype"},
        PlatformCase{"WineWithFiles",
                     true,
                     {{"QT_QPA_PLATFORM", ""}},
                     {"B2M1FW.TIE"},
                     "windows:fontengine=freetype"},
        PlatformCase{"WineNamedInEnvironment", true, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, ""},
        PlatformCase{"WineNamedOnCommandLine", true, {}, {"-platform", "windows"}, ""},
        PlatformCase{
            "WineNamedWithTwoDashes", true, {}, {"B2M1FW.TIE", "--platform", "windows"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test
