#include "briefing_windows/brf_paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace korvane::ui {

namespace {
int px(double v) {
    return static_cast<int>(std::floor(v));
}
} // namespace

BriefingPaintBox::BriefingPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("BrfPaintBox");
    // The double-click acts where the pointer last moved, also without a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 120);
}

void BriefingPaintBox::setFrame(QImage frame) {
    frame_ = std::move(frame);
    update();
}

void BriefingPaintBox::paintEvent(QPaintEvent*) {
    if (onNeedFrame)
        onNeedFrame();
    QPainter p(this);
    if (frame_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, frame_);
}

void BriefingPaintBox::resizeEvent(QResizeEvent*) {
    if (onNeedFrame)
        onNeedFrame();
}

void BriefingPaintBox::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), px(e->position().x()), px(e->position().y()));
}

void BriefingPaintBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(px(e->position().x()), px(e->position().y()));
}

void BriefingPaintBox::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(px(e->position().x()), px(e->position().y()));
}

void BriefingPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the double-click instead of the second press; the tab expects both, the
    // double-click first, as the press after it must be skipped.
    emit doubleClick();
    mousePressEvent(e);
}

} // namespace korvane::ui
