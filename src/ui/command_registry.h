#pragma once
// The program's one registry of commands: each command's row (words, key, context, menu,
// help topic) in one table, ui/command_table.cpp, registered before the first window is
// made. Windows build their menus and buttons from it and run commands by id.
//
// Registration refuses the table, naming both rows, when two commands that are active
// together share a key or two items of one menu share an underlined letter: Qt fires
// neither of two actions on one key, so such a key would go dead.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "ui/command_ids.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace korvane::ui {

// A command's default key: the platform's standard key for it, or one fixed key.
struct CommandKey {
    constexpr CommandKey() = default;
    constexpr CommandKey(QKeySequence::StandardKey k) : standard(k) {}
    constexpr CommandKey(const char* portable) : text(portable) {}
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    const char* text = ""; // QKeySequence's portable text ("Ctrl+Shift+F"); empty: none
};

struct CommandRow {
    CommandId id = CommandId::Count;
    const char* name = "";    // the object name of its action or button
    const char* caption = ""; // "&" before the underlined letter; "..." when it opens a dialog
    const char* hint = "";    // the status tip
    CommandKey key;
    int helpTopic = -1; // ui/help.h
    CommandContext context = CommandContext::Main;
    MenuId menu = MenuId::None; // None: a button of its window
    bool onShipList = false;    // also in the flight group list's context menu
};

struct MenuEntry {
    enum Kind { Command, Separator, Submenu } kind = Separator;
    CommandId command = CommandId::Count;
    MenuId submenu = MenuId::None;
};

struct MenuRow {
    MenuId id = MenuId::None;
    const char* name = "";
    const char* caption = "";
    const char* hint = "";
    CommandContext context = CommandContext::Main;
    MenuId parent = MenuId::None; // None: on the menu bar
    std::vector<MenuEntry> entries;
};

struct CommandTable {
    std::vector<MenuRow> menus;
    std::vector<CommandRow> commands;
};

// Writes a table in the order its menus show: menu() opens a menu, item() adds a
// command to it, separator() a line; buttons() starts commands shown as buttons.
class CommandTableBuilder {
public:
    CommandTableBuilder& menu(MenuId id, const char* name, const char* caption, const char* hint,
                              CommandContext context);
    // A menu of its own inside the menu open now (filled by its window, as Recent Files).
    CommandTableBuilder& submenu(MenuId id, const char* name, const char* caption,
                                 const char* hint);
    CommandTableBuilder& buttons(CommandContext context);
    CommandTableBuilder& item(CommandId id, const char* name, const char* caption, const char* hint,
                              CommandKey key, int helpTopic);
    CommandTableBuilder& separator();
    // The last item is also in the flight group list's context menu.
    CommandTableBuilder& onShipList();
    CommandTable take() { return std::move(table_); }

private:
    CommandTable table_;
    MenuId menu_ = MenuId::None;
    CommandContext context_ = CommandContext::Main;
};

// The program's table.
CommandTable programCommandTable();

// The table's captions and hints are English; the windows show them in the language in
// use, translated in this context.
inline constexpr const char* kCommandTextContext = "korvane::ui::Commands";
QString captionOf(const CommandRow& row);
QString hintOf(const CommandRow& row);
QString captionOf(const MenuRow& menu);
QString hintOf(const MenuRow& menu);

// The keys of row on this platform.
QList<QKeySequence> commandKeys(const CommandRow& row);
// The underlined letter of caption in upper case; a null QChar when it has none.
QChar mnemonicOf(const QString& caption);
// Whether keys of the two contexts can fire in one window at one time.
bool activeTogether(CommandContext a, CommandContext b);

// What registration refuses, one line per fault, each naming both rows: two rows of one
// id or object name, an id without a row, two commands active together on one key (or
// on a key the pages of a window take, ui/keyboard.h), two items of one menu or two menus
// of one bar on one underlined letter, a menu entry naming no row.
QStringList commandClashes(const CommandTable& table);
// The underlined letters of the menus as the language in use shows them: two items of one
// menu, or two menus of one bar, on one letter; one line per clash, naming both rows.
// A translation's clash leaves a letter that picks neither item, so tests check each.
QStringList translatedLetterClashes(const CommandTable& table);

class CommandRegistry {
public:
    // Stops the program, naming every clash, when table has one.
    explicit CommandRegistry(CommandTable table);
    const CommandRow& row(CommandId id) const;
    const MenuRow& menu(MenuId id) const;
    const std::vector<CommandRow>& rows() const { return table_.commands; }
    const std::vector<MenuRow>& menus() const { return table_.menus; }

private:
    CommandTable table_;
};

// The program's registry, registered at its first use (before any window is made).
const CommandRegistry& commandRegistry();

// The widgets of a window, made from its rows.
struct CommandMenus {
    QList<QMenu*> bar; // the menus for the menu bar, in order
    std::map<MenuId, QMenu*> menus;
    std::map<CommandId, QAction*> actions;
    QAction* action(CommandId id) const;
    QMenu* menu(MenuId id) const;
};

// Builds the menus of context, owned by owner; an item runs run(its id). A command with a
// key of a document window's context works while the focus is in owner (every such window
// has the item); one of the main window's while the main window is active.
CommandMenus buildCommandMenus(CommandContext context, QWidget* owner,
                               const std::function<void(CommandId)>& run);
// The action of one command, owned by owner, for a menu or a window of its own; it runs
// run(id). Its key works as in buildCommandMenus.
QAction* makeCommandAction(CommandId id, QWidget* owner, const std::function<void(CommandId)>& run);
// The button of a command shown as one, with its hint (and key, if it has one).
QPushButton* makeCommandButton(CommandId id, QWidget* parent);

} // namespace korvane::ui
