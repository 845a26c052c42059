#pragma once
// What the mission map and the briefing map dialogs build and fill alike: the view's
// scroll bars and zoom track bar, the read-outs, the IFF check boxes, the flight group
// list and the copy back on OK.
#include <array>
#include <vector>

#include <QString>

#include "korvane/maps/mission_map_scene.h"
#include "korvane/mission/mission.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;
class QSlider;
class QWidget;

namespace korvane::ui {

using IffBoxes = std::array<QCheckBox*, maps::kMapIffCount>;

// CheckBox1 "Show Rebel" to CheckBox6 "Show IFF 6", the captions they have before a fill.
IffBoxes makeIffBoxes(QWidget* parent);
// All ticked, without running their handlers; boxes 3 to 6 named after IFF 2 to 5.
void fillIffBoxes(const IffBoxes& boxes, const TMissionHeader& header);

// Both bars count half units over the limits' range (large change 2) and take the
// keyboard focus; the track bar
// runs from 0 to the limits' top zoom with a page of 5 and no ticks.
void setUpViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom,
                       const maps::ViewLimits& limits);

// The bars and the track bar from the view, without running their handlers.
template <class View>
void syncViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom, QLabel* zoomVal,
                      const View& view);
void syncViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom, QLabel* zoomVal, int hPos,
                      int vPos, int zoomPos);

QLabel* valueLabel(const char* name, const QString& text, QWidget* parent);
QCheckBox* namedCheckBox(const char* name, const QString& caption, QWidget* parent);

// The flight group lines with the player mark, in index order.
QStringList shipLines(const Mission& mission);
// Every copy back over the record of the same index, whole. True when one changed.
bool copyGroupsBack(Mission& mission, const std::vector<TFlightGroup>& copies);

// The height of a row of check boxes and of the points grid's rows: the 17 pixels of
// the layout, more when the font needs it.
int compactRowHeight(const QWidget* w);

template <class View>
void syncViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom, QLabel* zoomVal,
                      const View& view) {
    syncViewControls(horiz, vert, zoom, zoomVal, view.hScroll(), view.vScroll(), view.zoom());
}

} // namespace korvane::ui
