#pragma once
// Menus built from tables: every item named after its control, with its caption and hint.
#include <QList>
#include <vector>

class QAction;
class QMenu;

namespace korvane::ui {

struct MenuItemDef {
    const char* name; // nullptr: a separator
    const char* caption;
    const char* hint;
};

struct MenuDef {
    const char* name;
    const char* caption;
    const char* hint;
    std::vector<MenuItemDef> items;
};

// Names menu, gives it def's hint and adds def's items; hints become status tips, which
// the status bar shows while the pointer rests on an item. Returns the items' actions.
QList<QAction*> fillMenu(QMenu& menu, const MenuDef& def);

} // namespace korvane::ui
