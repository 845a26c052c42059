// The condition row shared by the Ship Editor, the message editor and the global goals.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>

#include "case_name.h"
#include "editors/condition_row.h"
#include "ship_test_support.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

// Gives each test a row over a mission with three flight groups. The four strings in the default
// style are the control names of the category, amount, parameter and action lists, and they
// reappear in the errors that store throws.
class ConditionRowTest : public ::testing::Test {
protected:
    explicit ConditionRowTest(ConditionRowStyle style = ConditionRowStyle::shipEditor(
                                  {"Depend1", "Percent1", "Param1", "Action1"}))
        : names(MissionNames::of(threeShipMission())), row(&host, style, &names) {}

    // Declaration order matters: the row receives pointers to host and names, so both must be
    // constructed before it and destroyed after it.
    QWidget host;
    MissionNames names;
    ConditionRowControls row;
};

// One category with the size of its parameter list and the texts at both ends. With a count of 0
// the two texts are not looked at.
struct CategoryCase {
    int category;
    int count;
    const char* first;
    const char* last;
};

class ConditionRebuild : public ConditionRowTest,
                         public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(ConditionRebuild, EveryCategoryFillsItsListAndSelectsTheFirstEntry) {
    const CategoryCase& c = GetParam();
    // The arguments of make are action, category, parameter and amount, in that order. So action 2
    // and amount 3 are the values checked again at the end.
    row.fill(TTrigger::make(2, 12, 40, 3)); // no category: every choice is a change
    row.depend()->setCurrentIndex(c.category);
    ASSERT_EQ(row.param()->count(), c.count);
    // Qt reports index -1 for a list without a selection, which is what categories 7 and 8 leave
    // behind.
    EXPECT_EQ(row.param()->currentIndex(), c.count ? 0 : -1);
    if (c.count) {
        EXPECT_EQ(row.param()->itemText(0), c.first);
        EXPECT_EQ(row.param()->itemText(c.count - 1), c.last);
    }
    // The other lists are not touched by a category change.
    EXPECT_EQ(row.amount()->currentIndex(), 3);
    EXPECT_EQ(row.action()->currentIndex(), 2);
}

// Covers the ten categories by index. Category 1 takes its entries from the mission, so its count
// of 3 depends on the fixture's three flight groups, while the other lists do not name the
// mission's groups.
INSTANTIATE_TEST_SUITE_P(Categories, ConditionRebuild,
                         ::testing::Values(CategoryCase{0, 1, "None", "None"},
                                           CategoryCase{1, 3, "(2) Rebel TIE Fighter Alpha",
                                                        "(4) Rebel TIE Bomber Gamma"},
                                           CategoryCase{2, 90, "X-Wings", "Unk90s"},
                                           CategoryCase{3, 7, "Starfighters", "Mines"},
                                           CategoryCase{4, 3, "Space Craft", "Satellites"},
                                           CategoryCase{5, 6, "Rebel", "IFF 6"},
                                           CategoryCase{6, 30, "Stationary Craft",
                                                        "Starships Returning to Base"},
                                           CategoryCase{7, 0, "", ""}, CategoryCase{8, 0, "", ""},
                                           CategoryCase{9, 55, "Rookie Flown Craft", "Mines"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Category", p.category);
                         }));

TEST_F(ConditionRowTest, FillShowsAStoredCondition) {
    // The spy is attached before fill, so the count of 0 below proves that filling a row from a
    // record is not reported as a user's change.
    QSignalSpy changed(&row, &ConditionRowControls::categoryChanged);
    // Traced through the lists: action 2 is "be destroyed", category 2 is "Ship Type", parameter
    // 52 is "Star Destroyers" and amount 2 is "50% of all".
    row.fill(TTrigger::make(2, 2, 52, 2));
    EXPECT_EQ(row.depend()->currentText(), "Ship Type");
    EXPECT_EQ(row.amount()->currentText(), "50% of all");
    EXPECT_EQ(row.param()->currentText(), "Star Destroyers");
    EXPECT_EQ(row.action()->currentText(), "be destroyed");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(row.store(), TTrigger::make(2, 2, 52, 2));
}

TEST_F(ConditionRowTest, PlayersLineCarriesTheMark) {
    // Parameter 1 is the second flight group, since the codes count from 0. The asterisk at the
    // end of its text is the mark being tested.
    row.fill(TTrigger::make(0, 1, 1, 0));
    EXPECT_EQ(row.param()->currentText(), "(3) Rebel TIE Interceptor Beta*");
}

