#include "ui/library_lines.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/code_texts.h"
#include "ui/game_text.h"

namespace korvane::ui {

namespace {

// goalListingFormats() and eventListFormats() again, for lupdate; a test holds them equal.
constexpr const char* kListed[] = {
    // The Mission Goals listing. The combination line's %1 is the spaces that put the word
    // in its column of the fixed-pitch list.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1AND"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1OR"),
    //: A goal: %1 the amount ("100% of"), %2 the ships, %3 what they must do ("be destroyed").
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 %2 must %3"),
    //: %1 a craft type as the game names it, %2 the flight group's name.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "ships in %1 group %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "ships in missing flight group %1"),
    //: Ships of a craft type: %1 the type as the game names it.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1s"),
    //: Craft of an IFF: %1 its name ("Rebel").
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 craft"),
    // The briefing event list: %1 is the event's time.
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Flight Group Tag  FG: %2 Pos: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines",
                      "%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Stop Point"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Title Text  Str: %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Caption Text  Str: %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Move Map  X: %2 Y: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Zoom Map  X: %2 Y: %3"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Clear Boxes"),
    QT_TRANSLATE_NOOP("korvane::ui::LibraryLines", "%1 : Clear Text Tags"),
};

// The parts put in in one pass, so a name holding "%2" stays as it is.
QString filled(const QString& format, const QStringList& parts) {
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

} // namespace

QString shownLine(const ReportText& text) {
    switch (text.kind) {
    case ReportText::Kind::Name: return fromGameText(text.text);
    case ReportText::Kind::CodeWord: return codeText(text.text);
    case ReportText::Kind::Format: break;
    }
    const QString format = QCoreApplication::translate(kLibraryLinesContext, text.text.c_str(),
                                                       nullptr, text.count);
    QStringList parts;
    for (const ReportText& part : text.parts)
        parts << shownLine(part);
    return filled(format, parts);
}

std::span<const char* const> listedLibraryLines() {
    return kListed;
}

} // namespace korvane::ui
