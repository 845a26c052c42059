// The words of the library's code tables as the windows show them: every word each table
// holds is listed and translated, names and stray codes stay as they are, and a list keeps
// the English words the library compares.
#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "english_afterwards.h"
#include "korvane/briefing/questions.h"
#include "korvane/checks/goals_listing.h"
#include "korvane/forms/various.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/orders.h"
#include "ui/code_texts.h"
#include "ui/language.h"

namespace korvane::ui::test {
namespace {

// Every word that a window fills a list, a label or a header with from the tables.
std::set<std::string> shownTableWords() {
    std::set<std::string> out;
    auto add = [&](const std::vector<std::string>& words) {
        out.insert(words.begin(), words.end());
    };
    for (const CodeTable* t : {&codes::status,
                               &codes::missile,
                               &codes::beam,
                               &codes::skill,
                               &codes::markings,
                               &codes::formation,
                               &codes::arrivalLevel,
                               &codes::stopCondition,
                               &codes::goalAmountEditor,
                               &codes::pointName,
                               &codes::briefingOfficers,
                               &codes::textTagColour,
                               &codes::category,
                               &codes::targetCategoryOrder,
                               &codes::targetCategoryShip,
                               &codes::shipCategory,
                               &codes::objectCategory,
                               &codes::orderGroup,
                               &codes::miscellaneous,
                               &codes::amount,
                               &codes::amountEditor,
                               &codes::actionCondition,
                               &codes::actionGoal})
        add(t->list());
    for (const OrderInfo& o : orderTable())
        add({std::string(o.name), std::string(o.rep1Label), std::string(o.rep2Label),
             std::string(o.hint)});
    add({std::string(kRep1DefaultLabel), std::string(kRep2DefaultLabel), std::string(kVarious)});
    const MissionNames none;
    add(conditionParameterList(depend::None, none));
    // Category 7's order targets: the eleven entries are codes, but one is a word.
    for (const std::string& t : orderTargetList(depend::Unknown7, none))
        if (t.rfind("Unk ", 0) != 0)
            out.insert(t);
    for (const char* kind : kGoalListKindNames)
        out.insert(kind);
    // The briefing's event types and question lists, their unnamed "Item 3" and the like too.
    for (int type = EvStopPoint; type <= EvTextTag8; ++type)
        out.insert(eventTypeName(type));
    for (const auto* names : {&kQuestionStateNames, &kQuestionGoalNames})
        for (const char* n : *names)
            out.insert(n);
    for (const char* n : kQuestionCategoryNames)
        out.insert(n);
    return out;
}

TEST(CodeTexts, EveryWordOfTheTablesIsListedAndNothingElse) {
    const std::set<std::string> shown = shownTableWords();
    std::set<std::string> listed;
    for (const char* w : listedCodeWords())
        EXPECT_TRUE(listed.insert(w).second) << "listed twice: " << w;
    for (const std::string& w : shown)
        EXPECT_TRUE(listed.contains(w)) << "a table word without translation: " << w;
    for (const std::string& w : listed)
        EXPECT_TRUE(shown.contains(w)) << "listed, but no table holds it any more: " << w;
}

TEST(CodeTexts, EveryListedWordHasItsTranslationInEachLanguage) {
    for (const char* code : {"de", "fr", "es"}) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
        for (const char* w : listedCodeWords())
            EXPECT_FALSE(translation.translate(kCodesContext, w).isEmpty()) << code << ": " << w;
    }
}

TEST(CodeTexts, WordsAreTranslatedAndEverythingElseShownAsItIs) {
    EnglishAfterwards english;
    const struct {
        const char* code;
        const char* skill;    // codes::skill 0
        const char* category; // Depends On 1
        const char* order;    // order 2
        const char* various;
    } cases[] = {
        {"en", "Rookie", "Flight Group", "Circle", "(various)"},
        {"de", "Rekrut", "Fluggruppe", "Kreisen", "(verschieden)"},
        {"fr", "Recrue", "Groupe de vol", "Tourner", "(divers)"},
        {"es", "Recluta", "Grupo de vuelo", "Dar vueltas", "(varios)"},
    };
    // A stray code's text, a craft name and a Latin-1 name are no table words.
    const std::string latin1Name = "Sch\xe4"
                                   "fer";
    for (const auto& c : cases) {
        ASSERT_TRUE(installTranslations(c.code));
        EXPECT_EQ(codeText(codes::skill.text(0)), QString::fromUtf8(c.skill)) << c.code;
        EXPECT_EQ(codeText(codes::category.text(1)), QString::fromUtf8(c.category)) << c.code;
        EXPECT_EQ(codeText(orderName(2)), QString::fromUtf8(c.order)) << c.code;
        EXPECT_EQ(codeText(kVarious), QString::fromUtf8(c.various)) << c.code;
        EXPECT_EQ(codeText(codes::status.text(9)), "Status 9") << c.code;
        EXPECT_EQ(codeText(craftTypeName(53)), "Star Destroyer") << c.code;
        EXPECT_EQ(codeText(latin1Name), QString::fromUtf8("Sch\u00e4fer")) << c.code;
    }
}

// Lists show the translation and give back the English the library compares; the lists
// of names (flight groups, craft types, IFFs) stay as they are whatever a name says.
TEST(CodeTexts, ListsShowTheWordsAndKeepTheirEnglish) {
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations("de"));
    QComboBox list;
    setCodeEntries(&list, codes::markings.list());
    EXPECT_EQ(list.currentIndex(), -1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(0), "Rot");
    EXPECT_EQ(codeEntry(&list, 0), "Red");
    setCodeExtraEntry(&list, 4, std::string(kVarious));
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.itemText(4), "(verschieden)");
    EXPECT_EQ(codeEntry(&list, 4), kVarious);
    setCodeExtraEntry(&list, 4, "Markings 7");
    EXPECT_EQ(list.itemText(4), "Markings 7");
    setCodeExtraEntry(&list, 4, "");
    EXPECT_EQ(list.count(), 4);

    const std::vector<std::string> names{"Red", "Blue", "Rebel"};
    const struct {
        int category;
        const char* first;
    } cases[] = {{depend::FlightGroup, "Red"},   {depend::ShipType, "Red"},
                 {depend::IffCode, "Red"},       {depend::ShipCategory, "Rot"},
                 {depend::Miscellaneous, "Rot"}, {10, "Rot"}};
    for (const auto& c : cases) {
        setParameterEntries(&list, c.category, names);
        EXPECT_EQ(list.itemText(0), c.first) << c.category;
        EXPECT_EQ(list.itemText(2), "Rebel") << c.category;
        EXPECT_EQ(codeEntry(&list, 0), "Red") << c.category;
    }
    // An entry added by other means reads as its text.
    list.addItem("Spice");
    EXPECT_EQ(codeEntry(&list, list.count() - 1), "Spice");
}

} // namespace
} // namespace korvane::ui::test
