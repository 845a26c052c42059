// The mission window's menus "M&ission", "&Ships", "&Messages" and "&Briefing",
// which the main window merges into its own while the window is active.
#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>

#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "ui/command_guard.h"

namespace korvane::ui {

void TTIEMissionWindow::buildMenus() {
    for (const MissionMenu& def : missionMenus()) {
        auto* menu = new QMenu(def.caption, this);
        menu->setObjectName(def.name);
        menu->menuAction()->setObjectName(def.name);
        menu->menuAction()->setStatusTip(def.hint);
        for (const MissionCommandRow& row : def.rows) {
            if (!row.id) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(row.caption);
            a->setObjectName(row.id);
            a->setStatusTip(row.hint);
            if (*row.shortcut)
                a->setShortcut(QKeySequence(row.shortcut));
            const QString name = row.id;
            const WindowHandler item = row.item;
            connect(a, &QAction::triggered, this, [this, name, item] {
                runCommand(this, [&] {
                    if (item)
                        (this->*item)();
                    else
                        runMissionCommand(name);
                });
            });
        }
        menus_ << menu;
    }
    // Find References also from the flight group list's context menu; its key only
    // while the focus is in this window, since every mission window has the item.
    for (QMenu* menu : menus_)
        for (QAction* a : menu->actions())
            if (a->objectName() == "FindReferences1") {
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(a);
                ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
                ListBox1->addAction(a);
            }
}

QList<QMenu*> TTIEMissionWindow::mergedMenus() const {
    return menus_;
}

void TTIEMissionWindow::setCommand(const QString& itemName, MissionCommand command) {
    commands_[itemName] = std::move(command);
}

void TTIEMissionWindow::runMissionCommand(const QString& itemName) {
    if (const MissionCommand& command = commands_.value(itemName)) {
        command(*this);
        return;
    }
    QString caption = itemName;
    for (QMenu* menu : menus_)
        for (QAction* a : menu->actions())
            if (a->objectName() == itemName)
                caption = a->text().remove('&').remove("...");
    prompt().info(this, "\"" + caption + "\" is not available yet.", "Korvane");
}

} // namespace korvane::ui
