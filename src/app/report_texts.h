#pragma once
// The mission check's report as the editor shows it. In English it is the library's lines,
// as korvane-cli prints them, columns and all; in another language each finding is worded
// in it, one paragraph a finding, for the window to wrap. Names stay as the mission has them.
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "korvane/checks/report_lines.h"

namespace korvane::ui {

inline constexpr const char* kReportContext = "korvane::ui::MissionReport";

struct ShownReport {
    QStringList lines; // English: the report's lines; otherwise a paragraph per finding
    bool wrapped = false;
};
ShownReport shownReport(const std::vector<Finding>& findings);

// One finding as shown: its lines joined by line breaks in English, else its paragraph.
QString shownFinding(const Finding& finding);
// The text in the installed language; a format with no translation reads as in English.
QString shownText(const ReportText& text);

bool hasErrors(const std::vector<Finding>& findings);

// Every text of the report listed for the translators: the formats of the checks, the
// places a reference is in, and the two prefixes.
std::span<const char* const> listedReportTexts();
// Those of them that are numerus forms (translated with the finding's count).
bool isCountedReportText(const char* english);

} // namespace korvane::ui
