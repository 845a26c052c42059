#pragma once
// A number with its noun in the right number ("1 reference", "7 references"), for the
// messages that count what a command did, in the language in use. The nouns are a
// table (ui/counted.cpp) of numerus texts; a noun not in it is counted in English.
#include <QString>

namespace korvane::ui {

// one, many: the noun in English ("reference", "references").
QString counted(long long n, const char* one, const char* many);

// What a paste from another mission did with the flight group numbers it carried, as
// "3 references now name this mission's flight group of the same name; 1 names no flight
// group" (the caller ends the sentence).
QString sameNameNews(long long matched, long long unmatched, const char* one, const char* many);

} // namespace korvane::ui
