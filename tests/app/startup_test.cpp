#include "app_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProxyStyle>

#include "app/about_dialogs.h"
#include "app/pref_dialog.h"
#include "app/splash_screen.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "editors/message_dialog.h"
#include "editors/ship_dialog.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_dialog.h"

namespace korvane::ui::test {
namespace {

// A progress of -1 means that no value is reported after this form, and an empty caption that the
// title is not checked.
struct Expected {
    const char* className;
    const char* caption;
    int progress;
};

// Every form of the program in the order it is made, with the splash bar's value after it.
const std::vector<Expected> kStartupOrder{
    {"TProgressWin", "", -1},
    {"TBrfEventDlg", "Briefing Event Editor", -1},
    {"TEventEditDlg", "Event Properties", -1},
    {"TExportDlg", "Export To", -1},
    {"TBrfStringPropsDlg", "Briefing String Properties", 4},
    {"TShipDlg", "Ship Editor", 8},
    {"TPlayerFGDialog", "Player's Flight Group", 12},
    {"TEndofMissionDlg", "End of Mission Messages", 16},
    {"TIFFCodesDlg", "IFF Codes", 20},
    {"TMissionGoalsDlg", "Mission Goals", 24},
    {"TGlobalGoalsDlg", "Global Mission Goals", 28},
    {"TMessageEditDlg", "Message Editor", 32},
    {"TBreifingOptionsDialog", "Briefing Options", 36},
    {"TTagStrEditDialog", "Tag/Str Editor", 40},
    {"TMapDialog", "Map", 44},
    {"TVisiblePointsDialog", "Visible Points", 48},
    {"TEditPointSetDialog", "Edit Point Set", 52},
    {"TCopyPointsDlg", "Copy Points", 56},
    {"TEWHDlg", "Save Mission Results", 60},
    {"TBreifingMapDlg", "Briefing Map", 64},
    {"TCaptionTitleDlg", "", 68},
    {"TBrfChangeZoomDialog", "Change Briefing Zoom", 72},
    {"TTagShipDlg", "Tag Ship", 76},
    {"TAddTextDlg", "Add Text", 80},
    {"TAboutDlg", "About Korvane", 84},
    {"TLicenseDlg", "License Information", 88},
    {"TQuestionDlg", "Briefing Questions", 92},
    {"TPrefDialog", "Preferences", -1},
    {"TBattleDlg", "Battle Manager", -1},
    {"TNewTIEObjectDlg", "New TIE Object", 100},
};

class StartupTest : public ::testing::Test {
protected:
    // The registry outlives each test, so whatever an earlier one left in it is dropped first.
    void SetUp() override { dialogRegistry().reset(); }
    // The window goes first and takes its child dialogs along, then pending events such as
    // deferred deletions are run, and only then does the registry forget the dialogs.
    void TearDown() override {
        main.reset();
        flushEvents();
        dialogRegistry().reset();
    }
    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    std::unique_ptr<TTIEMainWindow> main;
};

TEST_F(StartupTest, MakesEveryDialogOnceInTableOrderWithItsProgress) {
    std::vector<int> progress;
    main = startEditor(storeAt(dir.filePath("p.ini")), [&](int v) { progress.push_back(v); });

    QStringList expectedOrder;
    // The bar is set to 0 before the first value from the table. With the -1 lines skipped the
    // sequence is 0, 4, 8 and so on to 92, then 100: 25 values in all.
    std::vector<int> expectedProgress{0};
    for (const Expected& e : kStartupOrder) {
        expectedOrder << e.className;
        if (e.progress >= 0)
            expectedProgress.push_back(e.progress);
    }
    EXPECT_EQ(dialogRegistry().creationOrder(), expectedOrder);
    EXPECT_EQ(progress, expectedProgress);
    for (const Expected& e : kStartupOrder) {
        SCOPED_TRACE(e.className);
        EXPECT_EQ(dialogRegistry().creationCount(e.className), 1);
        QWidget* w = main->findChild<QWidget*>(e.className);
        ASSERT_NE(w, nullptr) << "every dialog belongs to the main window";
        if (QString(e.caption).size()) {
            EXPECT_EQ(w->windowTitle(), e.caption);
        }
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(StartupTest, LaterUseFindsTheSameInstances) {
    main = startEditor(storeAt(dir.filePath("p.ini")));
    TAboutDlg* about = dialogs().get<TAboutDlg>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "TAboutDlg");
    EXPECT_EQ(dialogs().get<TAboutDlg>(), about);
    // Running the phase again on a filled registry must keep the existing dialogs. A second
    // TAboutDlg would leave `about` pointing at one that is no longer used.
    dialogRegistry().create(Phase::Splash, main.get());
    EXPECT_EQ(dialogRegistry().creationCount("TAboutDlg"), 1);
    EXPECT_EQ(dialogs().get<TAboutDlg>(), about);
}

// A dialog made at start-up holds only its frame; one of its controls, to show when it is built.
const std::vector<std::pair<const QMetaObject*, const char*>> kPutOff{
    {&TShipDlg::staticMetaObject, "FGName"},
    {&TPrefDialog::staticMetaObject, "TIEDir"},
    {&TTagStrEditDialog::staticMetaObject, "StrGrid"},
    {&TBrfEventDlg::staticMetaObject, "ListBox1"},
    {&TMessageEditDlg::staticMetaObject, "OKBtn"},
    {&TQuestionDlg::staticMetaObject, "OKBtn"},
    {&TMapDialog::staticMetaObject, "AxisSel"},
    {&TAboutDlg::staticMetaObject, "ProductName"},
    {&TLicenseDlg::staticMetaObject, "Terms"},
};

TEST_F(StartupTest, DialogsBuildTheirContentsWhenFetched) {
    main = startEditor(storeAt(dir.filePath("p.ini")));
    main->show();
    flushEvents();
    for (const auto& [type, control] : kPutOff) {
        const QString className = dialogName(*type);
        SCOPED_TRACE(className.toStdString());
        QWidget* frame = main->findChild<QWidget*>(className);
        ASSERT_NE(frame, nullptr);
        // Has to come before the widget() call below, which builds the contents as a side effect;
        // findChild only looks and builds nothing.
        EXPECT_EQ(frame->findChild<QWidget*>(control), nullptr) << "built at start-up";
        ASSERT_EQ(dialogs().widget(*type), frame);
        EXPECT_NE(frame->findChild<QWidget*>(control), nullptr);
    }
}

TEST_F(StartupTest, ADialogShownBeforeItIsFetchedShowsItsContents) {
    main = startEditor(storeAt(dir.filePath("p.ini")));
    auto* pref = main->findChild<QDialog*>("TPrefDialog");
    ASSERT_NE(pref, nullptr);
    ASSERT_EQ(pref->findChild<QWidget*>("TIEDir"), nullptr);
    // Showing the dialog directly goes past the registry, so the frame itself must build its
    // contents in time.
    pref->show();
    flushEvents();
    QWidget* dir = pref->findChild<QWidget*>("TIEDir");
    ASSERT_NE(dir, nullptr);
    EXPECT_TRUE(dir->isVisible());
    EXPECT_TRUE(pref->findChild<QWidget*>("OKBtn")->isVisible());
    EXPECT_EQ(pref->windowTitle(), "Preferences");
    pref->hide();
}

TEST_F(StartupTest, SplashIsGoneAndTitlesAreSet) {
    main = startEditor(storeAt(dir.filePath("p.ini")));
    EXPECT_EQ(main->windowTitle(), "Korvane");
    EXPECT_EQ(QCoreApplication::applicationName(), "Korvane");
    // topLevelWidgets also lists hidden windows, so this shows that the splash screen was
    // destroyed and not merely hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TSplashScreen*>(w), nullptr);
}

TEST_F(StartupTest, SplashScreenHoldsBarLabelAndPicture) {
    TSplashScreen splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // Any cursor set would be looked up in the cursor theme at start.
    EXPECT_FALSE(splash.testAttribute(Qt::WA_SetCursor));
    // Shown without taking the focus: under wine an activated window goes to the window
    // manager, and closing it waits for the manager (two seconds without one).
    EXPECT_TRUE(splash.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(splash.InitBar->minimum(), 0);
    EXPECT_EQ(splash.InitBar->maximum(), 100);
    EXPECT_EQ(splash.Label->text(), "Program Initializing ...");
    EXPECT_TRUE(splash.Label->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(splash.Picture->pixmap().isNull());
    splash.setProgress(44);
    EXPECT_EQ(splash.InitBar->value(), 44);
}

TEST_F(StartupTest, TheSplashBarTakesEveryValueAndShowsItWhenPainted) {
    TSplashScreen splash;
    splash.showNow();
    // Steps closer together than a frame: each value is taken, not each painted at once;
    // whatever paints the bar then shows the last one.
    for (int value : {4, 8, 50}) {
        // The value must be readable at once, even when the painting of it is put off.
        splash.setProgress(value);
        EXPECT_EQ(splash.InitBar->value(), value);
    }
    // As the window paints it, not the bar on its own.
    const QImage bar = splash.grab(splash.InitBar->geometry()).toImage();
    const int y = bar.height() / 2;
    // At 50 of 100 the filled part ends in the middle. On a bar 400 pixels wide the points
    // compared are 100, inside it, and 300, outside it.
    EXPECT_NE(bar.pixel(bar.width() / 4, y), bar.pixel(bar.width() * 3 / 4, y))
        << "the first half filled, the second not";
    splash.setProgress(100);
    EXPECT_EQ(splash.InitBar->value(), 100);
}

// The menu bar's extension button gets its icon from the editor's style only when it is
// drawn; what it draws then is the base style's own.
TEST_F(StartupTest, TheMenuBarExtensionIconIsTheBaseStylesWhenDrawn) {
    main = startEditor(storeAt(dir.filePath("p.ini")));
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(which);
        const QIcon deferred = style->standardIcon(which);
        const QIcon base = style->baseStyle()->standardIcon(which);
        // The icon must report itself as present with the right sizes before it is drawn, since
        // callers ask for that first. The pixmap(16) call below is what makes it draw.
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), base.availableSizes());
        EXPECT_EQ(deferred.pixmap(16).toImage(), base.pixmap(16).toImage());
    }
}

TEST_F(StartupTest, LineWithoutFactoryMakesAPlaceholderUntilOneIsGiven) {
    QWidget owner;
    DialogRegistry empty;
    EXPECT_TRUE(empty.isPlaceholder("TExportDlg"));
    EXPECT_FALSE(empty.isPlaceholder("TShipDlg"));
    empty.create(Phase::BeforeSplash, &owner);
    EXPECT_EQ(empty.creationCount("TExportDlg"), 1) << "the order stays whole";
    auto* placeholder = owner.findChild<QDialog*>("TExportDlg");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->windowTitle(), "Export To");
    empty.reset();

