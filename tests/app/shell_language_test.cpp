// The shell's words in each language: counts in each language's plural forms, and the
// mission window, its delete question and Preferences as a German user sees them.
#include "app_fixture.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

#include "app/pref_dialog.h"
#include "app/stand_in_dialog.h"
#include "english_afterwards.h"
#include "korvane/mission/reference_fixture.h"
#include "korvane/testing/game_missions.h"
#include "ui/deferred_build.h"
#include "ui/language.h"
#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

using Answer = Prompt::Answer;
// The context under which the window's texts are looked up. It has to match the full class name
// exactly; with another context, translate finds nothing and returns the source text.
constexpr const char* kWindow = "korvane::ui::TTIEMissionWindow";

// One row of a table: the text expected for the count n in a language. The text is UTF-8, so it is
// converted with fromUtf8 before comparing.
struct Count {
    const char* language;
    int n;
    const char* shown;
};

// The counts of the paste question: French takes the singular for 0, the others not.
TEST(ShellPlurals, ReferenceCountsTakeEachLanguagesForms) {
    const EnglishAfterwards english;
    const Count cases[] = {
        {"en", 0, "0 references"},  {"en", 1, "1 reference"},  {"en", 2, "2 references"},
        {"en", 5, "5 references"},  {"de", 0, "0 Verweise"},   {"de", 1, "1 Verweis"},
        {"de", 2, "2 Verweise"},    {"de", 5, "5 Verweise"},   {"fr", 0, "0 référence"},
        {"fr", 1, "1 référence"},   {"fr", 2, "2 références"}, {"fr", 5, "5 références"},
        {"es", 0, "0 referencias"}, {"es", 1, "1 referencia"}, {"es", 2, "2 referencias"},
        {"es", 5, "5 referencias"},
    };
    for (const Count& c : cases) {
        installTranslations(c.language);
        // English needs its plural forms from a translation too: without one, the source text
        // would show as "1 reference(s)". The comment argument is part of the lookup and has to
        // match as well.
        EXPECT_EQ(
            QCoreApplication::translate(kWindow, "%n reference(s)", "held by pasted records", c.n),
            QString::fromUtf8(c.shown))
            << c.language << " " << c.n;
    }
}

class ShellWindowTest : public ::testing::Test {
protected:
    // Puts the reference mission in as an edit, then marks the document unmodified, so each test
    // starts with known groups and nothing unsaved.
    ShellWindowTest() : window(prefs) {
        window.newDocument();
        window.show();
        window.document().edit("Edit", [](Mission& m) { m = korvane::test::referenceMission(); });
        window.document().setModified(false);
    }
    // The installed language holds for the whole process, so it is set back for the tests that
    // follow.
    ~ShellWindowTest() override { installTranslations("en"); }

    // The text of the step that the next undo would take back, which is the newest one.
    QString lastStep() { return window.document().undoStack().undoText(); }

    // Declared before the window, and so destroyed after it: the scripted prompt and the
    // preferences are there for as long as the window is.
    ScopedScriptedPrompt prompts;
    TPreferences prefs;
    TTIEMissionWindow window;
};

// Deleting several flight groups names the undo step with the count in each language.
TEST_F(ShellWindowTest, DeletingSeveralShipsCountsThemInEachLanguage) {
    const Count cases[] = {
        {"en", 2, "Delete 2 Ships"},        {"en", 5, "Delete 5 Ships"},
        {"de", 2, "2 Schiffe löschen"},     {"de", 5, "5 Schiffe löschen"},
        {"fr", 2, "Supprimer 2 vaisseaux"}, {"fr", 5, "Supprimer 5 vaisseaux"},
        {"es", 2, "Borrar 2 naves"},        {"es", 5, "Borrar 5 naves"},
    };
    const int groups = window.document().mission().flightGroupCount();
    // The rows delete up to five groups, so the start index computed below would go negative with
    // fewer.
    ASSERT_EQ(groups, 5);
    for (const Count& c : cases) {
        installTranslations(c.language);
        // Selects the last n groups: of five, n = 2 starts at 3 and takes 3 and 4, while n = 5
        // starts at 0 and takes them all.
        window.selectFlightGroups(groups - c.n, c.n);
        prompts.yesNoCancelAnswers = {Answer::Yes};
        window.DeleteShip1Click();
        EXPECT_EQ(lastStep(), QString::fromUtf8(c.shown)) << c.language;
        EXPECT_EQ(window.document().mission().flightGroupCount(), groups - c.n) << c.language;
        // Brings the deleted groups back, so the next row starts from five again.
        window.document().undoStack().undo();
    }
}

