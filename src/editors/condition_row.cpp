/*
 * Ties four drop-down lists to one stored condition: fill turns a trigger into list positions, and
 * store turns the positions back into a trigger. The trigger last filled is kept, because store
 * needs it beside the current positions. The parameter list depends on the category, so a category
 * change rebuilds it from the mission names, which must be valid by then. Fill the row before
 * calling store.
 */
#include "editors/condition_row.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "korvane/forms/message_form.h"
#include "ui/code_texts.h"
#include "ui/form_controls.h"

namespace korvane::ui {

namespace {
// For n = 1 the names are "Depend1", "Percent1", "Param1" and "Action1".
ConditionControlNames numberedNames(int n) {
    const std::string s = std::to_string(n);
    return {"Depend" + s, "Percent" + s, "Param" + s, "Action" + s};
}
} // namespace

// Any n other than 1 gives the second condition's names.
ConditionRowStyle ConditionRowStyle::messageEditor(int n) {
    return {n == 1 ? kMessageCondition1Controls : kMessageCondition2Controls, AmountWording::Editor,
            ConditionStoreOrder::DependAmountParamAction};
}

ConditionRowStyle ConditionRowStyle::globalGoals(int n) {
    return {numberedNames(n), AmountWording::Full, ConditionStoreOrder::ActionDependParamAmount};
}

ConditionRowStyle ConditionRowStyle::shipEditor(const ConditionControlNames& names) {
    return {names, AmountWording::Editor, ConditionStoreOrder::DependAmountParamAction};
}

ConditionRowControls::ConditionRowControls(QWidget* parent, const ConditionRowStyle& style,
                                           const MissionNames* names)
    : QObject(parent), style_(style), names_(names) {
    depend_ = makeDropDown(parent, QString::fromStdString(style.names.depend), 10);
    amount_ = makeDropDown(parent, QString::fromStdString(style.names.amount), 10);
    param_ = makeDropDown(parent, QString::fromStdString(style.names.param), 14);
    action_ = makeDropDown(parent, QString::fromStdString(style.names.action), 14);
    setCodeEntries(depend_, codes::category.list());
    setCodeEntries(amount_, style.amounts == AmountWording::Full ? codes::amount.list()
                                                                 : codes::amountEditor.list());
    setCodeEntries(action_, codes::actionCondition.list());
    // Connected last, so filling the category list above cannot start a rebuild. The rebuild runs
    // before the signal, so receivers already see the new parameter list.
    connect(depend_, &QComboBox::currentIndexChanged, this, [this] {
        rebuild();
        emit categoryChanged();
    });
}

// Each call makes a new grid and new labels around the same four lists.
QGridLayout* ConditionRowControls::makeLayout(const QString& dependLabel) const {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(dependLabel.isEmpty() ? tr("Depends On") : dependLabel), 0, 0);
    grid->addWidget(depend_, 0, 1);
    grid->addWidget(amount_, 0, 2);
    grid->addWidget(param_, 0, 3);
    grid->addWidget(new QLabel(tr("must")), 1, 0);
    // The action list spans the three columns that the category, amount and parameter lists take
    // above it.
    grid->addWidget(action_, 1, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    return grid;
}

// Works on a fresh row and copies only the parameter list and its selection back, so amount and
// action keep what the user chose.
void ConditionRowControls::rebuild() {
    ConditionRow r;
    r.rebuild(depend_->currentIndex(), *names_);
    setParameterEntries(param_, r.depend, r.parameters);
    selectPosition(param_, r.param);
}

void ConditionRowControls::fill(const TTrigger& trigger) {
    // No list signals while filling, so the order of the selections shows nowhere.
    filled_ = trigger;
    setRow(fillConditionRow(trigger, *names_));
}

// A list without a selection gives -1, Qt's index for none. The extra codes are not set in the
// result; store passes the filled trigger beside it.
ConditionRow ConditionRowControls::row() const {
    ConditionRow r;
    r.depend = depend_->currentIndex();
    r.amount = amount_->currentIndex();
    r.param = param_->currentIndex();
    r.action = action_->currentIndex();
    for (int i = 0; i < param_->count(); ++i)
        r.parameters.push_back(codeEntry(param_, i));
    return r;
}

void ConditionRowControls::setRow(const ConditionRow& r) {
    // Extra entries come before the selections, since a selected position may be the extra entry
    // itself; likewise the parameter list is refilled before its position is set.
    setCodeExtraEntry(depend_, codes::category.size(), r.dependExtra);
    setCodeExtraEntry(amount_, codes::amount.size(), r.amountExtra);
    setCodeExtraEntry(action_, codes::actionCondition.size(), r.actionExtra);
    selectPosition(depend_, r.depend);
    setParameterEntries(param_, r.depend, r.parameters);
    selectPosition(amount_, r.amount);
    selectPosition(param_, r.param);
    selectPosition(action_, r.action);
}

TTrigger ConditionRowControls::store() const {
    return storeConditionFields(row(), filled_, *names_, style_.names, style_.storeOrder);
}

} // namespace korvane::ui
