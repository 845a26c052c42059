#include "briefing_windows/tag_ship_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "briefing_windows/brf_common.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

TTagShipDlg::TTagShipDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TTagShipDlg>());
    setWindowTitle(tr("Tag Ship"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* fgGroup = new QGroupBox(tr("Flight Group"), this);
        auto* fgLayout = new QVBoxLayout(fgGroup);
        fgLayout->addWidget(new QLabel(tr("Flight Group to Tag"), fgGroup));
        ShipSel = new QComboBox(fgGroup);
        ShipSel->setObjectName("ShipSel");
        ShipSel->setMinimumWidth(300);
        fgLayout->addWidget(ShipSel);
        layout->addWidget(fgGroup);

        auto* posGroup = new QGroupBox(tr("Tag Position"), this);
        auto* posLayout = new QVBoxLayout(posGroup);
        Position = new QListWidget(posGroup);
        Position->setObjectName("Position");
        Position->setMinimumHeight(8 * 18);
        posLayout->addWidget(Position);
        auto* note = new QLabel(
            tr("You must select a \"position\" for this tag to occupy.  If you select a position "
               "that is already in use, the flight group that is currently in that position will "
               "be "
               "un-tagged and this flight group will be tagged in its place."),
            posGroup);
        note->setWordWrap(true);
        posLayout->addWidget(note);
        layout->addWidget(posGroup);

        layout->addWidget(makeDialogButtons(this, help_context::TagShipDlg));
    });
}

void TTagShipDlg::fill(const QStringList& shipLines, const QStringList& positionLines,
                       int firstPosition) {
    ShipSel->clear();
    ShipSel->addItems(shipLines);
    ShipSel->setCurrentIndex(shipLines.isEmpty() ? -1 : 0);
    Position->clear();
    Position->addItems(positionLines);
    Position->setCurrentRow(firstPosition);
}

int TTagShipDlg::ship() const {
    return ShipSel->currentIndex();
}
int TTagShipDlg::position() const {
    return Position->currentRow();
}

} // namespace korvane::ui
