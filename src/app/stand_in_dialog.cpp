/*
 * Asks which of the game's missions is to be replaced and gives the answer as a row number.
 * chooseStandIn makes the dialog, fill turns the mission list into rows, and the current row is
 * read back once the dialog is accepted. Rows and list.missions run in the same order, so the
 * caller can use the answer as an index into the list.
 */
#include "app/stand_in_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "korvane/core/file_io.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"

namespace korvane::ui {

namespace {

QString shown(const std::string& text) {
    return QString::fromStdString(escapeControls(text));
}

// "Battle 1 "Imperial Tour", mission 1: B1M1FW.TIE "Patrol"", in the user's language.
QString missionLine(const GameMission& m) {
    // The two-text form of arg fills both places in one pass, so a battle name that itself holds
    // "%1" stays as it is.
    const QString battle =
        m.battleName.empty()
            ? TStandInDlg::tr("Battle %1").arg(m.slot)
            : TStandInDlg::tr("Battle %1 \"%2\"").arg(QString::number(m.slot), shown(m.battleName));
    QString line = TStandInDlg::tr("%1, mission %2: %3")
                       .arg(battle, QString::number(m.number), shown(m.fileName));
    if (!m.title.empty())
        line = TStandInDlg::tr("%1 \"%2\"", "a mission and its title").arg(line, shown(m.title));
    if (!m.present)
        line = TStandInDlg::tr("%1 (not in the mission folder)").arg(line);
    return line;
}

} // namespace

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
        // The list as parent appends the item and owns it. A mission that is absent gets a row
        // too, or the later rows would no longer match their indexes.
        auto* item = new QListWidgetItem(missionLine(m), MissionList);
        // Only a mission whose file is there can stand in.
        if (!m.present)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // With 5 rows, 4 is kept, while -1 and 5 become 0.
    MissionList->setCurrentRow(selected >= 0 && selected < MissionList->count() ? selected : 0);
    MissionList->setFocus();
}

int chooseStandIn(QWidget* parent, const GameMissionList& list, int selected) {
    TStandInDlg dlg(parent);
    dlg.fill(list, selected);
    if (execDialog(dlg) != QDialog::Accepted)
        return -1;
    // An empty list has no current row, so this gives -1, as a cancel does.
    return dlg.MissionList->currentRow();
}

} // namespace korvane::ui
