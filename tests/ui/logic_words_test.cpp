// The logic room's phrases as the editor translates them: the list the translators get
// is the library's, and each language's words survive as the game's 8-bit characters
// with every number place kept.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "english_afterwards.h"
#include "ui/language.h"
#include "ui/logic_words.h"

namespace korvane::ui::test {
namespace {

TEST(LogicWords, TheTranslatorsListIsTheLibrarysList) {
    const auto library = logic::logicPhrases();
    const auto listed = listedLogicPhrases();
    ASSERT_EQ(listed.size(), library.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_STREQ(listed[i], library[i]) << i;
}

TEST(LogicWords, EachLanguageKeepsLatin1AndEveryNumberPlace) {
    EnglishAfterwards english;
    const QRegularExpression place("%\\d");
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(installTranslations(code));
        int translated = 0;
        for (const char* english : logic::logicPhrases()) {
            const QString shown = QCoreApplication::translate("korvane::ui::LogicWords", english);
            const std::string worded = logicWording().say(english);
            // Nothing turned into '?' on the way to the library's 8-bit texts.
            EXPECT_EQ(QString::fromLatin1(worded.c_str()), shown) << english;
            QStringList want, got;
            for (const auto& m : place.globalMatch(QString::fromLatin1(english)))
                want << m.captured();
            for (const auto& m : place.globalMatch(shown))
                got << m.captured();
            want.sort();
            got.sort();
            EXPECT_EQ(got, want) << english;
            translated += shown != QString::fromLatin1(english);
        }
        // Words such as "Orders" differ in every language; a file not loaded would not.
        EXPECT_GT(translated, static_cast<int>(logic::logicPhrases().size()) * 3 / 4);
    }
}

} // namespace
} // namespace korvane::ui::test
