// The editor as a user meets it: every menu item of the started main window and of a
// mission window, chosen through the menu bar, opens its dialog, and every "&Help"
// button opens its topic in a help window that the open dialog does not block.
#include "app_fixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "ui/help.h"

namespace korvane::ui::test {
namespace {

// The helpers that the suites below share. A test scripts the dialogs through onDialog, chooses an
// item by the object name of its action, and then reads dialogsShown and prompts. Where
// dialogsShown is checked, it is compared as a whole list, so a second dialog fails a test just as
// an absent one does.
class MenuDialogs : public EditorTest {
protected:
    // A mission made through File New, with one ship and one message added through the
    // menus and selected, as a user would have it before choosing an editor.
    TTIEMissionWindow* missionWithShipAndMessage() {
        // File New brings up a dialog of its own, so a test sets a rejecting onDialog only after
        // this function has returned; set earlier, it would cancel the new mission and leave no
        // window to work on.
        choose("FileNewItem");
        TTIEMissionWindow* w = activeMission();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        choose("NewShip1");
        w->selectFlightGroup(0);
        // New Message acts only while the message page is showing, and the ship editor only on the
        // ship page, so the pages are switched around this step and the ship page is left in
        // front.
        w->PageControl1->setCurrentWidget(w->MessageSheet);
        choose("NewMessage1");
        w->selectMessage(0);
        w->PageControl1->setCurrentWidget(w->ShipSheet);
        // Drops the record of the File New dialog, which would otherwise come first in the lists
        // the tests compare.
        dialogsShown.clear();
        return w;
    }

    void choose(const QString& name) {
        QAction* a = menuItem(*main, name);
        // A failed ASSERT leaves only this function, so the caller goes on and its own checks have
        // to fail as well. The enabled check matters because trigger() on a disabled action does
        // nothing, which would look like an item that opens no dialog.
        ASSERT_NE(a, nullptr) << name.toStdString() << " is on no menu";
        ASSERT_TRUE(a->isEnabled()) << name.toStdString();
        a->trigger();
    }

    // Shows the dialog the way exec does for the user (modal), runs inside, hides it.
    static void asModal(QDialog& d, const std::function<void()>& inside) {
        // Qt takes up a change of modality only when the window is next shown, so it is set before
        // show() and put back after hide(). Unlike exec, show() returns at once, so inside runs
        // with the dialog already open.
        const Qt::WindowModality before = d.windowModality();
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        inside();
        d.hide();
        d.setWindowModality(before);
    }

