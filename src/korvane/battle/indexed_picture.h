#pragma once
// A picture of palette indices with its own 256-colour palette, the form in which
// battle pictures, the galaxy picture and 8-bit .bmp files are exchanged.
#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

struct IndexedPicture {
    int width = 0;
    int height = 0;
    Palette palette{};
    std::vector<std::uint8_t> pixels; // row by row from the top, width * height

    IndexedPicture() = default;
    IndexedPicture(int w, int h, const Palette& pal, std::uint8_t fill = 0)
        : width(w), height(h), palette(pal),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked: callers test contains() first.
    std::uint8_t index(int x, int y) const { return pixels[offset(x, y)]; }
    void setIndex(int x, int y, std::uint8_t i) { pixels[offset(x, y)] = i; }
    Rgb colour(int x, int y) const { return palette[index(x, y)]; }

    bool operator==(const IndexedPicture&) const = default;

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

} // namespace korvane
