#pragma once
// BattlePic: the battle's 91x75 picture shown at double size.
#include <QImage>
#include <QWidget>

#include "korvane/battle/indexed_picture.h"

namespace korvane::ui {

class TBattlePictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int DisplayWidth = 182;
    static constexpr int DisplayHeight = 150;

    explicit TBattlePictureBox(QWidget* parent = nullptr);
    // A picture without pixels draws nothing, so the panel's caption shows through.
    void setPicture(const IndexedPicture& picture);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override; // PaintBP

private:
    QImage image_;
};

} // namespace korvane::ui
