/*
 * Turns a library text into one for the window: names and words are converted directly, while a
 * format is translated first and then filled with its parts, each composed by the same function.
 */
#include "ui/composed_text.h"

#include <QCoreApplication>

#include "ui/code_texts.h"
#include "ui/game_text.h"
#include "ui/library_texts.h"

namespace korvane::ui {

QString filledText(const QString& format, const QStringList& parts) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            // "%1" gives index 0. A non-digit gives -2 and "%0" gives -1, so both stay as written,
            // as does a number beyond the parts.
            const int part = format[i + 1].digitValue() - 1;
            if (part >= 0 && part < parts.size()) {
                out += parts[part];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString composedText(const ReportText& text, const char* context, ComposedStyle style) {
    switch (text.kind) {
    case ReportText::Kind::Name:
        return style.gameNames ? fromGameText(text.text) : QString::fromStdString(text.text);
    case ReportText::Kind::CodeWord: return codeText(text.text);
    case ReportText::Kind::Message: return libraryText(text.text);
    case ReportText::Kind::Format: break;
    }
    QString format = QCoreApplication::translate(context, text.text.c_str(), nullptr, text.count);
    // Done after the lookup, which needs the format's original line breaks, and before filling, so
    // the parts keep theirs.
    if (style.oneLine)
        format.replace('\n', ' ');
    QStringList parts;
    for (const ReportText& part : text.parts)
        parts << composedText(part, context, style);
    return filledText(format, parts);
}

} // namespace korvane::ui
