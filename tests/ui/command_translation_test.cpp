// The command table in each language: every caption and hint translated, keeping what the
// English says by its form ("..." before a dialog, an underlined letter in a menu), and no
// two items of one menu, nor two menus of one bar, on one underlined letter.
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "ui/command_registry.h"
#include "ui/language.h"

namespace korvane::ui::test {
namespace {

class CommandsIn : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(installTranslations(GetParam())); }
    void TearDown() override { installTranslations("en"); }
};

TEST_P(CommandsIn, EveryCaptionAndHintHasItsTranslation) {
    QTranslator translation;
    ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(GetParam())));
    QStringList missing;
    const auto expectTranslated = [&](const char* text) {
        if (*text && translation.translate(kCommandTextContext, text).isEmpty())
            missing << text;
    };
    for (const CommandRow& row : commandRegistry().rows())
        expectTranslated(row.caption), expectTranslated(row.hint);
    for (const MenuRow& menu : commandRegistry().menus())
        expectTranslated(menu.caption), expectTranslated(menu.hint);
    EXPECT_EQ(missing, QStringList{}) << GetParam();
}

TEST_P(CommandsIn, CaptionsKeepTheirLetterAndDots) {
    for (const CommandRow& row : commandRegistry().rows()) {
        const QString caption = captionOf(row);
        SCOPED_TRACE(caption.toStdString());
        if (row.menu != MenuId::None) {
            EXPECT_FALSE(mnemonicOf(caption).isNull()) << "a menu item underlines a letter";
        }
        EXPECT_EQ(caption.endsWith("..."), QString(row.caption).endsWith("..."))
            << "\"...\" says whether a dialog opens";
        EXPECT_FALSE(hintOf(row).isEmpty());
    }
    for (const MenuRow& menu : commandRegistry().menus()) {
        EXPECT_FALSE(mnemonicOf(captionOf(menu)).isNull()) << captionOf(menu).toStdString();
    }
}

TEST_P(CommandsIn, NoTwoItemsOfAMenuOrMenusOfABarShareALetter) {
    EXPECT_EQ(translatedLetterClashes(programCommandTable()).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CommandsIn, ::testing::Values("de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

CommandRow& rowIn(CommandTable& table, CommandId id) {
    for (CommandRow& r : table.commands)
        if (r.id == id)
            return r;
    throw std::logic_error("no row");
}

// A clash that only a translation has: English "E&xit" in the Ships menu is on a letter of
// its own there, German "&Beenden" is on the letter of "Schiff &bearbeiten...".
TEST(CommandTranslation, AClashOfATranslationAloneIsFoundNamingBothRows) {
    CommandTable table = programCommandTable();
    rowIn(table, CommandId::FindReferences).caption = "E&xit";
    EXPECT_EQ(commandClashes(table), QStringList{});
    installTranslations("de");
    const QStringList german = translatedLetterClashes(table);
    installTranslations("en");
    ASSERT_EQ(german.size(), 1) << german.join('\n').toStdString();
    for (const char* named : {"EditShip1", "FindReferences1", "Beenden", "Ships1", " B"})
        EXPECT_TRUE(german[0].contains(named)) << named << ": " << german[0].toStdString();
    // In English the check is the table's own.
    EXPECT_EQ(translatedLetterClashes(table), QStringList{});
    rowIn(table, CommandId::VerifyMission).caption = "&Verify Mission...";
    EXPECT_EQ(translatedLetterClashes(table).size(), 1);
}

TEST(CommandTranslation, EnglishIsTheTablesOwnWords) {
    installTranslations("en");
    for (const CommandRow& row : commandRegistry().rows()) {
        EXPECT_EQ(captionOf(row), QString(row.caption));
        EXPECT_EQ(hintOf(row), QString(row.hint));
    }
    installTranslations("de");
    EXPECT_EQ(captionOf(commandRegistry().row(CommandId::FileSaveAs)), "Speichern &unter...");
    EXPECT_EQ(hintOf(commandRegistry().menu(MenuId::Ships)),
              "Befehle für die Fluggruppen der Mission.");
    installTranslations("en");
}

} // namespace
} // namespace korvane::ui::test
