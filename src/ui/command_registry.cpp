/*
 * Turns the table of commands and menus into checked data and then into live Qt menus, actions and
 * buttons. A builder fills the table row by row, and its calls depend on order because each item
 * joins the menu and context set last. The first call of commandRegistry builds the one shared
 * registry, whose constructor ends the program if the rows, keys or underlined letters clash.
 * Windows then ask for their menus by context, or for single actions and buttons by id. Each of
 * these looks its row up in that registry, and a triggered action hands its id to the run function
 * the window supplied.
 */
#include "ui/command_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <cstdio>

#include "ui/keyboard.h"

namespace korvane::ui {

namespace {

// The key under which makeCommandAction stores a help topic and from which the F1 lookup in
// fillMenu reads it back.
const char* const kTopicProperty = "korvaneHelpTopic";

// Both values go into one arg call, so a "%1" inside a name or caption is not taken for a
// placeholder.
QString describe(const CommandRow& row) {
    return QString("%1 (\"%2\")").arg(row.name, row.caption);
}

QString describe(const MenuRow& menu) {
    return QString("%1 (\"%2\")").arg(menu.name, menu.caption);
}

// Keys the pages of every window take before any command sees them (ui/keyboard.h).
const QList<QKeySequence>& pageKeys() {
    // Keys are compared as whole sequences, and Qt can report Tab with Shift held as Backtab, so
    // that form needs its own entry.
    static const QList<QKeySequence> keys{
        QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
        QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
        QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
    return keys;
}

// Compares each pair of rows once, as j starts after i; this relies on activeTogether being
// symmetric. Two rows sharing two keys give two messages. Standard keys expand to the platform's
// own bindings, so a clash can appear on one platform and not on another.
void checkKeys(const CommandTable& table, QStringList& out) {
    const auto& rows = table.commands;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QList<QKeySequence> mine = commandKeys(rows[i]);
        for (const QKeySequence& k : mine)
            if (pageKeys().contains(k))
                out << QString("%1 takes %2, which turns the pages of a window")
                           .arg(describe(rows[i]), k.toString(QKeySequence::PortableText));
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            // A mission command and a battle command may share a key, since their windows are not
            // active at the same time.
            if (!activeTogether(rows[i].context, rows[j].context))
                continue;
            for (const QKeySequence& k : commandKeys(rows[j]))
                if (mine.contains(k))
                    out << QString("%1 and %2 both take %3")
                               .arg(describe(rows[i]), describe(rows[j]),
                                    k.toString(QKeySequence::PortableText));
        }
    }
}

struct Lettered {
    QString who;
    QChar letter;
};

// Reports pairs, so three items with the same letter give three messages. Items without an
// underlined letter have a null QChar and are passed over; otherwise any two of them would count
// as a clash.
void checkLetters(const QString& where, const std::vector<Lettered>& items, QStringList& out) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (!items[i].letter.isNull() && items[i].letter == items[j].letter)
                out << QString("In %1, %2 and %3 share the underlined letter %4")
                           .arg(where, items[i].who, items[j].who, items[i].letter);
}

// The pointer refers into the table's own vector, so it holds only until a row is added or the
// table goes away.
const CommandRow* rowOf(const CommandTable& table, CommandId id) {
    for (const CommandRow& r : table.commands)
        if (r.id == id)
            return &r;
    return nullptr;
}

const MenuRow* menuOf(const CommandTable& table, MenuId id) {
    for (const MenuRow& m : table.menus)
        if (m.id == id)
            return &m;
    return nullptr;
}

// The words a caption shows: the table's own, or their translation.
using Words = QString (*)(const char*);

QString english(const char* text) {
    return QString(text);
}

// Empty text is answered here without asking the translator, so a row with no hint gets an empty
// string. The text must not be null, as its first character is read.
QString translated(const char* text) {
    return *text ? QCoreApplication::translate(kCommandTextContext, text) : QString();
}

