/*
 * Two small arrow buttons that read the number in a neighbouring edit box, step it and write it
 * back. The box's text is the only state, so each click starts from whatever is typed there.
 */
#include "briefing/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane::ui {

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), min_(minimum), max_(maximum) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        // A click leaves the keyboard focus where it was, for instance in the edit box.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::stepBy(int steps) {
    bool ok = false;
    const qlonglong now = buddy_->text().trimmed().toLongLong(&ok);
    // With limits 0 to 100, "250" counts as 100 and a down click gives 99; an empty or non-numeric
    // box counts as 0 and an up click gives 1.
    const qlonglong from = ok ? std::clamp<qlonglong>(now, min_, max_) : min_;
    buddy_->setText(QString::number(std::clamp<qlonglong>(from + steps, min_, max_)));
}

} // namespace korvane::ui
