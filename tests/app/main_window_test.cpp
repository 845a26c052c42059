/*
 * Drives the application's main window the way a user would, through menu handlers, opened paths
 * and dropped files, and reads the result back from the menus, the window title and the MDI
 * sub-windows. The fixture supplies the window as main and records each dialog and prompt, so a
 * test can check what was asked or script the answer through onDialog. Closing a window takes
 * effect only once events are processed, which is why flushEvents stands between a close and the
 * check after it. Document kinds are registered outside main, so tests that replace one put it
 * back or clear it before they end.
 */
#include "app_fixture.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>

#include "app/document_kinds.h"
#include "app/new_object_dialog.h"

namespace korvane::ui::test {
namespace {

// Titles come back in menu bar order with their & mnemonics, so a comparison checks order and
// spelling as well as presence.
QStringList menuTitles(QMainWindow& w) {
    QStringList out;
    for (QAction* a : w.menuBar()->actions())
        out << a->text();
    return out;
}

using MainWindowTest = EditorTest;

TEST_F(MainWindowTest, HintOfAnItemShowsInTheStatusBar) {
    QAction* a = menuItem(*main, "FileOpenItem");
    // Sends the menu bar the same status tip event that hovering over the item would, so no mouse
    // movement has to be simulated.
    a->showStatusText(main->menuBar());
    EXPECT_EQ(main->statusBar()->currentMessage(), "Open an existing file");
}

TEST_F(MainWindowTest, MissionMenusMergeBetweenEditAndWindowAndLeaveWithTheWindow) {
    const QStringList bare{"&File", "&Edit", "&Window", "&Help"};
    EXPECT_EQ(menuTitles(*main), bare);
    main->FileNewItemClick();
    EXPECT_EQ(menuTitles(*main), (QStringList{"&File", "&Edit", "M&ission", "&Ships", "&Messages",
                                              "&Briefing", "&Window", "&Help"}));
    // A second window brings its own menus, never two sets.
    main->FileNewItemClick();
    EXPECT_EQ(menuTitles(*main).size(), 8);
    QMenu* ships = nullptr;
    // Both windows bring menus with equal titles, so the count of 8 cannot tell whose set is
    // showing. The parent of the Ships menu can, since it is the window that owns it.
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == "&Ships")
            ships = a->menu();
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->parent(), activeMission()) << "the active window's menus are shown";
    // Two windows are open, so two closes are needed. Each is flushed before the next, so that the
    // second close finds the remaining window active.
    main->FileCloseItemClick();
    flushEvents();
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(menuTitles(*main), bare);
}

TEST_F(MainWindowTest, FileItemsEnabledExactlyWhileADocumentExists) {
    const std::vector<const char*> gated{"FileSaveItem", "FileSaveAsItem", "FileCloseItem"};
    // Reads the live state on each call, giving one flag per name in the order of gated, so the
    // same helper serves before, during and after the document's life.
    auto enabled = [&] {
        std::vector<bool> v;
        for (const char* n : gated)
            v.push_back(menuItem(*main, n)->isEnabled());
        return v;
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    EXPECT_TRUE(menuItem(*main, "FileNewItem")->isEnabled());
    main->FileNewItemClick();
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
}

TEST_F(MainWindowTest, ThreeFileNewGiveThreeUntitledWindows) {
    for (int i = 0; i < 3; ++i)
        main->FileNewItemClick();
    ASSERT_EQ(windowCount(), 3);
    for (DocumentWindow* d : main->documents()) {
        // The number in the name does not count up: all three windows are called NONAME1. The [*]
        // is Qt's placeholder for the modified mark, and windowTitle() returns it unexpanded.
        EXPECT_EQ(d->documentPath(), "NONAME1");
        EXPECT_EQ(d->widget()->windowTitle(), "NONAME1[*]");
        EXPECT_TRUE(d->isUntitled());
        EXPECT_FALSE(d->isModified());
    }
    EXPECT_EQ(dialogsShown, QStringList(3, "TNewTIEObjectDlg"));
}

TEST_F(MainWindowTest, NewObjectDialogPreselectsMissionAndCancelMakesNothing) {
    auto* dlg = dialogs().get<TNewTIEObjectDlg>();
    ASSERT_NE(dlg, nullptr);
    // Choosing the other button first makes the check meaningful: Mission can be found checked
    // only if showing the dialog resets the choice.
    dlg->BatBtn->setChecked(true);
    bool missionPreselected = false;
    // The button is read while the dialog is up, because its state after closing would not prove
    // what the user saw. Returning Rejected plays the part of Cancel.
    onDialog = [&](QDialog&) {
        missionPreselected = dlg->MsnBtn->isChecked();
        return int(QDialog::Rejected);
    };
    main->FileNewItemClick();
    EXPECT_TRUE(missionPreselected);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(dlg->MsnBtn->text(), "TIE Mission");
    EXPECT_EQ(dlg->BatBtn->text(), "TIE Battle");
}

TEST_F(MainWindowTest, WindowMenuListsDocumentsAndMinimizeAllMinimizesEach) {
    main->FileNewItemClick();
    main->openPath(writeMission("listed.tie"));
    QMenu* windowMenu = nullptr;
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == "&Window")
            windowMenu = a->menu();
    ASSERT_NE(windowMenu, nullptr);
    // The menu is never popped up here, so the signal is emitted by hand to run whatever refreshes
    // the list on opening.
    emit windowMenu->aboutToShow();
    QStringList listed;
    // The property tells document entries from the menu's fixed commands. A separator may carry it
    // too, so separators are left out of the count.
    for (QAction* a : windowMenu->actions())
        if (a->property("windowListItem").toBool() && !a->isSeparator())
            listed << a->text();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0], "&1 NONAME1");
    EXPECT_TRUE(listed[1].endsWith("listed.tie"));
    main->WindowMinimizeItemClick();
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        EXPECT_TRUE(sub->isMinimized());
    // After minimizing, the three layout commands are only required to keep both windows; their
    // geometry is not checked.
    main->WindowArrangeItemClick();
    main->WindowCascadeItemClick();
    main->WindowTileItemClick();
    EXPECT_EQ(windowCount(), 2);
}

