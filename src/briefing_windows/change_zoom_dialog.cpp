/*
 * Lets the user pick an x and a y value with two sliders and announces each user change as a
 * preview request. One dialog serves both zooming and moving: a Setup from zoomSetup or moveSetup
 * supplies captions, range and start values, and the caption later decides which message a preview
 * carries. The caller sets the preview target, calls fill, runs the dialog and reads the sliders
 * afterwards.
 */
#include "briefing_windows/change_zoom_dialog.h"

#include "ui/deferred_build.h"

#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>

#include "briefing_windows/brf_common.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
QSlider* makeTrack(const char* name, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setTickPosition(QSlider::TicksBelow);
    s->setMinimumWidth(320);
    return s;
}
} // namespace

TBrfChangeZoomDialog::TBrfChangeZoomDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBrfChangeZoomDialog>());
    setWindowTitle(tr("Change Briefing Zoom"));
    // The slider and group pointers are set only when this lambda runs, so nothing may use them
    // before ensureBuilt, which fill calls first.
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        xGroup_ = new QGroupBox(this);
        XTrack = makeTrack("XTrack", xGroup_);
        (new QVBoxLayout(xGroup_))->addWidget(XTrack);
        yGroup_ = new QGroupBox(this);
        YTrack = makeTrack("YTrack", yGroup_);
        (new QVBoxLayout(yGroup_))->addWidget(YTrack);
        layout->addWidget(xGroup_);
        layout->addWidget(yGroup_);
        layout->addWidget(makeDialogButtons(this, help_context::BrfChangeZoomDialog));
        connect(XTrack, &QSlider::valueChanged, this, &TBrfChangeZoomDialog::sliderChanged);
        connect(YTrack, &QSlider::valueChanged, this, &TBrfChangeZoomDialog::sliderChanged);
    });
}

void TBrfChangeZoomDialog::setPreviewTarget(QObject* target) {
    // The dialog is reused, and without this step a second opening would add a second connection
    // and deliver each preview twice.
    disconnect(previewConnection_);
    target_ = target;
    if (target)
        previewConnection_ = connect(this, SIGNAL(previewRequested(int, int, int)), target,
                                     SLOT(previewRequest(int, int, int)), Qt::QueuedConnection);
}

void TBrfChangeZoomDialog::fill(const Setup& s) {
    ensureBuilt(this);
    // Setting the sliders up is no change by the user: no preview for it.
    filling_ = true;
    setWindowTitle(s.caption);
    xGroup_->setTitle(s.xGroup);
    yGroup_->setTitle(s.yGroup);
    for (QSlider* t : {XTrack, YTrack}) {
        // The range comes before the value because setValue clamps to the current range: with Qt's
        // initial 0 to 99, a value of 200 would become 99. Changing the range can itself move the
        // slider, which filling_ keeps quiet.
        t->setRange(s.minimum, s.maximum);
        t->setTickInterval(s.tick);
        t->setPageStep(s.tick);
    }
    XTrack->setValue(s.x);
    YTrack->setValue(s.y);
    filling_ = false;
}

TBrfChangeZoomDialog::Setup TBrfChangeZoomDialog::zoomSetup(int x, int y) {
    return {tr("Zoom Map"),
            tr("X-Zoom"),
            tr("Y-Zoom"),
            kZoomSliderMin,
            kZoomSliderMax,
            kZoomSliderTick,
            x,
            y};
}

TBrfChangeZoomDialog::Setup TBrfChangeZoomDialog::moveSetup(int x, int y) {
    return {tr("Move Map"),
            tr("X-Position"),
            tr("Y-Position"),
            kMoveSliderMin,
            kMoveSliderMax,
            kMoveSliderTick,
            x,
            y};
}

int TBrfChangeZoomDialog::previewMessage() const {
    // The caption is the only record of the mode. It must stay the same translated text that
    // zoomSetup uses, or zoom previews would go out as moves.
    return windowTitle() == tr("Zoom Map") ? kZoomPreviewMessage : kMovePreviewMessage;
}

void TBrfChangeZoomDialog::sliderChanged() {
    // Both values go out whichever slider moved, so the receiver needs no memory of the other one.
    if (!filling_)
        emit previewRequested(previewMessage(), XTrack->value(), YTrack->value());
}

} // namespace korvane::ui
