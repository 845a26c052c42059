#pragma once
#include <QDialog>
#include <string>

#include "korvane/mission/mission.h"

class QLineEdit;

namespace korvane::ui {

// "End of Mission Messages": the six texts the game shows after a mission.
class TEndofMissionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEndofMissionDlg(QWidget* parent = nullptr);
    void fill(const Mission& m);
    void store(Mission& m) const;
    QLineEdit* edit(EndText which) const;

private:
    QLineEdit* edits_[6] = {};
    // Each text as shown right after fill: an edit still showing it keeps its bytes.
    std::string filled_[6];
};

// fill -> exec -> store. True when the mission was changed.
bool editEndOfMission(TEndofMissionDlg& dlg, Mission& m);

} // namespace korvane::ui
