// The texts the library composes (the Mission Goals listing, range errors' places) as
// the editor words them: the translators' list is what the library can say, each language
// translates every format and keeps its places, and a name is put in as it is.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

#include "english_afterwards.h"
#include "korvane/briefing/dialog_store.h"
#include "korvane/checks/goals_listing.h"
#include "korvane/forms/field_store.h"
#include "korvane/forms/goals_form.h"
#include "korvane/forms/message_form.h"
#include "korvane/forms/ship_form.h"
#include "ui/language.h"
#include "ui/library_lines.h"

namespace korvane::ui::test {
namespace {

// Holds the library's formats and the editor's lists for translators against each other, then
// checks how each translation words them. Texts travel as ReportText trees: a format with parts,
// which may be formats themselves, down to names and fixed words. places() reduces a text to its
// markers, so that a translation may move them but not lose one, and collect() takes a tree apart
// into words and formats. The installed language is shared by the process, so the tests that
// change it hold an EnglishAfterwards.
std::vector<std::string> libraryFormats() {
    std::vector<std::string> out;
    for (const char* f : goalListingFormats())
        out.emplace_back(f);
    return out;
}

// The markers are sorted, so their order in the sentence does not count but their number does: "%2
// of %1" and "%1: %2" both give %1, %2, while a marker used twice is listed twice.
QStringList places(const QString& text) {
    static const QRegularExpression place("%\\d");
    QStringList out;
    for (const auto& m : place.globalMatch(text))
        out << m.captured();
    out.sort();
    return out;
}

TEST(LibraryLines, TheTranslatorsListIsWhatTheLibraryCanSay) {
    const std::vector<std::string> library = libraryFormats();
    const auto listed = listedLibraryLines();
    // The loop indexes both lists by the length of one, so the sizes have to agree first. The
    // order has to agree too, as entries are compared by position.
    ASSERT_EQ(listed.size(), library.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i], library[i]) << i;
}

TEST(LibraryLines, EachLanguageTranslatesEveryFormatAndKeepsItsPlaces) {
    EnglishAfterwards english;
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(installTranslations(code));
        for (const char* f : listedLibraryLines()) {
            const QString shown = QCoreApplication::translate(kLibraryLinesContext, f);
            // translate gives back its source text when it finds no translation, so an unchanged
            // text counts as missing. A translation spelled exactly like the English would fail
            // here as well.
            EXPECT_NE(shown, QString::fromLatin1(f)) << f;
            EXPECT_EQ(places(shown), places(QString::fromLatin1(f))) << f;
        }
    }
}

