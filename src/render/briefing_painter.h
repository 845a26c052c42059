#pragma once
// The briefing picture: the scene at a time drawn into an image of the paint box's size.
// The same font draws and measures, so the hit tests match what is seen.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "korvane/briefing/hit_test.h"
#include "korvane/briefing/scene.h"
#include "korvane/mission/mission.h"

namespace korvane::render {

// The preferences that change the picture (defaults as a new installation has them).
struct BriefingDrawOptions {
    bool showNames = true;
    bool showTypes = false;
};

// The one font of the picture and of its hit tests.
QFont briefingFont();
// Width and "M" height in briefingFont(), for the hit tests of the library.
TextMeasure briefingTextMeasure();

// Colours by IFF (0 to 5) and by text colour index (0 to 7); nullopt outside the tables.
std::optional<QColor> iffColour(int iff);
std::optional<QColor> textTagColour(int index);

// Top-left corner of a flight group's label of the given size beside a mark centred at
// (p, q). It starts 4 pixels right of the mark; while the mark shows, a label that would
// run past the right edge goes left of the mark instead (with no room there either,
// centred under the mark, or over it near the caption band), and one that would reach
// into the title or caption band is moved into the map area.
QPoint briefingLabelAt(int p, int q, QSize label, QSize picture);

// Top of the editor's notices ("Stop Point", "Clr FG Boxes", "Clr Strs"): y = 2 in the
// title band, or just under the band when the scene's title as drawn would run into
// one of those the scene shows.
int briefingNoticesTop(const TBriefingScene& scene, int width);

// Draws the scene over the mission's flight groups. The image is size x size pixels,
// RGB32. The caller decides on a stop point halt from scene.stopHere.
QImage DrawBreifing(const TBriefingScene& scene, const Mission& mission, QSize size,
                    const BriefingDrawOptions& options);
// Builds the scene at t from the mission's table, then draws it.
QImage DrawBreifing(const Mission& mission, int t, QSize size, const BriefingDrawOptions& options);

} // namespace korvane::render
