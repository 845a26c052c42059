#pragma once
// The library's composed texts (korvane/core/report_text.h) in the editor's language: the
// format translated in the window's context, its parts put in as the library gave them.
#include <QString>
#include <QStringList>

#include "korvane/core/report_text.h"

namespace korvane::ui {

// The parts put into a translated format in one pass, so a name holding "%2" stays so.
QString filledText(const QString& format, const QStringList& parts);

// How names reach the window: paths and file names are UTF-8, a mission's own names are
// in the game's 8-bit text. oneLine: a format's line breaks (the English report's fixed
// columns) become spaces.
struct ComposedStyle {
    bool gameNames = false;
    bool oneLine = false;
};

// The text with its formats translated in context (a format with no translation reads as
// in English); names stay as they are, code words take the code tables' translation and
// the library's own messages theirs.
QString composedText(const ReportText& text, const char* context, ComposedStyle style = {});

} // namespace korvane::ui
