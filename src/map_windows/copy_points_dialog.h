#pragma once
// "Copy Points": one point of a flight group (or of each group itself) into a point
// of the chosen flight groups.
#include <QDialog>

#include "korvane/maps/point_editing.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace korvane::ui {

class TCopyPointsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCopyPointsDlg(QWidget* parent = nullptr);

    // shipLines: the map's ShipSel lines, one per flight group.
    void fill(const QStringList& shipLines);
    maps::CopyPointsRequest request() const;
    int filledCount() const { return count_; }

    // "All Flight Groups" copies within every group: all targets, list disabled.
    void FromFlightGroupChange();

    QComboBox* FromFlightGroup;
    QComboBox* FromPoint;
    QListWidget* ToFlightGroups;
    QComboBox* ToPoint;
    QCheckBox* OverwriteUsed;

private:
    int count_ = 0;
};

} // namespace korvane::ui
