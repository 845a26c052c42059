// Delete and Paste on a mission stored as the game stores its own ("always" and "none"
// on Depend "Flight Group", Param 0): the questions count only what really names a group,
// and those conditions come out byte for byte as they went in.
#include "app_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>

#include "korvane/mission/fg_references.h"
#include "korvane/mission/retail_fixture.h"

namespace korvane::ui::test {
namespace {

class TargetlessCommands : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The clipboard belongs to the whole application, so what an earlier test copied would
        // still be there to paste.
        QGuiApplication::clipboard()->clear();
    }
    // The menu command opens an ordinary new window and makes it the active one; its mission is
    // then replaced whole within a single edit.
    TTIEMissionWindow* newMission(const Mission& m) {
        main->FileNewItemClick();
        TTIEMissionWindow* w = activeMission();
        w->document().edit("Edit", [&](Mission& mission) { mission = m; });
        return w;
    }
    void choose(const char* item) {
        QAction* a = menuItem(*main, item);
        ASSERT_NE(a, nullptr);
        // Triggering a disabled action does nothing, and the test would go on as if the command
        // had run.
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    // Every condition's four bytes whose action takes no target, in mission order.
    static std::vector<TTrigger> targetless(const Mission& m, std::size_t fromGroup = 0) {
        std::vector<TTrigger> all;
        for (std::size_t i = fromGroup; i < m.flightGroups.size(); ++i) {
            const TFlightGroup& fg = m.flightGroups[i];
            all.insert(all.end(), {fg.Arrival1(), fg.Arrival2(), fg.Departure()});
        }
        for (const TMissionMessage& msg : m.messages)
            all.insert(all.end(), {msg.Condition1(), msg.Condition2()});
        // Order is kept, so two of these lists can be compared place by place. Messages are
        // included whatever fromGroup is.
        std::erase_if(all, [](const TTrigger& t) { return actionTakesTarget(t.Action()); });
        return all;
    }
};

TEST_F(TargetlessCommands, DeletingThePlayersGroupAsksOfRealReferencesAndKeepsTheRest) {
    const Mission before = korvane::test::retailLogicMission();
    TTIEMissionWindow* w = newMission(before);
    w->selectFlightGroup(0);
    // Set before the click, because the question is asked and answered inside it.
    prompts.yesNoCancelAnswers = {Prompt::Answer::Yes};
    w->DeleteShip1Click();
    // The 6 and the 35 leave out conditions whose action takes no target. Their Param is 0, so by
    // the number alone they would seem to name group 0, the very one deleted.
    EXPECT_EQ(prompts.texts().value(prompts.texts().size() - 1),
              "6 references name the deleted flight group; 35 references name flight groups "
              "after the deleted flight group.\n\nYes: Point them at no flight group (255); "
              "renumber those that name flight groups after the deleted flight group, so each "
              "keeps naming its flight group.\nNo: Leave them as they are: each keeps its "
              "number and then names whatever flight group moves into its place.\nCancel: "
              "Delete nothing.");
    const Mission& after = w->document().mission();
    ASSERT_EQ(after.flightGroupCount(), before.flightGroupCount() - 1);
    // The expected list starts at group 1, since the three conditions of the deleted group went
    // with it.
    const std::vector<TTrigger> kept = targetless(after);
    ASSERT_EQ(kept.size(), targetless(before, 1).size());
    EXPECT_TRUE(kept == targetless(before, 1)) << "byte for byte, Param 0 included";
    // Group 13 here was group 14 before the deletion. Its condition did name the deleted group, so
    // the answer Yes turns it to no flight group.
    EXPECT_EQ(after.flightGroups[13].Arrival1().Param(), kNoFlightGroup) << "a real one";
}

TEST_F(TargetlessCommands, PastingStartGroupsIntoAnotherMissionAsksNothing) {
    const Mission source = korvane::test::retailLogicMission();
    TTIEMissionWindow* from = newMission(source);
    // The second argument is a count: groups 0 to 13 are selected, and 3 + 14 makes the 17
    // expected below.
    from->selectFlightGroups(0, 14);
    // Chosen while the source window is the active one; the next newMission() puts another in
    // front.
    choose("CopyItem");
    Mission plain = Mission::makeNew();
    plain.flightGroups.assign(3, TFlightGroup::makeDefault());
    // The groups were put straight into the vector, so the counts kept beside it have to be
    // brought in line.
    plain.syncCounts();
    TTIEMissionWindow* target = newMission(plain);
    // Remembered first, so that only questions asked by the paste itself are counted.
    const int asked = static_cast<int>(prompts.texts().size());
    choose("PasteItem");
    EXPECT_EQ(static_cast<int>(prompts.texts().size()), asked)
        << "nothing they hold names a group that was not copied";
    const Mission& m = target->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 17);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        // The three groups already there come first, so copy k stands at 3 + k. A Param of 0 taken
        // for a group number could have been shifted or cleared on the way, which is why the raw
        // bytes are compared.
        const TFlightGroup& copy = m.flightGroups[static_cast<std::size_t>(3 + k)];
        const TFlightGroup& was = source.flightGroups[static_cast<std::size_t>(k)];
        EXPECT_EQ(copy.Arrival1().raw, was.Arrival1().raw);
        EXPECT_EQ(copy.Arrival2().raw, was.Arrival2().raw);
        EXPECT_EQ(copy.Departure().raw, was.Departure().raw);
    }
}

} // namespace
} // namespace korvane::ui::test
