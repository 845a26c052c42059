#pragma once
// Arrow buttons beside an edit box that step the box's number within limits. The limits
// bind only the arrows: whatever is typed into the box stays as typed.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace korvane::ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void stepBy(int steps);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

private:
    QLineEdit* buddy_;
    int min_, max_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace korvane::ui
