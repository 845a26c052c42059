#pragma once
// The game's texts are 8-bit characters (Latin-1): the one conversion between them and
// what the widgets show.
#include <QString>
#include <string>
#include <string_view>

namespace korvane::ui {

inline QString fromGameText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?'.
inline std::string toGameText(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace korvane::ui
