#pragma once
// "Stand In For": which of the game's missions the mission under test takes the place
// of, from the missions the battle slots list, with each battle's and mission's name.
#include <QDialog>

#include "korvane/testing/game_missions.h"

class QListWidget;

namespace korvane::ui {

class TStandInDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStandInDlg(QWidget* parent = nullptr);

    void fill(const GameMissionList& list, int selected);
    QListWidget* MissionList;
};

// Shows the dialog with the row selected (the first when none); the chosen row, or -1
// when cancelled.
int chooseStandIn(QWidget* parent, const GameMissionList& list, int selected);

} // namespace korvane::ui