// The delete question is put together from its parts in German as it is in English.
TEST_F(ShellWindowTest, TheDeleteQuestionReadsInGerman) {
    installTranslations("de");
    // The third of five groups: two follow it, so the question has to speak both of references to
    // the deleted group and of references to later ones.
    window.selectFlightGroup(2);
    prompts.yesNoCancelAnswers = {Answer::Cancel};
    window.DeleteShip1Click();
    const QString expected = QString::fromUtf8(
        "3 Verweise nennen die gelöschte Fluggruppe; 6 Verweise nennen Fluggruppen, die auf "
        "die gelöschte Fluggruppe folgen.\n\nJa: Sie auf keine Fluggruppe (255) zeigen "
        "lassen; Verweise auf Fluggruppen, die auf die gelöschte Fluggruppe folgen, neu "
        "nummerieren, damit jeder weiter seine Fluggruppe nennt.\nNein: Sie so lassen, wie sie "
        "sind: Jeder behält seine Nummer und nennt dann die Fluggruppe, die an diese Stelle "
        "rückt.\nAbbrechen: Nichts löschen.");
    // The whole list is compared, so a second question would fail the test as well.
    EXPECT_EQ(prompts.texts(), QStringList{expected});
    EXPECT_EQ(window.document().mission().flightGroupCount(), 5) << "Cancel deletes nothing";
}

// The mission window's pages and buttons, made while German is installed.
TEST(ShellInGerman, TheMissionWindowShowsItsPagesInGerman) {
    const EnglishAfterwards english;
    // Installed before the window is made, so its texts are German from the start and don't depend
    // on a later change of language.
    installTranslations("de");
    TPreferences prefs;
    TTIEMissionWindow window(prefs);
    window.newDocument();
    QStringList tabs;
    for (int i = 0; i < window.PageControl1->count(); ++i)
        tabs << window.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Schiffe", "Meldungen", "Einsatzbesprechung"}));
    QStringList buttons;
    for (const char* name : {"BitBtn3", "BitBtn2", "BitBtn1"})
        buttons << window.findChild<QPushButton*>(name)->text();
    EXPECT_EQ(buttons, (QStringList{"Neu", "Löschen", "Duplizieren"}));
}

// The stand-in list says in English what the library's line says, and in German its own.
TEST(ShellStandInList, LinesReadAsTheLibrarysInEnglishAndInGerman) {
    const EnglishAfterwards english;
    // The missions share slot, number and file name, so their lines differ only by battle name,
    // title and whether the file is present.
    auto mission = [](std::string battle, std::string title, bool present) {
        GameMission m;
        m.slot = 3;
        m.number = 2;
        m.battleName = std::move(battle);
        m.fileName = "B3M2FW.TIE";
        m.title = std::move(title);
        m.present = present;
        return m;
    };
    GameMissionList list;
    // The rows cover both names, neither, a battle name with a literal %1, and a title with a tab
    // inside.
    list.missions = {mission("Imperial Tour", "Patrol", true), mission("", "", true),
                     mission("Tour %1", "", false), mission("", "Strike\tNow", false)};
    TStandInDlg dlg;
    dlg.fill(list, 0);
    ASSERT_EQ(dlg.MissionList->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dlg.MissionList->item(i)->text(),
                  QString::fromStdString(gameMissionLine(list.missions[std::size_t(i)])))
            << i;
    installTranslations("de");
    // Filled again after the change of language, so that the lines are put together anew in
    // German.
    dlg.fill(list, 0);
    EXPECT_EQ(dlg.MissionList->item(0)->text(),
              QString::fromUtf8("Schlacht 3 „Imperial Tour“, Mission 2: B3M2FW.TIE „Patrol“"));
    // The %1 belongs to the battle name and must survive. If names were filled in one after
    // another, a later value could land in it.
    EXPECT_EQ(dlg.MissionList->item(2)->text(),
              QString::fromUtf8("Schlacht 3 „Tour %1“, Mission 2: B3M2FW.TIE (nicht im "
                                "Missionsordner)"));
}

// German is installed before the editor is built and taken back only after it is gone, so the
// editor lives wholly in one language.
class ShellEditorInGerman : public EditorTest {
protected:
    void SetUp() override {
        installTranslations("de");
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        installTranslations("en");
    }
};

TEST_F(ShellEditorInGerman, PreferencesShowItsTitleAndPagesInGerman) {
    auto* dlg = dialogs().get<TPrefDialog>();
    ASSERT_NE(dlg, nullptr);
    // Has to come before the title, pages and buttons are read, since the dialog's contents may
    // not have been built yet.
    ensureBuilt(dlg);
    EXPECT_EQ(dlg->windowTitle(), "Einstellungen");
    QStringList pages;
    for (int i = 0; i < dlg->pages->count(); ++i)
        pages << dlg->pages->tabText(i);
    // The & marks the shortcut letter and is part of the text, so this checks the keys too: G for
    // the first page and T for the second.
    EXPECT_EQ(pages, (QStringList{"All&gemein", "&Testen"}));
    EXPECT_EQ(dlg->FindGameBtn->text(), "Spiel &finden");
}

} // namespace
} // namespace korvane::ui::test
