#pragma once
// What the mission window calls to open its two map dialogs.
#include <QObject>

#include "korvane/maps/point_editing.h"
#include "korvane/mission/mission.h"

class QWidget;

namespace korvane::ui {

// The point sets, their names and the active points: one for the whole run,
// shared by every mission.
maps::MapRunState& missionMapRunState();

// A mission window's memory of having opened the map, kept in a child object of the
// window so the window needs no field of its own.
class MapSessionHolder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    maps::MapSessionState state;
};
maps::MapSessionState& mapSessionFor(QObject* missionWindow);

// "Mission &Map...": the one map dialog of the run on copies of the flight groups; OK
// copies them back whole. True when a record changed.
bool showMissionMap(QWidget* parent, Mission& mission, maps::MapSessionState& session);

// "Briefing &Map...": the one briefing map dialog on copies of the flight groups; OK
// copies them back whole. True when a record changed.
bool showBriefingMap(QWidget* parent, Mission& mission);

} // namespace korvane::ui
