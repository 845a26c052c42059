#pragma once
// The briefing picture: shows the last composed frame and hands the mouse to the tab.
#include <QImage>
#include <QWidget>
#include <functional>

namespace korvane::ui {

class BriefingPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit BriefingPaintBox(QWidget* parent = nullptr);

    // The picture to show, composed at the box's size.
    void setFrame(QImage frame);
    const QImage& frame() const { return frame_; }

    // Asked before every paint and on resizing, to compose a new frame if the one held
    // is stale (another size, other preferences).
    std::function<void()> onNeedFrame;

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);
    void doubleClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage frame_;
};

} // namespace korvane::ui
