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

QStringList menuTitles(QMainWindow& w) {
    QStringList out;
    for (QAction* a : w.menuBar()->actions())
        out << a->text();
    return out;
}

QAction* item(QMainWindow& w, const char* name) {
    for (QAction* top : w.menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->objectName() == name)
                    return a;
    return nullptr;
}

struct MenuItem {
    const char* menu;
    const char* name;
    const char* caption;
    const char* hint;
};

const std::vector<MenuItem> kMainItems{
    {"&File", "FileNewItem", "&New", "Create a new file"},
    {"&File", "FileOpenItem", "&Open", "Open an existing file"},
    {"&File", "FileSaveItem", "&Save", "Save current file"},
    {"&File", "FileSaveAsItem", "Save &As...", "Save current file as..."},
    {"&File", "FileCloseItem", "&Close", "Close current file"},
    {"&File", "Battles1", "&Battle Manager...", ""},
    {"&File", "Preferences1", "&Preferences...", ""},
    {"&File", "FileExitItem", "E&xit", "Exit the application"},
    {"&Edit", "CutItem", "Cu&t", "Cut to clipboard"},
    {"&Edit", "CopyItem", "&Copy", "Copy to clipboard"},
    {"&Edit", "PasteItem", "&Paste", "Paste from clipboard"},
    {"&Window", "WindowCascadeItem", "&Cascade", "Arrange windows to overlap"},
    {"&Window", "WindowTileItem", "&Tile", "Arrange windows without overlap"},
    {"&Window", "WindowArrangeItem", "&Arrange Icons",
     "Arrange window icons at bottom of main window"},
    {"&Window", "WindowMinimizeItem", "&Minimize All", "Minimize all windows"},
    {"&Help", "HelpContents1", "Help &Contents...", ""},
    {"&Help", "LicenseInformation1", "&License Information...", ""},
    {"&Help", "HelpAboutItem", "&About...", ""},
};

using MainWindowTest = EditorTest;

TEST_F(MainWindowTest, MenusHaveTheirCaptionsHintsAndNoShortcuts) {
    for (const MenuItem& m : kMainItems) {
        SCOPED_TRACE(m.name);
        QAction* a = item(*main, m.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), m.caption);
        EXPECT_EQ(a->statusTip(), m.hint);
        EXPECT_TRUE(a->shortcut().isEmpty());
        auto* menu = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), m.menu);
    }
    const QStringList hints{"File related commands", "",
                            "Window related commands such as Tile and Cascade", "Help topics"};
    QStringList actual;
    for (QAction* top : main->menuBar()->actions())
        actual << top->statusTip();
    EXPECT_EQ(actual, hints);
}

TEST_F(MainWindowTest, HintOfAnItemShowsInTheStatusBar) {
    QAction* a = item(*main, "FileOpenItem");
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
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == "&Ships")
            ships = a->menu();
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->parent(), activeMission()) << "the active window's menus are shown";
    main->FileCloseItemClick();
    flushEvents();
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(menuTitles(*main), bare);
}

TEST_F(MainWindowTest, FileItemsEnabledExactlyWhileADocumentExists) {
    const std::vector<const char*> gated{"FileSaveItem", "FileSaveAsItem", "FileCloseItem",
                                         "CutItem",      "CopyItem",       "PasteItem"};
    auto enabled = [&] {
        std::vector<bool> v;
        for (const char* n : gated)
            v.push_back(item(*main, n)->isEnabled());
        return v;
    };
    EXPECT_EQ(enabled(), std::vector<bool>(6, false));
    EXPECT_TRUE(item(*main, "FileNewItem")->isEnabled());
    main->FileNewItemClick();
    EXPECT_EQ(enabled(), std::vector<bool>(6, true));
    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(enabled(), std::vector<bool>(6, false));
}

TEST_F(MainWindowTest, ThreeFileNewGiveThreeUntitledWindows) {
    for (int i = 0; i < 3; ++i)
        main->FileNewItemClick();
    ASSERT_EQ(windowCount(), 3);
    for (DocumentWindow* d : main->documents()) {
        EXPECT_EQ(d->documentPath(), "NONAME1");
        EXPECT_EQ(d->widget()->windowTitle(), "NONAME1[*]");
        EXPECT_TRUE(d->isUntitled());
        EXPECT_FALSE(d->isModified());
    }
    EXPECT_EQ(dialogsShown, QStringList(3, "TNewTIEObjectDlg"));
}

