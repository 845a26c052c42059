#pragma once
// The button row of the shell's dialogs.
#include <QDialogButtonBox>

class QDialog;

namespace korvane::ui {

// "OK" (default) and "Cancel", and "&Help" opening helpContext when it is not negative.
QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext);

} // namespace korvane::ui
