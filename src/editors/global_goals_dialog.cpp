#include "editors/global_goals_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "editors/condition_row.h"
#include "editors/field_focus.h"
#include "editors/form_controls.h"
#include "korvane/mission/field_store.h"

namespace korvane::ui {

TGlobalGoalsDlg::TGlobalGoalsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TGlobalGoalsDlg");
    setWindowTitle("Global Mission Goals");
    auto* layout = new QVBoxLayout(this);

    auto* selBox = new QGroupBox("Goal Selector", this);
    auto* selRow = new QHBoxLayout(selBox);
    selector_ = makeDropDown(selBox, "Selector", 18);
    setEntries(selector_, {"Primary Goals", "Secondary Goals", "Bonus Goals"});
    selRow->addWidget(selector_);
    selRow->addStretch();
    layout->addWidget(selBox);

    auto* goalsBox = new QGroupBox("Goals", this);
    auto* goalsLayout = new QVBoxLayout(goalsBox);
    // Made in the order they show, which is the order Tab visits them.
    cond1_ = new ConditionRowControls(goalsBox, ConditionRowStyle::globalGoals(1), &names_);
    goalsLayout->addLayout(cond1_->makeLayout("Goal Depends On"));
    goalsLayout->addLayout(makeAndOrRow(goalsBox, &and_, &or_));
    cond2_ = new ConditionRowControls(goalsBox, ConditionRowStyle::globalGoals(2), &names_);
    goalsLayout->addLayout(cond2_->makeLayout("Goal Depends On"));
    layout->addWidget(goalsBox);

    layout->addWidget(makeDialogButtons(this, help_context::GlobalGoalsDlg));
    connect(selector_, &QComboBox::currentIndexChanged, this, [this] { SelectorChange(); });
}

void TGlobalGoalsDlg::fill(const Mission& m) {
    for (int k = 0; k < 3; ++k) {
        const TGoalSet s = m.globalGoals.set(static_cast<GoalSetKind>(k));
        working_[static_cast<std::size_t>(k)] = {s.Condition1(), s.Condition2(), s.Combination()};
    }
    shown_ = -1;
    names_ = MissionNames::of(m);
    {
        QSignalBlocker block(selector_);
        selector_->setCurrentIndex(0);
    }
    SelectorChange();
}

void TGlobalGoalsDlg::storeShown() {
    if (shown_ < 0)
        return;
    // Both rows are stored before anything is kept, so a failure keeps the set as it was.
    WorkingSet s = working_[static_cast<std::size_t>(shown_)];
    s.condition1 = cond1_->store();
    s.condition2 = cond2_->store();
    s.combination = or_->isChecked() ? 1 : 0;
    working_[static_cast<std::size_t>(shown_)] = s;
}

void TGlobalGoalsDlg::showSet(int k) {
    const WorkingSet& s = working_[static_cast<std::size_t>(k)];
    (s.combination == 1 ? or_ : and_)->setChecked(true);
    cond1_->fill(s.condition1);
    cond2_->fill(s.condition2);
}

bool TGlobalGoalsDlg::SelectorChange() {
    try {
        storeShown();
    } catch (const FieldError& e) {
        QSignalBlocker block(selector_);
        selector_->setCurrentIndex(shown_);
        reportFieldError(this, e);
        return false;
    }
    shown_ = selector_->currentIndex();
    if (shown_ >= 0)
        showSet(shown_);
    return true;
}

void TGlobalGoalsDlg::accept() {
    if (SelectorChange())
        QDialog::accept();
}

void TGlobalGoalsDlg::store(TGlobalGoals& goals) const {
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<GoalSetKind>(k);
        TGoalSet s = goals.set(kind);
        const WorkingSet& w = working_[static_cast<std::size_t>(k)];
        s.setCondition1(w.condition1);
        s.setCondition2(w.condition2);
        s.setCombination(w.combination);
        goals.setSet(kind, s);
    }
}

bool editGlobalGoals(TGlobalGoalsDlg& dlg, Mission& m) {
    dlg.fill(m);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    const TGlobalGoals before = m.globalGoals;
    dlg.store(m.globalGoals);
    return !(before == m.globalGoals);
}

} // namespace korvane::ui
