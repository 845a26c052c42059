#pragma once
// Where the briefing map lies in the picture: spans, scales and the two edges,
// and the conversions between raw map points and picture pixels.
#include <cstdint>

namespace korvane {

struct TBriefingScene;

// Rounds to the nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
double rnd(double v);
// rnd as an int, saturated at the int range; NaN gives 0.
int rndInt(double v);

// A raw map point (signed 16-bit, as the events store it).
struct MapPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const MapPoint&) const = default;
};

// A point in picture pixels, unrounded.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

inline constexpr int kBriefingUnit = 256;   // raw units per briefing unit
inline constexpr int kTitleBandBottom = 15; // map area starts here
inline constexpr int kCaptionBandHeight = 30;
inline constexpr int kMarkOffset = 15; // flight group marks are drawn this much lower

struct BriefingGeometry {
    int width = 0; // the picture's size in pixels
    int height = 0;
    double spanX = 0; // visible span in briefing units
    double spanY = 0;
    double kx = 0; // pixels per briefing unit
    double ky = 0;
    double left = 0; // map edges in briefing units
    double top = 0;

    // Unrounded pixel of a raw point (text tags use it as is; marks add kMarkOffset to y).
    PixelPoint toPixel(double rawX, double rawY) const;
    // The raw map point a pixel stands for, each coordinate clamped to -32768..32767.
    MapPoint toMap(double pixelX, double pixelY) const;
};

// Geometry of a width x height picture centred on (centreX, centreY), zoom (zoomX, zoomY).
// A zoom of 1 counts as 2; a zoom below 1 gives a negative span (a mirrored map).
BriefingGeometry briefingGeometry(int width, int height, int centreX, int centreY, int zoomX,
                                  int zoomY);
BriefingGeometry briefingGeometry(const TBriefingScene& scene, int width, int height);

} // namespace korvane
