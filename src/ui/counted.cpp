/*
 * Puts a count and its noun into words: the English singular is looked up in kNouns, and Qt picks
 * the plural form for the language in use. A noun without an entry gets an English phrase built by
 * hand.
 */
#include "ui/counted.h"

#include <QCoreApplication>
#include <cstring>

namespace korvane::ui {

namespace {

constexpr const char* kContext = "korvane::ui::Counted";

// Each noun counted somewhere, as numerus texts: "%n reference(s)" is "1 reference" and
// "7 references" (English forms in korvane_en.ts), so no language adds an "s".
struct Noun {
    const char* one;
    const char* counted;
    // Null when the noun has no such sentence, as for "flight group"; sameNameNews() then builds
    // its sentence in English.
    const char* sameName;
};
const Noun kNouns[] = {
    {"reference", QT_TRANSLATE_N_NOOP("korvane::ui::Counted", "%n reference(s)"),
     QT_TRANSLATE_N_NOOP(
         "korvane::ui::Counted",
         "%n reference(s) now name(s) this mission's flight group of the same name")},
    {"target", QT_TRANSLATE_N_NOOP("korvane::ui::Counted", "%n target(s)"),
     QT_TRANSLATE_N_NOOP("korvane::ui::Counted",
                         "%n target(s) now name(s) this mission's flight group of the same name")},
    {"flight group", QT_TRANSLATE_N_NOOP("korvane::ui::Counted", "%n flight group(s)"), nullptr},
};

const Noun* nounOf(const char* one) {
    for (const Noun& n : kNouns)
        if (std::strcmp(n.one, one) == 0)
            return &n;
    return nullptr;
}

QString numerus(const char* text, long long n) {
    // Qt puts n in place of "%n" and chooses the form by the language's own plural rules.
    return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(n));
}

} // namespace

QString counted(long long n, const char* one, const char* many) {
    if (const Noun* noun = nounOf(one))
        return numerus(noun->counted, n);
    // Only exactly 1 takes the singular, so 0 gives the plural.
    return QString("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

QString sameNameNews(long long matched, long long unmatched, const char* one, const char* many) {
    const Noun* noun = nounOf(one);
    // With 1 matched and 2 unmatched the verbs differ: "1 flight group now names ...; 2 name no
    // flight group".
    if (!noun || !noun->sameName)
        return QString("%1 now %2 this mission's flight group of the same name; %3 no flight group")
            .arg(counted(matched, one, many))
            .arg(matched == 1 ? "names" : "name")
            .arg(unmatched == 1 ? QString("1 names") : QString("%1 name").arg(unmatched));
    //: The two halves of what a paste did with the numbers it carried.
    return QCoreApplication::translate("korvane::ui::Counted", "%1; %2")
        .arg(numerus(noun->sameName, matched),
             numerus(QT_TRANSLATE_N_NOOP("korvane::ui::Counted", "%n name(s) no flight group"),
                     unmatched));
}

} // namespace korvane::ui
