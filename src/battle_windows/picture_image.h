#pragma once
// Battle pictures as Qt images, for painting.
#include <QImage>

#include "korvane/battle/indexed_picture.h"

namespace korvane::ui {

// An 8-bit indexed image with the picture's palette; a null image for a picture
// without pixels.
QImage toQImage(const IndexedPicture& picture);

} // namespace korvane::ui
