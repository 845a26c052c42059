#pragma once
#include <QDialog>

#include "korvane/forms/mission_settings.h"
#include "korvane/mission/mission.h"

class QCheckBox;
class QLineEdit;

namespace korvane::ui {

// "IFF Codes": names of IFF values 2 to 5 and whether each is hostile.
class TIFFCodesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TIFFCodesDlg(QWidget* parent = nullptr);
    void fill(const Mission& m);
    void store(Mission& m) const;
    QLineEdit* nameEdit(int iff) const { return names_[iff - 2]; }
    QCheckBox* enemyBox(int iff) const { return enemies_[iff - 2]; }

private:
    void limitName(int slot);
    IffSetting shown(int slot) const;
    // What each slot showed right after fill: a slot still showing it keeps its bytes.
    IffSetting filled_[4];
    QLineEdit* names_[4] = {};
    QCheckBox* enemies_[4] = {};
};

// fill -> exec -> store. True when the mission was changed; the caller refreshes its lists.
bool editIffCodes(TIFFCodesDlg& dlg, Mission& m);

} // namespace korvane::ui