TEST_F(MainWindowTest, NewObjectDialogPreselectsMissionAndCancelMakesNothing) {
    auto* dlg = dialogs().get<TNewTIEObjectDlg>("TNewTIEObjectDlg");
    ASSERT_NE(dlg, nullptr);
    dlg->BatBtn->setChecked(true);
    bool missionPreselected = false;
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

TEST_F(MainWindowTest, TieBattleMakesABattleWindowThatSavesAndReopensByItsExtension) {
    auto* dlg = dialogs().get<TNewTIEObjectDlg>("TNewTIEObjectDlg");
    onDialog = [&](QDialog& d) {
        if (&d == dlg)
            dlg->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    main->FileNewItemClick();
    ASSERT_EQ(windowCount(), 1);
    DocumentWindow* battle = main->activeDocument();
    EXPECT_EQ(activeMission(), nullptr);
    EXPECT_EQ(battle->documentPath(), "NONAME1");
    EXPECT_TRUE(battle->isUntitled());
    const QString p = path("tour.LFD");
    prompts.fileNames << p;
    main->FileSaveItemClick();
    ASSERT_TRUE(QFile::exists(p));
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_EQ(windowCount(), 0);
    DocumentWindow* again = main->openPath(p);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<TTIEMissionWindow*>(again->widget()), nullptr);
    EXPECT_EQ(again->documentPath(), QDir::toNativeSeparators(p));
}

TEST_F(MainWindowTest, KindWithoutItsWindowSaysSo) {
    const DocumentKind battle = *documentKindById(kBattleKind);
    registerDocumentKind({kBattleKind, ".LFD", nullptr});
    auto* dlg = dialogs().get<TNewTIEObjectDlg>("TNewTIEObjectDlg");
    onDialog = [&](QDialog&) {
        dlg->BatBtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    main->FileNewItemClick();
    registerDocumentKind(battle);
    EXPECT_EQ(windowCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].text, "\"TIE Battle\" is not available yet.");
}

struct OpenCase {
    const char* file;
    bool opensMission;
    bool unknown;
};

class OpenByExtension : public EditorTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenByExtension, ChoosesTheWindowByExtensionInAnyCase) {
    const OpenCase& c = GetParam();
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
                                           OpenCase{"dotted.dir.txt", false, true}));

TEST(FileExtension, TakesTheLastFullStopAfterTheLastSeparator) {
    EXPECT_EQ(fileExtension("c:\\tie\\m.tie"), ".TIE");
    EXPECT_EQ(fileExtension("/x/y.z/file"), "");
    EXPECT_EQ(fileExtension("c:\\a.b\\file"), "");
    EXPECT_EQ(fileExtension("c:file.Lfd"), ".LFD");
    EXPECT_EQ(fileExtension("a.tar.tie"), ".TIE");
    EXPECT_EQ(fileExtension("trailing."), ".");
}

TEST_F(MainWindowTest, OpeningANameThatDoesNotExistMakesANewMissionCaptionedWithIt) {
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

TEST_F(MainWindowTest, CancellingNewAfterAnUnknownNameDoesNothing) {
    prompts.fileNames << path("fresh.tie");
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    main->FileOpenItemClick();
    EXPECT_EQ(windowCount(), 0);
}

TEST_F(MainWindowTest, FileThatFailsToReadMakesNoWindowAndShowsTheError) {
    const QString p = path("short.tie");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, '\0'));
    f.close();
    prompts.fileNames << p;
    main->findChild<QAction*>("FileOpenItem")->trigger();
    EXPECT_EQ(windowCount(), 0);
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().caption, "Korvane");
    EXPECT_EQ(prompts.shown.last().text, "Read beyond end of file");
}

TEST_F(MainWindowTest, SaveOfAnUntitledMissionRunsSaveAs) {
    main->FileNewItemClick();
    const QString target = path("named.tie");
    prompts.fileNames << target;
    main->FileSaveItemClick();
    ASSERT_EQ(prompts.shown.first().kind, "save");
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists("NONAME1"));
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(target));
    EXPECT_FALSE(activeMission()->isUntitled());
}

