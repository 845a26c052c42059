#pragma once
// One condition (TTrigger) as a row of four drop-down lists: "Depends On" category,
// amount, parameter and action, read as "amount parameter must action". Every dialog
// with conditions uses this row: the Ship Editor (arrival 1 and 2, departure), the
// message editor and the global goals dialog, each with its own control names, amount
// wording and fill and store orders.
//
// Use:
//   MissionNames names_;   // the dialog's, refreshed by each opening: MissionNames::of(m)
//   auto* row = new ConditionRowControls(this, ConditionRowStyle::messageEditor(1), &names_);
//   groupLayout->addLayout(row->makeLayout());          // or place row->depend() etc.
//   row->fill(message.Condition1());                    // at opening, after names_ is set
//   TTrigger t = row->store();                          // on OK; throws FieldError
// or mirror a library form's ConditionRow with setRow() and row().
//
// A category change made by the user (or a test's setCurrentIndex) rebuilds the parameter
// list from the remembered names and selects its first entry; categoryChanged() follows.
// A stored code past a list shows as an extra entry after the list's own, selected, and
// stores back while untouched. store() range-tests each changed list in the style's order
// and throws korvane::FieldError, whose control() is the objectName of the first list
// without a selection and whose what() begins "Range check error": show it (showError),
// focus that list, store nothing.
#include <QObject>
#include <QString>

#include "korvane/forms/field_store.h"
#include "korvane/mission/conditions.h"

class QComboBox;
class QGridLayout;
class QWidget;

namespace korvane::ui {

// The amount list: "---" for codes 7 and 8 (Ship Editor, message editor) or the full
// texts "All non-special craft in", "All non-player craft in" (global goals).
enum class AmountWording { Editor, Full };

struct ConditionRowStyle {
    ConditionControlNames names;
    AmountWording amounts = AmountWording::Editor;
    ConditionStoreOrder storeOrder = ConditionStoreOrder::DependAmountParamAction;

    // Rows "Depend<n>", "Percent<n>", "Param<n>", "Action<n>" in the message editor and the
    // global goals dialog (n = 1 or 2).
    static ConditionRowStyle messageEditor(int n);
    static ConditionRowStyle globalGoals(int n);
    static ConditionRowStyle shipEditor(const ConditionControlNames& names);
};

class ConditionRowControls : public QObject {
    Q_OBJECT
public:
    // Creates the four lists as children of parent, filled with their fixed entries and
    // named by style. names (not owned) must outlive the row; it is read at each rebuild.
    ConditionRowControls(QWidget* parent, const ConditionRowStyle& style,
                         const MissionNames* names);

    QComboBox* depend() const { return depend_; }
    QComboBox* amount() const { return amount_; }
    QComboBox* param() const { return param_; }
    QComboBox* action() const { return action_; }
    const ConditionRowStyle& style() const { return style_; }

    // dependLabel and the category, amount and parameter lists on the first line;
    // "must" and the action list on the second. The caller adds it to its own layout.
    // No label: "Depends On".
    QGridLayout* makeLayout(const QString& dependLabel = {}) const;

    // Show a stored condition: category, rebuild, amount, parameter, action. A code past
    // a list's end is shown as its extra entry, selected.
    void fill(const TTrigger& trigger);
    // The lists' positions, and the same set back with the row's extra entries (no
    // rebuild, no signals).
    ConditionRow row() const;
    void setRow(const ConditionRow& row);
    // The four positions over the condition last filled: lists still as filled keep its
    // bytes. FieldError naming the first changed list without a selection.
    TTrigger store() const;

public slots:
    // Refill the parameter list from the category's position and select its first entry.
    void rebuild();

signals:
    void categoryChanged();

private:
    ConditionRowStyle style_;
    const MissionNames* names_;
    TTrigger filled_;
    QComboBox* depend_;
    QComboBox* amount_;
    QComboBox* param_;
    QComboBox* action_;
};

} // namespace korvane::ui
