/*
 * Checks the tables that turn numeric mission codes into text and craft sizes. Craft types have a
 * table of their own with four columns, read through findCraftType and through helpers that fall
 * back to a made-up name; the other codes share CodeTable, where find reports an unknown code and
 * text names it. The parameterized suites compare sample entries literally, spelling included, and
 * the plain tests cover table size, unknown codes and the list offered by the ship editor. In both
 * kinds of table the position in a list is the code, so inserting or reordering entries would
 * change what a code means.
 */
#include "case_name.h"
#include "korvane/mission/code_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

// One row of the craft table as expected. editorName is the text in the ship editor's list: "None"
// marks a placeholder there, and an empty string marks a code that is not offered at all.
struct CraftCase {
    int code;
    std::string_view name;
    std::string_view shortName;
    int size;
    std::string_view editorName;
};

class CraftTypeTest : public ::testing::TestWithParam<CraftCase> {};

TEST_P(CraftTypeTest, EntryHasAllFourColumns) {
    const CraftCase& c = GetParam();
    const CraftTypeInfo* info = findCraftType(c.code);
    // Must stop the test here, because the lines below dereference the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, c.name);
    EXPECT_EQ(info->shortName, c.shortName);
    EXPECT_EQ(info->size, c.size);
    EXPECT_EQ(info->editorName, c.editorName);
    // The helpers look the code up again on their own, so they are compared with the same expected
    // row as the entry itself.
    EXPECT_EQ(craftTypeName(c.code), c.name);
    EXPECT_EQ(craftShortName(c.code), c.shortName);
    EXPECT_EQ(craftSize(c.code), c.size);
}

// The rows pick out the irregular entries: codes 10 and 68 have a name but are placeholders in the
// editor, 35, 70, 83 and 84 are worded differently there, and 85 and 90 have no editor name.
// Misspellings such as "Bouy" are part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Table, CraftTypeTest,
    ::testing::Values(CraftCase{0, "None", "None", 0, "None"},
                      CraftCase{1, "X-Wing", "X-W", 15, "X-Wing"},
                      CraftCase{10, "*TIE New1", "UNK", 0, "None"},
                      CraftCase{19, "Patrol Craft", "SPC", 150, "Patrol Craft"},
                      CraftCase{35, "Con Transport", "CTRNS", 100, "Container Transport"},
                      CraftCase{49, "Calamari Cruiser", "CRS", 1300, "Calamari Cruiser"},
                      CraftCase{53, "Star Destroyer", "STD", 1600, "Star Destroyer"},
                      CraftCase{68, "Platform 9", "PLT/9", 0, "None"},
                      CraftCase{70, "Satellite 1", "SAT/1", 5, "Comm Satellite 1"},
                      CraftCase{83, "Buoy1", "BOUY/1", 5, "Nav Buoy A"},
                      CraftCase{84, "Bouy2", "BOUY/2", 5, "Nav Bouy B"},
                      CraftCase{85, "Unk85", "UNK", 0, ""}, CraftCase{90, "Unk90", "UNK", 0, ""}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The code serves as the test name, since it is unique per row and names such as "*TIE
        // New1" hold characters gtest does not accept.
        return caseName("Code", p.code);
    }));

TEST(CraftTypes, TableHoldsCodesZeroToNinety) {
    EXPECT_EQ(craftTypes().size(), 91u);
    EXPECT_NE(findCraftType(90), nullptr);
    EXPECT_EQ(findCraftType(91), nullptr);
    EXPECT_EQ(findCraftType(-1), nullptr);
}

TEST(CraftTypes, UnknownCodesAreNamedByTheirCode) {
    // Covers the first code past the table, larger byte values and a negative one. The number
    // appears as given, so -1 reads "Craft -1". Size 0 is also what known craft without a size
    // return, so it does not prove that a code is unknown.
    for (int code : {91, 200, 255, -1}) {
        std::string expected = "Craft " + std::to_string(code);
        EXPECT_EQ(craftTypeName(code), expected);
        EXPECT_EQ(craftShortName(code), expected);
        EXPECT_EQ(craftSize(code), 0);
    }
}

TEST(CraftTypes, ShipEditorListOffersEightyFiveEntriesWithPlaceholders) {
    std::vector<std::string> list = shipEditorCraftList();
    // Stops on a wrong length, because the loop below indexes the list up to 84.
    ASSERT_EQ(list.size(), 85u);
    const std::set<int> placeholders{0, 10, 11, 31, 36, 39, 54, 66, 67, 68, 72, 73, 74, 78, 79, 82};
    // Codes whose editor text differs from the craft name. The loop skips them; 71 is checked
    // after it and the other four in the table rows above.
    const std::set<int> renamed{35, 70, 71, 83, 84};
    for (int code = 0; code < 85; ++code) {
        // Adds the code to a failure message, which would otherwise not tell which pass of the
        // loop failed.
        SCOPED_TRACE(code);
        if (placeholders.count(code)) {
            EXPECT_EQ(list[code], "None");
        } else if (!renamed.count(code)) {
            EXPECT_EQ(list[code], craftTypeName(code));
        }
    }
    EXPECT_EQ(list[71], "Comm Satellite 2");
    // Codes 85 to 90 are listed by name elsewhere but never offered.
    for (int code = 85; code < 91; ++code)
        EXPECT_TRUE(findCraftType(code)->editorName.empty());
}