TEST_F(ConditionRowTest, SwitchingCategoryResetsTheParameterEachTime) {
    QSignalSpy changed(&row, &ConditionRowControls::categoryChanged);
    row.fill(TTrigger::make(0, 2, 40, 0));
    row.depend()->setCurrentIndex(5);
    EXPECT_EQ(row.param()->currentText(), "Rebel");
    // Moves the parameter off its first entry, so that the reset to "X-Wings" after the next
    // category change cannot pass by accident. This choice is not a category change, which is why
    // the spy counts 2 and not 3.
    row.param()->setCurrentIndex(3);
    row.depend()->setCurrentIndex(2);
    EXPECT_EQ(row.param()->currentText(), "X-Wings");
    EXPECT_EQ(changed.count(), 2);
}

// A stored condition with the index each list should then show and the size of the parameter list,
// the extra entry included.
struct PastEndCase {
    const char* name;
    TTrigger stored;
    int depend, amount, param, action, paramCount;
    const char* shown; // the texts of the four lists, "|"-joined
};

class ConditionPastEnd : public ConditionRowTest,
                         public ::testing::WithParamInterface<PastEndCase> {};

// A code past its list shows as an extra entry after the list's own, selected, and an
// untouched row stores every byte back.
TEST_P(ConditionPastEnd, ShowsTheCodeAsAnExtraEntryAndStoresItBack) {
    // An extra entry's index is the length of the regular list, not the code. Parameter 13 under
    // category 0 lands at index 1, after the single entry "None", and still stores as 13.
    const PastEndCase& c = GetParam();
    row.fill(c.stored);
    EXPECT_EQ(row.depend()->currentIndex(), c.depend);
    EXPECT_EQ(row.amount()->currentIndex(), c.amount);
    EXPECT_EQ(row.param()->currentIndex(), c.param);
    EXPECT_EQ(row.action()->currentIndex(), c.action);
    EXPECT_EQ(row.param()->count(), c.paramCount);
    const QString shown = QStringList{row.depend()->currentText(), row.amount()->currentText(),
                                      row.param()->currentText(), row.action()->currentText()}
                              .join("|");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(row.store(), c.stored);
    // The next fill drops the extra entries of this one.
    row.fill(TTrigger{});
    // An empty trigger needs no extra entries, so these are the plain sizes of the lists. A
    // leftover from the previous fill would make one of them larger by one.
    EXPECT_EQ(row.depend()->count(), 10);
    EXPECT_EQ(row.amount()->count(), 10);
    EXPECT_EQ(row.action()->count(), 24);
    EXPECT_EQ(row.param()->count(), 1);
}

// Categories 7, 8 and 10 have no parameter list of their own, so even parameter 0 becomes an extra
// entry shown as "0". After a deletion, group 3 no longer exists among groups 0 to 2 and shows as
// a bare number. The backslashes between question marks keep the compiler from reading trigraphs.
INSTANTIATE_TEST_SUITE_P(
    Stored, ConditionPastEnd,
    ::testing::Values(PastEndCase{"AfterADeletion", TTrigger::make(2, 1, 3, 0), 1, 0, 3, 2, 4,
                                  "Flight Group|100% of all|3|be destroyed"},
                      PastEndCase{"Action24", TTrigger::make(24, 0, 0, 0), 0, 0, 0, 24, 1,
                                  "None|100% of all|None|Action 24"},
                      PastEndCase{"Category10", TTrigger::make(0, 10, 0, 0), 10, 0, 0, 0, 1,
                                  "Category 10|100% of all|0|always"},
                      PastEndCase{"Amount10", TTrigger::make(0, 0, 0, 10), 0, 10, 0, 0, 1,
                                  "None|Amount 10|None|always"},
                      PastEndCase{"NoneWithParameter13", TTrigger::make(0, 0, 13, 0), 0, 0, 1, 0, 2,
                                  "None|100% of all|13|always"},
                      PastEndCase{"Category7", TTrigger::make(0, 7, 0, 0), 7, 0, 0, 0, 1,
                                  "?\?-7-?\?|100% of all|0|always"},
                      PastEndCase{"Category8", TTrigger::make(0, 8, 0, 0), 8, 0, 0, 0, 1,
                                  "?\?-8-?\?|100% of all|0|always"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConditionRowTest, AnExtraEntryCanBeReplacedByARealOne) {
    const TTrigger stored = TTrigger::make(0, 0, 13, 0);
    row.fill(stored);
    // Index 0 is the regular entry "None", so the stored byte changes from 13 to 0 and the
    // condition equals an empty one.
    row.param()->setCurrentIndex(0);
    EXPECT_EQ(row.store(), TTrigger{});
    row.param()->setCurrentIndex(1); // the extra entry again: the byte as it was
    EXPECT_EQ(row.store(), stored);
}

TEST_F(ConditionRowTest, StoreNamesTheListWithoutSelection) {
    row.fill(TTrigger::make(0, 0, 0, 0));
    // Choosing category 7 by hand empties the parameter list and leaves nothing selected. This
    // differs from filling a row with a stored category 7, where the old parameter gets an extra
    // entry and can be stored.
    row.depend()->setCurrentIndex(7);
    try {
        row.store();
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "Param1");
        EXPECT_EQ(e.cause(), "Range check error");
    }
}

TEST(ConditionRowNames, NoFlightGroupsGiveAnEmptyListThatCannotBeStored) {
    QWidget host;
    // A new mission has no flight groups, so category 1 has nothing to offer. The error names
    // Param2 because the row was made as the message editor's second condition.
    MissionNames names = MissionNames::of(Mission::makeNew());
    ConditionRowControls row(&host, ConditionRowStyle::messageEditor(2), &names);
    row.fill(TTrigger::make(0, 0, 0, 0));
    row.depend()->setCurrentIndex(1);
    EXPECT_EQ(row.param()->count(), 0);
    EXPECT_EQ(row.param()->currentIndex(), -1);
    try {
        row.store();
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "Param2");
    }
}

