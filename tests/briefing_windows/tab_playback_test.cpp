/*
 * Checks how the briefing tab keeps its current time, through the time bar, the playback buttons
 * and the timer. The tests set a start time with at(), then click a button or call OnTimer()
 * directly, so a tick needs no waiting; one test lets the real timer run. A test that changes the
 * briefing length in the shared mission calls missionReset() afterwards, before it reads the bar
 * or plays. Results are read back from currentTime(), the bar, the three time boxes and playing().
 */
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "case_name.h"
#include "tab_fixture.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::TabTest;

namespace {

struct TimeShown {
    int t;
    const char *min, *sec, *hsec;
};

// TabTest already brings the gtest base class, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class TabTimeDisplay : public TabTest, public ::testing::WithParamInterface<TimeShown> {};

TEST_P(TabTimeDisplay, MovingTheTimeBarShowsTheTime) {
    const TimeShown c = GetParam();
    at(c.t == 1 ? 2 : 1); // so that every case moves the bar
    at(c.t);
    EXPECT_EQ(tab->Min->text(), c.min);
    EXPECT_EQ(tab->Sec->text(), c.sec);
    EXPECT_EQ(tab->HSec->text(), c.hsec);
}

// Twelve ticks make a second and the last box shows hundredths, rounded. 9998 ticks are 833
// seconds and 2 ticks: 13 minutes, 53 seconds, and 2/12 gives 17.
INSTANTIATE_TEST_SUITE_P(Times, TabTimeDisplay,
                         ::testing::Values(TimeShown{8, "00", "00", "67"},
                                           TimeShown{9998, "13", "53", "17"},
                                           TimeShown{0, "00", "00", "00"},
                                           TimeShown{726, "01", "00", "50"},
                                           TimeShown{100, "00", "08", "33"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Ticks", p.t);
                         }));

TEST_F(TabTest, StartsStoppedAtTimeZeroWithTheLengthAsMaximum) {
    EXPECT_FALSE(tab->playing());
    // 83 milliseconds is a twelfth of a second in whole milliseconds, matching twelve ticks a
    // second.
    EXPECT_EQ(tab->BrfTimer->interval(), 83);
    EXPECT_EQ(tab->BrfTracker->minimum(), 0);
    EXPECT_EQ(tab->BrfTracker->maximum(), 9998);
    EXPECT_EQ(tab->currentTime(), 0);
    // The time boxes show their first text until the time bar moves.
    for (const QLineEdit* box : {tab->Min, tab->Sec, tab->HSec})
        EXPECT_EQ(box->text(), "00");
    EXPECT_TRUE(tab->ArrowBtn->isChecked());
    EXPECT_FALSE(tab->BrfPaintBox->frame().isNull());
    EXPECT_EQ(tab->BrfPaintBox->frame().size(), tab->BrfPaintBox->size());
}

struct Command {
    const char* button;
    int from, to;
};

class TabPlaybackCommand : public TabTest, public ::testing::WithParamInterface<Command> {};

TEST_P(TabPlaybackCommand, SetsTheTimeAndTheBar) {
    const Command c = GetParam();
    mission.events.BriefingLength = 100;
    tab->missionReset();
    at(c.from);
    tab->findChild<QToolButton*>(c.button)->click();
    EXPECT_EQ(tab->currentTime(), c.to);
    EXPECT_EQ(tab->BrfTracker->value(), c.to);
    EXPECT_FALSE(tab->playing());
}

// Stepping stops at both ends: forward from 100 stays at 100 and back from 0 stays at 0. The case
// name includes the start time because the step buttons appear twice and gtest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TabPlaybackCommand,
    ::testing::Values(Command{"StepForwBtn", 50, 51}, Command{"StepForwBtn", 100, 100},
                      Command{"StepBackBtn", 50, 49}, Command{"StepBackBtn", 0, 0},
                      Command{"RewindBtn", 70, 0}, Command{"FastForwBtn", 3, 100}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.button, p.from);
    }));

TEST_F(TabTest, TimerTicksForwardAndWrapsBeforeTheLength) {
    mission.events.BriefingLength = 100;
    tab->missionReset();
    tab->PlayBtn->click();
    EXPECT_TRUE(tab->playing());
    EXPECT_EQ(tab->currentTime(), 0) << "Play does not change the time";
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 1);
    // The timer wraps one tick early: from 99 it goes to 0 and does not show 100, although Fast
    // Forward does stop on 100.
    at(99);
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 0);
    tab->StopBtn->click();
    EXPECT_FALSE(tab->playing());
    EXPECT_EQ(tab->currentTime(), 0);
}

// With a length of zero there is no later tick to show, so the time must stay at 0 instead of
// counting up.
TEST_F(TabTest, ALengthOfZeroShowsTimeZeroOnEveryTick) {
    mission.events.BriefingLength = 0;
    tab->missionReset();
    tab->OnPlay();
    tab->OnTimer();
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 0);
}