// Checks letters within each menu, then across the menu bar. The words parameter decides which
// captions are examined: the startup check uses the English ones, translatedLetterClashes the
// translated ones.
void checkMenus(const CommandTable& table, QStringList& out, Words words = english) {
    const auto who = [words](const auto& row) {
        return QString("%1 (\"%2\")").arg(row.name, words(row.caption));
    };
    const auto letter = [words](const auto& row) { return mnemonicOf(words(row.caption)); };
    for (const MenuRow& menu : table.menus) {
        std::vector<Lettered> items;
        for (const MenuEntry& e : menu.entries) {
            if (e.kind == MenuEntry::Command) {
                const CommandRow* row = rowOf(table, e.command);
                if (!row) {
                    out << QString("%1 lists command %2, which has no row")
                               .arg(who(menu))
                               .arg(int(e.command));
                    // There is no row to take a letter from, and going on would dereference null.
                    continue;
                }
                items.push_back({who(*row), letter(*row)});
            } else if (e.kind == MenuEntry::Submenu) {
                if (const MenuRow* sub = menuOf(table, e.submenu))
                    items.push_back({who(*sub), letter(*sub)});
            }
        }
        checkLetters(who(menu), items, out);
    }
    // Menus that share a menu bar: the main window's and those of a document window.
    const auto& menus = table.menus;
    std::vector<Lettered> bar;
    for (std::size_t i = 0; i < menus.size(); ++i)
        for (std::size_t j = i + 1; j < menus.size(); ++j)
            if (menus[i].parent == MenuId::None && menus[j].parent == MenuId::None &&
                activeTogether(menus[i].context, menus[j].context) && !letter(menus[i]).isNull() &&
                letter(menus[i]) == letter(menus[j]))
                out << QString("On the menu bar, %1 and %2 share the underlined letter %3")
                           .arg(who(menus[i]), who(menus[j]))
                           .arg(letter(menus[i]));
}

// Checks that ids and object names are unique and that every id below Count has a row. Commands
// and menus share one map of names because both kinds end up as Qt object names.
void checkRows(const CommandTable& table, QStringList& out) {
    std::map<CommandId, const CommandRow*> byId;
    std::map<QString, QString> names;
    const auto named = [&](const QString& name, const QString& who) {
        // emplace leaves an existing entry alone, so a third holder of a name is reported against
        // the first one.
        if (const auto [at, fresh] = names.emplace(name, who); !fresh)
            out << QString("%1 and %2 share the object name %3").arg(at->second, who, name);
    };
    for (const CommandRow& r : table.commands) {
        if (const auto [at, fresh] = byId.emplace(r.id, &r); !fresh)
            out << QString("%1 and %2 have one id").arg(describe(*at->second), describe(r));
        named(r.name, describe(r));
    }
    for (const MenuRow& m : table.menus)
        named(m.name, describe(m));
    // Walks the enum by number, which works because its values run from 0 without gaps and Count
    // comes last.
    for (int i = 0; i < int(CommandId::Count); ++i)
        if (!byId.count(CommandId(i)))
            out << QString("Command id %1 has no row").arg(i);
}

} // namespace

CommandTableBuilder& CommandTableBuilder::menu(MenuId id, const char* name, const char* caption,
                                               const char* hint, CommandContext context) {
    // The new menu becomes the current one: the items, separators and submenus that follow are
    // appended to it and take its context.
    table_.menus.push_back({id, name, caption, hint, context, MenuId::None, {}});
    menu_ = id;
    context_ = context;
    return *this;
}

CommandTableBuilder& CommandTableBuilder::submenu(MenuId id, const char* name, const char* caption,
                                                  const char* hint) {
    // The parent's entry is added before the push_back below, which may move the rows. menu_ is
    // left unchanged, so later items still go to the parent, not to the submenu. Count only fills
    // the command field, which a submenu entry does not use.
    for (MenuRow& m : table_.menus)
        if (m.id == menu_)
            m.entries.push_back({MenuEntry::Submenu, CommandId::Count, id});
    table_.menus.push_back({id, name, caption, hint, context_, menu_, {}});
    return *this;
}

// With no current menu, the items that follow get a command row but no menu entry, until menu is
// called again.
CommandTableBuilder& CommandTableBuilder::buttons(CommandContext context) {
    menu_ = MenuId::None;
    context_ = context;
    return *this;
}

