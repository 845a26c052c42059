/*
 * Plays mouse actions on the briefing picture and checks what they do to the mission's events and
 * tags: placing a text, dragging it, editing or deleting it by double-click, and removing a flight
 * group tag. Clicks are given in pixels and events in raw map units, so the tests convert with
 * mapOf() and pixelOf() at the time currently shown. Dialogs open inside the mouse call itself, so
 * a DialogScript or scripted prompt has to be ready before the press.
 */
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/texts.h"
#include "render/briefing_painter.h"
#include "tab_fixture.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;
using korvane::ui::test::TabTest;

namespace {

class TabMouse : public TabTest {
protected:
    // "Hello" (tag 0) at text position 2 from time 50, anchored at raw (1000, 500).
    void placeText() {
        setBriefingText(mission.tags[0], "Hello");
        // Goes straight into the mission, not through the tab, so tests call at() afterwards to
        // show a time at which the text is visible.
        ASSERT_TRUE(InsertBriefingEvent(mission.events, {50, EvTextTag1 + 1, 0, 1000, 500, 3}));
        textEvent = 2;
        // The index holds because events are kept in time order and two of the mission's events
        // come earlier; if the shared mission changes, this stops the setup here.
        ASSERT_EQ(mission.events.Events[2].EventType, EvTextTag1 + 1);
    }
    // A point inside the text's box: a little right of its anchor.
    QPoint onText() const { return pixelOf(1000, 500) + QPoint(3, 0); }

