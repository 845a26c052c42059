// The Ship Editor, the Message Editor and Find References in each of the editor's
// languages: their titles, pages and group titles, and the counts in their titles.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "editors/find_references_dialog.h"
#include "editors/message_dialog.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "english_afterwards.h"
#include "ship_test_support.h"
#include "ui/language.h"
#include "ui/mission_document.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::EnglishAfterwards;

namespace {

// findChildren searches the whole tree below the widget, so groups on tab pages that are not in
// front are included.
QStringList groupTitles(const QWidget& w) {
    QStringList out;
    for (const auto* g : w.findChildren<QGroupBox*>())
        out << g->title();
    return out;
}

// Alpha, Beta (arriving when Alpha is destroyed) and Gamma, and one message.
Mission referencingMission() {
    // Gives each of the three dialogs something to open: groups for the Ship Editor, a message for
    // the Message Editor, and a condition naming group 0 for Find References.
    Mission m = korvane::test::threeShipMission();
    m.flightGroups[1].setArrival1(TTrigger::make(2, 1, 0, 0));
    TMissionMessage msg;
    msg.setText("1Attack the convoy");
    m.messages.push_back(msg);
    // Brings the mission's stored counts in step with the message just added.
    m.syncCounts();
    return m;
}

// One row of expected texts for a language, held as UTF-8. code both picks the translation and
// names the test case, so it has to be unique and made of letters and digits. Group titles and the
// caption include their & shortcut mark, which the widgets return as part of the text.
struct Words {
    const char* code;
    const char* shipTitle; // editing Alpha
    const char* tabs[8];
    const char* shipGroup; // a group title of the General page
    const char* messageTitle;
    const char* messageGroup;
    const char* findTitle;
    const char* findCaption;
    const char* findColumns[3];
    const char* noGroup;
};

// The shortcut mark may sit on another word in each language, and French has a space before the
// colon; both are compared exactly. The flight group's own line, "(2) Rebel TIE Fighter Alpha", is
// the same in all rows.
const Words kWords[] = {
    {"en",
     "Ship Editor - Alpha",
     {"General", "Win Conditions", "Arrival", "Departure", "Arr/Dep Methods", "Orders",
      "Navigation", "Unknown"},
     "&Flight Group Attributes",
     "Message Editor",
     "Message Color",
     "Find References",
     "&Places that name (2) Rebel TIE Fighter Alpha:",
     {"Where", "Field", "Reads"},
     "Select a flight group first."},
    {"de",
     "Schiffseditor - Alpha",
     {"Allgemein", "Siegbedingungen", "Ankunft", "Abflug", "An-/Abflugart", "Befehle", "Navigation",
      "Unbekannt"},
     "Eigenschaften der &Fluggruppe",
     "Meldungseditor",
     "Meldungsfarbe",
     "Verweise suchen",
     "&Stellen, die (2) Rebel TIE Fighter Alpha nennen:",
     {"Wo", "Feld", "Inhalt"},
     "Wählen Sie zuerst eine Fluggruppe."},
    {"fr",
     "Éditeur de vaisseaux - Alpha",
     {"Général", "Victoire", "Arrivée", "Départ", "Modes arr./dép.", "Ordres", "Navigation",
      "Inconnu"},
     "Attributs du &groupe de vol",
     "Éditeur de messages",
     "Couleur du message",
     "Rechercher les références",
     "&Endroits qui désignent (2) Rebel TIE Fighter Alpha :",
     {"Où", "Champ", "Contenu"},
     "Sélectionnez d'abord un groupe de vol."},
    {"es",
     "Editor de naves - Alpha",
     {"General", "Victoria", "Llegada", "Salida", "Modos lleg./sal.", "Órdenes", "Navegación",
      "Desconocido"},
     "Atributos del &grupo de vuelo",
     "Editor de mensajes",
     "Color del mensaje",
     "Buscar referencias",
     "&Lugares que nombran (2) Rebel TIE Fighter Alpha:",
     {"Dónde", "Campo", "Contenido"},
     "Seleccione primero un grupo de vuelo."},
};

// Runs the test once for each row of kWords, so a wrong text fails under its own language.
class EditorsInLanguage : public ::testing::TestWithParam<Words> {};

// Installs the language, then builds and fills the three dialogs in turn. tr() looks a text up
// when it is called, so a dialog built before the installation would keep the words of the
// language before it.
TEST_P(EditorsInLanguage, ShipMessageAndFindReferencesSpeakIt) {
    // Declared first and so destroyed last, after the dialogs below are gone.
    EnglishAfterwards english;
    const Words& w = GetParam();
    ASSERT_TRUE(installTranslations(w.code));
    const Mission m = referencingMission();
    // The table holds UTF-8 bytes; they are decoded here so that accented letters compare as
    // characters.
    auto u = [](const char* s) { return QString::fromUtf8(s); };

    TShipDlg ship;
    ship.fill(m, 0);
    EXPECT_EQ(ship.windowTitle(), u(w.shipTitle));
    // Stops the test on another number of pages, because the loop below reads exactly eight
    // expected names.
    ASSERT_EQ(ship.pages()->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ship.pages()->tabText(i), u(w.tabs[i])) << w.code << " tab " << i;
    EXPECT_TRUE(groupTitles(ship).contains(u(w.shipGroup)))
        << groupTitles(ship).join(", ").toStdString();

    TMessageEditDlg message;
    message.fill(m, 0);
    EXPECT_EQ(message.windowTitle(), u(w.messageTitle));
    EXPECT_TRUE(groupTitles(message).contains(u(w.messageGroup)));

    MissionDocument doc;
    // The dialog reads its mission from the document, so the test mission is put in through an
    // ordinary edit.
    doc.edit("Fill", [&](Mission& into) { into = m; });
    TFindReferencesDlg find(doc);
    find.showGroup(0);
    EXPECT_EQ(find.windowTitle(), u(w.findTitle));
    auto* caption = find.findChild<QLabel*>("Caption");
    // The pointer is used again after the second showGroup, which changes the text of the same
    // label.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), u(w.findCaption));
    auto* list = find.findChild<QTreeWidget*>("References");
    ASSERT_NE(list, nullptr);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(list->headerItem()->text(c), u(w.findColumns[c]));
    // The mission has three groups, so index 7 names none and the caption asks for a selection
    // instead.
    find.showGroup(7);
    EXPECT_EQ(caption->text(), u(w.noGroup));
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorsInLanguage, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.code); });

