#include "battle_windows/picture_image.h"

#include <cstring>

namespace korvane::ui {

QImage toQImage(const IndexedPicture& picture) {
    if (picture.empty())
        return {};
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    colours.reserve(256);
    for (const Rgb& c : picture.palette)
        colours << qRgb(c.red, c.green, c.blue);
    image.setColorTable(colours);
    // Scan lines are padded to four bytes, so copy row by row.
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.pixels.data() + static_cast<std::size_t>(y) * width,
                    width);
    return image;
}

} // namespace korvane::ui
