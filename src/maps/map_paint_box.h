#pragma once
// The paint box "Map" of both map dialogs: shows the picture it is given and hands
// its mouse events, in pixels of the box, to the dialog. A press whose release never
// came (the window lost the mouse mid-drag) is released at the next move without it,
// so a point does not follow a pointer whose button is up.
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
