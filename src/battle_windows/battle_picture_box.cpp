/*
 * Holds the latest picture converted to a QImage and stretches it over the whole fixed-size widget
 * at each paint; setPicture only schedules that paint and does not draw.
 */
#include "battle_windows/battle_picture_box.h"

#include <QPainter>

#include "battle_windows/picture_image.h"

namespace korvane::ui {

TBattlePictureBox::TBattlePictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName("BattlePic");
    setFixedSize(DisplayWidth, DisplayHeight);
}

void TBattlePictureBox::setPicture(const IndexedPicture& picture) {
    image_ = toQImage(picture);
    update();
}

void TBattlePictureBox::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter p(this);
    p.drawImage(rect(), image_);
}

} // namespace korvane::ui
