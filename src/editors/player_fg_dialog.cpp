/*
 * Lets the user choose the player's flight group and the position in it. editPlayerFlightGroup
 * turns away a mission without groups, fills the dialog and has it shown and stored. fill
 * remembers the group and position text it began with, and store passes them on beside the present
 * ones, so an untouched dialog can be told from a changed one.
 */
#include "editors/player_fg_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "editors/editor_common.h"
#include "korvane/forms/mission_settings.h"
#include "korvane/mission/mission_text.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
// A spin box whose text the dialog rewrites itself, so letters become "1" at once.
class PositionBox : public QSpinBox {
public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;

protected:
    // QSpinBox's own check would keep letters out of the edit, and PositionChange would never get
    // to see them.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    int valueFromText(const QString& text) const override {
        bool ok = false;
        int v = text.toInt(&ok);
        return ok ? std::clamp(v, minimum(), maximum()) : 1;
    }
};
} // namespace

TPlayerFGDialog::TPlayerFGDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TPlayerFGDialog>());
    setWindowTitle(tr("Player's Flight Group"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        // Sized by a length, not by its longest line: measuring 255 lines was most of the
        // dialog's first opening, and the opened list is as wide as its longest line anyway.
        flightGroup_ = makeDropDown(this, "FlightGroup", 30);
        flightGroup_->setMinimumWidth(280);
        auto* box = new PositionBox(this);
        box->setObjectName("UpDown1");
        box->setRange(0, 255);
        box->lineEdit()->setObjectName("Position");
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000") + 48);
        upDown_ = box;
        form->addRow(tr("Flight Group"), flightGroup_);
        form->addRow(tr("Position"), upDown_);
        layout->addLayout(form);
        layout->addWidget(makeDialogButtons(this, help_context::PlayerFGDialog));
        connect(box->lineEdit(), &QLineEdit::textEdited, this, &TPlayerFGDialog::PositionChange);
    });
}

QLineEdit* TPlayerFGDialog::positionEdit() const {
    // The cast holds because upDown_ is only ever set to a PositionBox, which also makes the
    // protected lineEdit public.
    return static_cast<PositionBox*>(upDown_)->lineEdit();
}

void TPlayerFGDialog::PositionChange() {
    QLineEdit* e = positionEdit();
    bool ok = false;
    int v = e->text().toInt(&ok);
    // The number is written back in plain form: "007" becomes "7", and an empty edit becomes "1".
    QString fixed = ok ? QString::number(v) : QString("1");
    if (fixed != e->text()) {
        QSignalBlocker block(e);
        e->setText(fixed);
    }
}

void TPlayerFGDialog::fill(const Mission& m, const std::vector<std::string>& lines) {
    ensureBuilt(this);
    current_ = currentPlayerGroup(m);
    flightGroup_->clear();
    // A line's position in the list is used as the group's index, so the lines have to come in the
    // order of m.flightGroups.
    for (const auto& l : lines)
        flightGroup_->addItem(fromGameText(l));
    flightGroup_->setCurrentIndex(current_);
    // current_ is negative when no group is the player's; the list then has no selection and the
    // position starts at 0.
    const int pos =
        current_ >= 0 ? m.flightGroups[static_cast<std::size_t>(current_)].PlayerPosition() : 0;
    upDown_->setValue(pos);
    positionEdit()->setText(QString::number(pos));
    filledPosition_ = positionEdit()->text().toStdString();
}

void TPlayerFGDialog::store(Mission& m) const {
    storePlayerFlightGroup(m, current_, flightGroup_->currentIndex(), filledPosition_,
                           positionEdit()->text().toStdString());
}

bool editPlayerFlightGroup(TPlayerFGDialog& dlg, Mission& m, QWidget* parent) {
    if (m.flightGroups.empty()) {
        prompt().error(parent, TPlayerFGDialog::tr("There are no ships."),
                       TPlayerFGDialog::tr("Error"));
        return false;
    }
    dlg.fill(m, flightGroupLines(m, false));
    return showAndStore(dlg, m);
}

} // namespace korvane::ui