    DialogRegistry registry;
    int made = 0;
    registry.setFactory<TShipDlg>([&](QWidget* parent) {
        ++made;
        auto* dlg = new TShipDlg(parent);
        dlg->setObjectName(QString());
        return dlg;
    });
    registry.create(Phase::Splash, &owner);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(registry.isPlaceholder("TShipDlg"));
    TShipDlg* dlg = registry.get<TShipDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->objectName(), "TShipDlg") << "named after its class when it is not yet";
    registry.reset();
}

TEST_F(StartupTest, EveryDialogAskedForHasItsLineInTheTable) {
    const DialogRegistry& registry = dialogRegistry();
    EXPECT_EQ(registry.missing(wantedDialogs()), QStringList{});
    // Guards the check above, which an empty list would pass without testing anything.
    EXPECT_GE(wantedDialogs().size(), 20u) << "every get<T> of the program is noted";
    EXPECT_EQ(registry.missing({&TShipDlg::staticMetaObject, &QDialog::staticMetaObject,
                                &QDialog::staticMetaObject}),
              QStringList{"QDialog"})
        << "a class without a line is named once";
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// The dialogs the user may resize, each with a size of the user's, under its settings key;
// each fits the test screen (800 x 800): one larger is made to fit it as it shows.
struct SizedCase {
    const QMetaObject* type;
    const char* key;
    QSize size;
};
const SizedCase kSized[]{
    {&TTagStrEditDialog::staticMetaObject, "Tag/Str Editor Size", {520, 610}},
    {&TBrfEventDlg::staticMetaObject, "Briefing Event Editor Size", {700, 450}},
    {&TMapDialog::staticMetaObject, "Map Size", {780, 640}},
    {&TBreifingMapDlg::staticMetaObject, "Briefing Map Size", {760, 600}},
};

// They keep the size the user gave them; the maps build on first use, which must not
// put back their first size over the one restored.
TEST(DialogSizes, TheResizableDialogsComeBackAtTheirSize) {
    dialogRegistry().reset();
    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    const QString ini = dir.filePath("p.ini");
    {
        auto main = startEditor(storeAt(ini));
        for (const SizedCase& c : kSized) {
            SCOPED_TRACE(c.key);
            QWidget* w = dialogs().widget(*c.type);
            ASSERT_NE(w, nullptr);
            EXPECT_NE(w->size(), c.size);
            w->resize(c.size);
            EXPECT_EQ(w->size(), c.size) << "the dialog may be resized";
        }
        main->close();
        main.reset();
        flushEvents();
        dialogRegistry().reset();
    }
    auto main = startEditor(storeAt(ini));
    for (const SizedCase& c : kSized) {
        SCOPED_TRACE(c.key);
        QWidget* w = dialogs().widget(*c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), c.size);
        w->show();
        flushEvents();
        EXPECT_EQ(w->size(), c.size) << "shown at its size";
        w->hide();
    }
    main.reset();
    flushEvents();
    dialogRegistry().reset();
}

// A run that never opened them records no size: the next run opens them at their first
// size, not at the size of a window never laid out.
TEST(DialogSizes, ADialogNeverOpenedRecordsNoSize) {
    dialogRegistry().reset();
    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    const QString ini = dir.filePath("p.ini");
    {
        auto main = startEditor(storeAt(ini));
        main->close();
        main.reset();
        flushEvents();
        dialogRegistry().reset();
    }
    const QSettings settings(ini, QSettings::IniFormat);
    ASSERT_TRUE(settings.contains("Main Window Geometry")) << "the run saved its state";
    for (const SizedCase& c : kSized)
        EXPECT_FALSE(settings.contains(c.key)) << c.key;
}

} // namespace
} // namespace korvane::ui::test
