#pragma once
// The paint box "Map" of both map dialogs: shows the picture it is given and hands
// its mouse events, in pixels of the picture, to the dialog. A press whose release never
// came (the window lost the mouse mid-drag) is released at the next move without it,
// so a point does not follow a pointer whose button is up.
//
// The box grows with its dialog; the picture (always 384 x 283, as the map is worked out
// and as korvane-cli draws it) is scaled to the largest rectangle of its shape that fits,
// centred, the rest black. Positions go back to the picture's pixels, so picks and drags
// land on the same coordinates at every size.
#include <functional>

#include <QImage>
#include <QWidget>

#include "korvane/maps/mission_map_model.h"

namespace korvane::ui {

class MapPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit MapPaintBox(QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }
    // Forgets the buttons held, as a dialog does at each opening.
    void releaseButtons() { held_ = Qt::NoButton; }

    // Where the picture is drawn in the box, and its scale (1 at 384 x 283).
    QRectF pictureRect() const;
    double scale() const;
    // A position in the box in the picture's pixels; outside the picture it lies
    // outside 0..384 x 0..283, as the pointer does when a drag leaves a box of scale 1.
    QPointF toPicture(QPointF boxPos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void(maps::MouseButton, QPointF)> onMouseDown;
    std::function<void(QPointF)> onMouseMove;
    std::function<void(maps::MouseButton)> onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    Qt::MouseButtons held_ = Qt::NoButton; // pressed here and not yet released
};

maps::MouseButton mapButton(Qt::MouseButton b);

} // namespace korvane::ui
