#include "ui/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>
#include <QShortcut>

#include "ui/help.h"

namespace korvane::ui {

QDialogButtonBox* makeDialogButtons(QDialog* dlg, std::function<void()> onHelp) {
    auto* buttons = new QDialogButtonBox(dlg);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    // Through the virtual slots, so a dialog's own accept() can refuse to close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    if (onHelp) {
        buttons->addButton("&Help", QDialogButtonBox::HelpRole)->setObjectName("HelpBtn");
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, dlg, std::move(onHelp));
    }
    return buttons;
}

QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext) {
    if (helpContext < 0)
        return makeDialogButtons(dlg, std::function<void()>());
    auto help = [helpContext] { showHelp(helpContext); };
    // F1 anywhere in the dialog opens its topic too.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), dlg), &QShortcut::activated, dlg,
                     help);
    return makeDialogButtons(dlg, help);
}

} // namespace korvane::ui
