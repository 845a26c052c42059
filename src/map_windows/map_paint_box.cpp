#include "map_windows/map_paint_box.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace korvane::ui {

namespace {

constexpr QSize kPictureSize(maps::kMapWidth, maps::kMapHeight);

// A picture a few pixels short of filling the box at a whole scale reads better crisp
// at that scale than smoothed a little larger: the window's first size leaves the box
// some per cent over the picture, how many depends on the system's fonts (up to about
// nine on Windows).
constexpr double kSnapToWhole = 0.125;

// A press or a hover over the margin counts at the nearest pixel of the picture's edge:
// it picks, centres and reads out only what a press at that edge would.
QPointF toEdge(QPointF p) {
    if (QRectF(QPointF(0, 0), QSizeF(kPictureSize)).contains(p))
        return p;
    return {std::clamp(p.x(), 0.0, double(maps::kMapWidth - 1)),
            std::clamp(p.y(), 0.0, double(maps::kMapHeight - 1))};
}

} // namespace

MapPaintBox::MapPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("Map");
    // Never smaller than the picture; until a layout sizes it, exactly the picture.
    setMinimumSize(kPictureSize);
    resize(kPictureSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QSize MapPaintBox::sizeHint() const {
    return kPictureSize;
}

QSize MapPaintBox::minimumSizeHint() const {
    return kPictureSize;
}

void MapPaintBox::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

double MapPaintBox::scale() const {
    const double fit =
        std::min(width() / double(maps::kMapWidth), height() / double(maps::kMapHeight));
    if (fit <= 0)
        return 1.0;
    const double whole = std::floor(fit);
    return whole >= 1 && fit - whole <= kSnapToWhole * whole ? whole : fit;
}

QRectF MapPaintBox::pictureRect() const {
    const double s = scale();
    const QSizeF size(maps::kMapWidth * s, maps::kMapHeight * s);
    // On whole pixels, so a whole scale draws each pixel of the picture as a square.
    return {QPointF(std::floor((width() - size.width()) / 2),
                    std::floor((height() - size.height()) / 2)),
            size};
}

QPointF MapPaintBox::toPicture(QPointF boxPos) const {
    return (boxPos - pictureRect().topLeft()) / scale();
}

void MapPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (image_.isNull())
        return;
    const double s = scale();
    p.setRenderHint(QPainter::SmoothPixmapTransform, s != std::floor(s));
    p.drawImage(pictureRect(), image_);
}

maps::MouseButton mapButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return maps::MouseButton::Left;
    case Qt::RightButton: return maps::MouseButton::Right;
    default: return maps::MouseButton::Other;
    }
}

void MapPaintBox::mousePressEvent(QMouseEvent* e) {
    held_ |= e->button();
    if (onMouseDown)
        onMouseDown(mapButton(e->button()), toEdge(toPicture(e->position())));
}

void MapPaintBox::mouseMoveEvent(QMouseEvent* e) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        if ((held_ & b) && !(e->buttons() & b)) {
            held_ &= ~b;
            if (onMouseUp)
                onMouseUp(mapButton(b));
        }
    }
    // A drag goes on past the picture's edge, as it goes past the box's at scale 1.
    const QPointF at = toPicture(e->position());
    if (onMouseMove)
        onMouseMove(held_ ? at : toEdge(at));
}

void MapPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    held_ &= ~e->button();
    if (onMouseUp)
        onMouseUp(mapButton(e->button()));
}

} // namespace korvane::ui