TEST(ConditionRowStyles, ControlNamesOfEachDialog) {
    QWidget host;
    MissionNames names;
    // The number passed to the style becomes the suffix of each control name. The names matter
    // beyond these checks, since the errors from store identify a list by them.
    ConditionRowControls message(&host, ConditionRowStyle::messageEditor(2), &names);
    ConditionRowControls goals(&host, ConditionRowStyle::globalGoals(1), &names);
    EXPECT_EQ(message.depend()->objectName(), "Depend2");
    EXPECT_EQ(message.amount()->objectName(), "Percent2");
    EXPECT_EQ(message.param()->objectName(), "Param2");
    EXPECT_EQ(message.action()->objectName(), "Action2");
    EXPECT_EQ(goals.action()->objectName(), "Action1");
}

TEST(ConditionRowStyles, AmountWordingsAndStoringCodeSeven) {
    QWidget host;
    MissionNames names;
    ConditionRowControls editor(&host, ConditionRowStyle::messageEditor(1), &names);
    ConditionRowControls goals(&host, ConditionRowStyle::globalGoals(2), &names);
    EXPECT_EQ(editor.amount()->itemText(7), "---");
    EXPECT_EQ(editor.amount()->itemText(8), "---");
    EXPECT_EQ(goals.amount()->itemText(7), "All non-special craft in");
    EXPECT_EQ(goals.amount()->itemText(8), "All non-player craft in");
    // The wording of amounts 7 and 8 differs between the dialogs but the codes do not. Even an
    // amount shown as "---" has to come back as 7.
    for (ConditionRowControls* row : {&editor, &goals}) {
        row->fill(TTrigger::make(12, 0, 0, 7));
        EXPECT_EQ(row->store(), TTrigger::make(12, 0, 0, 7));
    }
}

TEST(ConditionRowStyles, StoreOrderDecidesTheListReportedFirst) {
    QWidget host;
    MissionNames names;
    ConditionRowControls editor(&host, ConditionRowStyle::messageEditor(1), &names);
    ConditionRowControls goals(&host, ConditionRowStyle::globalGoals(1), &names);
    auto failing = [](ConditionRowControls& row) {
        // Code 30 lies past the end of the category, amount and action lists. Clearing the
        // selections afterwards makes every list a candidate for the error, so the name that comes
        // back reveals which one store reads first.
        row.fill(TTrigger::make(30, 30, 30, 30));
        // Lists emptied by hand: untouched, the codes past them would store back.
        for (QComboBox* list : {row.depend(), row.amount(), row.param(), row.action()})
            list->setCurrentIndex(-1);
        try {
            row.store();
        } catch (const FieldError& e) {
            return e.control();
        }
        return std::string("stored");
    };
    EXPECT_EQ(failing(editor), "Depend1");
    EXPECT_EQ(failing(goals), "Action1");
}

TEST(ConditionRowLayout, LabelsAndListsInTwoLines) {
    QWidget host;
    MissionNames names;
    ConditionRowControls row(&host, ConditionRowStyle::globalGoals(1), &names);
    std::unique_ptr<QGridLayout> grid(row.makeLayout("Goal Depends On"));
    // setLayout takes ownership of the grid, so the smart pointer has to let go of it or the grid
    // would be deleted twice. It also makes host the parent of the widgets in the grid, which is
    // why the labels can be found as its children.
    host.setLayout(grid.release());
    QList<QLabel*> labels = host.findChildren<QLabel*>();
    QStringList texts;
    for (QLabel* l : labels)
        texts << l->text();
    EXPECT_TRUE(texts.contains("Goal Depends On"));
    EXPECT_TRUE(texts.contains("must"));
    EXPECT_EQ(row.depend()->parentWidget(), &host);
}

} // namespace
