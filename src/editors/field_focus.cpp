/*
 * Finds the widget a field error names, brings it into view with the focus on it, and can show the
 * error's message first.
 */
#include "editors/field_focus.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "korvane/forms/field_store.h"
#include "ui/library_lines.h"
#include "ui/prompt.h"

namespace korvane::ui {

bool focusField(QWidget* root, const FieldError& e) {
    auto* control = root->findChild<QWidget*>(QString::fromStdString(e.control()));
    if (!control)
        return false;
    // A QTabWidget keeps its pages in an inner QStackedWidget, so w is a page when its parent is
    // that stack and its grandparent the tab widget. Walking on up to root switches the outer tabs
    // of nested ones too.
    for (QWidget* w = control; w && w != root; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs)
            tabs->setCurrentWidget(w);
    }
    // Error rows and columns count from 1: row 3, column 2 makes cell (2, 1) current, and a 0 in
    // either leaves the grid's current cell alone.
    if (auto* grid = qobject_cast<QTableWidget*>(control); grid && e.row() > 0 && e.column() > 0)
        grid->setCurrentCell(e.row() - 1, e.column() - 1);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    return true;
}

void reportFieldError(QWidget* root, const FieldError& e) {
    prompt().error(root, shownFieldError(e.cause(), e.place()), kApplicationTitle);
    focusField(root, e);
}

} // namespace korvane::ui
