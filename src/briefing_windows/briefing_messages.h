#pragma once
// The briefing's composed texts from the library (the question before an edit drops what
// the stored section holds, the event list's lines) in the editor's language, their
// numbers as the library gave them; korvane-cli prints the same texts in English.
#include <QString>
#include <span>

#include "korvane/core/report_text.h"

namespace korvane::ui {

inline constexpr const char* kBriefingMessagesContext = "korvane::ui::BriefingMessages";

QString briefingMessage(const ReportText& text);

// Every format of those texts, as listed for the translators.
std::span<const char* const> listedBriefingMessages();

} // namespace korvane::ui
