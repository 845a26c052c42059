#pragma once
#include <QDialog>
#include <array>

#include "korvane/mission/conditions.h"
#include "korvane/mission/mission.h"

class QComboBox;
class QRadioButton;

namespace korvane::ui {

class ConditionRowControls;

// "Global Mission Goals": the primary, secondary and bonus goal sets of the mission.
class TGlobalGoalsDlg : public QDialog {
    Q_OBJECT
public:
    // What the dialog edits of one set: two conditions and the combination byte.
    struct WorkingSet {
        TTrigger condition1;
        TTrigger condition2;
        std::uint8_t combination = 0;
        bool operator==(const WorkingSet&) const = default;
    };

    explicit TGlobalGoalsDlg(QWidget* parent = nullptr);

    void fill(const Mission& m);
    // Copies the working sets back: bytes 0 to 7 and 25 of each set, nothing else.
    void store(TGlobalGoals& goals) const;
    const std::array<WorkingSet, 3>& working() const { return working_; }
    int shownSet() const { return shown_; }

    QComboBox* selector() const { return selector_; }
    ConditionRowControls* condition(int n) const { return n == 1 ? cond1_ : cond2_; }

public slots:
    // Stores the shown set, then shows the chosen one. When the shown set's controls do not
    // store, the error is shown and the selector goes back to the shown set. False then.
    bool SelectorChange();
    void accept() override;

private:
    void storeShown();
    void showSet(int k);

    MissionNames names_;
    std::array<WorkingSet, 3> working_{};
    int shown_ = -1;
    QComboBox* selector_;
    QRadioButton* and_;
    QRadioButton* or_;
    ConditionRowControls* cond1_;
    ConditionRowControls* cond2_;
};

// fill -> exec -> store. True when the goals changed.
bool editGlobalGoals(TGlobalGoalsDlg& dlg, Mission& m);

} // namespace korvane::ui
