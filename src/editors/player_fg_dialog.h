#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace korvane::ui {

// "Player's Flight Group": which flight group the player flies in, and where.
class TPlayerFGDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPlayerFGDialog(QWidget* parent = nullptr);
    // lines: the flight group line without the player mark of every flight group.
    void fill(const Mission& m, const std::vector<std::string>& lines);
    void store(Mission& m) const;

    QComboBox* flightGroupList() const { return flightGroup_; }
    QLineEdit* positionEdit() const;

private slots:
    void PositionChange();

private:
    QComboBox* flightGroup_;
    QSpinBox* upDown_;
    int current_ = -1;
    // The position as shown right after fill: with it and the current group still
    // shown, OK changes nothing.
    std::string filledPosition_;
};

// Shows "There are no ships." when there is nothing to choose. True when the mission changed;
// the caller refreshes its lists.
bool editPlayerFlightGroup(TPlayerFGDialog& dlg, Mission& m, QWidget* parent);

} // namespace korvane::ui
