// The shared texts of the windows in each language: counts with their plural forms, the
// names of undo steps, the dialogs' buttons, AND/OR, the error caption and the help
// window. English stays word for word what it was.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>

#include "ui/counted.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/mission_document.h"
#include "ui/prompt.h"

namespace korvane::ui::test {
namespace {

// One language's expected texts, written out in full so that the tests compare whole strings and
// not pieces joined by the same rules they check. The rows below fill it by position, so a field
// added or moved here must be added or moved in every row.
struct Words {
    const char* code;
    const char* references[4]; // 0, 1, 2 and 5
    const char* flightGroups[4];
    const char* sameName31; // 3 matched, 1 not
    const char* sameName10; // targets: 1 matched, none not
    const char* newShip;
    const char* deleteAlpha;
    const char* editUnnamed; // a step on no flight group
    const char* cutMessage3;
    const char* buttons[3]; // OK, Cancel, Help
    const char* andOr[2];
    const char* error;
    const char* helpTitle;
    const char* helpButtons[4];
};

// Long texts are split into adjacent literals that the compiler joins. The comma after the last
// piece ends the field; without it the next text is joined on too, and every later field of the
// row moves up by one.
const Words kWords[] = {
    {"en",
     {"0 references", "1 reference", "2 references", "5 references"},
     {"0 flight groups", "1 flight group", "2 flight groups", "5 flight groups"},
     "3 references now name this mission's flight group of the same name; 1 names no flight "
     "group",
     "1 target now names this mission's flight group of the same name; 0 name no flight group",
     "New Ship",
     "Delete Ship 'Alpha'",
     "Edit Ship",
     "Cut Message 3",
     {"OK", "Cancel", "&Help"},
     {"AND", "OR"},
     "Error",
     "Korvane Help",
     {"&Contents", "&Back", "&Forward", "&Close"}},
    {"de",
     {"0 Verweise", "1 Verweis", "2 Verweise", "5 Verweise"},
     {"0 Fluggruppen", "1 Fluggruppe", "2 Fluggruppen", "5 Fluggruppen"},
     "3 Verweise nennen jetzt die gleichnamige Fluggruppe dieser Mission; 1 nennt keine "
     "Fluggruppe",
     "1 Ziel nennt jetzt die gleichnamige Fluggruppe dieser Mission; 0 nennen keine Fluggruppe",
     "Neues Schiff",
     "Schiff „Alpha“ löschen",
     "Schiff bearbeiten",
     "Meldung 3 ausschneiden",
     {"OK", "Abbrechen", "&Hilfe"},
     {"UND", "ODER"},
     "Fehler",
     "Korvane-Hilfe",
     {"&Inhalt", "&Zurück", "&Vor", "&Schließen"}},
    // French counts 0 in the singular.
    {"fr",
     {"0 référence", "1 référence", "2 références", "5 références"},
     {"0 groupe de vol", "1 groupe de vol", "2 groupes de vol", "5 groupes de vol"},
     "3 références désignent maintenant le groupe de vol du même nom de cette mission ; 1 ne "
     "désigne aucun groupe de vol",
     "1 cible désigne maintenant le groupe de vol du même nom de cette mission ; 0 ne désigne "
     "aucun groupe de vol",
     "Nouveau vaisseau",
     "Supprimer le vaisseau « Alpha »",
     "Modifier le vaisseau",
     "Couper le message 3",
     {"OK", "Annuler", "&Aide"},
     {"ET", "OU"},
     "Erreur",
     "Aide de Korvane",
     {"&Sommaire", "&Précédent", "Sui&vant", "&Fermer"}},
    {"es",
     {"0 referencias", "1 referencia", "2 referencias", "5 referencias"},
     {"0 grupos de vuelo", "1 grupo de vuelo", "2 grupos de vuelo", "5 grupos de vuelo"},
     "3 referencias nombran ahora el grupo de vuelo del mismo nombre de esta misión; 1 no "
     "nombra ningún grupo de vuelo",
     "1 blanco nombra ahora el grupo de vuelo del mismo nombre de esta misión; 0 no nombran "
     "ningún grupo de vuelo",
     "Nueva nave",
     "Borrar nave «Alpha»",
     "Editar nave",
     "Cortar mensaje 3",
     {"Aceptar", "Cancelar", "A&yuda"},
     {"Y", "O"},
     "Error",
     "Ayuda de Korvane",
     {"&Contenido", "&Atrás", "A&delante", "Ce&rrar"}},
};

// Runs each test once for each row of kWords, with that row's language installed before the body.
class TextsIn : public ::testing::TestWithParam<Words> {
protected:
    // A failed assertion here skips the test body, so a language that cannot be installed gives
    // one failure and not a mismatch for each text.
    void SetUp() override { ASSERT_TRUE(installTranslations(GetParam().code)); }
    // The installed language outlasts a test, so English is put back for whatever runs next in
    // this program. It runs even when SetUp failed.
    void TearDown() override { installTranslations("en"); }
};

// The table's literals hold UTF-8 for accents and quotation marks, so they are decoded explicitly
// before being compared with a QString.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// The index pairs each count with its expected text: for i = 0 German wants "0 Verweise" but
// French "0 référence", so one rule for all languages would fail.
TEST_P(TextsIn, CountsTakeTheirLanguagesPluralForms) {
    const Words& w = GetParam();
    const int counts[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(counted(counts[i], "reference", "references"), u(w.references[i]));
        EXPECT_EQ(counted(counts[i], "flight group", "flight groups"), u(w.flightGroups[i]));
    }
    // Each half of the sentence takes the form for its own count: in German 3 gives "nennen" and 1
    // gives "nennt", and the next call turns them round with 1 and 0.
    EXPECT_EQ(sameNameNews(3, 1, "reference", "references"), u(w.sameName31));
    EXPECT_EQ(sameNameNews(1, 0, "target", "targets"), u(w.sameName10));
    // A noun the table does not have is counted as before, in English.
    EXPECT_EQ(counted(1, "craft", "craft"), "1 craft");
    EXPECT_EQ(counted(2, "wing", "wings"), "2 wings");
    // The whole sentence falls back to English, not the noun alone, so an unknown noun never
    // leaves two languages mixed in one text.
    EXPECT_EQ(sameNameNews(2, 1, "wing", "wings"),
              "2 wings now name this mission's flight group of the same name; 1 names no flight "
              "group");
}

TEST_P(TextsIn, UndoStepsAreNamedInIt) {
    const Words& w = GetParam();
    MissionDocument doc;
    doc.makeNew();
    ASSERT_TRUE(doc.addFlightGroup());
    EXPECT_EQ(doc.undoStack().undoText(), u(w.newShip));
    // The name is needed before the delete texts are asked for, since they quote it.
    doc.edit("Rename", [](Mission& m) { m.flightGroups[0].setName("Alpha"); });
    EXPECT_EQ(flightGroupStepText("Delete", doc.mission(), 0), u(w.deleteAlpha));
    doc.deleteFlightGroup(0);
    // The step has to keep the name it was made with, as the flight group is gone from the mission
    // by now.
    EXPECT_EQ(doc.undoStack().undoText(), u(w.deleteAlpha));
    // Index 0 no longer leads to Alpha after the deletion, so the text leaves the name out.
    EXPECT_EQ(flightGroupStepText("Edit", doc.mission(), 0), u(w.editUnnamed));
    EXPECT_EQ(messageStepText("Cut", 3), u(w.cutMessage3));
    // A verb without texts of its own keeps the English form.
    doc.undoStack().undo();
    // The undo has brought Alpha back at index 0, so its name is quoted again, with the plain
    // English quotes in every language.
    EXPECT_EQ(flightGroupStepText("Paste", doc.mission(), 0), "Paste Ship 'Alpha'");
    EXPECT_EQ(messageStepText("Paste", 2), "Paste Message 2");
}

TEST_P(TextsIn, ButtonsAndCaptionsSpeakIt) {
    const Words& w = GetParam();
    QDialog dlg;
    makeDialogButtons(&dlg, help_context::PrefDialog);
    const char* names[] = {"OKBtn", "CancelBtn", "HelpBtn"};
    for (int i = 0; i < 3; ++i) {
        // Looked up by object name, which stays the same in every language while the text changes.
        auto* b = dlg.findChild<QPushButton*>(names[i]);
        ASSERT_NE(b, nullptr) << names[i];
        EXPECT_EQ(b->text(), u(w.buttons[i]));
    }
    // Filled through the two addresses passed below, AND first and OR second, the order of
    // Words::andOr.
    QRadioButton* andOr[2] = {};
    // The row is the caller's to place; here nobody does, so the test owns it.
    const std::unique_ptr<QHBoxLayout> row(makeAndOrRow(&dlg, &andOr[0], &andOr[1]));
    EXPECT_EQ(andOr[0]->text(), u(w.andOr[0]));
    EXPECT_EQ(andOr[1]->text(), u(w.andOr[1]));
    EXPECT_EQ(errorCaption(), u(w.error));
}

// The help window shows the words of the language installed when it is asked for.
TEST_P(TextsIn, TheHelpWindowSpeaksIt) {
    const Words& w = GetParam();
    showHelp(help_context::PrefDialog);
    ASSERT_NE(helpBrowser(), nullptr);
    // The title and the buttons belong to the top-level window around the browser, not to the
    // browser itself.
    QWidget* window = helpBrowser()->window();
    EXPECT_EQ(window->windowTitle(), u(w.helpTitle));
    QStringList buttons;
    for (auto* b : window->findChildren<QPushButton*>())
        buttons << b->text();
    // The ampersands are part of the compared text, so the shortcut letters are checked too. Order
    // and further buttons do not matter.
    for (const char* text : w.helpButtons)
        EXPECT_TRUE(buttons.contains(u(text)))
            << text << " in " << buttons.join(", ").toStdString();
    window->close();
}

// The language code ends each test's name, as in "/de", so codes must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TextsIn, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
} // namespace korvane::ui::test
