#pragma once
// A number with its noun in the right number ("1 reference", "7 references"), for the
// messages that count what a command did.
#include <QString>

namespace korvane::ui {

inline QString counted(long long n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

} // namespace korvane::ui
