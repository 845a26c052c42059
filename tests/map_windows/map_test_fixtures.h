#pragma once
// Small missions for the map dialogs' tests.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include "korvane/maps/mission_map_view.h"
#include "korvane/mission/mission.h"

namespace maps_test {

// Three groups (Rebel, Imperial, Rebel) with start point 1 in use at (i, i, 0)
// display units x 160 ... and named Alpha, Beta, Gamma.
inline korvane::Mission threeGroups() {
    using namespace korvane;
    Mission m = Mission::makeNew();
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(names[i]);
        fg.setIff(static_cast<std::uint8_t>(i == 1 ? 1 : 0));
        fg.setPointX(0, static_cast<std::int16_t>(160 * i));
        fg.setPointY(0, static_cast<std::int16_t>(160 * i));
        fg.setPointZ(0, static_cast<std::int16_t>(7));
        fg.setPointUsed(0, 1);
        fg.setPointX(14, static_cast<std::int16_t>(256 * i));
        fg.setPointY(14, static_cast<std::int16_t>(-256 * i));
        fg.setPointUsed(14, 1);
        m.flightGroups.push_back(fg);
    }
    m.header.setIffName(2, "Pirates");
    m.syncCounts();
    return m;
}

inline QPoint pixel(const korvane::maps::MapPos& p) {
    return {static_cast<int>(p.h + 0.5), static_cast<int>(p.v + 0.5)};
}

// A mouse move delivered straight to the widget, shown or not, with the buttons held.
inline void moveMouse(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace maps_test
