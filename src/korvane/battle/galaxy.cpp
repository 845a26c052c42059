/*
 * Computes a picture of a slanted spiral galaxy over scattered stars. For each pixel, draw takes
 * the larger of galaxyAt and starAt in each channel, and closestEntry turns the result into a
 * palette index. The noise comes from hash with fixed seeds, so no random state is involved.
 * GalaxyPicture draws on its first call and returns the same object afterwards.
 */
#include "korvane/battle/galaxy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "korvane/battle/delt_palette.h"

namespace korvane {
using namespace galaxy_layout;

namespace {

struct Colour {
    double r = 0, g = 0, b = 0;
};

// A fixed hash instead of a random engine: the picture must not depend on the
// standard library's distributions.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double unit(std::uint32_t h) {
    // 24 bits divided by 2 to the power 24 give a value from 0 up to, but not including, 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Two logarithmic arms on a disc seen at a slant, with a warm core.
Colour galaxyAt(int x, int y) {
    const double dx = x - Width / 2.0, dy = (y - Height / 2.0) / 0.42;
    const double tilt = 0.28;
    const double u = dx * std::cos(tilt) + dy * std::sin(tilt);
    const double v = -dx * std::sin(tilt) + dy * std::cos(tilt);
    const double r = std::sqrt(u * u + v * v) / 78.0;
    if (r > 1.15)
        return {};
    const double theta = std::atan2(v, u);
    // The factor 2 on the angle gives two arms and the logarithm winds them; the 0.05 keeps it
    // finite towards the centre, and the cube narrows the arms.
    const double arm = std::pow(0.5 + 0.5 * std::cos(2.0 * theta - 7.0 * std::log(r + 0.05)), 3.0);
    const double grain =
        0.65 + 0.35 * unit(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 7));
    const double core = 1.3 * std::exp(-(r / 0.09) * (r / 0.09));
    // The last factor fades the disc from r = 0.9 to nothing at 1.15, where the early return cuts
    // it off.
    const double disc = 1.6 * std::exp(-r / 0.3) * (0.15 + 0.85 * arm) * grain *
                        std::clamp((1.15 - r) / 0.25, 0.0, 1.0);
    const double warm = std::exp(-r / 0.18);
    const Colour tint{255 * warm + 150 * (1 - warm), 225 * warm + 175 * (1 - warm),
                      180 * warm + 255 * (1 - warm)};
    const double light = std::min(1.0, core + disc);
    return {tint.r * light, tint.g * light, tint.b * light};
}

Colour starAt(int x, int y) {
    const std::uint32_t h = hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 1);
    // 14 of 1000 remainders make a star, so about 200 of the 14322 pixels.
    if (h % 1000 >= 14)
        return {};
    const double bright =
        90 + 165 * unit(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 2));
    const double blue = unit(h >> 8) < 0.4 ? 1.0 : 0.85;
    return {bright * (2 - blue) * 0.9, bright * 0.95, bright * blue};
}

std::uint8_t closestEntry(const Palette& p, Colour c) {
    std::size_t best = 0;
    double bestDistance = 1e30;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double dr = p[i].red - c.r, dg = p[i].green - c.g, db = p[i].blue - c.b;
        const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        // The strict comparison keeps the lowest of equal entries, so black becomes index 0, not
        // the highest match that NearestPaletteIndex would give.
        if (d < bestDistance)
            bestDistance = d, best = i;
    }
    return static_cast<std::uint8_t>(best);
}

IndexedPicture draw() {
    IndexedPicture pic(Width, Height, GalaxyPalette());
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Colour g = galaxyAt(x, y), s = starAt(x, y);
            const Colour c{std::max(g.r, s.r), std::max(g.g, s.g), std::max(g.b, s.b)};
            pic.setIndex(x, y, closestEntry(pic.palette, c));
        }
    return pic;
}

} // namespace

const Palette& GalaxyPalette() {
    return DeltPaletteScaled();
}

const IndexedPicture& GalaxyPicture() {
    static const IndexedPicture picture = draw();
    return picture;
}

} // namespace korvane