TEST(LibraryLines, PartsGoInAsTheyAreAndCodeWordsTranslated) {
    EnglishAfterwards english;
    using T = ReportText;
    // A flight group named "%2 \xE9" (Latin-1 é) stays so; the action is a code word.
    const T goal = T::format(
        "%1 %2 must %3", {T::codeWord("100% of all"),
                          T::format("ships in %1 group %2", {T::name("T/F"), T::name("%2 \xE9")}),
                          T::codeWord("be destroyed")});
    struct Case {
        const char* code;
        QString shown;
    };
    // The English row is what englishText composes, read as Latin-1, so the byte E9 becomes é. In
    // the German row the group's name keeps its "%2" although it looks like a marker.
    const Case cases[] = {
        {"en", QString::fromLatin1(englishText(goal).c_str())},
        {"de", QStringLiteral("100% aller Schiffe der T/F-Gruppe %2 é müssen zerstört werden")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        // Putting the parts in one after another would break this: a later step would take the
        // "%2" inside the name for a place of its own.
        EXPECT_EQ(shownLine(goal), c.shown);
    }
}

// The fixed texts (formats without parts) a place is made of, and the formats it uses.
void collect(const ReportText& t, std::set<std::string>& words, std::set<std::string>& formats) {
    // A part of another kind, such as a name, adds to neither set.
    if (t.kind != ReportText::Kind::Format)
        return;
    (t.parts.empty() ? words : formats).insert(t.text);
    // A fixed text has no parts, so the walk ends there.
    for (const ReportText& p : t.parts)
        collect(p, words, formats);
}

TEST(LibraryLines, EveryPlaceARangeErrorNamesIsListedAndTranslated) {
    EnglishAfterwards english;
    // Sets, because several forms may name the same word or format.
    std::set<std::string> words, formats;
    for (auto places :
         {shipFormPlaces(), messageFormPlaces(), globalGoalsFormPlaces(), briefingOptionsPlaces()})
        for (const ReportText& place : places)
            collect(place, words, formats);
    // The two ends come from two separate calls, so listedPlaceWords has to give the same storage
    // each time and not a fresh copy.
    const std::set<std::string> listedWords(listedPlaceWords().begin(), listedPlaceWords().end());
    for (const std::string& w : words)
        EXPECT_TRUE(listedWords.contains(w)) << "not listed: " << w;
    // The other direction: a word that no form names any more has to leave the list, or
    // translators would go on working on it.
    for (const std::string& w : listedWords)
        EXPECT_TRUE(words.contains(w)) << "listed, never named: " << w;
    const auto library = fieldPlaceFormats();
    const auto listed = listedPlaceFormats();
    ASSERT_EQ(listed.size(), library.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_STREQ(listed[i], library[i]) << i;
    // A format is compared with the listed ones as a std::string, by its characters. This ties the
    // formats the forms really use to the list just matched with the library's.
    for (const std::string& f : formats)
        EXPECT_NE(std::find_if(listed.begin(), listed.end(), [&](const char* l) { return f == l; }),
                  listed.end())
            << f;
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(installTranslations(code));
        for (auto list : {listedPlaceFormats(), listedPlaceWords()})
            for (const char* text : list) {
                const QString shown = QCoreApplication::translate(kLibraryLinesContext, text);
                EXPECT_FALSE(shown.isEmpty()) << text;
                // For the fixed words both sides are normally empty, and a marker that slipped
                // into a translation would show.
                EXPECT_EQ(places(shown), places(QString::fromLatin1(text))) << text;
            }
    }
}

TEST(LibraryLines, RangeErrorsNameTheirPlaceInTheEditorsLanguage) {
    EnglishAfterwards english;
    const ReportText skill = fieldPlace("Pilot Skill (General page)");
    // The argument counts from 0, so 1 is the second order.
    const ReportText target = orderPlaces(1)[5]; // Order 2, Target 1 parameter
    struct Case {
        const char* code;
        // Points at the locals above, which outlive the table.
        const ReportText* place;
        const char* shown;
    };
    const Case cases[] = {
        {"en", &skill, "Range check error: Pilot Skill (General page)"},
        {"en", &target, "Range check error: Order 2, Target 1 parameter (Orders page)"},
        {"de", &skill, "Wert außerhalb des zulässigen Bereichs: Pilotenkönnen (Seite Allgemein)"},
        {"de", &target,
         "Wert außerhalb des zulässigen Bereichs: Befehl 2, Ziel 1, Parameter (Seite Befehle)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + englishText(*c.place));
        ASSERT_TRUE(installTranslations(c.code));
        // The cause and the place are translated separately and joined: "Pilot Skill (General
        // page)" becomes "Pilotenkönnen (Seite Allgemein)" after the German cause.
        EXPECT_EQ(shownFieldError("Range check error", *c.place), QString::fromUtf8(c.shown));
    }
    // No place: the cause alone.
    EXPECT_EQ(shownFieldError("Range check error", ReportText::name({})),
              QCoreApplication::translate("korvane::Library", "Range check error"));
    // German is still installed from the last row, so this shows that englishText does not follow
    // the editor's language.
    EXPECT_EQ(englishText(target), "Order 2, Target 1 parameter (Orders page)");
}

} // namespace
} // namespace korvane::ui::test
