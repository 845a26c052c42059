#pragma once
// A 32-bit picture the maps draw into pixel by pixel: rectangles, grid lines and
// texts in one fixed 1-bit font whose glyphs are rendered once. Thousands of
// labels then cost little more than the pixels they set.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>

namespace korvane::render {

class MapGlyphs {
public:
    // stride: the pixels per line of the pictures the glyphs are drawn into, so a glyph
    // that lies wholly inside needs one store per pixel and no arithmetic.
    MapGlyphs(const QFont& font, int stride);

    struct Glyph {
        std::vector<std::pair<std::int8_t, std::int8_t>> pixels; // from the text's top-left
        std::vector<int> offsets; // the same pixels as dx + dy x stride
        int advance = 0;
        int left = 0, top = 0, right = 0, bottom = 0; // bounds of pixels, inclusive
    };
    const Glyph& glyph(unsigned char c) const { return glyphs_[c]; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    int width(std::string_view latin1) const;

private:
    std::array<Glyph, 256> glyphs_;
    int height_ = 0;
    int stride_ = 0;
};

class MapCanvas {
public:
    MapCanvas(int width, int height, const MapGlyphs& glyphs);

    void fill(QRgb colour) { image_.fill(colour); }
    // Right and bottom edges exclusive; clipped to the picture.
    void fillRect(int x, int y, int w, int h, QRgb colour);
    // Both ends included, as a one-pixel pen draws them.
    void verticalLine(int x, int y0, int y1, QRgb colour);
    void horizontalLine(int y, int x0, int x1, QRgb colour);
    // Text with its top-left corner at (left, top); background: filled behind the text.
    void text(int left, int top, std::string_view latin1, QRgb colour);
    void text(int left, int top, std::string_view latin1, QRgb colour, QRgb background);

    const MapGlyphs& glyphs() const { return glyphs_; }
    QImage take() { return std::move(image_); }

private:
    void clippedGlyph(const MapGlyphs::Glyph& g, int x, int top, QRgb colour);

    QImage image_;
    QRgb* bits_;
    int stride_; // in pixels
    int w_, h_;
    const MapGlyphs& glyphs_;
};

} // namespace korvane::render