// The titles of a Ship Editor or Message Editor open on several records count them in
// each language's plural forms (French takes the singular for 0 and 1).
TEST(EditorCounts, TitlesFollowEachLanguagesPluralForms) {
    // Checks the title in two steps: first the translated text alone for 0, 1, 2 and 5, then the
    // real dialogs on 2 and 5 records. The dialogs can't show the count for 1, since a single
    // record gets a title without one.
    EnglishAfterwards english;
    // The four texts of each row stand in the order of counts below, so both are read with the
    // same index.
    const struct {
        const char* code;
        const char* ships[4]; // 0, 1, 2, 5
        const char* messages[4];
    } cases[] = {
        {"en",
         {"Ship Editor - 0 flight groups", "Ship Editor - 1 flight group",
          "Ship Editor - 2 flight groups", "Ship Editor - 5 flight groups"},
         {"Message Editor - 0 messages", "Message Editor - 1 message",
          "Message Editor - 2 messages", "Message Editor - 5 messages"}},
        {"de",
         {"Schiffseditor - 0 Fluggruppen", "Schiffseditor - 1 Fluggruppe",
          "Schiffseditor - 2 Fluggruppen", "Schiffseditor - 5 Fluggruppen"},
         {"Meldungseditor - 0 Meldungen", "Meldungseditor - 1 Meldung",
          "Meldungseditor - 2 Meldungen", "Meldungseditor - 5 Meldungen"}},
        {"fr",
         {"Éditeur de vaisseaux - 0 groupe de vol", "Éditeur de vaisseaux - 1 groupe de vol",
          "Éditeur de vaisseaux - 2 groupes de vol", "Éditeur de vaisseaux - 5 groupes de vol"},
         {"Éditeur de messages - 0 message", "Éditeur de messages - 1 message",
          "Éditeur de messages - 2 messages", "Éditeur de messages - 5 messages"}},
        {"es",
         {"Editor de naves - 0 grupos de vuelo", "Editor de naves - 1 grupo de vuelo",
          "Editor de naves - 2 grupos de vuelo", "Editor de naves - 5 grupos de vuelo"},
         {"Editor de mensajes - 0 mensajes", "Editor de mensajes - 1 mensaje",
          "Editor de mensajes - 2 mensajes", "Editor de mensajes - 5 mensajes"}},
    };
    // 0 and 1 tell French from the others, which use the plural for 0; 2 and 5 are plural in all
    // four.
    const int counts[] = {0, 1, 2, 5};
    Mission m = referencingMission();
    // Four copies beside the one message give five, and the two groups added below bring three to
    // five, so the largest selection has enough records of both kinds.
    for (int k = 0; k < 4; ++k)
        m.messages.push_back(m.messages.front());
    m.flightGroups.push_back(m.flightGroups[0]);
    m.flightGroups.push_back(m.flightGroups[2]);
    m.syncCounts();
    for (const auto& c : cases) {
        ASSERT_TRUE(installTranslations(c.code)) << c.code;
        for (int i = 0; i < 4; ++i) {
            // Qt fills in %n and picks the plural form from the installed translation. English
            // needs one too: without it the source text would come back with "group(s)" as it
            // stands.
            EXPECT_EQ(TShipDlg::tr("Ship Editor - %n flight group(s)", nullptr, counts[i]),
                      QString::fromUtf8(c.ships[i]))
                << c.code << " " << counts[i];
            EXPECT_EQ(TMessageEditDlg::tr("Message Editor - %n message(s)", nullptr, counts[i]),
                      QString::fromUtf8(c.messages[i]))
                << c.code << " " << counts[i];
        }
        // As the editors show them, opened on 2 and on 5 records.
        for (int i : {2, 3}) {
            // Selects the first counts[i] records: for i = 3 the indices are 0 to 4.
            std::vector<int> indices(static_cast<std::size_t>(counts[i]));
            for (int k = 0; k < counts[i]; ++k)
                indices[static_cast<std::size_t>(k)] = k;
            TShipDlg ship;
            ship.fill(m, indices);
            EXPECT_EQ(ship.windowTitle(), QString::fromUtf8(c.ships[i]));
            TMessageEditDlg message;
            message.fill(m, indices);
            EXPECT_EQ(message.windowTitle(), QString::fromUtf8(c.messages[i]));
        }
    }
}

