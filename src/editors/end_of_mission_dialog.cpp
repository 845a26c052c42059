/*
 * Shows a mission's six closing texts as line edits in three titled groups and writes them back to
 * the mission header. The widgets are made on first use, which fill forces, so fill has to run
 * before store. fill also records what each edit shows, and store hands over that record beside
 * the present text, so that an untouched edit can be told from a changed one.
 */
#include "editors/end_of_mission_dialog.h"

#include "ui/deferred_build.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/editor_common.h"
#include "korvane/forms/mission_settings.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
struct Slot {
    EndText field;
    const char* name;
};
struct Group {
    const char* title;
    Slot first, second;
};
// Group order on screen; failure comes before secondary success as the game's screens do.
const Group kGroups[] = {
    {QT_TRANSLATE_NOOP("korvane::ui::TEndofMissionDlg", "Primary Mission Success"),
     {EndText::PrimarySuccess1, "PriSucc1"},
     {EndText::PrimarySuccess2, "PriSucc2"}},
    {QT_TRANSLATE_NOOP("korvane::ui::TEndofMissionDlg", "Primary Mission Failure"),
     {EndText::PrimaryFailure1, "PriFail1"},
     {EndText::PrimaryFailure2, "PriFail2"}},
    {QT_TRANSLATE_NOOP("korvane::ui::TEndofMissionDlg", "Secondary Mission Success"),
     {EndText::SecondarySuccess1, "SecSucc1"},
     {EndText::SecondarySuccess2, "SecSucc2"}},
};
} // namespace

TEndofMissionDlg::TEndofMissionDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TEndofMissionDlg>());
    setWindowTitle(tr("End of Mission Messages"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        for (const auto& g : kGroups) {
            auto* box = new QGroupBox(tr(g.title), this);
            auto* form = new QFormLayout(box);
            for (const Slot& s : {g.first, g.second}) {
                auto* e = new QLineEdit(box);
                e->setObjectName(s.name);
                e->setMinimumWidth(420);
                // The caption follows the slot's place in its group, so an entry of kGroups has to
                // list its message 1 first.
                form->addRow(s.field == g.first.field ? tr("Message 1") : tr("Message 2"), e);
                // Indexed by the enum's value, not by screen order; fill and store walk indexes 0
                // to 5, so the EndText values must be exactly those.
                edits_[static_cast<int>(s.field)] = e;
            }
            layout->addWidget(box);
        }
        layout->addWidget(makeDialogButtons(this, help_context::EndofMissionDlg));
    });
}

// Null until the widgets have been built.
QLineEdit* TEndofMissionDlg::edit(EndText which) const {
    return edits_[static_cast<int>(which)];
}

void TEndofMissionDlg::fill(const Mission& m) {
    ensureBuilt(this);
    for (int k = 0; k < 6; ++k) {
        setLimitedText(edits_[k], fromGameText(m.header.endText(static_cast<EndText>(k))),
                       static_cast<int>(TMissionHeader::EndTextSize - 1));
        // Read back from the edit, because limiting or converting the text may alter it; recording
        // the header's own text could make an untouched edit look changed.
        filled_[k] = toGameText(edits_[k]->text());
    }
}

void TEndofMissionDlg::store(Mission& m) const {
    for (int k = 0; k < 6; ++k)
        storeEndText(m.header, static_cast<EndText>(k), filled_[k], toGameText(edits_[k]->text()));
}

bool editEndOfMission(TEndofMissionDlg& dlg, Mission& m) {
    dlg.fill(m);
    return showAndStore(dlg, m);
}

} // namespace korvane::ui
