#pragma once
// A number with its noun in the right number ("1 reference", "7 references"), for the
// messages that count what a command did.
#include <QString>

namespace korvane::ui {

inline QString counted(long long n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

// What a paste from another mission did with the flight group numbers it carried, as
// "3 references now name this mission's flight group of the same name; 1 names no flight
// group" (the caller ends the sentence).
inline QString sameNameNews(long long matched, long long unmatched, const char* one,
                            const char* many) {
    return QString("%1 now %2 this mission's flight group of the same name; %3 no flight group")
        .arg(counted(matched, one, many))
        .arg(matched == 1 ? "names" : "name")
        .arg(unmatched == 1 ? QString("1 names") : QString("%1 name").arg(unmatched));
}

} // namespace korvane::ui
