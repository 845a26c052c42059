#pragma once
// Keeping the mission-level dialogs' text edits within their record fields.
#include <QString>

class QLineEdit;

namespace korvane::ui {

// Limits typing to what the record's field holds, without cutting a longer text that a
// file already holds there (so OK without changes writes the same bytes).
void setLimitedText(QLineEdit* edit, const QString& text, int limit);

} // namespace korvane::ui