// The table is held by pointer and must outlive the tests. unknownWord is what text() puts before
// a code it does not know.
struct TableCase {
    const char* label;
    const CodeTable* table;
    int size;
    std::string_view first;
    std::string_view last;
    std::string_view unknownWord;
};

class CodeTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(CodeTableTest, EntriesInCodeOrderAndNamedCodesPastTheEnd) {
    const TableCase& c = GetParam();
    const CodeTable& t = *c.table;
    ASSERT_EQ(t.size(), c.size);
    EXPECT_EQ(t.find(0), c.first);
    EXPECT_EQ(t.find(c.size - 1), c.last);
    // The size itself is the first unknown code. find answers nullopt there and for -1, while text
    // still returns something readable, such as "Status 9" for the nine status entries.
    EXPECT_EQ(t.find(c.size), std::nullopt);
    EXPECT_EQ(t.find(-1), std::nullopt);
    EXPECT_EQ(t.text(c.size), std::string(c.unknownWord) + " " + std::to_string(c.size));
    EXPECT_EQ(t.text(255), std::string(c.unknownWord) + " 255");
    std::vector<std::string> list = t.list();
    // Guards the indexing below. The cast is needed because the expected size is a signed int.
    ASSERT_EQ(static_cast<int>(list.size()), c.size);
    for (int code = 0; code < c.size; ++code)
        EXPECT_EQ(list[code], t.text(code));
}

// The two goal amount tables share the unknown word but are not interchangeable: the editor's has
// 5 entries and starts with "100 percent", the listing's has 10 and starts with "100% of all".
// "---" is a real entry, so the last listing code counts as known.
INSTANTIATE_TEST_SUITE_P(
    FlightGroupFields, CodeTableTest,
    ::testing::Values(
        TableCase{"status", &codes::status, 9, "Normal", "Shields Added", "Status"},
        TableCase{"missile", &codes::missile, 8, "None", "Mag Pulse Torp", "Missile"},
        TableCase{"beam", &codes::beam, 4, "None", "Decoy Beam", "Beam"},
        TableCase{"skill", &codes::skill, 6, "Rookie", "Top Ace (Invincible)", "Skill"},
        TableCase{"markings", &codes::markings, 4, "Red", "Black", "Markings"},
        TableCase{"formation", &codes::formation, 13, "Vic", "Reverse High Vic", "Formation"},
        TableCase{"level", &codes::arrivalLevel, 6, "All Levels", "Less Than Hard", "Level"},
        TableCase{"stop", &codes::stopCondition, 6, "none", "it is attacked", "Stop"},
        TableCase{"goalEditor", &codes::goalAmountEditor, 5, "100 percent", "The special craft in",
                  "Amount"},
        TableCase{"goalListing", &codes::goalAmountListing, 10, "100% of all", "---", "Amount"},
        TableCase{"point", &codes::pointName, 15, "Start Point 1", "Briefing Point", "Point"},
        TableCase{"pointShort", &codes::pointShortName, 15, "SP1", "BRF", "Point"}),
    [](const auto& info) { return std::string(info.param.label); });

struct EntryCase {
    const CodeTable* table;
    int code;
    std::string_view text;
};

class CodeEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CodeEntryTest, TextIsExact) {
    EXPECT_EQ(GetParam().table->text(GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    OddSpellings, CodeEntryTest,
    ::testing::Values(EntryCase{&codes::status, 7, "Shields Off, Recharging"},
                      EntryCase{&codes::missile, 5, "Adv. Concussion Missile"},
                      EntryCase{&codes::stopCondition, 4, "it's hull is at 50% strength"},
                      EntryCase{&codes::goalAmountEditor, 2, "At least one"},
                      EntryCase{&codes::goalAmountListing, 1, "50% of all"},
                      EntryCase{&codes::goalAmountListing, 4, "The special craft in"},
                      EntryCase{&codes::goalAmountListing, 5, "---"},
                      EntryCase{&codes::pointName, 11, "Waypoint 8"},
                      EntryCase{&codes::pointName, 12, "Rendezvous Point"},
                      EntryCase{&codes::pointShortName, 12, "RNDV"},
                      EntryCase{&codes::pointShortName, 13, "HYP"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.text, p.code);
    }));

TEST(UnknownCodeText, NamesWordAndCode) {
    // The word, one space and the code: the same form CodeTable::text gives past its end, here for
    // words that have no table in these tests.
    EXPECT_EQ(unknownCodeText("Category", 12), "Category 12");
    EXPECT_EQ(unknownCodeText("Action", 30), "Action 30");
}

} // namespace
} // namespace korvane
