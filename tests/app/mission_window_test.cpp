/*
 * Drives a mission window through its click methods, key events and menu actions, then checks the
 * mission data, the list lines and the prompts that were shown. The fixture owns the scripted
 * prompts, the preferences and a window with a new document; a test puts records in through the
 * document's edit, selects a line and runs a command. Commands depend on the page that is showing
 * and on the selection, so the order of those steps matters. The tests after the fixture's own
 * check the briefing factory, the handler table and the wiring done at start-up. These touch state
 * shared by the whole program, so they put it back or reset it when done.
 */
#include "app_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

#include "case_name.h"
#include "ui/command_registry.h"
#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

// A mission window on its own, over a mission built in code.
class MissionWindowTest : public ::testing::Test {
protected:
    MissionWindowTest() : window(prefs) { window.newDocument(); }

    // Records go in through the document's edit, as a command's change would. The modified flag is
    // cleared afterwards, so that the set-up does not count as a change made by the test.
    void setMission(const std::function<void(Mission&)>& f) {
        window.document().edit("Edit", f);
        window.document().setModified(false);
    }
    // Starts from the default record, so the fields not named here hold valid defaults. The casts
    // keep one byte: arguments must lie in 0 to 255, and 300 would silently become 44.
    static TFlightGroup ship(const char* name, int craft, int iff, int type) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        fg.setNumCraft(static_cast<std::uint8_t>(craft));
        fg.setIff(static_cast<std::uint8_t>(iff));
        fg.setCraftType(static_cast<std::uint8_t>(type));
        return fg;
    }
    QStringList lines(QListWidget* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void key(QWidget* target, QEvent::Type type, int k) {
        QKeyEvent e(type, k, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the result
        // can be checked on the next line.
        QCoreApplication::sendEvent(target, &e);
    }

    // Declared first, so it is in place before the window is built and is destroyed after it.
    // prefs must likewise come before window, whose constructor takes it and which goes on reading
    // it later.
    ScopedScriptedPrompt prompts;
    TPreferences prefs;
    TTIEMissionWindow window;
};

TEST_F(MissionWindowTest, PagesListsAndCountsStartEmpty) {
    ASSERT_EQ(window.PageControl1->count(), 3);
    EXPECT_EQ(window.PageControl1->tabText(0), "Ships");
    EXPECT_EQ(window.PageControl1->tabText(1), "Messages");
    EXPECT_EQ(window.PageControl1->tabText(2), "Briefing");
    EXPECT_EQ(window.PageControl1->currentWidget(), window.ShipSheet);
    EXPECT_EQ(window.NumFGs->text(), "0");
    EXPECT_EQ(window.NumMsgs->text(), "0");
    EXPECT_EQ(window.size(), QSize(405, 353));
    EXPECT_EQ(window.minimumSize(), QSize(403, 275));
    // findChild looks the buttons up by object name, not by member, so a changed object name fails
    // here; the streamed name tells which one.
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
        EXPECT_NE(window.findChild<QPushButton*>(name), nullptr) << name;
}

// Each New command works only while its own page is showing. Of the two message clicks and two
// ship clicks here one of each is ignored, so both counters end at 1.
TEST_F(MissionWindowTest, NewShipAndMessageAddTheirDefaultLines) {
    window.NewShip1Click();
    EXPECT_EQ(lines(window.ListBox1), QStringList{"(1) Rebel None New Ship"});
    EXPECT_EQ(window.NumFGs->text(), "1");
    window.NewMessage1Click(); // the "Messages" page is not showing
    EXPECT_EQ(window.ListBox2->count(), 0);
    window.PageControl1->setCurrentWidget(window.MessageSheet);
    window.NewMessage1Click();
    window.NewShip1Click(); // nor is "Ships" now
    EXPECT_EQ(lines(window.ListBox2), QStringList{"New Message"});
    EXPECT_EQ(window.NumMsgs->text(), "1");
    EXPECT_EQ(window.NumFGs->text(), "1");
    EXPECT_TRUE(window.isModified());
}

// The first character of a stored IFF name or message text is a digit that the line leaves out:
// "1Pirates" shows as "Pirates", "2Red alert" as "Red alert". An IFF without a name shows its
// index plus one, so index 5 reads "IFF 6".
TEST_F(MissionWindowTest, LinesShowIffTypeNameAndPlayerMark) {
    setMission([](Mission& m) {
        m.header.setIffName(4, "1Pirates");
        m.flightGroups = {ship("Alpha", 3, 1, 5), ship("Beta", 2, 4, 1), ship("Gamma", 1, 5, 2)};
        m.flightGroups[0].setPlayerPosition(1);
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText("2Red alert");
        msg.setShortText("Alert");
        m.messages = {msg};
    });
    window.RefreshLists();
    const QStringList fg = lines(window.ListBox1);
    ASSERT_EQ(fg.size(), 3);
    // Only the two ends of the line are checked. The craft type's name stands between them and is
    // left open.
    EXPECT_TRUE(fg[0].startsWith("(3) Imperial ")) << fg[0].toStdString();
    EXPECT_TRUE(fg[0].endsWith(" Alpha*"));
    EXPECT_TRUE(fg[1].startsWith("(2) Pirates "));
    EXPECT_TRUE(fg[2].startsWith("(1) IFF 6 "));
    EXPECT_EQ(lines(window.ListBox2), QStringList{"Alert"});
    // A plain assignment tells the window nothing; the new value shows once the lists are rebuilt.
    // Short texts are on by default, which is why the first refresh gave "Alert".
    prefs.messageShortIDs = false;
    window.RefreshLists();
    EXPECT_EQ(lines(window.ListBox2), QStringList{"Red alert"});
    EXPECT_EQ(window.NumFGs->text(), "3");
}

// A refresh rebuilds the lines but must put the selection back by index. With three ships the new
// one gets index 3, and the refresh after it has to keep 3, not fall back to 1 or to none.
TEST_F(MissionWindowTest, RefreshKeepsTheSelectedIndex) {
    setMission([](Mission& m) {
        m.flightGroups = {ship("A", 1, 0, 1), ship("B", 1, 0, 1), ship("C", 1, 0, 1)};
    });
    window.selectFlightGroup(1);
    window.RefreshLists();
    EXPECT_EQ(window.selectedFlightGroup(), 1);
    // New selects the line it adds (tests/app/new_line_test.cpp); a refresh after keeps it.
    window.NewShip1Click();
    EXPECT_EQ(window.selectedFlightGroup(), 3);
    window.RefreshLists();
    EXPECT_EQ(window.selectedFlightGroup(), 3);
    EXPECT_EQ(window.ListBox1->count(), 4);
}

// Deleting index 2 of G0 to G4 moves G3 to index 2 and G4 to index 3. The trigger's parameter 3
// meant G3 before the delete; after the answer No it stays 3 and so means G4.
TEST_F(MissionWindowTest, DeleteMovesLaterRecordsUpWithoutRenumbering) {
    setMission([](Mission& m) {
        for (const char* n : {"G0", "G1", "G2", "G3", "G4"})
            m.flightGroups.push_back(ship(n, 1, 0, 1));
        TMissionMessage msg = TMissionMessage::makeDefault();
        TTrigger t = msg.Condition1();
        t.setAction(2); // "be destroyed": an "always" would name no flight group
        t.setDepend(1);
        t.setParam(3);
        msg.setCondition1(t);
        m.messages = {msg};
    });
    // The deleted group is not the one the message names. The question comes up because the
    // message names a later index, which the delete shifts.
    window.selectFlightGroup(2);
    // "No" to the question about references is the delete of old.
    prompts.yesNoCancelAnswers = {Prompt::Answer::No};
    window.DeleteShip1Click();
    EXPECT_EQ(prompts.texts(),
              QStringList{"1 reference names flight groups after the deleted flight group.\n\n"
                          "Yes: Renumber those that name flight groups after the deleted flight "
                          "group, so each keeps naming its flight group.\nNo: Leave them as they "
                          "are: each keeps its number and then names whatever flight group moves "
                          "into its place.\nCancel: Delete nothing."});
    EXPECT_TRUE(prompts.shown.value(0).safeDefault) << "Return must not delete";
    const Mission& m = window.document().mission();
    ASSERT_EQ(m.flightGroupCount(), 4);
    // The header stores its own count of flight groups, so it has to follow the size of the
    // vector.
    EXPECT_EQ(m.header.NumFlightGroups(), 4);
    EXPECT_EQ(m.flightGroups[2].Name(), "G3");
    EXPECT_EQ(m.flightGroups[3].Name(), "G4");
    // The condition still names index 3, now the former group 4.
    EXPECT_EQ(m.messages[0].Condition1().Param(), 3);
    EXPECT_EQ(window.selectedFlightGroup(), 2);
    EXPECT_TRUE(lines(window.ListBox1)[2].endsWith("G3"));
}

// Here no later record moves into the deleted index, so the selection becomes -1 and does not jump
// to the line before. The second delete then finds no selection and must leave the one remaining
// ship alone.
TEST_F(MissionWindowTest, DeletingTheLastLineLeavesNoSelection) {
    setMission([](Mission& m) { m.flightGroups = {ship("A", 1, 0, 1), ship("B", 1, 0, 1)}; });
    window.selectFlightGroup(1);
    window.DeleteShip1Click();
    EXPECT_EQ(window.selectedFlightGroup(), -1);
    window.DeleteShip1Click(); // nothing selected: nothing happens
    EXPECT_EQ(window.document().mission().flightGroupCount(), 1);
}

TEST_F(MissionWindowTest, DuplicateAppendsAByteCopyOfTheSelectedRecord) {
    setMission([](Mission& m) {
        m.flightGroups = {ship("Player", 2, 0, 3), ship("Other", 1, 1, 4)};
        m.flightGroups[0].setPlayerPosition(1);
    });
    window.DupShip1Click(); // nothing selected
    EXPECT_EQ(window.document().mission().flightGroupCount(), 2);
    window.selectFlightGroup(0);
    window.DupShip1Click();
    const Mission& m = window.document().mission();
    ASSERT_EQ(m.flightGroupCount(), 3);
    // Comparing the raw bytes covers every field at once, the player position included. That is
    // why two lines carry the player mark below.
    EXPECT_EQ(m.flightGroups[2].raw, m.flightGroups[0].raw);
    // filter with a string looks for a substring, so "*" is the literal mark and not a wildcard.
    EXPECT_EQ(lines(window.ListBox1).filter("*").size(), 2);
}

// One limit check: ships picks the list, duplicate picks Duplicate over New, and message is the
// exact error text expected.
struct LimitCase {
    bool ships;
    bool duplicate;
    const char* message;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class RecordLimit : public MissionWindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RecordLimit, The255thIsTheLast) {
    const LimitCase c = GetParam();
    // Starting at 254 leaves room for one more record: the first act reaches 255 and the second
    // must be refused.
    setMission([&](Mission& m) {
        if (c.ships)
            m.flightGroups.assign(254, TFlightGroup::makeDefault());
        else
            m.messages.assign(254, TMissionMessage::makeDefault());
    });
    // Message commands do nothing while the ships page is showing, so without this switch the
    // count would stay at 254.
    if (!c.ships)
        window.PageControl1->setCurrentWidget(window.MessageSheet);
    // Duplicate needs a selected line, so each act selects the first one again. New does not need
    // it, but the same steps serve both commands.
    auto act = [&] {
        if (c.ships) {
            window.selectFlightGroup(0);
            c.duplicate ? window.DupShip1Click() : window.NewShip1Click();
        } else {
            window.selectMessage(0);
            c.duplicate ? window.DupMessage1Click() : window.NewMessage1Click();
        }
    };
    auto count = [&] {
        const Mission& m = window.document().mission();
        return c.ships ? m.flightGroupCount() : m.messageCount();
    };
    act();
    EXPECT_EQ(count(), 255);
    EXPECT_TRUE(prompts.shown.isEmpty());
    // At 255 the command must add nothing and show one error box. The size is asserted before the
    // first prompt is read.
    act();
    EXPECT_EQ(count(), 255);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "error");
    EXPECT_EQ(prompts.shown[0].caption, "Error");
    EXPECT_EQ(prompts.shown[0].text, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RecordLimit,
    ::testing::Values(LimitCase{true, false, "Too many ships.  Delete one and try again."},
                      LimitCase{true, true, "Too many ships.  Delete one and try again."},
                      LimitCase{false, false, "Too many messages.  Delete one and try again."},
                      LimitCase{false, true, "Too many messages.  Delete one and try again."}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // Both parts are needed: either one alone would give two cases the same name, which
        // GoogleTest rejects.
        return caseName(p.ships ? "Ships" : "Messages", p.duplicate ? "Duplicate" : "New");
    }));

