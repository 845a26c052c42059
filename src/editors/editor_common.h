#pragma once
// What the mission-level dialogs share: text edits kept within their record fields, and
// the last steps of opening one.
#include <QDialog>
#include <QString>
#include <QStringList>

#include "korvane/mission/mission.h"
#include "ui/modal.h"

class QComboBox;
class QLineEdit;

namespace korvane::ui {

// Limits typing to what the record's field holds, without cutting a longer text that a
// file already holds there (so OK without changes writes the same bytes).
void setLimitedText(QLineEdit* edit, const QString& text, int limit);

// The editor's own words as a list's entries (setEntries takes the game's texts), none
// selected.
void setWordEntries(QComboBox* list, const QStringList& words);

// Shows a dialog filled from m modally and, on OK, lets it store into m. True when the
// store changed the mission.
template <class Dlg> bool showAndStore(Dlg& dlg, Mission& m) {
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    const Mission before = m;
    dlg.store(m);
    return !(before == m);
}

} // namespace korvane::ui
