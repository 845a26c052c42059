#pragma once
// The briefing picture's size and colours, for the tests that read its pixels.
#include <QImage>
#include <QRgb>

namespace korvane::render::test {

inline constexpr int kW = 640;
inline constexpr int kH = 480;
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kBand = qRgb(0, 0, 64);
inline constexpr QRgb kGrid = qRgb(128, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kCyan = qRgb(0, 255, 255);
inline constexpr QRgb kMagenta = qRgb(255, 0, 255);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);

// A pixel, opaque whatever the image's format.
inline QRgb at(const QImage& img, int x, int y) {
    return img.pixel(x, y) | 0xff000000u;
}

} // namespace korvane::render::test
