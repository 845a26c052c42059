#pragma once
#include <QDialog>
#include <memory>

#include "korvane/checks/goals_listing.h"

class QComboBox;
class QListWidget;

namespace korvane::ui {

// "Mission Goals": read-only lines for every goal of the mission, one kind at a time.
class TMissionGoalsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMissionGoalsDlg(QWidget* parent = nullptr);
    // Takes what the listing needs from the mission; nothing is written back.
    void fill(const Mission& m);

    QComboBox* showWhat() const { return showWhat_; }
    QListWidget* goals() const { return goals_; }

private slots:
    void SelectorChange();

private:
    QComboBox* showWhat_;
    QListWidget* goals_;
    std::unique_ptr<MissionGoalsListing> listing_;
};

void showMissionGoals(TMissionGoalsDlg& dlg, const Mission& m);

} // namespace korvane::ui