// The press of Insert adds nothing, while each release adds one line, even without a press before
// it. Two releases give two ships, and a Delete release then leaves one.
TEST_F(MissionWindowTest, InsertAndDeleteKeysActOnRelease) {
    key(window.ListBox1, QEvent::KeyPress, Qt::Key_Insert);
    EXPECT_EQ(window.ListBox1->count(), 0);
    key(window.ListBox1, QEvent::KeyRelease, Qt::Key_Insert);
    key(window.ListBox1, QEvent::KeyRelease, Qt::Key_Insert);
    EXPECT_EQ(window.ListBox1->count(), 2);
    window.selectFlightGroup(0);
    key(window.ListBox1, QEvent::KeyRelease, Qt::Key_Delete);
    EXPECT_EQ(window.ListBox1->count(), 1);
    // Insert in the message list makes no ship.
    window.PageControl1->setCurrentWidget(window.MessageSheet);
    key(window.ListBox2, QEvent::KeyRelease, Qt::Key_Insert);
    EXPECT_EQ(window.ListBox1->count(), 1);
    EXPECT_EQ(window.ListBox2->count(), 1);
}

TEST_F(MissionWindowTest, EnterAndDoubleClickRunTheEditorHooksOnlyWithASelection) {
    // The two hooks are replaced by recorders that note the selected index on each run, so the
    // lists show both how often a hook ran and on which line.
    QList<int> ships, messages;
    window.setCommand(CommandId::EditShip,
                      [&](TTIEMissionWindow& w) { ships << w.selectedFlightGroup(); });
    window.setCommand(CommandId::EditMessage,
                      [&](TTIEMissionWindow& w) { messages << w.selectedMessage(); });
    setMission([](Mission& m) {
        m.flightGroups = {ship("A", 1, 0, 1), ship("B", 1, 0, 1)};
        m.messages = {TMissionMessage::makeDefault()};
    });
    // Return and Enter act on the press, unlike Insert and Delete. With nothing selected the hook
    // must not run at all.
    key(window.ListBox1, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(ships.isEmpty());
    window.selectFlightGroup(1);
    key(window.ListBox1, QEvent::KeyPress, Qt::Key_Return);
    // Emitting the signal stands in for a real double-click. Together with the key press before it
    // this records index 1 twice.
    emit window.ListBox1->itemDoubleClicked(window.ListBox1->item(1));
    EXPECT_EQ(ships, (QList<int>{1, 1}));
    window.selectMessage(0);
    // Message 0 is selected, yet the double-click is ignored because its page is hidden.
    window.MsgDblClick(); // "Messages" is not showing
    EXPECT_TRUE(messages.isEmpty());
    window.PageControl1->setCurrentWidget(window.MessageSheet);
    key(window.ListBox2, QEvent::KeyPress, Qt::Key_Enter);
    EXPECT_EQ(messages, QList<int>{0});
}

TEST_F(MissionWindowTest, MenusAreTheTablesAndUnwiredItemsSaySo) {
    const QList<QMenu*> menus = window.mergedMenus();
    QStringList titles;
    // The expected titles are the registry's top-level mission menus in table order. Submenus have
    // a parent and are left out, as are other contexts' menus.
    for (const MenuRow& def : commandRegistry().menus())
        if (def.context == CommandContext::Mission && def.parent == MenuId::None)
            titles << def.caption;
    ASSERT_EQ(menus.size(), titles.size());
    for (qsizetype i = 0; i < menus.size(); ++i)
        EXPECT_EQ(menus[i]->title(), titles[i]);
    QAction* map = window.findChild<QAction*>(commandRegistry().row(CommandId::MissionMap).name);
    ASSERT_NE(map, nullptr);
    // A null handler makes the item unwired, so triggering it must lead to the information box
    // that quotes its caption.
    window.setCommand(CommandId::MissionMap, nullptr);
    map->trigger();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, "info");
    EXPECT_EQ(prompts.shown[0].text, "\"Mission Map\" is not available yet.");
    // The list items act at once.
    window.findChild<QAction*>("NewShip1")->trigger();
    EXPECT_EQ(window.ListBox1->count(), 1);
}

