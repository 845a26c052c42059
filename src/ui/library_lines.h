#pragma once
// Texts the library composes around a mission's numbers and names (the Mission Goals
// listing, the places range errors name) in the editor's language. The library makes them from
// English formats and hands over the format and its parts; this translates the format and
// fills in the parts, names as the mission has them and code-table words as the tables'
// lists show them. korvane-cli prints the library's English.
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "korvane/core/report_text.h"

namespace korvane::ui {

inline constexpr const char* kLibraryLinesContext = "korvane::ui::LibraryLines";

// The text in the installed language; a format with no translation reads as in English.
QString shownLine(const ReportText& text);

// Every format of the goals listing, listed for the translators, in English.
std::span<const char* const> listedLibraryLines();
// The places' formats (the library's fieldPlaceFormats()), and the fixed words they are
// made of in the Ship Editor (fields, pages, lists).
std::span<const char* const> listedPlaceFormats();
std::span<const char* const> listedPlaceWords();

// A range error as a window shows it: "Range check error: Pilot Skill (General page)" in
// the editor's language; the cause alone where the error names no place.
QString shownFieldError(const std::string& cause, const ReportText& place);

} // namespace korvane::ui