TEST_F(MainWindowTest, DroppedMissionFilesOpen) {
    const QString p = writeMission("dropped.TIE");
    QMimeData mime;
    // One mission among other files is enough for the drag to be accepted. Only the mission opens,
    // and its upper-case extension must not matter.
    mime.setUrls({QUrl::fromLocalFile(p), QUrl::fromLocalFile(path("ignored.txt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.get(), &drop);
    ASSERT_EQ(windowCount(), 1);
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(p));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(path("x.txt"))});
    QDragEnterEvent refuse(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Starting from a known false means that a true afterwards could come only from the window
    // accepting the drag.
    refuse.setAccepted(false);
    QCoreApplication::sendEvent(main.get(), &refuse);
    EXPECT_FALSE(refuse.isAccepted());
}

TEST_F(MainWindowTest, RegisteredKindOpensItsExtension) {
    const DocumentKind* installed = documentKindById(kBattleKind);
    ASSERT_NE(installed, nullptr) << "start-up plugs the battle window in";
    // A copy, not the pointer, because the same id is registered twice below and the original
    // entry has to be put back at the end.
    const DocumentKind battle = *installed;
    // A kind plugs in like this; here a plain mission window stands in for it.
    registerDocumentKind(
        {kBattleKind, ".LFD", [](TPreferences& p) { return new TTIEMissionWindow(p); }});
    const QString p = writeMission("battle.lfd");
    EXPECT_NE(main->openPath(p), nullptr);
    // Closed first: a file that is open comes to the front whatever its kind now is.
    main->FileCloseItemClick();
    flushEvents();
    // A kind with no factory is still recognised by its extension, but opening gives null and a
    // prompt naming the kind.
    registerDocumentKind({kBattleKind, ".LFD", nullptr});
    EXPECT_EQ(main->openPath(p), nullptr);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().text, "\"TIE Battle\" is not available yet.");
    registerDocumentKind(battle);
    EXPECT_EQ(windowCount(), 0);
}

// A document kind whose files always load with warnings.
class WarningWindow : public QWidget, public DocumentWindow {
public:
    QWidget* widget() override { return this; }
    void newDocument() override {}
    // Returns two warnings without reading the file, so the test below can use an empty one.
    QStringList load(const QString&) override { return {"Briefing cut short", "Second warning"}; }
    void save(const QString&) override {}
    QString documentPath() const override { return path_; }
    void setDocumentPath(const QString& p, bool) override { path_ = p; }
    bool isUntitled() const override { return false; }
    bool isModified() const override { return false; }

private:
    QString path_;
};

TEST_F(MainWindowTest, LoadingWarningsShowInOneInformationBox) {
    registerDocumentKind({"Warning Test", ".WRN", [](TPreferences&) { return new WarningWindow; }});
    QFile f(path("x.wrn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NE(main->openPath(path("x.wrn")), nullptr);
    registerDocumentKind({"Warning Test", ".WRN", nullptr});
    // Two warnings must give one prompt with the texts joined by a newline, not one prompt each.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(prompts.shown[0].text, "Briefing cut short\nSecond warning");
    EXPECT_EQ(menuTitles(*main).size(), 4) << "a kind without menus merges none";
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

TEST_F(MainWindowTest, TitleNamesTheActiveDocumentAndItsUnsavedChanges) {
    EXPECT_EQ(main->windowTitle(), "Korvane");
    const QString first = writeMission("B2M1FW.TIE");
    const QString second = writeMission("B1M2FW.TIE");
    main->openFiles({first});
    EXPECT_EQ(main->windowTitle(), "B2M1FW.TIE[*] - Korvane");
    EXPECT_FALSE(main->isWindowModified());
    main->openFiles({second});
    EXPECT_EQ(main->windowTitle(), "B1M2FW.TIE[*] - Korvane");
    // Only the second mission is edited, so the modified mark has to disappear when the first
    // becomes active and cannot be a state of the whole application.
    activeMission()->document().edit("Edit", [](Mission& m) { m.header.setBriefingOfficers(1); });
    EXPECT_TRUE(main->isWindowModified()) << "a change shows the mark at once";
    main->WindowNextItemClick();
    EXPECT_EQ(main->windowTitle(), "B2M1FW.TIE[*] - Korvane");
    EXPECT_FALSE(main->isWindowModified());
    // The second mission still holds its unsaved edit, so each sub-window is marked as confirmed
    // before all of them are closed.
    for (QMdiSubWindow* sub : main->findChild<QMdiArea*>("MdiArea")->subWindowList())
        sub->setProperty("korvaneConfirmed", true);
    main->findChild<QMdiArea*>("MdiArea")->closeAllSubWindows();
    flushEvents();
    EXPECT_EQ(main->windowTitle(), "Korvane");
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// One placement to check: index counts from 0, and window and area are sizes in pixels.
struct CascadeCase {
    const char* name;
    int index;
    QSize window, area;
    QPoint expected;
};

class Cascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(Cascade, PlacesTheWindowInsideTheWorkspace) {
    const CascadeCase& c = GetParam();
    // The step is 20 pixels both ways, so index 2 lands at 2 * 20 = 40 on each axis.
    EXPECT_EQ(cascadePosition(c.index, c.window, c.area, 20), c.expected);
}

// With 16 places, index 18 wraps to 18 - 16 = 2 and so to 40,40. A window as large as the area
// leaves no room, and one of 900 in 800 leaves less than none; both stay at 0,0 rather than at a
// negative position.
INSTANTIATE_TEST_SUITE_P(
    Windows, Cascade,
    ::testing::Values(CascadeCase{"First", 0, {400, 300}, {800, 600}, {0, 0}},
                      CascadeCase{"Third", 2, {400, 300}, {800, 600}, {40, 40}},
                      // Room for 300 / 20 = 15 steps, 16 places: the 17th starts over.
                      CascadeCase{"LastBeforeTheEdge", 15, {400, 300}, {800, 600}, {300, 300}},
                      CascadeCase{"WrapsAtTheEdge", 16, {400, 300}, {800, 600}, {0, 0}},
                      CascadeCase{"WrapsAgain", 18, {400, 300}, {800, 600}, {40, 40}},
                      CascadeCase{"WiderThanTheArea", 3, {900, 300}, {800, 600}, {0, 0}},
                      CascadeCase{"JustFits", 1, {800, 600}, {800, 600}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, DocumentWindowsOpenInsideTheWorkspaceAndOutsideOnesScroll) {
    // A fixed size, flushed so that the layout has settled, decides how much room the cascade has
    // before it must wrap.
    main->resize(900, 700);
    flushEvents();
    auto* mdi = main->findChild<QMdiArea*>("MdiArea");
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(mdi->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QList<QPoint> places;
    for (int i = 0; i < 12; ++i) {
        main->FileNewItemClick();
        QMdiSubWindow* sub = mdi->currentSubWindow();
        ASSERT_NE(sub, nullptr);
        // Tested against the viewport, the part actually visible, so a window reachable only by
        // scrolling fails.
        EXPECT_TRUE(mdi->viewport()->rect().contains(sub->geometry()))
            << "window " << i << " at " << sub->x() << "," << sub->y() << " size " << sub->width()
            << "x" << sub->height();
        places << sub->pos();
    }
    EXPECT_EQ(places[0], QPoint(0, 0)) << "from the top left";
    EXPECT_GT(places[1].x(), 0);
    EXPECT_EQ(places[1].x(), places[1].y()) << "down and right alike";
    // Twelve windows must be enough to wrap at least once, so the origin is used by the first
    // window and again by a later one.
    EXPECT_TRUE(places.count(QPoint(0, 0)) >= 2) << "the cascade starts over before the edge";
}

} // namespace
} // namespace korvane::ui::test