CommandTableBuilder& CommandTableBuilder::item(CommandId id, const char* name, const char* caption,
                                               const char* hint, CommandKey key, int helpTopic) {
    table_.commands.push_back({id, name, caption, hint, key, helpTopic, context_, menu_, false});
    for (MenuRow& m : table_.menus)
        if (m.id == menu_ && menu_ != MenuId::None)
            m.entries.push_back({MenuEntry::Command, id, MenuId::None});
    return *this;
}

CommandTableBuilder& CommandTableBuilder::separator() {
    for (MenuRow& m : table_.menus)
        if (m.id == menu_)
            m.entries.push_back({});
    return *this;
}

// Marks the command added last, so it must come directly after its item; with no command yet,
// back() would be undefined.
CommandTableBuilder& CommandTableBuilder::onShipList() {
    table_.commands.back().onShipList = true;
    return *this;
}

// A key written as text wins over a standard key. Text is read in the portable form, independent
// of the user's language, and gives one sequence; a standard key may give several or none.
QList<QKeySequence> commandKeys(const CommandRow& row) {
    if (*row.key.text)
        return {QKeySequence::fromString(row.key.text, QKeySequence::PortableText)};
    if (row.key.standard != QKeySequence::UnknownKey)
        return QKeySequence::keyBindings(row.key.standard);
    return {};
}

// In "Save && &Close" the pair at 5 and 6 is skipped as a shown ampersand, then the one at 8 gives
// C. An ampersand at the very end marks nothing. Upper case makes "&close" and "&Close" count as
// the same letter.
QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper();
        ++i; // "&&" is an ampersand shown
    }
    return {};
}

// Main goes with Mission and with Battle, in either order; Mission and Battle do not go together,
// and Dialog goes only with itself.
bool activeTogether(CommandContext a, CommandContext b) {
    if (a == b)
        return true;
    const auto document = [](CommandContext c) {
        return c == CommandContext::Mission || c == CommandContext::Battle;
    };
    return (a == CommandContext::Main && document(b)) || (b == CommandContext::Main && document(a));
}

QStringList commandClashes(const CommandTable& table) {
    QStringList out;
    checkRows(table, out);
    checkKeys(table, out);
    checkMenus(table, out);
    return out;
}

// Returns the clashes instead of ending the program. The result depends on the translation
// installed at the time of the call.
QStringList translatedLetterClashes(const CommandTable& table) {
    QStringList out;
    checkMenus(table, out, translated);
    return out;
}

QString captionOf(const CommandRow& row) {
    return translated(row.caption);
}

QString hintOf(const CommandRow& row) {
    return translated(row.hint);
}

QString captionOf(const MenuRow& menu) {
    return translated(menu.caption);
}

QString hintOf(const MenuRow& menu) {
    return translated(menu.hint);
}

// The check reads table_, since the parameter has been moved from by then.
CommandRegistry::CommandRegistry(CommandTable table) : table_(std::move(table)) {
    if (const QStringList clashes = commandClashes(table_); !clashes.isEmpty()) {
        // On the terminal too: on Windows qFatal writes to the debugger alone.
        const QByteArray text = "The command table is refused:\n" + clashes.join('\n').toUtf8();
        // The text is passed as an argument, not as the format, because a caption may contain a
        // percent sign. The flush comes before qFatal, which aborts.
        std::fprintf(stderr, "%s\n", text.constData());
        std::fflush(stderr);
        qFatal("%s", text.constData());
    }
}

const CommandRow& CommandRegistry::row(CommandId id) const {
    // Registration made sure every id has its row.
    for (const CommandRow& r : table_.commands)
        if (r.id == id)
            return r;
    qFatal("Command id %d has no row", int(id));
}

// Unlike command ids, menu ids are not all required to have a row at registration, so asking for
// one without a row, such as None, ends the program here.
const MenuRow& CommandRegistry::menu(MenuId id) const {
    for (const MenuRow& m : table_.menus)
        if (m.id == id)
            return m;
    qFatal("Menu id %d has no row", int(id));
}

// Built on the first call and kept until the program ends, so references to its rows stay valid
// while windows use them.
const CommandRegistry& commandRegistry() {
    static const CommandRegistry registry(programCommandTable());
    return registry;
}

