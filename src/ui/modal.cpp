/*
 * Sends a dialog to the one executor held in a function-local static, or to the dialog's own
 * exec() while that is empty.
 */
#include "ui/modal.h"

namespace korvane::ui {

namespace {
DialogExecutor& current() {
    static DialogExecutor e;
    return e;
}
} // namespace

int execDialog(QDialog& dlg) {
    if (current())
        return current()(dlg);
    return dlg.exec();
}

DialogExecutor setDialogExecutor(DialogExecutor executor) {
    DialogExecutor old = std::move(current());
    current() = std::move(executor);
    return old;
}

} // namespace korvane::ui
