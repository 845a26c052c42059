#pragma once
// "Tag Ship": which flight group to mark and at which tag position.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace korvane::ui {

class TTagShipDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTagShipDlg(QWidget* parent = nullptr);
    // shipLines: the Ships-list line of every flight group; positionLines: the flight
    // group tagged at each of the 8 positions now, or "Unused"; firstPosition: the row
    // Position selects (the first free one).
    void fill(const QStringList& shipLines, const QStringList& positionLines,
              int firstPosition = 0);
    int ship() const;     // -1 without flight groups
    int position() const; // 0 to 7

    QComboBox* ShipSel;
    QListWidget* Position;
};

} // namespace korvane::ui
