#include "ui/composed_text.h"

#include <QCoreApplication>

#include "ui/library_texts.h"

namespace korvane::ui {

QString filledText(const QString& format, const QStringList& parts) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '%' && i + 1 < format.size()) {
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

QString composedText(const ReportText& text, const char* context) {
    switch (text.kind) {
    case ReportText::Kind::Name: return QString::fromStdString(text.text);
    case ReportText::Kind::CodeWord:
        return QCoreApplication::translate("korvane::Codes", text.text.c_str());
    case ReportText::Kind::Message: return libraryText(text.text);
    case ReportText::Kind::Format: break;
    }
    QStringList parts;
    for (const ReportText& part : text.parts)
        parts << composedText(part, context);
    return filledText(QCoreApplication::translate(context, text.text.c_str(), nullptr, text.count),
                      parts);
}

} // namespace korvane::ui
