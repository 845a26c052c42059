/*
 * Turns a menu table into actions on a menu the caller already has; separators give no entry in
 * the returned list, so positions in it can fall behind those in def.items.
 */
#include "app/menu_table.h"

#include <QAction>
#include <QMenu>

namespace korvane::ui {

QList<QAction*> fillMenu(QMenu& menu, const MenuDef& def) {
    if (def.name) {
        menu.setObjectName(def.name);
        menu.menuAction()->setObjectName(def.name);
    }
    menu.menuAction()->setStatusTip(def.hint);
    QList<QAction*> actions;
    for (const MenuItemDef& item : def.items) {
        if (!item.name) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(item.caption);
        a->setObjectName(item.name);
        a->setStatusTip(item.hint);
        actions << a;
    }
    return actions;
}

} // namespace korvane::ui