// Null when the command is not in these menus, for example one shown as a button.
QAction* CommandMenus::action(CommandId id) const {
    const auto at = actions.find(id);
    return at == actions.end() ? nullptr : at->second;
}

QMenu* CommandMenus::menu(MenuId id) const {
    const auto at = menus.find(id);
    return at == menus.end() ? nullptr : at->second;
}

namespace {

// Fills the menu in table order and calls itself for submenus, so that out collects the menus and
// actions of the whole tree.
void fillMenu(QMenu& menu, const MenuRow& def, QWidget* owner,
              const std::function<void(CommandId)>& run, CommandMenus& out) {
    const CommandRegistry& registry = commandRegistry();
    menu.setObjectName(def.name);
    menu.menuAction()->setObjectName(def.name);
    menu.menuAction()->setStatusTip(hintOf(def));
    out.menus[def.id] = &menu;
    // F1 on a highlighted item opens that command's topic.
    setHelpTopic(&menu, [m = &menu] {
        // Gives -1 when nothing is highlighted or the highlighted entry carries no topic, as with
        // a submenu's own entry.
        const QAction* a = m->activeAction();
        return a && a->property(kTopicProperty).isValid() ? a->property(kTopicProperty).toInt()
                                                          : -1;
    });
    for (const MenuEntry& e : def.entries) {
        switch (e.kind) {
        case MenuEntry::Separator: menu.addSeparator(); break;
        case MenuEntry::Submenu: {
            const MenuRow& sub = registry.menu(e.submenu);
            fillMenu(*menu.addMenu(captionOf(sub)), sub, owner, run, out);
            break;
        }
        case MenuEntry::Command: {
            const CommandRow& row = registry.row(e.command);
            QAction* a = makeCommandAction(row.id, owner, run);
            // Moves ownership from the owner to the menu, so the action is deleted with the menu;
            // its connection and its place in the owner's action list remain.
            a->setParent(&menu); // as QMenu::addAction(text) makes its items
            menu.addAction(a);
            out.actions[row.id] = a;
            break;
        }
        }
    }
}

} // namespace

QAction* makeCommandAction(CommandId id, QWidget* owner,
                           const std::function<void(CommandId)>& run) {
    const CommandRow& row = commandRegistry().row(id);
    auto* a = new QAction(captionOf(row), owner);
    a->setObjectName(row.name);
    a->setStatusTip(hintOf(row));
    a->setProperty(kTopicProperty, row.helpTopic);
    a->setShortcuts(commandKeys(row));
    if (row.context != CommandContext::Main && !a->shortcuts().isEmpty()) {
        // Every window of the kind has the command: its key works in its own window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A key of this kind works while the focus is in a widget holding the action or in that
        // widget's children. Held by the menu alone, it would not respond in the window.
        owner->addAction(a);
    }
    // With owner as the context, the connection ends when the owner is destroyed. The lambda keeps
    // its own copy of run, so the caller's function object need not outlive this call.
    QObject::connect(a, &QAction::triggered, owner, [run, id] { run(id); });
    return a;
}

CommandMenus buildCommandMenus(CommandContext context, QWidget* owner,
                               const std::function<void(CommandId)>& run) {
    CommandMenus out;
    for (const MenuRow& def : commandRegistry().menus()) {
        // Submenus are skipped because fillMenu makes them under their parents; otherwise they
        // would also appear on the bar.
        if (def.context != context || def.parent != MenuId::None)
            continue;
        auto* menu = new QMenu(captionOf(def), owner);
        fillMenu(*menu, def, owner, run, out);
        out.bar << menu;
    }
    return out;
}

QPushButton* makeCommandButton(CommandId id, QWidget* parent) {
    const CommandRow& row = commandRegistry().row(id);
    auto* b = new QPushButton(captionOf(row), parent);
    b->setObjectName(row.name);
    b->setStatusTip(hintOf(row));
    // A button holds one shortcut, so just the first key is used. Without keys the call is
    // skipped, because an empty shortcut would replace the one Qt derives from the caption's
    // underlined letter.
    if (const QList<QKeySequence> keys = commandKeys(row); !keys.isEmpty())
        b->setShortcut(keys.front());
    return b;
}

} // namespace korvane::ui
