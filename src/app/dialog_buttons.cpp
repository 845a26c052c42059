/*
 * Builds a dialog's button row and connects it, so that OK accepts the dialog and Cancel rejects
 * it. The box is a child of the dialog, but the caller still has to place it in a layout.
 */
#include "app/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>

#include "app/help.h"

namespace korvane::ui {

QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext) {
    auto* buttons = new QDialogButtonBox(dlg);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    // Zero is a valid help context and gets a button; -1 gets none.
    if (helpContext >= 0) {
        buttons->addButton("&Help", QDialogButtonBox::HelpRole)->setObjectName("HelpBtn");
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, dlg,
                         [helpContext] { showHelp(helpContext); });
    }
    return buttons;
}

} // namespace korvane::ui
