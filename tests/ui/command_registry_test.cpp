// The command table: what registration refuses, and what every command and every window
// built from it has.
#include "app/app_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include "app/document_kinds.h"
#include "battle_windows/battle_window.h"
#include "ui/command_registry.h"
#include "ui/help.h"

namespace korvane::ui::test {
namespace {

// Gives the table's own row, so an edit through the reference changes the table. Throws when the
// id has no row, which stops a case from passing without having made its change. Adding or
// removing rows may leave the reference dangling.
CommandRow& rowIn(CommandTable& table, CommandId id) {
    for (CommandRow& r : table.commands)
        if (r.id == id)
            return r;
    throw std::logic_error("no row");
}

MenuRow& menuIn(CommandTable& table, MenuId id) {
    for (MenuRow& m : table.menus)
        if (m.id == id)
            return m;
    throw std::logic_error("no menu");
}

TEST(CommandTable, EveryRealCommandRegistersWithoutAClash) {
    EXPECT_EQ(commandClashes(programCommandTable()), QStringList{});
    // The check above refuses a missing id and a repeated one, so the number of rows has to equal
    // the value of Count.
    EXPECT_EQ(commandRegistry().rows().size(), std::size_t(CommandId::Count));
}

struct ClashCase {
    const char* name;
    std::function<void(CommandTable&)> change;
    QStringList named; // what the one refusal names; empty: no refusal
};

class Clash : public ::testing::TestWithParam<ClashCase> {};

TEST_P(Clash, IsRefusedNamingBothRows) {
    const ClashCase& c = GetParam();
    SCOPED_TRACE(c.name);
    CommandTable table = programCommandTable();
    c.change(table);
    const QStringList refused = commandClashes(table);
    // An allowed change must bring no refusal at all. Returning here matters: below, an empty list
    // of names would match any line, and an empty list of refusals would match none.
    if (c.named.isEmpty()) {
        EXPECT_EQ(refused, QStringList{});
        return;
    }
    // One line names them all (a fault may bring others along: a row twice has its key twice).
    const auto namesAll = [&](const QString& line) {
        // All names have to stand in the same line; spread over several refusals they do not
        // count.
        return std::all_of(c.named.begin(), c.named.end(),
                           [&](const QString& n) { return line.contains(n); });
    };
    EXPECT_TRUE(std::any_of(refused.begin(), refused.end(), namesAll))
        << refused.join('\n').toStdString();
}

using C = CommandId;

// Each name that must appear is an object name, a key, a letter or another piece of the refusal.
// In the last case "Tags &&&Strings..." shows one ampersand for the first two and marks the S with
// the third, so it clashes with the S of EditStrings1.
INSTANTIATE_TEST_SUITE_P(
    Table, Clash,
    ::testing::Values(
        // Qt fires neither of two actions on one key: File Open would go dead.
        ClashCase{"MissionCommandOnTheMainWindowsKey",
                  [](CommandTable& t) { rowIn(t, C::EditShip).key = "Ctrl+O"; },
                  {"FileOpenItem", "EditShip1", "Ctrl+O"}},
        ClashCase{"TwoMissionCommandsOnOneKey",
                  [](CommandTable& t) { rowIn(t, C::NewShip).key = "Ctrl+Shift+F"; },
                  {"NewShip1", "FindReferences1"}},
        ClashCase{"BattleButtonOnTheMainWindowsKey",
                  [](CommandTable& t) { rowIn(t, C::AddMission).key = "Ctrl+S"; },
                  {"AddBtn", "FileSaveItem"}},
        ClashCase{"KeyThePagesTake",
                  [](CommandTable& t) { rowIn(t, C::EditTags).key = "Ctrl+Tab"; },
                  {"EditTags1", "pages"}},
        ClashCase{
            "TwoItemsOfAMenuOnOneLetter",
            [](CommandTable& t) { rowIn(t, C::VerifyMission).caption = "&Verify Mission..."; },
            {"MissionGoals1", "VerifyMission1", "Mission1"}},
        ClashCase{"SubmenuOnTheLetterOfAnItem",
                  [](CommandTable& t) { menuIn(t, MenuId::RecentFiles).caption = "&Open Recent"; },
                  {"RecentFiles", "FileOpenItem"}},
        ClashCase{"TwoMenusOfOneBarOnOneLetter",
                  [](CommandTable& t) { menuIn(t, MenuId::Mission).caption = "&Mission"; },
                  {"Mission1", "Messages1"}},
        ClashCase{"MainAndMissionMenusOnOneLetter",
                  [](CommandTable& t) { menuIn(t, MenuId::Ships).caption = "S&hips"; },
                  {"Ships1", "Help1"}},
        ClashCase{"OneIdTwice",
                  [](CommandTable& t) {
                      // Copied by value, since push_back may move the rows. The new name lets the
                      // refusal tell the two rows of one id apart.
                      CommandRow again = rowIn(t, C::FileNew);
                      again.name = "FileNewAgain";
                      t.commands.push_back(again);
                  },
                  {"FileNewItem", "FileNewAgain"}},
        ClashCase{"OneObjectNameTwice",
                  [](CommandTable& t) { rowIn(t, C::DeleteMessage).name = "DeleteShip1"; },
                  {"DeleteShip1", "&Delete Ship", "&Delete Message"}},
        ClashCase{"AnIdWithoutARow",
                  [](CommandTable& t) {
                      // With its row gone the command has no name left, so the refusal gives the
                      // number of the id.
                      std::erase_if(t.commands,
                                    [](const CommandRow& r) { return r.id == C::About; });
                  },
                  {QString::number(int(C::About)), "no row"}},
        // Never active at one time: a battle and a mission window, a dialog and the menus.
        ClashCase{"MissionAndBattleShareAKey",
                  [](CommandTable& t) { rowIn(t, C::AddMission).key = "Ctrl+Shift+F"; },
                  {}},
        ClashCase{"DialogAndMainWindowShareAKey",
                  [](CommandTable& t) {
                      // Ctrl+O already belongs to the main window's FileOpenItem; the Dialog
                      // context is what keeps the two from clashing.
                      rowIn(t, C::ClearPicture).context = CommandContext::Dialog;
                      rowIn(t, C::ClearPicture).key = "Ctrl+O";
                  },
                  {}},
        ClashCase{"AmpersandShownIsNoLetter",
                  [](CommandTable& t) { rowIn(t, C::EditTags).caption = "Tags &&&Strings..."; },
                  {"EditTags1", "EditStrings1", "S"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Registration stops the program before a window shows, naming both rows.
TEST(CommandTableDeathTest, RegisteringAClashStopsTheProgramNamingBoth) {
    // In this style the child process runs the test afresh up to the death statement, where a
    // plain fork would copy a process that may have other threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CommandTable table = programCommandTable();
    rowIn(table, C::EditShip).key = "Ctrl+O";
    // The statement runs in the child alone and must end it; the pattern is searched in what it
    // writes to stderr. The plus is escaped because it has a meaning in the pattern.
    EXPECT_DEATH({ CommandRegistry refused(std::move(table)); },
                 "FileOpenItem.*and EditShip1.*both take Ctrl\\+O");
}

TEST(CommandTable, EveryCommandHasItsWordsALetterAndATopicOfTheManual) {
    for (const CommandRow& row : commandRegistry().rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(QString(row.name).isEmpty());
        EXPECT_FALSE(QString(row.caption).isEmpty());
        EXPECT_FALSE(QString(row.hint).isEmpty());
        EXPECT_FALSE(helpAnchor(row.helpTopic).isEmpty()) << "topic " << row.helpTopic;
        // A command outside the menus may do without a letter.
        if (row.menu != MenuId::None) {
            EXPECT_FALSE(mnemonicOf(row.caption).isNull()) << "a menu item underlines a letter";
        }
    }
    for (const MenuRow& menu : commandRegistry().menus()) {
        SCOPED_TRACE(menu.name);
        EXPECT_FALSE(mnemonicOf(menu.caption).isNull());
        // A submenu may have no entries in the table, a menu of the bar may not.
        EXPECT_FALSE(menu.entries.empty() && menu.parent == MenuId::None);
    }
}

TEST(CommandTable, MnemonicIsTheLetterAfterALoneAmpersand) {
    EXPECT_EQ(mnemonicOf("Save &As..."), QChar('A'));
    EXPECT_EQ(mnemonicOf("Ve&rify Mission..."), QChar('R'));
    // The doubled ampersand stands for one shown on screen and is passed over, so the letter is C.
    // The result is in upper case, as with the r of Verify.
    EXPECT_EQ(mnemonicOf("Fish && &Chips"), QChar('C'));
    EXPECT_TRUE(mnemonicOf("Recent Files").isNull());
    EXPECT_TRUE(mnemonicOf("Trailing&").isNull());
}

using BuiltFromTheTable = EditorTest;

// The main window's and a mission window's items are their rows: words, keys, menu.
TEST_F(BuiltFromTheTable, EveryItemShowsItsRow) {
    // Opens a mission window, since the loop looks for the items of its menus as well.
    main->FileNewItemClick();
    ASSERT_NE(activeMission(), nullptr);
    int items = 0;
    for (const CommandRow& row : commandRegistry().rows()) {
        if (row.menu == MenuId::None)
            continue;
        SCOPED_TRACE(row.name);
        QAction* a = menuItem(*main, row.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), row.caption);
        EXPECT_EQ(a->statusTip(), row.hint);
        // F1 stays with a window that has a topic of its own (tests/app/keyboard_test.cpp).
        if (row.id != C::HelpContents) {
            EXPECT_EQ(a->shortcuts(), commandKeys(row));
        }
        // An item is expected to have its menu as parent object; that is how the test learns which
        // menu it sits in.
        auto* menu = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), commandRegistry().menu(row.menu).name);
        ++items;
    }
    // Guards against a loop that skipped every row and so checked nothing.
    EXPECT_GT(items, 0);
    // The loop takes its expected keys from the table; this one is written out, so a wrong key in
    // the table fails too.
    EXPECT_EQ(menuItem(*main, "FileSaveAsItem")->shortcut(), QKeySequence("Ctrl+Shift+S"));
    for (QAction* top : main->menuBar()->actions()) {
        const QString name = top->objectName();
        for (const MenuRow& def : commandRegistry().menus())
            if (name == def.name) {
                EXPECT_EQ(top->text(), def.caption);
                EXPECT_EQ(top->statusTip(), def.hint);
            }
    }
    QMenu* recent = main->recentFilesMenu();
    EXPECT_EQ(recent->title(), commandRegistry().menu(MenuId::RecentFiles).caption);
    EXPECT_EQ(recent->menuAction()->objectName(), "RecentFiles");
}

TEST_F(BuiltFromTheTable, BattleButtonsShowTheirRows) {
    EXPECT_EQ(battleCommandsWithoutHandler(), QStringList{});
    DocumentWindow* battle = main->newDocument(kBattleKind);
    ASSERT_NE(battle, nullptr);
    for (const CommandRow& row : commandRegistry().rows()) {
        if (row.context != CommandContext::Battle)
            continue;
        SCOPED_TRACE(row.name);
        auto* b = battle->widget()->findChild<QPushButton*>(row.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), row.caption);
        EXPECT_EQ(b->statusTip(), row.hint);
    }
}

// "..." tells that more is asked before the command is done.
TEST_F(BuiltFromTheTable, EveryCommandThatOpensADialogEndsInDots) {
    Mission m = Mission::makeNew();
    // One flight group and one message, so that commands that edit them have something to work on.
    m.flightGroups.push_back(TFlightGroup::makeDefault());
    m.messages.push_back(TMissionMessage::makeDefault());
    main->openFiles({writeMission("dialogs.tie", m)});
    TTIEMissionWindow* window = activeMission();
    ASSERT_NE(window, nullptr);
    // Dialogs get Rejected as their answer, so the loop can go on without a user.
    onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    main->preferences().checkMissionAtSave = false; // Save's report is not Save's dialog
    QStringList opening;
    // Runs the command and sees whether a dialog (or a file dialog) opened.
    const auto expectDotsIfADialogOpens = [&](const CommandRow& row, const auto& run) {
        // Both records are emptied first, so what they hold after the run comes from this command
        // alone.
        dialogsShown.clear();
        prompts.shown.clear();
        run();
        flushEvents();
        bool dialog = !dialogsShown.isEmpty();
        // Of the prompts only the file dialogs count; prompts of another kind do not call for
        // dots.
        for (const auto& s : prompts.shown)
            dialog = dialog || s.kind == "open" || s.kind == "save";
        if (dialog) {
            opening << row.name;
            // The rule is checked one way: a command with dots that opens no dialog passes.
            EXPECT_TRUE(QString(row.caption).endsWith("...")) << row.caption;
        }
    };
    const auto tryRow = [&](const CommandRow& row, QWidget& owner) {
        SCOPED_TRACE(row.name);
        QAction* a = owner.findChild<QAction*>(row.name);
        // Leaves only this lambda on failure; the remaining rows are still tried.
        ASSERT_NE(a, nullptr);
        expectDotsIfADialogOpens(row, [a] { a->trigger(); });
        // Windows of their own (the Logic Map, the help) close before the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible() && !qobject_cast<QMenu*>(w))
                w->close();
    };
    for (const CommandRow& row : commandRegistry().rows()) {
        if (row.context != CommandContext::Mission)
            continue;
        // Page and selection are set again for each row, since the command before may have changed
        // them.
        window->PageControl1->setCurrentWidget(row.menu == MenuId::Messages ? window->MessageSheet
                                                                            : window->ShipSheet);
        window->selectFlightGroup(0);
        window->selectMessage(0);
        tryRow(row, *window);
    }
    // Exit is left out because the rows after it and the battle below still need the main window.
    for (const CommandRow& row : commandRegistry().rows())
        if (row.context == CommandContext::Main && row.id != C::Exit)
            tryRow(row, *main);
    DocumentWindow* battle = main->newDocument(kBattleKind);
    ASSERT_NE(battle, nullptr);
    for (const CommandRow& row : commandRegistry().rows())
        if (row.context == CommandContext::Battle) {
            SCOPED_TRACE(row.name);
            auto* b = battle->widget()->findChild<QPushButton*>(row.name);
            ASSERT_NE(b, nullptr);
            expectDotsIfADialogOpens(row, [b] { b->click(); });
        }
    // The test sees dialogs: these open one.
    for (const char* name :
         {"FileNewItem", "FileOpenItem", "EditShip1", "EditMessage1", "AddBtn", "SaveBtn"})
        EXPECT_TRUE(opening.contains(name)) << name << " among " << opening.join(' ').toStdString();
}

// F1 on a highlighted menu item opens the command's topic.
TEST_F(BuiltFromTheTable, HelpKeyOnAnItemOpensItsTopic) {
    QMenu* file = qobject_cast<QMenu*>(menuItem(*main, "Preferences1")->parent());
    ASSERT_NE(file, nullptr);
    // popup returns at once, where exec would wait for the menu to close; the item is then made
    // active by hand, as the arrow keys would.
    file->popup(main->mapToGlobal(QPoint(10, 10)));
    file->setActiveAction(menuItem(*main, "Preferences1"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Sent straight to the menu, so the test does not depend on which window has the focus.
    QCoreApplication::sendEvent(file, &f1);
    ASSERT_NE(helpBrowser(), nullptr);
    EXPECT_EQ(helpBrowser()->source().fragment(),
              helpAnchor(commandRegistry().row(C::Preferences).helpTopic));
    file->close();
    helpBrowser()->window()->close();
}

} // namespace
} // namespace korvane::ui::test
