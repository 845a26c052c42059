// Every flight group, message and goal set of missions as real files hold them, opened in
// its editor's form and stored unchanged, comes back byte for byte; one field edited
// changes only its own bytes.
#include <gtest/gtest.h>

#include "korvane/forms/goals_form.h"
#include "korvane/forms/message_form.h"
#include "korvane/forms/ship_form.h"
#include "korvane/mission/hostile_mission.h"

namespace korvane {
namespace {

using test::MissionCase;
using test::withOrderWords;

// A mismatch is a non-fatal EXPECT, so one run lists each offset that differs and not just the
// first. The casts to int make the failure print numbers where a byte type would print as a
// character.
template <std::size_t N>
void expectSameBytes(const ByteRecord<N>& after, const ByteRecord<N>& expected,
                     const std::string& what) {
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(int(after.raw[i]), int(expected.raw[i])) << what << ", byte " << i;
}

} // namespace
} // namespace korvane

namespace korvane::test {
// Sits in korvane::test because GoogleTest finds PrintTo by argument-dependent lookup, in the
// namespace of the type printed. Moved into the anonymous namespace below, it would not be found
// and a failing parameter would be dumped as raw bytes.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace korvane::test

namespace korvane {
namespace {

class UntouchedRoundTrip : public ::testing::TestWithParam<MissionCase> {};

// The expected record is withOrderWords(fg) and not fg itself, since storing may change the order
// words and nothing else. The other flight group tests here use the same baseline.
TEST_P(UntouchedRoundTrip, EveryFlightGroupComesBackButTheOrderWords) {
    const Mission m = GetParam().make();
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        const TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        const TFlightGroup after = storeShipForm(fillShipForm(m, i), fg);
        expectSameBytes(after, withOrderWords(fg), "flight group " + std::to_string(i));
    }
}

TEST_P(UntouchedRoundTrip, EveryOrderSlotVisitedComesBack) {
    const Mission m = GetParam().make();
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        const TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        ShipForm f = fillShipForm(m, i);
        // Slot switches as the orders page does them: store the shown slot, show the next.
        for (int slot : {1, 2, 0, 2}) {
            // The shown fields must go back into their own slot before shownSlot changes, or one
            // slot's edits would land in another's order. The slots left during the loop after the
            // first pass are 1, 2 and 0, and slot 2 ends up shown for the second time, refilled
            // from what its first visit stored.
            auto& shown = f.orders[static_cast<std::size_t>(f.shownSlot)];
            shown = storeOrderFields(f.shownOrder, shown, f.names, f.shownSlot);
            f.shownSlot = slot;
            // Refilled from the slot's stored order; without this the next pass would store the
            // previous slot's fields over this one.
            f.shownOrder = showOrder(f.orders[static_cast<std::size_t>(slot)], f.names);
        }
        expectSameBytes(storeShipForm(f, fg), withOrderWords(fg),
                        "flight group " + std::to_string(i));
    }
}

TEST_P(UntouchedRoundTrip, OneEditedFieldChangesOnlyItsBytes) {
    const Mission m = GetParam().make();
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        const TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        ShipForm f = fillShipForm(m, i);
        f.fgName = "Edited";
        // The index counts from 0 while the setter's name counts from 1, so unk[4] pairs with
        // setUnk5. The form holds text, the record the number 9.
        f.unk[4] = "9";
        TFlightGroup expected = withOrderWords(fg);
        expected.setName("Edited");
        expected.setUnk5(9);
        expectSameBytes(storeShipForm(f, fg), expected, "flight group " + std::to_string(i));
    }
}

TEST_P(UntouchedRoundTrip, EveryMessageComesBack) {
    const Mission m = GetParam().make();
    const MissionNames names = MissionNames::of(m);
    for (std::size_t i = 0; i < m.messages.size(); ++i) {
        const TMissionMessage& msg = m.messages[i];
        expectSameBytes(storeMessageForm(fillMessageForm(msg, names), msg), msg,
                        "message " + std::to_string(i));
    }
}

TEST_P(UntouchedRoundTrip, EveryGoalSetComesBackWhateverSetIsShown) {
    const Mission m = GetParam().make();
    GlobalGoalsForm f = fillGlobalGoalsForm(m.globalGoals, MissionNames::of(m));
    // Compared once before any switch, so a failure here comes from filling and storing alone.
    expectSameBytes(storeGlobalGoalsForm(f, m.globalGoals), m.globalGoals, "opened");
    // One form goes through the whole sequence, with a store after each switch, so a loss in one
    // step carries into the later comparisons. Set 1 is shown twice, the second time after the
    // others have been in view.
    for (int set : {2, 1, 0, 1}) {
        selectGoalSet(f, set);
        expectSameBytes(storeGlobalGoalsForm(f, m.globalGoals), m.globalGoals,
                        "after showing " + std::string(goalSetName(set)));
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, UntouchedRoundTrip, ::testing::ValuesIn(test::hostileMissions()),
                         [](const auto& info) { return std::string(info.param.name); });

// One stray byte at a time, in every position of each record: each comes back.
struct StrayByte {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // characters GoogleTest accepts there.
    const char* name;
    std::uint8_t value;
};

void PrintTo(const StrayByte& c, std::ostream* os) {
    *os << int(c.value);
}

class StrayByteRoundTrip : public ::testing::TestWithParam<StrayByte> {};

TEST_P(StrayByteRoundTrip, AtEveryOffsetOfAFlightGroup) {
    Mission m = Mission::makeNew();
    // Only group 0 takes the stray byte; group 1 stays at its defaults.
    m.flightGroups = {TFlightGroup::makeDefault(), TFlightGroup::makeDefault()};
    m.syncCounts();
    for (std::size_t offset = 0; offset < TFlightGroup::Size; ++offset) {
        TFlightGroup& fg = m.flightGroups[0];
        // Reset on each pass, so the record never carries more than the one stray byte of the
        // current offset.
        fg = TFlightGroup::makeDefault();
        fg.raw[offset] = GetParam().value;
        const TFlightGroup after = storeShipForm(fillShipForm(m, 0), fg);
        expectSameBytes(after, withOrderWords(fg), "offset " + std::to_string(offset));
    }
}

TEST_P(StrayByteRoundTrip, AtEveryOffsetOfAMessageAndTheGoals) {
    // A new mission has no flight groups, so a stray byte read as a group number has no group
    // behind it to name.
    const MissionNames names = MissionNames::of(Mission::makeNew());
    for (std::size_t offset = 0; offset < TMissionMessage::Size; ++offset) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.raw[offset] = GetParam().value;
        expectSameBytes(storeMessageForm(fillMessageForm(msg, names), msg), msg,
                        "message offset " + std::to_string(offset));
    }
    for (std::size_t offset = 0; offset < TGlobalGoals::Size; ++offset) {
        TGlobalGoals goals = TGlobalGoals::makeDefault();
        goals.raw[offset] = GetParam().value;
        GlobalGoalsForm f = fillGlobalGoalsForm(goals, names);
        // Brings the set holding the stray byte into view, at 28 bytes a set: offset 27 gives set
        // 0, offset 28 gives set 1. The byte then has to survive the shown fields as well as the
        // storage behind them.
        selectGoalSet(f, static_cast<int>(offset / 28));
        expectSameBytes(storeGlobalGoalsForm(f, goals), goals,
                        "goals offset " + std::to_string(offset));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StrayByteRoundTrip,
                         ::testing::Values(StrayByte{"Two", 2}, StrayByte{"Thirteen", 13},
                                           StrayByte{"NinetyOne", 91}, StrayByte{"All", 255}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
