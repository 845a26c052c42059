#pragma once
// Controls of a dialog on several records at once, showing that the records differ: an
// edit empty with a "(various)" placeholder, a tick box half-ticked, a radio group with
// none selected. Lists show it by an extra "(various)" entry (setExtraEntry).
#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace korvane::ui {

void showVarious(QLineEdit* edit, bool various);
// A tick box with a third state while the records differ; half-ticked leaves them alone.
void setTick(QCheckBox* box, bool ticked, bool various);
bool tickVarious(const QCheckBox* box);
// None of the buttons selected, even those in an exclusive group.
void clearRadios(std::initializer_list<QRadioButton*> buttons);
bool noneChecked(std::initializer_list<const QRadioButton*> buttons);

} // namespace korvane::ui
