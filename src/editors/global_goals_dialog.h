#pragma once
#include <QDialog>
#include <array>

#include "korvane/forms/goals_form.h"
#include "korvane/mission/mission.h"

class QComboBox;
class QRadioButton;

namespace korvane::ui {

class ConditionRowControls;

// "Global Mission Goals": the primary, secondary and bonus goal sets of the mission.
class TGlobalGoalsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TGlobalGoalsDlg(QWidget* parent = nullptr);

    void fill(const Mission& m);
    // Copies the working sets back: bytes 0 to 7 and 25 of each set, nothing else; what
    // the user did not change keeps its bytes. Throws FieldError when the shown set's
    // controls do not store (accept() has shown that already).
    void store(TGlobalGoals& goals) const;
    // The controls as the library form they mirror.
    GlobalGoalsForm form() const;
    int shownSet() const { return form_.shown; }

    QComboBox* selector() const { return selector_; }
    ConditionRowControls* condition(int n) const { return n == 1 ? cond1_ : cond2_; }

public slots:
    // Stores the shown set, then shows the chosen one. When the shown set's controls do not
    // store, the error is shown and the selector goes back to the shown set. False then.
    bool SelectorChange();
    void accept() override;

private:
    void showControls(const GoalSetControls& c);

    MissionNames names_;
    GlobalGoalsForm form_;
    QComboBox* selector_;
    QRadioButton* and_;
    QRadioButton* or_;
    ConditionRowControls* cond1_;
    ConditionRowControls* cond2_;
};

// fill -> exec -> store, showing goal set first (0 to 2) when it is not -1. True when the
// goals changed.
bool editGlobalGoals(TGlobalGoalsDlg& dlg, Mission& m, int set = -1);

} // namespace korvane::ui
