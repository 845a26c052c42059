/*
 * Holds the field tables, which give each record's fields by name, offset, size and type, against
 * the record classes. The parameterized tests go through each listed layout and look for gaps,
 * overlaps, wrong sizes and repeated names. The last test then sets bytes at offsets from the
 * tables and reads them through the accessors, and the other way round, so table and class cannot
 * drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "korvane/battle/lfd_file.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/record_tables.h"

namespace korvane {
namespace {

// recordSize comes from the record class and not from the layout, so the two sizes are stated
// independently.
struct LayoutCase {
    const char* name;
    const RecordLayout* layout;
    std::size_t recordSize;
};

class FieldTables : public ::testing::TestWithParam<LayoutCase> {};

// Every byte of a record belongs to exactly one field, so the text form carries all of
// them and no two names share a byte.
TEST_P(FieldTables, CoverEveryByteOnce) {
    const auto& c = GetParam();
    ASSERT_EQ(c.layout->size, c.recordSize);
    // Counts the fields that claim each byte: 0 at the end means a gap, 2 an overlap.
    std::vector<int> owners(c.layout->size, 0);
    for (const Field& f : c.layout->fields) {
        // This has to stop the test, because the loop below would otherwise count past the end of
        // owners.
        ASSERT_LE(f.end(), c.layout->size) << f.name;
        // A nested record must be as large as its own layout and a number as large as its type.
        // Text and Bytes have no fixed size to compare with.
        if (f.type == FieldType::Record) {
            EXPECT_EQ(f.record->size, f.size) << f.name;
        } else if (f.type != FieldType::Text && f.type != FieldType::Bytes) {
            EXPECT_EQ(typeSize(f.type), f.size) << f.name;
        }
        for (std::size_t i = f.offset; i < f.end(); ++i)
            ++owners[i];
    }
    for (std::size_t i = 0; i < owners.size(); ++i)
        EXPECT_EQ(owners[i], 1) << "byte " << i;
}

TEST_P(FieldTables, NameEachFieldOnce) {
    const auto& fields = GetParam().layout->fields;
    // Names become keys of a JSON object, where a key may appear only once.
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t k = i + 1; k < fields.size(); ++k)
            EXPECT_NE(fields[i].name, fields[k].name);
}

// Nested records such as Order and Trigger are listed on their own as well, since a parent's check
// looks only at their size.
INSTANTIATE_TEST_SUITE_P(
    Records, FieldTables,
    ::testing::Values(LayoutCase{"Header", &kMissionHeaderLayout, TMissionHeader::Size},
                      LayoutCase{"FlightGroup", &kFlightGroupLayout, TFlightGroup::Size},
                      LayoutCase{"Order", &kOrderLayout, TOrder::Size},
                      LayoutCase{"Goal", &kGoalLayout, TGoal::Size},
                      LayoutCase{"Trigger", &kTriggerLayout, TTrigger::Size},
                      LayoutCase{"Message", &kMessageLayout, TMissionMessage::Size},
                      LayoutCase{"GoalSet", &kGoalSetLayout, TGoalSet::Size},
                      LayoutCase{"GlobalGoals", &kGlobalGoalsLayout, TGlobalGoals::Size},
                      LayoutCase{"Briefing", &kBriefingLayout, TBriefing::Size},
                      LayoutCase{"LfdHeader", &kLfdHeaderLayout, TLfdHeader::Size}),
    [](const auto& info) { return std::string(info.param.name); });

// The accessors read the offsets the table gives: a byte set through the table's
// offset is what the accessor of that name returns.
TEST(FieldTableAccessors, ReadTheTablesOffsets) {
    TFlightGroup fg;
    // The index is a position in the table, so the name is checked next to it: a field inserted
    // earlier would make 6 mean something else.
    fg.raw[kFlightGroupFields[6].offset] = 53; // CraftType
    EXPECT_EQ(kFlightGroupFields[6].name, "CraftType");
    EXPECT_EQ(fg.CraftType(), 53);
    const Field& orders = kFlightGroupFields[51];
    ASSERT_EQ(orders.name, "Orders");
    // at(2) is the offset of the third order, and Speed is byte 1 within an order.
    fg.raw[orders.at(2) + 1] = 9;
    EXPECT_EQ(fg.order(2).Speed(), 9);
    TOrder o;
    o.setTargetParam(3, 77);
    EXPECT_EQ(o.Target3Param(), 77);
    EXPECT_EQ(o.raw[8], 77);
    // Numbers past the last parameter must throw and not reach into the bytes of another field.
    EXPECT_THROW(o.targetParam(5), RangeError);
    TMissionHeader h;
    h.setIffName(5, "Smugglers");
    EXPECT_EQ(getText(h.raw, 0x1BE, 12), "Smugglers");
    EXPECT_THROW(h.iffName(6), RangeError);
    h.setEndText(EndText::PrimaryFailure2, "Lost");
    EXPECT_EQ(getText(h.raw, 0x158, 64), "Lost");
}

} // namespace
} // namespace korvane
