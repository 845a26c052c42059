/*
 * Edits the names and hostile marks of four IFF values, one group box for each. A name's length
 * limit depends on its hostile box, so ticking the box adjusts the limit at once. fill builds the
 * widgets if needed and records each slot's state as shown, and store passes that record with the
 * present state, so fill has to come first.
 */
#include "editors/iff_codes_dialog.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editors/editor_common.h"
#include "korvane/forms/mission_settings.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
const char* const kTitles[4] = {
    QT_TRANSLATE_NOOP("korvane::ui::TIFFCodesDlg", "IFF Code 3 - Blue"),
    QT_TRANSLATE_NOOP("korvane::ui::TIFFCodesDlg", "IFF Code 4 - Purple"),
    QT_TRANSLATE_NOOP("korvane::ui::TIFFCodesDlg", "IFF Code 5 - Red"),
    QT_TRANSLATE_NOOP("korvane::ui::TIFFCodesDlg", "IFF Code 6 - Purple")};
}

TIFFCodesDlg::TIFFCodesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TIFFCodesDlg>());
    setWindowTitle(tr("IFF Codes"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        // Three numberings meet here: slot 0 is IFF value 2 in the header and accessors, but "Code
        // 3" in the title and object names.
        for (int slot = 0; slot < 4; ++slot) {
            const int code = slot + 3;
            auto* box = new QGroupBox(tr(kTitles[slot]), this);
            auto* form = new QFormLayout(box);
            names_[slot] = new QLineEdit(box);
            names_[slot]->setObjectName(QString("IFF%1Name").arg(code));
            names_[slot]->setMinimumWidth(160);
            enemies_[slot] = new QCheckBox(tr("Enemy/Hostile IFF"), box);
            enemies_[slot]->setObjectName(QString("IFF%1Enemy").arg(code));
            form->addRow(tr("Name"), names_[slot]);
            form->addRow(enemies_[slot]);
            connect(enemies_[slot], &QCheckBox::toggled, this, [this, slot] { limitName(slot); });
            // A new check box is unchecked and sends no toggled signal, so the first limit is set
            // by hand, once both widgets of the slot exist.
            limitName(slot);
            layout->addWidget(box);
        }
        layout->addWidget(makeDialogButtons(this, help_context::IFFCodesDlg));
    });
}

// The field holds 11 characters including the hostile "1".
void TIFFCodesDlg::limitName(int slot) {
    // 11 characters for a friendly name, 10 for a hostile one. QLineEdit cuts text that is over a
    // new limit, so ticking the box on an 11-character name drops its last character.
    names_[slot]->setMaxLength(static_cast<int>(kIffNameChars) -
                               (enemies_[slot]->isChecked() ? 1 : 0));
}

void TIFFCodesDlg::fill(const Mission& m) {
    ensureBuilt(this);
    for (int slot = 0; slot < 4; ++slot) {
        IffSetting s = iffSettingFromField(m.header.iffName(slot + 2));
        // The box comes before the name: a toggle changes the limit, which has to be right for the
        // new text by the time that is set.
        enemies_[slot]->setChecked(s.hostile);
        setLimitedText(names_[slot], fromGameText(s.name),
                       static_cast<int>(kIffNameChars) - (s.hostile ? 1 : 0));
        // Taken from the controls and not from s, so that any change made by limiting or
        // converting the name does not count as the user's.
        filled_[slot] = shown(slot);
    }
}

IffSetting TIFFCodesDlg::shown(int slot) const {
    return {enemies_[slot]->isChecked(), toGameText(names_[slot]->text())};
}

void TIFFCodesDlg::store(Mission& m) const {
    for (int slot = 0; slot < 4; ++slot)
        storeIffSetting(m.header, slot + 2, filled_[slot], shown(slot));
}

bool editIffCodes(TIFFCodesDlg& dlg, Mission& m) {
    dlg.fill(m);
    return showAndStore(dlg, m);
}

} // namespace korvane::ui