TEST_F(MainWindowTest, SaveAsAddsTheDefaultExtensionAndCancelKeepsTheCaption) {
    main->FileNewItemClick();
    main->FileSaveAsItemClick(); // cancelled: no name scripted
    EXPECT_EQ(activeMission()->documentPath(), "NONAME1");
    prompts.fileNames << path("plain");
    main->FileSaveAsItemClick();
    EXPECT_TRUE(QFile::exists(path("plain.tie")));
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(path("plain.tie")));
    EXPECT_EQ(main->saveDirectory(), QFileInfo(path("plain.tie")).absolutePath());
}

TEST_F(MainWindowTest, SavedMissionReopensWithTheSameLists) {
    main->FileNewItemClick();
    TTIEMissionWindow* w = activeMission();
    w->NewShip1Click();
    w->NewShip1Click();
    w->PageControl1->setCurrentWidget(w->MessageSheet);
    w->NewMessage1Click();
    prompts.fileNames << path("round.tie");
    main->FileSaveItemClick();
    EXPECT_FALSE(w->isModified());
    DocumentWindow* again = main->openPath(path("round.tie"));
    ASSERT_NE(again, nullptr);
    auto* w2 = dynamic_cast<TTIEMissionWindow*>(again->widget());
    ASSERT_EQ(w2->ListBox1->count(), 2);
    EXPECT_EQ(w2->ListBox1->item(1)->text(), w->ListBox1->item(1)->text());
    EXPECT_EQ(w2->ListBox2->item(0)->text(), "New Message");
    EXPECT_EQ(w2->NumFGs->text(), "2");
}

TEST_F(MainWindowTest, WindowMenuListsDocumentsAndMinimizeAllMinimizesEach) {
    main->FileNewItemClick();
    main->openPath(writeMission("listed.tie"));
    QMenu* windowMenu = nullptr;
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == "&Window")
            windowMenu = a->menu();
    ASSERT_NE(windowMenu, nullptr);
    emit windowMenu->aboutToShow();
    QStringList listed;
    for (QAction* a : windowMenu->actions())
        if (a->property("windowListItem").toBool() && !a->isSeparator())
            listed << a->text();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0], "&1 NONAME1");
    EXPECT_TRUE(listed[1].endsWith("listed.tie"));
    main->WindowMinimizeItemClick();
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        EXPECT_TRUE(sub->isMinimized());
    main->WindowArrangeItemClick();
    main->WindowCascadeItemClick();
    main->WindowTileItemClick();
    EXPECT_EQ(windowCount(), 2);
}

TEST_F(MainWindowTest, DroppedMissionFilesOpen) {
    const QString p = writeMission("dropped.TIE");
    QMimeData mime;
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
    QDragEnterEvent refuse(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton,
                           Qt::NoModifier);
    refuse.setAccepted(false);
    QCoreApplication::sendEvent(main.get(), &refuse);
    EXPECT_FALSE(refuse.isAccepted());
}

TEST_F(MainWindowTest, RegisteredKindOpensItsExtension) {
    const DocumentKind* installed = documentKindById(kBattleKind);
    ASSERT_NE(installed, nullptr) << "start-up plugs the battle window in";
    const DocumentKind battle = *installed;
    // A kind plugs in like this; here a plain mission window stands in for it.
    registerDocumentKind({kBattleKind, ".LFD", [](TPreferences& p) {
                              return new TTIEMissionWindow(p);
                          }});
    const QString p = writeMission("battle.lfd");
    EXPECT_NE(main->openPath(p), nullptr);
    registerDocumentKind({kBattleKind, ".LFD", nullptr});
    EXPECT_EQ(main->openPath(p), nullptr);
    EXPECT_EQ(prompts.shown.last().text, "\"TIE Battle\" is not available yet.");
    registerDocumentKind(battle);
    EXPECT_EQ(windowCount(), 1);
}

// A document kind whose files always load with warnings.
class WarningWindow : public QWidget, public DocumentWindow {
public:
    QWidget* widget() override { return this; }
    void newDocument() override {}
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
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(prompts.shown[0].text, "Briefing cut short\nSecond warning");
    EXPECT_EQ(menuTitles(*main).size(), 4) << "a kind without menus merges none";
}

} // namespace
} // namespace korvane::ui::test