    // The topic is the fragment of the browser's address, such as ctx102. Without a browser the
    // result is a text that equals no anchor, so a comparison fails instead of reading through a
    // null pointer.
    static QString shownTopic() {
        return helpBrowser() ? helpBrowser()->source().fragment() : QString("(no help window)");
    }
};

struct MissionItem {
    const char* item;
    const char* dialog;
    const char* page; // the page that must show for the item to act, or nullptr
};

class MissionMenuItem : public MenuDialogs, public ::testing::WithParamInterface<MissionItem> {};

TEST_P(MissionMenuItem, OpensItsDialog) {
    const MissionItem& c = GetParam();
    TTIEMissionWindow* w = missionWithShipAndMessage();
    ASSERT_NE(w, nullptr);
    if (c.page)
        w->PageControl1->setCurrentWidget(w->findChild<QWidget*>(c.page));
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    const Mission before = w->document().mission();
    choose(c.item);
    EXPECT_EQ(dialogsShown, QStringList{c.dialog});
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_TRUE(w->document().mission() == before) << "a cancelled dialog changes nothing";
}

// The item names the test because that name must be unique in the suite: EditTags1 and
// EditStrings1 both open TTagStrEditDialog, so the dialog's name would not do.
INSTANTIATE_TEST_SUITE_P(
    Items, MissionMenuItem,
    ::testing::Values(MissionItem{"SuccessMessages1", "TEndofMissionDlg", nullptr},
                      MissionItem{"IFFCodes1", "TIFFCodesDlg", nullptr},
                      MissionItem{"GlobalGoals1", "TGlobalGoalsDlg", nullptr},
                      MissionItem{"PlayersFlightGroup1", "TPlayerFGDialog", nullptr},
                      MissionItem{"MissionGoals1", "TMissionGoalsDlg", nullptr},
                      MissionItem{"MissionMap1", "TMapDialog", nullptr},
                      MissionItem{"VerifyMission1", "TEWHDlg", nullptr},
                      MissionItem{"EditShip1", "TShipDlg", "ShipSheet"},
                      MissionItem{"EditMessage1", "TMessageEditDlg", "MessageSheet"},
                      MissionItem{"Options1", "TBreifingOptionsDialog", nullptr},
                      MissionItem{"BreifingQuestions1", "TQuestionDlg", nullptr},
                      MissionItem{"EditTags1", "TTagStrEditDialog", nullptr},
                      MissionItem{"EditStrings1", "TTagStrEditDialog", nullptr},
                      MissionItem{"BreifingMap1", "TBreifingMapDlg", nullptr},
                      MissionItem{"EventEditor1", "TBrfEventDlg", nullptr}),
    [](const auto& info) { return std::string(info.param.item); });

struct MainItem {
    const char* item;
    const char* dialog;
};

class MainMenuItem : public MenuDialogs, public ::testing::WithParamInterface<MainItem> {};

TEST_P(MainMenuItem, OpensItsDialog) {
    // The Battle Manager works in the game's directories.
    main->preferences().resourceDirectory = dir.path();
    main->preferences().missionDirectory = dir.path();
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    choose(GetParam().item);
    EXPECT_EQ(dialogsShown, QStringList{GetParam().dialog});
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(windowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, MainMenuItem,
                         ::testing::Values(MainItem{"FileNewItem", "TNewTIEObjectDlg"},
                                           MainItem{"Battles1", "TBattleDlg"},
                                           MainItem{"Preferences1", "TPrefDialog"},
                                           MainItem{"LicenseInformation1", "TLicenseDlg"},
                                           MainItem{"HelpAboutItem", "TAboutDlg"}),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(MenuDialogs, FileCommandsWorkThroughTheMenus) {
    TTIEMissionWindow* w = missionWithShipAndMessage();
    ASSERT_NE(w, nullptr);
    const QString target = path("menus.tie");
    prompts.fileNames << target;
    choose("FileSaveItem"); // never saved: asks for a name
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "save");
    // The check only reports here: its dialog comes up during the save, and the file is written
    // all the same.
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"}) << "the check reports the missing player";
    ASSERT_TRUE(QFile::exists(target));
    prompts.shown.clear();
    prompts.fileNames << path("copy.tie");
    choose("FileSaveAsItem");
    EXPECT_TRUE(QFile::exists(path("copy.tie")));
    EXPECT_EQ(w->documentPath(), QDir::toNativeSeparators(path("copy.tie")));
    choose("FileCloseItem");
    flushEvents();
    EXPECT_EQ(windowCount(), 0);
    // Opens the file of the first save, so the one ship and one message counted below have made
    // the trip through the disk.
    prompts.fileNames << target;
    choose("FileOpenItem");
    ASSERT_NE(activeMission(), nullptr);
    EXPECT_EQ(activeMission()->ListBox1->count(), 1);
    EXPECT_EQ(activeMission()->ListBox2->count(), 1);
    choose("FileExitItem");
    flushEvents();
    EXPECT_FALSE(main->isVisible());
}

// One dialog with a help button. The context is the number of its topic, which helpAnchor turns
// into the anchor compared below: 102 becomes ctx102.
struct HelpCase {
    const char* item; // opens the dialog
    const char* page; // page that must show, or nullptr
    int context;
};

class HelpButton : public MenuDialogs, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpButton, OpensItsTopicAndTheDialogDoesNotBlockIt) {
    const HelpCase& c = GetParam();
    TTIEMissionWindow* w = missionWithShipAndMessage();
    ASSERT_NE(w, nullptr);
    if (c.page)
        w->PageControl1->setCurrentWidget(w->findChild<QWidget*>(c.page));
    QString topic;
    bool helpWindowIsTheDialogs = false;
    QString dialogName;
    // The handler runs while the menu command is still waiting for its dialog. What it finds is
    // kept in the locals above and checked after choose has returned.
    onDialog = [&](QDialog& d) {
        dialogName = d.objectName();
        asModal(d, [&] {
            auto* help = d.findChild<QPushButton*>("HelpBtn");
            // Without the button this returns from the inner function only. asModal still hides
            // the dialog, topic stays empty, and the comparison after choose fails too.
            ASSERT_NE(help, nullptr) << d.objectName().toStdString();
            EXPECT_EQ(help->text(), "&Help");
            help->click();
            topic = shownTopic();
            QWidget* helpWindow = helpBrowser()->window();
            // An application modal dialog blocks input to the other windows but not to its own
            // child windows. A help window parented to the dialog therefore stays usable, and the
            // parent is what is checked here.
            helpWindowIsTheDialogs = helpWindow->isVisible() && helpWindow->parentWidget() == &d;
        });
        return int(QDialog::Rejected);
    };
    choose(c.item);
    EXPECT_EQ(topic, helpAnchor(c.context)) << dialogName.toStdString();
    EXPECT_TRUE(helpWindowIsTheDialogs)
        << "the help window must take input while the modal dialog is open";
    // Once no dialog is open the help window stands on its own again.
    showHelp(c.context);
    EXPECT_EQ(helpBrowser()->window()->parentWidget(), nullptr);
    helpBrowser()->window()->close();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HelpButton,
                         ::testing::Values(HelpCase{"Preferences1", nullptr, 100},
                                           HelpCase{"SuccessMessages1", nullptr, 101},
                                           HelpCase{"IFFCodes1", nullptr, 102},
                                           HelpCase{"GlobalGoals1", nullptr, 103},
                                           HelpCase{"PlayersFlightGroup1", nullptr, 104},
                                           HelpCase{"Options1", nullptr, 105},
                                           HelpCase{"BreifingQuestions1", nullptr, 106},
                                           HelpCase{"EditMessage1", "MessageSheet", 107},
                                           HelpCase{"EditShip1", "ShipSheet", 108},
                                           HelpCase{"MissionMap1", nullptr, 116},
                                           HelpCase{"BreifingMap1", nullptr, 119}),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(MenuDialogs, ShipEditorHelpFollowsThePageShowing) {
    missionWithShipAndMessage();
    QStringList topics;
    onDialog = [&](QDialog& d) {
        auto* pages = d.findChild<QTabWidget*>("PageControl");
        auto* help = d.findChild<QPushButton*>("HelpBtn");
        for (int p = 0; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            // Hidden before each click, so that a visible window afterwards means this click
            // opened it. Otherwise the last page, which has no topic, would seem to show ctx114,
            // left over from the page before. On the first pass there may be no browser yet.
            if (helpBrowser())
                helpBrowser()->window()->hide();
            help->click();
            topics << (helpBrowser() && helpBrowser()->window()->isVisible() ? shownTopic() : "");
        }
        return int(QDialog::Rejected);
    };
    choose("EditShip1");
    // The "Unknown" page has no topic: nothing opens.
    EXPECT_EQ(topics, (QStringList{"ctx108", "ctx109", "ctx110", "ctx111", "ctx112", "ctx113",
                                   "ctx114", ""}));
    helpBrowser()->window()->close();
}

TEST_F(MenuDialogs, F1OnTheMissionWindowOpensItsTopic) {
    TTIEMissionWindow* w = missionWithShipAndMessage();
    ASSERT_NE(w, nullptr);
    main->activateWindow();
    // setFocus gives the list the keyboard focus only in an active window, and the window system
    // may activate it some time after the request, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w->ListBox1->setFocus();
    QTest::keyClick(w->ListBox1, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), "ctx121");
    helpBrowser()->window()->close();
}

TEST_F(MenuDialogs, F1InADialogOpensItsTopic) {
    missionWithShipAndMessage();
    QString topic;
    onDialog = [&](QDialog& d) {
        asModal(d, [&] {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QWidget* focus = d.findChild<QWidget*>("IFF3Name");
            focus->setFocus();
            // F1 in a field of the dialog must lead to the same topic 102 as its help button does.
            QTest::keyClick(focus, Qt::Key_F1);
            topic = shownTopic();
        });
        return int(QDialog::Rejected);
    };
    choose("IFFCodes1");
    EXPECT_EQ(topic, "ctx102");
    helpBrowser()->window()->close();
}

} // namespace
} // namespace korvane::ui::test
