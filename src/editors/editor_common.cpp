/*
 * Loads text edits and word lists for dialogs without cutting stored text or sending list signals.
 */
#include "editors/editor_common.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace korvane::ui {

void setLimitedText(QLineEdit* edit, const QString& text, int limit) {
    // With a limit of 12, a stored text of 15 characters raises the maximum to 15.
    edit->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
    edit->setText(text);
}

void setWordEntries(QComboBox* list, const QStringList& words) {
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(words);
    // Qt selects the first item added to an empty list, so the selection is cleared afterwards.
    list->setCurrentIndex(-1);
}

} // namespace korvane::ui
