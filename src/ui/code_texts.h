#pragma once
// The words of libkorvane's code tables (orders, conditions, a flight group's lists, points
// ...) as the windows show them. The library stays English: the words are listed in
// code_texts.cpp for the translators, and any other text (a name, "Status 9" for a stray
// code) is shown as it is.
#include <QString>
#include <QStringList>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace korvane::ui {

inline constexpr const char* kCodesContext = "korvane::Codes";

// The shown text of a table word: its translation where listed, else the text itself.
QString codeText(std::string_view english);
// codeText of each entry of a table's list.
QStringList codeTexts(const std::vector<std::string>& english);
// Every table word the windows show, in English.
std::span<const char* const> listedCodeWords();

// Fills a list with the shown words; each entry keeps its English word, which codeEntry
// gives back for the library to compare. Nothing selected afterwards; no change signal.
void setCodeEntries(QComboBox* list, const std::vector<std::string>& entries);
// A condition's or an order target's parameter list: the categories whose entries come
// from a table are translated; flight groups, craft types and IFF names stay as they are.
void setParameterEntries(QComboBox* list, int category, const std::vector<std::string>& entries);
// setExtraEntry showing the extra entry's word ("(various)") translated.
void setCodeExtraEntry(QComboBox* list, int ownCount, const std::string& extra);
// The English word of a list entry (the entry's own text where it keeps none).
std::string codeEntry(const QComboBox* list, int position);

} // namespace korvane::ui
