// The lines the library composes (the Mission Goals listing, the briefing event list) as
// the editor words them: the translators' list is what the library can say, each language
// translates every format and keeps its places, and a name is put in as it is.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "korvane/briefing/event_list.h"
#include "korvane/checks/goals_listing.h"
#include "ui/language.h"
#include "ui/library_lines.h"

namespace korvane::ui::test {
namespace {

struct EnglishAfterwards {
    ~EnglishAfterwards() { installTranslations("en"); }
};

std::vector<std::string> libraryFormats() {
    std::vector<std::string> out;
    for (auto list : {goalListingFormats(), eventListFormats()})
        for (const char* f : list)
            out.emplace_back(f);
    return out;
}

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
            EXPECT_NE(shown, QString::fromLatin1(f)) << f;
            EXPECT_EQ(places(shown), places(QString::fromLatin1(f))) << f;
        }
    }
}

TEST(LibraryLines, PartsGoInAsTheyAreAndCodeWordsTranslated) {
    EnglishAfterwards english;
    using T = ReportText;
    // A flight group named "%2 \xE9" (Latin-1 é) stays so; the action is a code word.
    const T goal = T::format("%1 %2 must %3",
                             {T::codeWord("100% of all"),
                              T::format("ships in %1 group %2", {T::name("T/F"), T::name("%2 \xE9")}),
                              T::codeWord("be destroyed")});
    struct Case {
        const char* code;
        QString shown;
    };
    const Case cases[] = {
        {"en", QString::fromLatin1(englishText(goal).c_str())},
        {"de", QStringLiteral("100% aller Schiffe der T/F-Gruppe %2 é müssen zerstört werden")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        EXPECT_EQ(shownLine(goal), c.shown);
    }
}

} // namespace
} // namespace korvane::ui::test
