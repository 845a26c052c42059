#include "app/report_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

#include "ui/composed_text.h"
#include "ui/game_text.h"
#include "ui/language.h"

namespace korvane::ui {

namespace {

// The checks' texts exactly as the library words them in English. Each "\n" is where the
// English report breaks its line; a translation is one paragraph, which the window wraps.
constexpr std::array kTexts{
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "WARNING: %1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "ERROR: %1"),
    // The check after saving.
    //: A line break is where the English report breaks its line; a translation is one
    //: paragraph (the window wraps it).
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Number of ships may exceed maximum (28).  Only 28 ships can be in the "
                      "mission arena\nconcurrently.  However, more ships can be created and "
                      "used, as long as they do not\ncause the number of ships in the arena to "
                      "go over 28.  Attempting to have more ships\nin the arena will cause the "
                      "last ships to be created to be absent."),
    //: A line break is where the English report breaks its line; a translation is one
    //: paragraph (the window wraps it).
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "The flight group %1 \"%2\" has more than 9 ships.  The additional "
                      "ships\nwill not be numbered properly in the CMD."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "No flight group/position is specified for the player."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "More than one flight group/position specified for the player."),
    // Verify Mission's references and briefing texts.
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "%1 names flight group %2, which does not exist."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Flight group %1 \"%2\" waits for flight group %3 \"%4\", which never "
                      "arrives."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Briefing event %1 (%2 at time %3) names tag %4, which does not exist."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Briefing event %1 (%2 at time %3) names string %4, which does not exist."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Briefing event %1 (%2 at time %3) names tag %4, whose text is empty."),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport",
                      "Briefing event %1 (%2 at time %3) names string %4, whose text is empty."),
    // Where a reference is: its holder, then its place in the holder (a briefing event
    // names its flight group by its tag, so it has no place of its own).
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "Flight group %1 \"%2\", %3"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "Message %1 \"%2\", %3"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "Global goals, %1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "Briefing event %1 (%2 at time %3)"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "arrival condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "arrival condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "departure condition"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "arrival mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "departure mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "alternate arrival mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "alternate departure mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 1, target 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 1, target 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 1, target 3"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 1, target 4"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 2, target 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 2, target 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 2, target 3"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 2, target 4"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 3, target 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 3, target 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 3, target 3"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "order 3, target 4"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "primary condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "primary condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "secondary condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "secondary condition 2"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "bonus condition 1"),
    QT_TRANSLATE_NOOP("korvane::ui::MissionReport", "bonus condition 2"),
    // The game's limits, counted.
    //: A line break is where the English report breaks its line; a translation is one
    //: paragraph (the window wraps it).
    QT_TRANSLATE_N_NOOP("korvane::ui::MissionReport",
                        "The mission has %n flight groups.  The game corrupts its memory with "
                        "more than 48;\nkeep to 48 flight groups or fewer."),
    //: A line break is where the English report breaks its line; a translation is one
    //: paragraph (the window wraps it).
    QT_TRANSLATE_N_NOOP("korvane::ui::MissionReport",
                        "The mission has %n messages.  The DOS releases of the game crash with "
                        "more than 16;\nkeep to 16 messages or fewer."),
};
constexpr std::size_t kFirstCounted = kTexts.size() - 2;

bool inEnglish() {
    return installedLanguage() == QLatin1String("en");
}

QStringList englishLines(const Finding& finding) {
    QStringList lines;
    for (const std::string& line : reportLines(finding))
        lines << fromGameText(line);
    return lines;
}

} // namespace

QString shownText(const ReportText& text) {
    // The English breaks are the fixed columns of the English report.
    return composedText(text, kReportContext, {.gameNames = true, .oneLine = true});
}

QString shownFinding(const Finding& finding) {
    if (inEnglish())
        return englishLines(finding).join('\n');
    const char* prefix = finding.severity == Severity::Error ? kTexts[1] : kTexts[0];
    return QCoreApplication::translate(kReportContext, prefix).arg(shownText(finding.text));
}

ShownReport shownReport(const std::vector<Finding>& findings) {
    ShownReport shown;
    shown.wrapped = !inEnglish();
    for (const Finding& f : findings) {
        if (shown.wrapped)
            shown.lines << shownFinding(f);
        else
            shown.lines << englishLines(f);
    }
    return shown;
}

bool hasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

std::span<const char* const> listedReportTexts() {
    return kTexts;
}

bool isCountedReportText(const char* english) {
    return std::any_of(kTexts.begin() + kFirstCounted, kTexts.end(),
                       [english](const char* t) { return std::strcmp(t, english) == 0; });
}

} // namespace korvane::ui
