/*
 * Builds a dialog's row of OK, Cancel and optional Help buttons and wires it to the dialog. The
 * overload taking a number only wraps it for the one taking a function, which does the work. The
 * row and its buttons belong to the dialog, but the caller still has to put the returned row into
 * a layout.
 */
#include "ui/dialog_buttons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include "ui/help.h"
#include "ui/keyboard.h"

namespace korvane::ui {

QDialogButtonBox* makeDialogButtons(QDialog* dlg, std::function<int()> helpContext) {
    auto* buttons = new QDialogButtonBox(dlg);
    auto* ok = buttons->addButton(QCoreApplication::translate("korvane::ui::DialogButtons", "OK"),
                                  QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    buttons
        ->addButton(QCoreApplication::translate("korvane::ui::DialogButtons", "Cancel"),
                    QDialogButtonBox::RejectRole)
        ->setObjectName("CancelBtn");
    // Through the virtual slots, so a dialog's own accept() can refuse to close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    // An empty function means no topic at all: neither a Help button nor an F1 topic is set.
    if (helpContext) {
        buttons
            ->addButton(QCoreApplication::translate("korvane::ui::DialogButtons", "&Help"),
                        QDialogButtonBox::HelpRole)
            ->setObjectName("HelpBtn");
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, dlg, [helpContext] {
            if (const int c = helpContext(); c >= 0)
                showHelp(c);
        });
        setHelpTopic(dlg, helpContext);
    }
    return buttons;
}

QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext) {
    // Wrapping -1 in a function would still add a Help button, one that opens nothing.
    if (helpContext < 0)
        return makeDialogButtons(dlg, std::function<int()>());
    return makeDialogButtons(dlg, [helpContext] { return helpContext; });
}

} // namespace korvane::ui
