/*
 * Shows a picture with a red square over it and turns the mouse into moves and resizes of that
 * square. Press, move and release go to drag_, which holds the square; the widget repaints and
 * signals when drag_ reports a change. moved_ carries over from the moves to the release, so the
 * closing signal follows a real change.
 */
#include "battle_windows/galaxy_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "battle_windows/picture_image.h"
#include "korvane/battle/galaxy.h"

namespace korvane::ui {

namespace {

Qt::CursorShape shape(SquareCursor c) {
    switch (c) {
    case SquareCursor::DiagonalNwSe: return Qt::SizeFDiagCursor;
    case SquareCursor::DiagonalNeSw: return Qt::SizeBDiagCursor;
    case SquareCursor::Horizontal: return Qt::SizeHorCursor;
    case SquareCursor::Vertical: return Qt::SizeVerCursor;
    case SquareCursor::Default: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

TGalaxyBox::TGalaxyBox(QWidget* parent) : QWidget(parent), galaxy_(toQImage(GalaxyPicture())) {
    setObjectName("GalaxyBox");
    setFixedSize(galaxy_box::Width, galaxy_box::Height);
    // Cursors follow the pointer even with no button held.
    setMouseTracking(true);
}

// Emits no signal, so a square set from code is not reported as the user's change.
void TGalaxyBox::setSquare(const GalaxySquare& box) {
    drag_.setSquare(box);
    update();
}

void TGalaxyBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), galaxy_);
    const GalaxySquare& s = drag_.square();
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    // The outline runs along the edges themselves: x1 and x2 are both drawn.
    p.drawRect(QRectF(s.x1, s.y1, s.x2 - s.x1, s.y2 - s.y1));
}

void TGalaxyBox::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    drag_.press(pos.x(), pos.y());
}

void TGalaxyBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // Sampled before the move, so the cursor keeps its shape while a drag is on.
    const bool wasDragging = drag_.dragging();
    if (drag_.move(pos.x(), pos.y())) {
        moved_ = true;
        update();
        emit squareChanged();
    }
    if (!wasDragging)
        setCursor(shape(drag_.cursor()));
}

void TGalaxyBox::mouseReleaseEvent(QMouseEvent*) {
    drag_.release();
    // Read and cleared in one step, so a later click that moves nothing does not signal again.
    if (std::exchange(moved_, false))
        emit squareReleased();
}

} // namespace korvane::ui
