// Find References' rows and its sentence for a group nothing names, in each language:
// where (the Ship Editor page as its tab reads), the field, and the sentence, worded by
// the library in the editor's words.
#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "editors/find_references_dialog.h"
#include "english_afterwards.h"
#include "korvane/logic/find_references.h"
#include "korvane/mission/reference_fixture.h"
#include "ui/language.h"
#include "ui/mission_document.h"

namespace korvane::ui::test {
namespace {

// Opens Find References on one mission in each language, first on a group that five places name
// and then on one that nothing names. The first two columns are compared in full; the third, which
// reads the value out, is not.
TEST(FindReferencesWords, RowsAndTheNothingSentenceSpeakTheLanguage) {
    EnglishAfterwards english;
    // The rows stand in the order the dialog lists them: the ship's conditions and orders, then
    // the message, then the briefing. Names and message texts come from the mission and stay as
    // they are, while the quotation marks around them follow the language.
    const struct {
        const char* code;
        const char* rows[5]; // where | field, for Echo (4)
        const char* nothing; // for a group nothing names, its line left out
    } cases[] = {
        {"en",
         {"Flight group 3 \"Delta\" (Arrival) | arrival condition 1",
          "Flight group 3 \"Delta\" (Arr/Dep Methods) | departure mothership",
          "Flight group 3 \"Delta\" (Orders) | order 2, target 3",
          "Message 0 \"Delta under attack\" | condition 1",
          "Briefing event 1 at time 0 | Flight Group Tag 1"},
         "No flight group, message, goal or briefing tag names "},
        {"de",
         {"Fluggruppe 3 \u00bbDelta\u00ab (Ankunft) | Ankunftsbedingung 1",
          "Fluggruppe 3 \u00bbDelta\u00ab (An-/Abflugart) | Abflug-Mutterschiff",
          "Fluggruppe 3 \u00bbDelta\u00ab (Befehle) | Befehl 2, Ziel 3",
          "Meldung 0 \u00bbDelta under attack\u00ab | Bedingung 1",
          "Besprechungsereignis 1 bei Zeit 0 | Fluggruppen-Markierung 1"},
         "Keine Fluggruppe, Meldung, kein Ziel und keine Besprechungsmarkierung nennt "},
        {"fr",
         {"Groupe de vol 3 \u00ab Delta \u00bb (Arriv\u00e9e) | condition d'arriv\u00e9e 1",
          "Groupe de vol 3 \u00ab Delta \u00bb (Modes arr./d\u00e9p.) | vaisseau-m\u00e8re de "
          "d\u00e9part",
          "Groupe de vol 3 \u00ab Delta \u00bb (Ordres) | ordre 2, cible 3",
          "Message 0 \u00ab Delta under attack \u00bb | condition 1",
          "\u00c9v\u00e9nement de briefing 1 au temps 0 | Marqueur de groupe de vol 1"},
         "Aucun groupe de vol, message, objectif ni marqueur de briefing ne nomme "},
        {"es",
         {"Grupo de vuelo 3 \u00abDelta\u00bb (Llegada) | condici\u00f3n de llegada 1",
          "Grupo de vuelo 3 \u00abDelta\u00bb (Modos lleg./sal.) | nave nodriza de salida",
          "Grupo de vuelo 3 \u00abDelta\u00bb (\u00d3rdenes) | orden 2, blanco 3",
          "Mensaje 0 \u00abDelta under attack\u00bb | condici\u00f3n 1",
          "Evento de informe 1 en el tiempo 0 | Marca de grupo de vuelo 1"},
         "Ning\u00fan grupo de vuelo, mensaje, objetivo ni marca de informe nombra "},
    };
    Mission m = korvane::test::referenceMission();
    // Added at the end, so that the numbers of the existing groups, and with them the rows
    // expected for group 4, don't shift.
    TFlightGroup lonely = TFlightGroup::makeDefault();
    lonely.setName("Lonely");
    m.flightGroups.push_back(lonely);
    m.syncCounts();
    MissionDocument doc;
    // The document is filled once and serves all languages, since it holds data and no translated
    // words.
    doc.edit("Fill", [&](Mission& into) { into = m; });
    // The last language stays installed after the loop. The library call that follows is therefore
    // made while the editor speaks Spanish, and must still answer in English.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        // A new dialog for each language, built after the installation, so that its texts are
        // looked up in that language.
        TFindReferencesDlg find(doc);
        find.showGroup(4);
        auto* list = find.findChild<QTreeWidget*>("References");
        ASSERT_NE(list, nullptr);
        // Must stop the test on a mismatch: topLevelItem returns null past the end, and the loop
        // uses the items without a check.
        ASSERT_EQ(list->topLevelItemCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1),
                      QString::fromUtf8(c.rows[i]));
        // The last index is Lonely, the group added above.
        find.showGroup(m.flightGroupCount() - 1);
        const QString caption = find.findChild<QLabel*>("Caption")->text();
        // Only the two ends of the caption are checked: the translated sentence and the group's
        // name with its full stop. The rest of the group's line between them is left open.
        EXPECT_TRUE(caption.startsWith(QString::fromUtf8(c.nothing))) << caption.toStdString();
        EXPECT_TRUE(caption.endsWith("Lonely.")) << caption.toStdString();
    }
    // korvane-cli's refs, asked in the same process, keeps its English.
    EXPECT_EQ(logic::findReferences(m, 4).front().line().substr(0, 34),
              "Flight group 3 \"Delta\" (Arrival): ");
}

} // namespace
} // namespace korvane::ui::test
