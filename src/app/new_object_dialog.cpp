/*
 * Offers a choice between a TIE mission and a TIE battle, as two radio buttons above a row of
 * dialog buttons. The constructor sets only the name and title; the controls are made in the
 * callback given to buildOnFirstUse, so MsnBtn and BatBtn must not be used before it has run.
 */
#include "app/new_object_dialog.h"

#include "ui/deferred_build.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

TNewTIEObjectDlg::TNewTIEObjectDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TNewTIEObjectDlg>());
    setWindowTitle(tr("New TIE Object"));
    buildOnFirstUse(this, [this] {
        auto* group = new QGroupBox(tr("Object"), this);
        MsnBtn = new QRadioButton(tr("TIE Mission"), group);
        MsnBtn->setObjectName("MsnBtn");
        BatBtn = new QRadioButton(tr("TIE Battle"), group);
        BatBtn->setObjectName("BatBtn");
        // Radio buttons with the same parent exclude each other, so checking one at the start
        // means there is always exactly one choice.
        MsnBtn->setChecked(true);
        auto* g = new QVBoxLayout(group);
        g->addWidget(MsnBtn);
        g->addWidget(BatBtn);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(group);
        layout->addWidget(makeDialogButtons(this, help_context::NewTIEObjectDlg));
    });
}

} // namespace korvane::ui
