#pragma once
// The library's composed texts (korvane/core/report_text.h) in the editor's language: the
// format translated in the window's context, its parts put in as the library gave them.
#include <QString>
#include <QStringList>

#include "korvane/core/report_text.h"

namespace korvane::ui {

// The parts put into a translated format in one pass, so a name holding "%2" stays so.
QString filledText(const QString& format, const QStringList& parts);

// The text with its formats translated in context (a format with no translation reads as
// in English); names and paths are UTF-8 and stay as they are, code words take the code
// tables' translation and the library's own messages theirs.
QString composedText(const ReportText& text, const char* context);

} // namespace korvane::ui
