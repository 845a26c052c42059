#pragma once
// The galaxy box: the galaxy picture at double size with the battle's square on
// it, which the mouse moves and resizes. The zones and drag rules are the
// library's; this widget only forwards the mouse and paints.
#include <QImage>
#include <QWidget>

#include "korvane/battle/galaxy_square.h"

namespace korvane::ui {

class TGalaxyBox : public QWidget {
    Q_OBJECT
public:
    explicit TGalaxyBox(QWidget* parent = nullptr);

    // In box pixels (twice the galaxy picture's).
    const GalaxySquare& square() const { return drag_.square(); }
    void setSquare(const GalaxySquare& box);
    bool dragging() const { return drag_.dragging(); }

signals:
    // The user moved or resized the square (while dragging).
    void squareChanged();
    // The button went up after a drag that changed the square.
    void squareReleased();

protected:
    void paintEvent(QPaintEvent*) override;        // GBoxPaint
    void mousePressEvent(QMouseEvent*) override;   // GBoxMDown
    void mouseMoveEvent(QMouseEvent*) override;    // GBoxMMove
    void mouseReleaseEvent(QMouseEvent*) override; // GBoxMUp

private:
    GalaxySquareDrag drag_;
    QImage galaxy_;
    bool moved_ = false;
};

} // namespace korvane::ui
