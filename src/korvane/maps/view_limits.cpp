/*
 * Does the arithmetic under both maps: it bounds a view's origin and ties it to the scroll bar,
 * converts units to raw values, lays out grid lines and formats numbers. It keeps no state; the
 * limits and grid rules passed in carry the differences between the maps.
 */
#include "korvane/maps/view_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "korvane/briefing/geometry.h"

namespace korvane::maps {

void clampAndSync(double& origin, int& barPos, int span, const ViewLimits& limits) {
    // Half units down until the view ends inside the bound, in one step.
    const double excess = origin + span - limits.bound;
    if (excess > 0)
        origin -= std::ceil(excess * 2) / 2;
    barPos = std::clamp(rndInt(origin * 2), limits.scrollMin, limits.scrollMax);
    // The bound less the span is a whole number, so the bar's half unit stays inside.
    origin = barPos * 0.5;
}

double roundToHalf(double v) {
    return rnd(v * 2) / 2;
}

std::int16_t rawFromUnits(double units, int rawPerUnit) {
    const double raw = rnd(units * rawPerUnit);
    // Clamping does not remove NaN, and converting NaN to an integer is undefined, so it is caught
    // first.
    if (std::isnan(raw))
        return 0;
    return static_cast<std::int16_t>(std::clamp(raw, -32768.0, 32767.0));
}

bool insideSpan(int raw, double origin, int span, int rawPerUnit) {
    return origin * rawPerUnit < raw && raw < (origin + span) * rawPerUnit;
}

std::vector<GridLine> gridLines(double origin, int span, double scale, int zoom,
                                const GridRule& rule) {
    std::vector<GridLine> out;
    const double step = zoom > rule.halfStepsAbove ? 0.5 : 5;
    // fmod keeps the sign: origin -4.5 starts at t = -0.5, a line at -5 just before the view's
    // edge, while origin 2.5 starts at t = 0.5, a line at 3.
    for (double t = std::fmod(origin, 1.0); t < span; t += step) {
        const double c = origin + t;
        const bool whole = std::floor(c) == c;
        if (!whole && zoom <= rule.halfLinesAbove)
            continue;
        out.push_back({rndInt(scale * t), c, whole, whole && zoom > rule.labelsAbove});
    }
    return out;
}

std::string mapNumberText(double v) {
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    // %.3e rounds to 4 significant digits and tells where the point falls.
    std::snprintf(buf, sizeof buf, "%.3e", v);
    const char* e = std::strchr(buf, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    // The exponent is read after rounding, so 9999.6 has already become 1.000e+04 and is written
    // as "1.000E+004".
    if (exponent >= 4) {
        std::string mantissa(static_cast<const char*>(buf), e);
        std::snprintf(buf, sizeof buf, "%sE%c%03d", mantissa.c_str(), exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return buf;
    }
    return twoDecimals(std::strtod(buf, nullptr));
}

std::string twoDecimals(double v) {
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    if (s == "-0.00")
        s = "0.00";
    return s;
}

} // namespace korvane::maps
