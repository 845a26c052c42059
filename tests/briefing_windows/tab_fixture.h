/*
 * Builds a real BriefingTab on a mission the fixture owns and feeds it mouse events, so tests can
 * act on the picture and then read the mission directly. makeTab() must run before anything else
 * is used, and every call of it replaces the tab, the host and the mission.
 */
#pragma once
// A briefing tab on a small mission, shown offscreen at a fixed size.
#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <memory>

#include "briefing_ui_fixture.h"
#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/briefing_tab.h"

namespace korvane::ui::test {

class TabTest : public ::testing::Test {
protected:
    void SetUp() override { makeTab(briefingMission()); }

    void makeTab(const Mission& m) {
        // The old tab goes first because its host works on mission, which the next line
        // overwrites.
        tab.reset();
        mission = m;
        auto h = std::make_unique<MissionBriefingHost>(mission);
        host = h.get();
        tab = std::make_unique<BriefingTab>(std::move(h));
        tab->resize(640, 560);
        tab->show();
        QApplication::processEvents();
        tab->missionReset();
    }

    void setPrefs(bool stop, bool names = true, bool types = false) {
        host->setPreferences({names, types, stop});
    }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void at(int t) {
        tab->BrfTracker->setValue(t);
        ASSERT_EQ(tab->currentTime(), t);
    }

    std::vector<TBriefingEvent> events() const {
        return {mission.events.Events.begin(),
                mission.events.Events.begin() + mission.events.EventCount};
    }
    int countOf(int type) const {
        int n = 0;
        for (const auto& e : events())
            n += e.EventType == type;
        return n;
    }

    // The pixel where a raw map point shows in the picture now.
    QPoint pixelOf(int x, int y) const {
        const auto s = tab->scene();
        const PixelPoint p = tab->geometry(s).toPixel(x, y);
        return {rndInt(p.x), rndInt(p.y)};
    }
    MapPoint mapOf(QPoint p) const {
        const auto s = tab->scene();
        return tab->geometry(s).toMap(p.x(), p.y());
    }

    // What the window system sends for a mouse action on the picture.
    void send(QEvent::Type type, QPoint p, Qt::MouseButtons buttons = Qt::LeftButton) {
        // Qt reports the button that caused the event, so a move has none; the buttons held down
        // are passed separately.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const QPointF global = tab->BrfPaintBox->mapToGlobal(QPointF(p));
        QMouseEvent e(type, QPointF(p), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(tab->BrfPaintBox, &e);
    }
    void press(QPoint p) { send(QEvent::MouseButtonPress, p); }
    void release(QPoint p) { send(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void move(QPoint p, bool held = false) {
        send(QEvent::MouseMove, p, held ? Qt::LeftButton : Qt::NoButton);
    }
    // Press, release, double-click, release, as a double-click arrives.
    void doubleClick(QPoint p) {
        move(p);
        press(p);
        release(p);
        send(QEvent::MouseButtonDblClick, p);
        release(p);
    }

    // Declared before tab, so it is destroyed after the tab that uses it.
    Mission mission;
    // Owned by tab; valid only until the next makeTab.
    MissionBriefingHost* host = nullptr;
    std::unique_ptr<BriefingTab> tab;
};

} // namespace korvane::ui::test
