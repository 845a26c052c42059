#pragma once
// Controls shared by the editors (flight groups, briefing options): drop-down lists whose position
// is the stored code, and edits with up-down buttons that leave the typed text alone.
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "ui/game_text.h"

class QComboBox;
class QHBoxLayout;
class QRadioButton;
class QLineEdit;
class QToolButton;

namespace korvane::ui {

// A drop-down list that accepts only its entries, named for findChild. It keeps a small
// width however long its entries are (flight group lines), so pages keep their layout.
QComboBox* makeDropDown(QWidget* parent, const QString& name, int minimumChars = 12);
// Replaces the entries; nothing is selected afterwards. Emits no change signal.
void setEntries(QComboBox* list, const std::vector<std::string>& entries);
// Selects position, or nothing for -1 and a position past the end. Emits no change signal.
void selectPosition(QComboBox* list, int position);
// Keeps the first ownCount entries and, when extra is not empty, adds it after them: the
// entry of a stored code the list has none for. Emits no change signal.
void setExtraEntry(QComboBox* list, int ownCount, const std::string& extra);

QLineEdit* makeEdit(QWidget* parent, const QString& name, int widthChars = 0);

// "AND" (AndButton, checked) and "OR" (OrButton) side by side, for the line between two
// condition rows; the two form a group of their own.
QHBoxLayout* makeAndOrRow(QWidget* parent, QRadioButton** andButton = nullptr,
                          QRadioButton** orButton = nullptr);

// Up-down buttons beside an edit. A click reads the edit's number (the minimum when it
// holds none), steps it within the range and writes it back; Up and Down in the edit do
// the same. Typing is never corrected, so a store sees exactly what the user typed.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, int step = 1, QWidget* parent = nullptr);

    QLineEdit* buddy() const { return buddy_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int step() const { return step_; }
    void stepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int step_;
};

// An edit and its up-down side by side, as one widget for a layout.
QWidget* editWithUpDown(QWidget* parent, const QString& editName, const QString& upDownName,
                        int minimum, int maximum, int step = 1, int widthChars = 5);

} // namespace korvane::ui
