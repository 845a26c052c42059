// The Ship Editor in each language: the tables' words its lists and labels show, and OK
// storing exactly what was there, for one group and for several at once.
#include <QLabel>
#include <QLocale>

#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "ship_test_support.h"
#include "ui/language.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

struct Words {
    const char* code;
    const char* skill;  // Skill list, code 2
    const char* depend; // Depend1: Ship Category
    const char* param;  // Param1: Mines
    const char* action; // Action1: be destroyed
    const char* order;  // order 21
    const char* rep1;   // its first number
    const char* nextOrder;
    const char* nextShip;
    const char* specialShip; // target category 7, entry 7
    const char* various;
};
const Words kWords[] = {
    {"en", "Veteran", "Ship Category", "Mines", "be destroyed", "Starship Circle",
     "Number of Loops", "Next Order", "Next Ship", "the special ship in", "(various)"},
    {"de", "Veteran", "Schiffskategorie", "Minen", "zerstört werden", "Sternenschiff: Kreisen",
     "Anzahl der Runden", "Nächster Befehl", "Nächstes Schiff", "das Spezialschiff in",
     "(verschieden)"},
    {"fr", "Vétéran", "Catégorie de vaisseau", "Mines", "être détruit", "Vaisseau : tourner",
     "Nombre de tours", "Ordre suivant", "Vaisseau suivant", "le vaisseau spécial de", "(divers)"},
    {"es", "Veterano", "Categoría de nave", "Minas", "ser destruido", "Nave estelar: dar vueltas",
     "Número de vueltas", "Orden siguiente", "Nave siguiente", "la nave especial de", "(varios)"},
};

class ShipEditorWords : public ::testing::TestWithParam<Words> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(installTranslations(GetParam().code));
        for (TFlightGroup& fg : m.flightGroups) {
            fg.setSkill(2);
            TOrder o = fg.order(0);
            o.setOrder(21);
            o.setTargetDepend(1, 7);
            o.setTargetParam(1, 7);
            fg.setOrder(0, o);
        }
        m.flightGroups[1].setArrival1(TTrigger::make(2, 3, 6, 2));
        m.flightGroups[2].setArrival1(TTrigger::make(2, 3, 1, 2));
    }
    void TearDown() override { installTranslations("en"); }
    QString word(const char* w) const { return QString::fromUtf8(w); }

    Mission m = threeShipMission();
};

TEST_P(ShipEditorWords, OneGroupShowsTheWordsAndOkStoresItAsItWas) {
    const Words& w = GetParam();
    const Mission before = m;
    TShipDlg dlg;
    dlg.fill(m, 1);
    EXPECT_EQ(list(dlg, "Skill")->currentText(), word(w.skill));
    EXPECT_EQ(list(dlg, "Depend1")->currentText(), word(w.depend));
    EXPECT_EQ(list(dlg, "Param1")->currentText(), word(w.param));
    EXPECT_EQ(list(dlg, "Action1")->currentText(), word(w.action));
    OrdersEditor* orders = dlg.ordersEditor();
    EXPECT_EQ(orders->orderList()->currentText(), word(w.order));
    EXPECT_EQ(control<QLabel>(dlg, "Label41")->text(), word(w.rep1));
    EXPECT_EQ(orders->dependList(1)->currentText(), word(w.nextOrder));
    EXPECT_EQ(orders->dependList(2)->itemText(7), word(w.nextShip));
    EXPECT_EQ(orders->targetList(1)->currentText(), word(w.specialShip));
    EXPECT_EQ(orders->targetList(1)->itemText(0), "Unk 00") << "a code, not a word";
    ASSERT_TRUE(dlg.store(m));
    // (OK sets the orders' Word10 and Word16 to 1, whatever the language.)
    const TFlightGroup& fg = m.flightGroups[1];
    EXPECT_EQ(fg.Arrival1(), before.flightGroups[1].Arrival1());
    EXPECT_EQ(fg.Skill(), 2);
    for (int r = 1; r <= kTargetCount; ++r) {
        EXPECT_EQ(fg.order(0).targetDepend(r), before.flightGroups[1].order(0).targetDepend(r));
        EXPECT_EQ(fg.order(0).targetParam(r), before.flightGroups[1].order(0).targetParam(r));
    }
    EXPECT_EQ(fg.order(0).Order(), 21);
}

// The parameter lists are compared with what the library showed, in English: a translated
// "(various)" must not read as a change that would overwrite each group's own parameter.
TEST_P(ShipEditorWords, SeveralGroupsKeepTheirOwnParametersWhereOnlyTheActionChanges) {
    const Words& w = GetParam();
    const Mission before = m;
    TShipDlg dlg;
    dlg.fill(m, {1, 2}); // Mines and Transport Craft: the row is "(various)" as a whole
    for (const char* l : {"Depend1", "Percent1", "Param1", "Action1"})
        EXPECT_EQ(list(dlg, l)->currentText(), word(w.various)) << l;
    list(dlg, "Action1")->setCurrentIndex(3);
    ASSERT_TRUE(dlg.store(m));
    for (std::size_t g = 1; g < 3; ++g) {
        TTrigger expected = before.flightGroups[g].Arrival1();
        expected.setAction(3);
        EXPECT_EQ(m.flightGroups[g].Arrival1(), expected) << g;
        EXPECT_EQ(m.flightGroups[g].order(0).targetParam(1), 7) << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShipEditorWords, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
