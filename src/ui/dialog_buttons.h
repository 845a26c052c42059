#pragma once
// The button row of the editor's dialogs.
#include <QDialogButtonBox>
#include <functional>

class QDialog;

namespace korvane::ui {

// "OK" (default) and "Cancel", and "&Help" opening helpContext when it is not negative.
QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext);
// The same with "&Help" running onHelp (a dialog whose topic depends on its state).
QDialogButtonBox* makeDialogButtons(QDialog* dlg, std::function<void()> onHelp);

} // namespace korvane::ui
