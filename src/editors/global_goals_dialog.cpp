/*
 * Edits the three global goal sets through one shared group of controls, with a selector that says
 * which set they show. form_ holds the working copy of the sets, while the controls hold the
 * latest state of the shown one; form() joins the two. Changing the selector or pressing OK runs
 * SelectorChange, which stores the controls into the working copy before anything else is shown.
 * The mission's goals are written only by store, after the dialog has been accepted.
 */
#include "editors/global_goals_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editors/condition_row.h"
#include "editors/editor_common.h"
#include "editors/field_focus.h"
#include "korvane/forms/field_store.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/services.h"

namespace korvane::ui {

TGlobalGoalsDlg::TGlobalGoalsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TGlobalGoalsDlg>());
    setWindowTitle(tr("Global Mission Goals"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* selBox = new QGroupBox(tr("Goal Selector"), this);
        auto* selRow = new QHBoxLayout(selBox);
        selector_ = makeDropDown(selBox, "Selector", 18);
        setWordEntries(selector_, {tr("Primary Goals"), tr("Secondary Goals"), tr("Bonus Goals")});
        selRow->addWidget(selector_);
        selRow->addStretch();
        layout->addWidget(selBox);

        auto* goalsBox = new QGroupBox(tr("Goals"), this);
        auto* goalsLayout = new QVBoxLayout(goalsBox);
        // Made in the order they show, which is the order Tab visits them.
        cond1_ = new ConditionRowControls(goalsBox, ConditionRowStyle::globalGoals(1), &names_);
        goalsLayout->addLayout(cond1_->makeLayout(tr("Goal Depends On")));
        goalsLayout->addLayout(makeAndOrRow(goalsBox, &and_, &or_));
        cond2_ = new ConditionRowControls(goalsBox, ConditionRowStyle::globalGoals(2), &names_);
        goalsLayout->addLayout(cond2_->makeLayout(tr("Goal Depends On")));
        layout->addWidget(goalsBox);

        layout->addWidget(makeDialogButtons(this, help_context::GlobalGoalsDlg));
        connect(selector_, &QComboBox::currentIndexChanged, this, [this] { SelectorChange(); });
    });
}

void TGlobalGoalsDlg::fill(const Mission& m) {
    ensureBuilt(this);
    names_ = MissionNames::of(m);
    form_ = fillGlobalGoalsForm(m.globalGoals, names_);
    {
        // Without the blocker a changed index would run SelectorChange, which would store the
        // controls' old contents into the form that was just filled.
        QSignalBlocker block(selector_);
        selector_->setCurrentIndex(form_.shown);
    }
    showControls(form_.controls);
}

void TGlobalGoalsDlg::showControls(const GoalSetControls& c) {
    (c.orButton ? or_ : and_)->setChecked(true);
    cond1_->setRow(c.condition1);
    cond2_->setRow(c.condition2);
}

// Only the shown set's controls are replaced; the other sets come from form_ as last stored.
GlobalGoalsForm TGlobalGoalsDlg::form() const {
    GlobalGoalsForm f = form_;
    f.controls = {cond1_->row(), cond2_->row(), or_->isChecked()};
    return f;
}

bool TGlobalGoalsDlg::SelectorChange() {
    const int chosen = selector_->currentIndex();
    if (chosen < 0)
        return false;
    // The change is tried on a copy, so a FieldError leaves form_ and its shown set as they were.
    GlobalGoalsForm f = form();
    try {
        selectGoalSet(f, chosen);
    } catch (const FieldError& e) {
        // Blocked, or putting the index back would start SelectorChange again with the same
        // controls.
        QSignalBlocker block(selector_);
        selector_->setCurrentIndex(form_.shown);
        reportFieldError(this, e);
        return false;
    }
    form_ = f;
    showControls(form_.controls);
    return true;
}

// The selector already stands on the shown set here, so this stores that set's controls and shows
// it again. A value that does not store keeps the dialog open.
void TGlobalGoalsDlg::accept() {
    if (SelectorChange())
        QDialog::accept();
}

void TGlobalGoalsDlg::store(TGlobalGoals& goals) const {
    goals = storeGlobalGoalsForm(form(), goals);
}

bool editGlobalGoals(TGlobalGoalsDlg& dlg, Mission& m, int set) {
    dlg.fill(m);
    // Must follow fill, which builds the selector and loads the sets. The signal is not blocked
    // here, so a new index switches the set through SelectorChange; the default of -1 skips it.
    if (set >= 0 && set < dlg.selector()->count())
        dlg.selector()->setCurrentIndex(set);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    // Kept for comparison, so that pressing OK without a real change reports false.
    const TGlobalGoals before = m.globalGoals;
    dlg.store(m.globalGoals);
    return !(before == m.globalGoals);
}

} // namespace korvane::ui