// A length word above 32767 from a file counts as the file holds it.
TEST_F(TabTest, ALengthAboveTheSignedRangeIsTheBarsMaximum) {
    // The 16-bit field holds 40000 as -25536, so the tab has to read it as unsigned. Read as
    // signed, the length would lie below every time and the tick from 100 would wrap to 0 instead
    // of reaching 101.
    mission.events.BriefingLength = static_cast<std::int16_t>(40000);
    tab->missionReset();
    EXPECT_EQ(tab->BrfTracker->maximum(), 40000);
    tab->FastForwBtn->click();
    EXPECT_EQ(tab->currentTime(), 40000);
    EXPECT_EQ(tab->Min->text(), "55");
    at(39999);
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 0);
    at(100);
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 101);
}

TEST_F(TabTest, PlaybackHaltsAtAStopPointOnlyWhenThePreferenceAsks) {
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {10, EvStopPoint, 0, 0, 0, 0}));
    // The stop point stays in the table for both passes, so the preference alone decides whether
    // the tick from 9 to 10 halts playback.
    for (bool stop : {false, true}) {
        setPrefs(stop);
        at(9);
        tab->OnPlay();
        tab->OnTimer();
        EXPECT_EQ(tab->currentTime(), 10);
        EXPECT_EQ(tab->playing(), !stop);
        // In the pass that did not halt, this presses Play during playback, which must not disturb
        // the time either.
        tab->OnPlay();
        tab->OnTimer();
        EXPECT_EQ(tab->currentTime(), 11) << "Play resumes from the stop point";
        EXPECT_TRUE(tab->playing());
        tab->OnStop();
    }
}

TEST_F(TabTest, TheRealTimerDrivesPlayback) {
    mission.events.BriefingLength = 1000;
    tab->missionReset();
    tab->OnPlay();
    QElapsedTimer clock;
    clock.start();
    // The five second limit ends the loop if the timer never fires; the check below then fails
    // instead of hanging.
    while (tab->currentTime() < 2 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(tab->currentTime(), 2);
    // Two ticks take 166 ms; the 10 ms taken off allow for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), 2 * 83 - 10);
    tab->OnStop();
}

TEST_F(TabTest, ToolBarCarriesItsHints) {
    const std::pair<const char*, const char*> hints[] = {
        {"ArrowBtn", "Selector"},
        {"ZoomMapBtn", "Zoom Map"},
        {"MoveMapBtn", "Move Map"},
        {"AddTextBtn", "Add Text On Map"},
        {"TitleTextBtn", "Change Title Text"},
        {"CaptionTextBtn", "Change Caption Text"},
        {"AddTagBtn", "Add Flight Group Tag"},
        {"ClearTextBtn", "Clear Text Tags"},
        {"ClearTagsBtn", "Clear Flight Group Tags"},
        {"SetBreakBtn", "Set/Clear Breakpoint"},
        {"OptionsBtn", "Briefing Options"},
        {"ClearBrfBtn", ""},
    };
    // Starting at -1 lets the first button sit at x = 0.
    int lastX = -1;
    for (const auto& [name, hint] : hints) {
        auto* b = tab->findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->toolTip(), hint) << name;
        EXPECT_GT(b->x(), lastX) << name << " is left to right";
        lastX = b->x();
    }
    // The tool buttons exclude each other: checking one releases the other, in both directions.
    tab->AddTextBtn->click();
    EXPECT_TRUE(tab->AddTextBtn->isChecked());
    EXPECT_FALSE(tab->ArrowBtn->isChecked());
    tab->ArrowBtn->click();
    EXPECT_FALSE(tab->AddTextBtn->isChecked());
}

} // namespace

namespace korvane::ui::test {
namespace {

// The time reads "00 : 08 . 33" throughout: as the boxes start, while playing, after a
// rewind.
TEST_F(TabTest, TheTimeKeepsOneFormatFromStartThroughPlayingAndRewind) {
    auto shown = [&] { return QStringList{tab->Min->text(), tab->Sec->text(), tab->HSec->text()}; };
    const QStringList start = shown();
    EXPECT_EQ(start, (QStringList{"00", "00", "00"}));
    tab->OnPlay();
    // A hundred ticks are 8 seconds and 4 ticks, and 4/12 of a second shows as 33.
    for (int i = 0; i < 100; ++i)
        tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 100);
    EXPECT_EQ(shown(), (QStringList{"00", "08", "33"}));
    tab->RewindBtn->click();
    EXPECT_EQ(tab->currentTime(), 0);
    EXPECT_EQ(shown(), start);
}

} // namespace
} // namespace korvane::ui::test
