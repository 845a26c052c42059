/*
 * Keeps the last picture it was given and translates Qt mouse events into three callbacks, with
 * held_ recording which presses are still open so that a missed release can be made up.
 */
#include "maps/map_paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane::ui {

MapPaintBox::MapPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("Map");
    setFixedSize(maps::kMapWidth, maps::kMapHeight);
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the box itself, with black
    // while there is no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void MapPaintBox::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void MapPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, image_);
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
        onMouseDown(mapButton(e->button()), e->position());
}

void MapPaintBox::mouseMoveEvent(QMouseEvent* e) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        // Held here but absent from e->buttons(): the release was missed. It is reported before
        // the move, so onMouseMove comes after the end of the drag.
        if ((held_ & b) && !(e->buttons() & b)) {
            held_ &= ~b;
            if (onMouseUp)
                onMouseUp(mapButton(b));
        }
    }
    if (onMouseMove)
        onMouseMove(e->position());
}

void MapPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    held_ &= ~e->button();
    if (onMouseUp)
        onMouseUp(mapButton(e->button()));
}

} // namespace korvane::ui
