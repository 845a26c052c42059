#pragma once
// A small mission and control lookups shared by the Ship Editor's tests.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "korvane/mission/mission.h"

namespace korvane::test {

// Three flight groups of 2, 3 and 4 craft (TIE Fighter, TIE Interceptor, TIE Bomber);
// the second is the player's.
inline Mission threeShipMission() {
    Mission m = Mission::makeNew();
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(names[i]);
        fg.setCraftType(static_cast<std::uint8_t>(5 + i));
        fg.setNumCraft(static_cast<std::uint8_t>(2 + i));
        fg.setSpecialCraft(1);
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setPlayerPosition(1);
    m.syncCounts();
    return m;
}

template <class W> W* control(const QWidget& root, const char* name) {
    W* w = root.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

inline QLineEdit* edit(const QWidget& root, const char* name) {
    return control<QLineEdit>(root, name);
}
inline QComboBox* list(const QWidget& root, const char* name) {
    return control<QComboBox>(root, name);
}

inline QStringList entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

} // namespace korvane::test
