#pragma once
// The button row of the editor's dialogs. It also gives the dialog its help topic, so F1
// anywhere in it opens the same topic as its Help button (ui/keyboard.h).
#include <QDialogButtonBox>
#include <functional>

class QDialog;

namespace korvane::ui {

// "OK" (default) and "Cancel", and "&Help" opening helpContext when it is not negative.
QDialogButtonBox* makeDialogButtons(QDialog* dlg, int helpContext);
// The same with the topic asked at each press (a dialog whose topic depends on its
// state); a negative answer opens nothing.
QDialogButtonBox* makeDialogButtons(QDialog* dlg, std::function<int()> helpContext);

} // namespace korvane::ui
