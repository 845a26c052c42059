#pragma once
// What the library's Test in Game says (korvane/testing/test_texts.h) in the editor's
// language: its formats listed for the translators, its file names and paths as they are.
// korvane-cli prints the same texts in English.
#include <QString>
#include <exception>
#include <span>
#include <string>

#include "korvane/core/report_text.h"

namespace korvane::ui {

inline constexpr const char* kGameTestContext = "korvane::ui::GameTestMessages";

QString gameTestText(const ReportText& text);
// An error of a test: worded from its parts when the library composed it, else the
// library's message as the editor translates those.
QString gameTestError(const std::exception& e);
// The label a journal keeps ("B1M1FW.TIE (battle 1, mission 1)") as the editor shows it.
QString shownStandInLabel(const std::string& label);

// Every format of Test in Game's messages, as listed for the translators.
std::span<const char* const> listedGameTestTexts();

} // namespace korvane::ui
