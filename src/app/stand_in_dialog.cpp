#include "app/stand_in_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"

namespace korvane::ui {

TStandInDlg::TStandInDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TStandInDlg");
    setWindowTitle(tr("Stand In For"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("The mission is tried in the game in place of one of the game's "
                                "own missions, which is put back, byte for byte, when the game "
                                "ends. &Stand in for:"),
                             this);
    label->setWordWrap(true);
    MissionList = new QListWidget(this);
    MissionList->setObjectName("MissionList");
    label->setBuddy(MissionList);
    layout->addWidget(label);
    layout->addWidget(MissionList);
    layout->addWidget(makeDialogButtons(this, help_context::GameTest));
    connect(MissionList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(560, 360);
}

void TStandInDlg::fill(const GameMissionList& list, int selected) {
    MissionList->clear();
    for (const auto& m : list.missions) {
        auto* item = new QListWidgetItem(QString::fromStdString(gameMissionLine(m)), MissionList);
        // Only a mission whose file is there can stand in.
        if (!m.present)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    MissionList->setCurrentRow(selected >= 0 && selected < MissionList->count() ? selected : 0);
    MissionList->setFocus();
}

int chooseStandIn(QWidget* parent, const GameMissionList& list, int selected) {
    TStandInDlg dlg(parent);
    dlg.fill(list, selected);
    if (execDialog(dlg) != QDialog::Accepted)
        return -1;
    return dlg.MissionList->currentRow();
}

} // namespace korvane::ui
