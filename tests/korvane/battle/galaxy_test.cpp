/*
 * Checks the built-in galaxy picture: its size and palette exactly, its looks only through loose
 * brightness and colour counts, so that the drawing may change in detail.
 */
#include "korvane/battle/galaxy.h"

#include <gtest/gtest.h>

#include <set>

#include "korvane/battle/delt_palette.h"

namespace korvane {
namespace {

int brightness(const IndexedPicture& p, int x, int y) {
    const Rgb c = p.colour(x, y);
    return c.red + c.green + c.blue;
}

TEST(GalaxyPicture, IsA186By77PictureInTheBattlePalette) {
    const IndexedPicture& g = GalaxyPicture();
    EXPECT_EQ(g.width, 186);
    EXPECT_EQ(g.height, 77);
    EXPECT_EQ(g.pixels.size(), 186u * 77u);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(g.palette[i].red, DeltPalette[i].red * 4);
        EXPECT_EQ(g.palette[i].green, DeltPalette[i].green * 4);
        EXPECT_EQ(g.palette[i].blue, DeltPalette[i].blue * 4);
    }
    // Repeated calls must return the same object, not an equal copy.
    EXPECT_EQ(&GalaxyPicture(), &g);
    EXPECT_EQ(GalaxyPalette(), g.palette);
}

TEST(GalaxyPicture, ShowsABrightCoreArmsAndStarsOnADarkSky) {
    const IndexedPicture& g = GalaxyPicture();
    int coreMax = 0;
    // A small window around the centre (93, 38). The scaled palette tops out at 3 * 252 = 756, so
    // 600 asks for a nearly white pixel.
    for (int y = 34; y <= 42; ++y)
        for (int x = 88; x <= 98; ++x)
            coreMax = std::max(coreMax, brightness(g, x, y));
    EXPECT_GT(coreMax, 600);

    // The corners are mostly black sky with a few stars.
    int dark = 0, stars = 0, total = 0;
    // Samples 30 x 12 = 360 pixels, of which more than 324 must be dark.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) {
            const int b = brightness(g, x, y);
            dark += b < 30;
            stars += b > 250;
            ++total;
        }
    EXPECT_GT(dark, total * 9 / 10);
    EXPECT_GT(stars, 0);

    std::set<std::uint8_t> used(g.pixels.begin(), g.pixels.end());
    EXPECT_GT(used.size(), 30u);
}

} // namespace
} // namespace korvane
