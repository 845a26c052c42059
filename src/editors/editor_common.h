#pragma once
// Small pieces every mission-level dialog shares.
#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QLineEdit;
class QWidget;

namespace korvane::ui {

// "OK" (default), "Cancel" and "&Help" for the given help context, wired to the dialog.
QDialogButtonBox* makeOkCancelHelp(QDialog* dlg, int helpContext);

// Limits typing to what the record's field holds, without cutting a longer text that a
// file already holds there (so OK without changes writes the same bytes).
void setLimitedText(QLineEdit* edit, const QString& text, int limit);

} // namespace korvane::ui
