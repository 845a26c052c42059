#pragma once
// What the mission map and the briefing map share: a 384 x 283 view whose
// origin follows a scroll bar, kept inside a square of the map's units.
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::maps {

inline constexpr int kMapWidth = 384;
inline constexpr int kMapHeight = 283;

struct ViewLimits {
    int rawPerUnit; // raw units in one unit of the view
    int spanBase;   // span = spanBase - zoom
    int maxZoom;
    double bound;  // the view never reaches past +-bound units
    int scrollMin; // scroll bar positions count half units
    int scrollMax;
};

inline constexpr ViewLimits kMissionMapLimits{160, 100, 99, 50, -100, 100};
inline constexpr ViewLimits kBriefingMapLimits{256, 256, 255, 128, -256, 256};

// Lowers origin by half units until the view ends inside the bound, then sets the
// scroll bar to origin x 2 (rounded, kept in the bar's range). The origin always takes
// its value back from the bar, so the bar shows it and it stays a half-unit multiple
// inside the bound even when the bar already sat at its end.
void clampAndSync(double& origin, int& barPos, int span, const ViewLimits& limits);

// origin x 2 rounded, halved.
double roundToHalf(double v);

// Map units to raw units, rounded (halves to even) and held at the signed 16-bit edge,
// so a drag past the edge keeps the point at the edge.
std::int16_t rawFromUnits(double units, int rawPerUnit);

// Strictly inside the view on one axis: origin x rawPerUnit < raw < (origin + span) x rawPerUnit.
bool insideSpan(int raw, double origin, int span, int rawPerUnit);

// When the grid thins out and gets labels, by zoom.
struct GridRule {
    int halfLinesAbove; // lines between whole units are drawn above this zoom
    int labelsAbove;    // whole-unit lines carry their value above this zoom
    int halfStepsAbove; // lines every half unit above this zoom, else every 5 units
};
inline constexpr GridRule kMissionGridRule{85, 88, 70};
inline constexpr GridRule kBriefingGridRule{200, 241, 230};

struct GridLine {
    int pixel = 0;      // x of a vertical line, y of a horizontal one
    double value = 0;   // the map coordinate it marks
    bool whole = false; // drawn brighter
    bool labelled = false;
    bool operator==(const GridLine&) const = default;
};

// The grid lines drawn along one axis, in drawing order. The first marks origin plus
// its signed fractional part, then one every half unit or every 5 units.
std::vector<GridLine> gridLines(double origin, int span, double scale, int zoom,
                                const GridRule& rule);

// Fixed-point with 2 decimals after rounding to 4 significant digits ("-5.00",
// "123.50"); values of 10000 and more in scientific notation ("1.235E+004").
std::string mapNumberText(double v);

// Plain fixed-point with 2 decimals ("12.35"); never "-0.00".
std::string twoDecimals(double v);

} // namespace korvane::maps