// Find References works from the flight group list's own menu, and its key only in the
// window that has the focus: every mission window has the item.
TEST_F(MissionWindowTest, FindReferencesIsOnTheListsMenuAndItsKeyStaysInItsWindow) {
    QAction* find = window.findChild<QAction*>("FindReferences1");
    ASSERT_NE(find, nullptr);
    // With this policy Qt builds the context menu from the list's own actions, so being among them
    // is what puts the item on the menu.
    EXPECT_EQ(window.ListBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(window.ListBox1->actions().contains(find));
    // The key works only while the focus is in a widget that holds the action, or in a child of
    // it. That is why the window itself must hold the action too.
    EXPECT_EQ(find->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_TRUE(window.actions().contains(find)) << "the key works while the focus is here";
    EXPECT_FALSE(window.ListBox2->actions().contains(find));
}

TEST_F(MissionWindowTest, CommandErrorsShowInTheErrorBoxAndChangeNothing) {
    window.setCommand(CommandId::GlobalGoals, [](TTIEMissionWindow& w) {
        w.document().edit("Edit", [](Mission& m) {
            // The record is added before the throw, so there is a half-made change that edit has
            // to undo. The count of 0 and the unmodified window show that it did.
            m.flightGroups.push_back(TFlightGroup::makeDefault());
            throw RangeError();
        });
    });
    window.findChild<QAction*>("GlobalGoals1")->trigger();
    EXPECT_EQ(window.document().mission().flightGroupCount(), 0);
    EXPECT_FALSE(window.isModified());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(prompts.shown[0].text, "Range check error");
}

TEST_F(MissionWindowTest, BriefingPageTakesAnInstalledWidget) {
    auto* canvas = new QLabel("briefing");
    window.installBriefingWidget(canvas);
    // Installing gives the widget a parent. Qt then deletes it with that parent, so the test does
    // not delete it.
    EXPECT_EQ(canvas->parentWidget(), window.briefingSheet());
    EXPECT_EQ(window.briefingSheet()->objectName(), "BreifingSheet");
}

TEST(MissionWindowFactory, BriefingFactoryFillsEveryNewWindow) {
    int made = 0;
    const BriefingPageFactory previous = briefingPageFactory();
    setBriefingPageFactory([&](TTIEMissionWindow&) {
        ++made;
        return new QLabel("canvas");
    });
    TPreferences prefs;
    TTIEMissionWindow w(prefs);
    // The factory is global and its lambda refers to the local counter, so the previous one goes
    // back as soon as the window is built and before any check. The factory has to be set before
    // the window, whose constructor calls it.
    setBriefingPageFactory(previous);
    EXPECT_EQ(made, 1);
    EXPECT_NE(w.briefingSheet()->findChild<QLabel*>(), nullptr);
}

TEST(MissionCommandTable, EveryRowHasItsHandlerAndARowWithoutOneIsNamed) {
    EXPECT_EQ(commandsWithoutHandler(missionHandlers()), QStringList{});
    // Without the handler of one row, a handler of the window's own without its member
    // function, and a handler of another context's command.
    std::vector<MissionHandler> broken;
    // Three faults are planted: IffCodes is left out, NewShip keeps its id and room but has
    // nothing to call, and FileOpen belongs to another context. Each must be reported by its row
    // name, in the order listed below.
    for (const MissionHandler& h : missionHandlers())
        if (h.id != CommandId::IffCodes)
            broken.push_back(h.id == CommandId::NewShip ? MissionHandler{h.id, h.room, {}, nullptr}
                                                        : h);
    broken.push_back({CommandId::FileOpen, CommandRoom::Editors, [](TTIEMissionWindow&) {}});
    EXPECT_EQ(commandsWithoutHandler(broken),
              (QStringList{"IFFCodes1", "NewShip1", "FileOpenItem"}));
}

TEST(MissionWindowFactory, StartUpWiresEveryMenuCommand) {
    dialogRegistry().reset();
    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    {
        // The main window lives in an inner block, so it is gone before the events are flushed and
        // the registry is reset. The temporary folder and the prompts are declared outside and
        // outlive it.
        auto main = startEditor(storeAt(dir.filePath("p.ini")));
        for (const MissionHandler& h : missionHandlers())
            if (h.room != CommandRoom::Window) {
                EXPECT_TRUE(missionCommand(h.id)) << commandRegistry().row(h.id).name;
            }
        EXPECT_TRUE(briefingPageFactory());
        main->newDocument("TIE Mission");
        auto* w = dynamic_cast<TTIEMissionWindow*>(main->activeDocument()->widget());
        EXPECT_FALSE(w->briefingSheet()->findChildren<QWidget*>().isEmpty())
            << "the briefing page is filled";
    }
    flushEvents();
    dialogRegistry().reset();
}

} // namespace
} // namespace korvane::ui::test
