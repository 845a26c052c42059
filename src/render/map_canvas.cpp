/*
 * Draws rectangles, lines and text straight into the pixel memory of an RGB32 image. MapGlyphs
 * renders the font once into lists of set pixels, and MapCanvas::text replays them, through
 * precomputed offsets where it can and pixel by pixel with clipping at the borders. The canvas
 * holds the glyphs by reference, so they must outlive it, and take() moves the image out, so it
 * has to be the last call.
 */
#include "render/map_canvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

namespace korvane::render {

MapGlyphs::MapGlyphs(const QFont& font, int stride) : stride_(stride) {
    const QFontMetrics fm(font);
    height_ = fm.height();
    constexpr int margin = 8;
    // Codes below 32 keep the default glyph without pixels or advance, so control characters draw
    // nothing and take no room.
    for (int c = 32; c < 256; ++c) {
        const QString s(QChar(static_cast<char16_t>(c)));
        Glyph& g = glyphs_[static_cast<std::size_t>(c)];
        g.advance = fm.horizontalAdvance(s);
        QImage img(g.advance + 2 * margin, height_ + 2 * margin, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter p(&img);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(margin, margin + fm.ascent(), s);
        }
        bool any = false;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qGray(line[x]) < 128)
                    continue;
                const int dx = x - margin, dy = y - margin;
                g.pixels.emplace_back(static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy));
                // With a stride of 384, the pixel at (3, 2) becomes 3 + 2 x 384 = 771.
                g.offsets.push_back(dx + dy * stride);
                // The first set pixel starts the bounds; starting from the default 0 would stretch
                // them to the text's corner.
                if (!any) {
                    g.left = g.right = dx;
                    g.top = g.bottom = dy;
                    any = true;
                }
                g.left = std::min(g.left, dx);
                g.right = std::max(g.right, dx);
                g.top = std::min(g.top, dy);
                g.bottom = std::max(g.bottom, dy);
            }
        }
    }
}

int MapGlyphs::width(std::string_view latin1) const {
    int w = 0;
    for (char c : latin1)
        w += glyphs_[static_cast<unsigned char>(c)].advance;
    return w;
}

MapCanvas::MapCanvas(int width, int height, const MapGlyphs& glyphs)
    : image_(width, height, QImage::Format_RGB32), w_(width), h_(height), glyphs_(glyphs) {
    bits_ = reinterpret_cast<QRgb*>(image_.bits());
    stride_ = static_cast<int>(image_.bytesPerLine() / 4);
}

void MapCanvas::fillRect(int x, int y, int w, int h, QRgb colour) {
    const int x0 = std::max(x, 0), x1 = std::min(x + w, w_);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, h_);
    // max(x0, x1) leaves an empty range for a rectangle beside the picture: x = -5 and w = 3 give
    // x0 = 0 and x1 = -2.
    for (int row = y0; row < y1; ++row)
        std::fill(bits_ + row * stride_ + x0, bits_ + row * stride_ + std::max(x0, x1), colour);
}

void MapCanvas::verticalLine(int x, int y0, int y1, QRgb colour) {
    if (y1 < y0)
        std::swap(y0, y1);
    fillRect(x, y0, 1, y1 - y0 + 1, colour);
}

void MapCanvas::horizontalLine(int y, int x0, int x1, QRgb colour) {
    if (x1 < x0)
        std::swap(x0, x1);
    fillRect(x0, y, x1 - x0 + 1, 1, colour);
}

void MapCanvas::text(int left, int top, std::string_view latin1, QRgb colour) {
    const bool sameStride = glyphs_.stride() == stride_;
    int x = left;
    for (char ch : latin1) {
        if (x >= w_)
            break;
        const MapGlyphs::Glyph& g = glyphs_.glyph(static_cast<unsigned char>(ch));
        // The offsets hold for one stride and know no clipping, so they serve only a glyph whose
        // whole bounds lie in the picture. Otherwise pixels would wrap into a neighbouring row or
        // land outside the image.
        const bool inside =
            x + g.left >= 0 && x + g.right < w_ && top + g.top >= 0 && top + g.bottom < h_;
        if (inside && sameStride) {
            const int base = top * stride_ + x;
            const int* o = g.offsets.data();
            for (const int* const end = o + g.offsets.size(); o != end; ++o)
                bits_[base + *o] = colour;
        } else if (!g.pixels.empty() && x + g.right >= 0 && top + g.bottom >= 0 &&
                   top + g.top < h_) {
            clippedGlyph(g, x, top, colour);
        }
        x += g.advance;
    }
}

void MapCanvas::clippedGlyph(const MapGlyphs::Glyph& g, int x, int top, QRgb colour) {
    for (auto [dx, dy] : g.pixels) {
        const int px = x + dx, py = top + dy;
        if (px >= 0 && px < w_ && py >= 0 && py < h_)
            bits_[py * stride_ + px] = colour;
    }
}

void MapCanvas::text(int left, int top, std::string_view latin1, QRgb colour, QRgb background) {
    fillRect(left, top, glyphs_.width(latin1), glyphs_.height(), background);
    text(left, top, latin1, colour);
}

} // namespace korvane::render
