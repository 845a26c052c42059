#include "editors/editor_common.h"

#include "app/help.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace korvane::ui {

void setLimitedText(QLineEdit* edit, const QString& text, int limit) {
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    edit->setText(text);
}

QDialogButtonBox* makeOkCancelHelp(QDialog* dlg, int helpContext) {
    auto* buttons = new QDialogButtonBox(dlg);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    auto* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    auto* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dlg,
                     [helpContext] { showHelp(helpContext); });
    return buttons;
}

} // namespace korvane::ui
