#pragma once
// Zoom Map and Move Map: two sliders whose every change asks the opening window for a
// preview. The requests are queued, as posted window messages would be.
#include <QDialog>
#include <QPointer>

#include "korvane/briefing/canvas_edit.h"

class QGroupBox;
class QSlider;

namespace korvane::ui {

class TBrfChangeZoomDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBrfChangeZoomDialog(QWidget* parent = nullptr);

    // The object whose slot previewRequest(int message, int x, int y) receives the
    // previews, queued. Replaces any earlier target.
    void setPreviewTarget(QObject* target);

    struct Setup {
        QString caption, xGroup, yGroup;
        int minimum = 1, maximum = 300, tick = 10;
        int x = 1, y = 1;
    };
    void fill(const Setup& setup);
    static Setup zoomSetup(int x, int y);
    static Setup moveSetup(int x, int y);

    // kZoomPreviewMessage (1026) while the caption is "Zoom Map", kMovePreviewMessage
    // (1027) otherwise.
    int previewMessage() const;

    QSlider* XTrack;
    QSlider* YTrack;

signals:
    void previewRequested(int message, int x, int y);

private:
    void sliderChanged();

    QGroupBox* xGroup_;
    QGroupBox* yGroup_;
    QPointer<QObject> target_;
    QMetaObject::Connection previewConnection_;
    bool filling_ = false;
};

} // namespace korvane::ui
