#pragma once
// "New TIE Object": what File New makes.
#include <QDialog>

class QRadioButton;

namespace korvane::ui {

class TNewTIEObjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNewTIEObjectDlg(QWidget* parent = nullptr);
    QRadioButton* MsnBtn;
    QRadioButton* BatBtn;
};

} // namespace korvane::ui