// Paste Order's news from another mission counts both numbers in each language's forms.
TEST(EditorCounts, PastedTargetsFollowEachLanguagesPluralForms) {
    // Calls the function that words the news directly, so both numbers can vary without a
    // clipboard or a dialog. The two halves of the sentence choose their plural form independently
    // of each other.
    EnglishAfterwards english;
    // Each pair is targets matched and targets not matched. Together they put 0, 1, 2 and 5 in
    // both places, and a 0 is still spoken and not left out.
    const int counts[][2] = {{0, 5}, {1, 2}, {2, 1}, {5, 0}};
    // The sentence is cut into pieces around the two numbers, so only the parts that change with a
    // number are given twice.
    const struct {
        const char* code;
        const char* matched[2]; // one, many
        const char* unmatched[2];
        const char* join; // between the two
    } cases[] = {
        {"en",
         {"target now names", "targets now name"},
         {"names no flight group", "name no flight group"},
         " this mission's flight group of the same name; "},
        {"de",
         {"Ziel nennt", "Ziele nennen"},
         {"nennt keine Fluggruppe", "nennen keine Fluggruppe"},
         " jetzt die gleichnamige Fluggruppe dieser Mission; "},
        {"fr",
         {"cible désigne", "cibles désignent"},
         {"ne désigne aucun groupe de vol", "ne désignent aucun groupe de vol"},
         " maintenant le groupe de vol du même nom de cette mission ; "},
        {"es",
         {"blanco nombra", "blancos nombran"},
         {"no nombra ningún grupo de vuelo", "no nombran ningún grupo de vuelo"},
         " ahora el grupo de vuelo del mismo nombre de esta misión; "},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(installTranslations(c.code)) << c.code;
        // French counts 0 as one.
        auto many = [&](int n) { return std::string(c.code) == "fr" ? n > 1 : n != 1; };
        for (const auto& [matched, unmatched] : counts) {
            // The bool from many() is the index, 0 for one and 1 for many. English with 1 and 2
            // gives "1 target now names this mission's flight group of the same name; 2 name no
            // flight group." French with 0 starts "0 cible désigne". Each arg() replaces the
            // lowest marker left, so the pieces must not contain a marker such as %1 themselves.
            const QString expected = QString("%1 %2%3%4 %5.")
                                         .arg(matched)
                                         .arg(QString::fromUtf8(c.matched[many(matched)]))
                                         .arg(QString::fromUtf8(c.join))
                                         .arg(unmatched)
                                         .arg(QString::fromUtf8(c.unmatched[many(unmatched)]));
            EXPECT_EQ(sameNameTargetsNews(matched, unmatched), expected)
                << c.code << " " << matched << " " << unmatched;
        }
    }
}

} // namespace

// A value out of range is told with its field and page in the editor's language, as the
// library names them in English.
TEST(ShipEditorLanguage, ARangeErrorNamesItsFieldAndPageInTheEditorsLanguage) {
    EnglishAfterwards english;
    struct Case {
        const char* code;
        const char* shown;
    };
    // The page is called here what its tab is called in the same language, such as "Allgemein" in
    // German, so the user can find it.
    const Case cases[] = {
        {"en", "Range check error: Number of Waves (General page)"},
        {"de", "Wert außerhalb des zulässigen Bereichs: Anzahl Wellen (Seite Allgemein)"},
        {"fr", "Valeur hors limites : Nombre de vagues (page Général)"},
        {"es", "Valor fuera de rango: Número de oleadas (página General)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        Mission m = korvane::test::threeShipMission();
        const Mission before = m;
        // Built after the language is installed and anew for each one, so that nothing of the last
        // language remains in it.
        TShipDlg dlg;
        dlg.fill(m, {0});
        dlg.show();
        auto* waves = dlg.findChild<QLineEdit*>("Waves");
        ASSERT_NE(waves, nullptr);
        waves->setText("300");
        // A new prompt in each round, so that shown starts empty and a count of 1 means this
        // store.
        ScopedScriptedPrompt prompt;
        EXPECT_FALSE(dlg.store(m));
        EXPECT_EQ(m, before);
        ASSERT_EQ(prompt.shown.size(), 1);
        EXPECT_EQ(prompt.shown[0].text, QString::fromUtf8(c.shown));
    }
}
