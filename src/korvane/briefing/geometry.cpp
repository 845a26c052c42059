/*
 * Converts between raw map coordinates and window pixels. briefingGeometry derives the visible
 * span, the scale and the top left corner from window size, centre and zoom; toPixel applies them
 * and toMap reverses them, rounding and clamping to 16 bits.
 */
#include "korvane/briefing/geometry.h"

#include <cmath>
#include <limits>

#include "korvane/briefing/scene.h"

namespace korvane {

// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Infinities and
// NaN come back unchanged.
double rnd(double v) {
    if (!std::isfinite(v))
        return v;
    const double f = std::floor(v);
    const double d = v - f;
    if (d < 0.5)
        return f;
    if (d > 0.5)
        return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int rndInt(double v) {
    if (std::isnan(v))
        return 0;
    const double r = rnd(v);
    // The limits are tested before the cast, since converting a double outside int's range is
    // undefined.
    if (r <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (r >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

namespace {

double span(double full, int zoom) {
    // Zoom 1 would divide by zero, so it gives the same span as zoom 2, the full one; zoom 3 gives
    // half.
    const int z = zoom == 1 ? 2 : zoom;
    return full / (z - 1);
}

std::int16_t clampRaw(double v) {
    if (std::isnan(v))
        return 0;
    const double r = rnd(v);
    if (r < -32768)
        return -32768;
    if (r > 32767)
        return 32767;
    return static_cast<std::int16_t>(r);
}

} // namespace

PixelPoint BriefingGeometry::toPixel(double rawX, double rawY) const {
    return {(rawX / kBriefingUnit - left) * kx, (rawY / kBriefingUnit - top) * ky};
}

MapPoint BriefingGeometry::toMap(double pixelX, double pixelY) const {
    return {clampRaw((pixelX / kx + left) * kBriefingUnit),
            clampRaw((pixelY / ky + top) * kBriefingUnit)};
}

BriefingGeometry briefingGeometry(int width, int height, int centreX, int centreY, int zoomX,
                                  int zoomY) {
    BriefingGeometry g;
    g.width = width;
    g.height = height;
    g.spanX = span(292.0, zoomX);
    g.spanY = span(112.0, zoomY);
    g.kx = width / g.spanX;
    // The scale leaves out 45 pixels of the height: height 269 at zoom 2 gives 224 / 112 = 2.
    g.ky = (height - 45) / g.spanY;
    g.left = static_cast<double>(centreX) / kBriefingUnit - g.spanX / 2;
    g.top = static_cast<double>(centreY) / kBriefingUnit - g.spanY / 2;
    return g;
}

BriefingGeometry briefingGeometry(const TBriefingScene& scene, int width, int height) {
    return briefingGeometry(width, height, scene.centreX, scene.centreY, scene.zoomX, scene.zoomY);
}

} // namespace korvane