    int textEvent = -1;
};

TEST_F(TabMouse, AddTextPlacesTheTextWhereClickedAndEndsTheMode) {
    at(120);
    tab->AddTextBtn->click();
    const QPoint click(200, 150);
    // Taken before the press, while the scene is the one the click will be measured against.
    const MapPoint expected = mapOf(click);
    DialogScript script;
    script.ok<TAddTextDlg>([](TAddTextDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Add Text");
        ASSERT_EQ(d.Position->count(), 8);
        EXPECT_EQ(d.Position->item(4)->text(), "Unused");
        EXPECT_EQ(d.Color->count(), 8);
        d.StringBox->setEditText("Target");
        d.Position->setCurrentRow(4);
        d.Color->setCurrentIndex(5);
    });
    press(click);
    release(click);
    EXPECT_EQ(mission.tags[0].Text, "Target");
    // Row 4 of the list becomes type EvTextTag1 + 4, and the text went into tag 0, which was free.
    EXPECT_EQ(events()[2], (TBriefingEvent{120, EvTextTag1 + 4, 0, expected.x, expected.y, 5}));
    EXPECT_TRUE(tab->ArrowBtn->isChecked());
    EXPECT_EQ(pixelOf(expected.x, expected.y), click);
}

TEST_F(TabMouse, AddTextPreselectsTheFirstFreePosition) {
    // Takes the first two positions from time 0 on, so at 120 the first free row is 2.
    for (int n : {0, 1})
        ASSERT_TRUE(InsertBriefingEvent(
            mission.events, {0, static_cast<std::int16_t>(EvTextTag1 + n), 0, 0, 0, 0}));
    at(120);
    tab->AddTextBtn->click();
    DialogScript script;
    int preselected = -1;
    script.cancel<TAddTextDlg>([&](TAddTextDlg& d) { preselected = d.Position->currentRow(); });
    press(QPoint(200, 150));
    release(QPoint(200, 150));
    EXPECT_EQ(preselected, 2);
}

TEST_F(TabMouse, WithoutAZoomEventTheTextLandsWhereClickedAtZoomFifty) {
    Mission m = korvane::ui::test::briefingMission();
    // Dropping the count to 0 removes every event, the zoom included, so the scene falls back to a
    // zoom of 50.
    m.events.EventCount = 0;
    m.events.BriefingLength = 100;
    makeTab(m);
    ASSERT_EQ(tab->scene().zoomX, 50);
    tab->AddTextBtn->click();
    const QPoint click(321, 222);
    DialogScript script;
    script.ok<TAddTextDlg>([](TAddTextDlg& d) { d.StringBox->setEditText("x"); });
    press(click);
    ASSERT_EQ(mission.events.EventCount, 1);
    const TBriefingEvent e = mission.events.Events[0];
    const auto g = tab->geometry(tab->scene());
    // Events store whole map units, so the point may miss the click by a fraction of a pixel; half
    // a pixel still rounds to the same place.
    EXPECT_NEAR(g.toPixel(e.X, e.Y).x, click.x(), 0.5);
    EXPECT_NEAR(g.toPixel(e.X, e.Y).y, click.y(), 0.5);
}

TEST_F(TabMouse, FullTagsSayTheDatabaseIsFullAndKeepTheModeArmed) {
    // With every tag in use and a text that matches none of them, there is nowhere to store the
    // new one. Nothing may be half done: no event is added, and the button stays down for another
    // try.
    for (auto& t : mission.tags)
        setBriefingText(t, "busy");
    const Mission before = mission;
    tab->AddTextBtn->click();
    ScopedScriptedPrompt prompt;
    DialogScript script;
    script.ok<TAddTextDlg>([](TAddTextDlg& d) { d.StringBox->setEditText("another"); });
    press({100, 100});
    EXPECT_EQ(prompt.texts(), QStringList({kTagDatabaseFull}));
    EXPECT_EQ(mission, before);
    EXPECT_TRUE(tab->AddTextBtn->isChecked());
}

TEST_F(TabMouse, CancellingAddTextEndsTheModeToo) {
    tab->AddTextBtn->click();
    const Mission before = mission;
    DialogScript script;
    script.cancel<TAddTextDlg>();
    press({100, 100});
    EXPECT_EQ(mission, before);
    EXPECT_TRUE(tab->ArrowBtn->isChecked());
}

TEST_F(TabMouse, ADraggedTextMovesForItsWholeLifetime) {
    placeText();
    at(200);
    press(onText());
    const QPoint to(300, 260);
    move({250, 240}, true);
    move(to, true);
    release(to);
    const MapPoint m = mapOf(to);
    // The drag changes the event that started the text and adds none at the current time, so its
    // time stays 50 and the new place already shows at 60.
    const TBriefingEvent e = mission.events.Events[static_cast<std::size_t>(textEvent)];
    EXPECT_EQ(e.Time, 50);
    EXPECT_EQ(e.X, m.x);
    EXPECT_EQ(e.Y, m.y);
    at(60);
    EXPECT_EQ(tab->scene().textTags[1].x, m.x);
    // After the release, moving drags nothing.
    const TBriefingEvent after = e;
    move({10, 400});
    EXPECT_EQ(mission.events.Events[static_cast<std::size_t>(textEvent)], after);
}

TEST_F(TabMouse, APressBesideEveryTextDragsNothing) {
    placeText();
    at(200);
    const Mission before = mission;
    // 40 pixels below the text is outside its box, so the held move that follows has nothing to
    // carry.
    press(onText() + QPoint(0, 40));
    move({20, 20}, true);
    release({20, 20});
    EXPECT_EQ(mission, before);
}

TEST_F(TabMouse, DoubleClickOnATextEditsItAndThePressAfterDragsNothing) {
    placeText();
    at(200);
    DialogScript script;
    script.ok<TBrfStringPropsDlg>([](TBrfStringPropsDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Briefing String Properties");
        EXPECT_EQ(d.StringBox->currentText(), "Hello");
        EXPECT_EQ(d.Color->currentIndex(), 3);
        d.StringBox->setEditText("Changed");
        d.Color->setCurrentIndex(6);
    });
    doubleClick(onText());
    // A copy, not a reference, so the later checks compare against the state right after the
    // dialog.
    const TBriefingEvent e = mission.events.Events[static_cast<std::size_t>(textEvent)];
    EXPECT_EQ(e.Color, 6);
    // The new words go into the next free tag and the event is pointed at it; tag 0 is not
    // overwritten, as other events could be showing it.
    EXPECT_EQ(e.Tag, 1);
    EXPECT_EQ(mission.tags[1].Text, "Changed");
    EXPECT_EQ(script.shown(), 1);
    // The press that came with the double-click was skipped: nothing follows the mouse.
    move({30, 300}, true);
    EXPECT_EQ(mission.events.Events[static_cast<std::size_t>(textEvent)], e);
    // The next press is an ordinary one again.
    press(onText());
    // Had the skip been left armed, this press would be swallowed too and the text would stay
    // where it is.
    move({40, 300}, true);
    release({40, 300});
    EXPECT_NE(mission.events.Events[static_cast<std::size_t>(textEvent)].X, e.X);
}

TEST_F(TabMouse, DeleteThisStringRemovesTheTextEvent) {
    placeText();
    at(200);
    DialogScript script;
    script.then<TBrfStringPropsDlg>([](TBrfStringPropsDlg& d) {
        d.DeleteBtn->click();
        // The delete button closes the dialog with a result of its own, which is passed on here in
        // place of a plain OK.
        return d.result();
    });
    doubleClick(onText());
    EXPECT_EQ(countOf(EvTextTag1 + 1), 0);
    EXPECT_FALSE(tab->scene().textTags[1].shown);
}

TEST_F(TabMouse, DoubleClickOnATaggedFlightGroupAsksAndDeletesTheTag) {
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {10, EvFlightGroupTag1 + 4, 1, 0, 0, 0}));
    at(30);
    // Flight group 1's briefing point, drawn 15 pixels lower.
    const QPoint mark = pixelOf(2560, -1280) + QPoint(2, 15 - 2);
    ScopedScriptedPrompt prompt;
    // Answers are used in order: the first double-click gets No, the second Yes.
    prompt.yesNoAnswers = {false, true};
    doubleClick(mark);
    EXPECT_EQ(countOf(EvFlightGroupTag1 + 4), 1) << "No keeps the tag";
    doubleClick(mark);
    EXPECT_EQ(countOf(EvFlightGroupTag1 + 4), 0);
    ASSERT_EQ(prompt.shown.size(), 2);
    EXPECT_EQ(prompt.shown[1].text, "Delete this flight group tag");
    EXPECT_EQ(prompt.shown[1].caption, "Tag Properties");
}

TEST_F(TabMouse, DoubleClickAwayFromEverythingOpensNothing) {
    placeText();
    // A text and a tagged group are both on show, so there is something the click could wrongly
    // hit.
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {10, EvFlightGroupTag1, 1, 0, 0, 0}));
    at(200);
    const Mission before = mission;
    ScopedScriptedPrompt prompt;
    DialogScript script;
    doubleClick({5, 470});
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(mission, before);
}

} // namespace
