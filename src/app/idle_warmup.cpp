#include "app/idle_warmup.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include "app/dialog_registry.h"
#include "map_windows/map_dialog.h"
#include "render/mission_map_painter.h"
#include "ui/deferred_build.h"

#include <algorithm>

namespace korvane::ui {

namespace {
// Milliseconds after which the steps start even when the window has not painted.
constexpr int kStartAnyway = 1000;

// Drawn once into a picture: the texts are shaped and their glyphs made, the style's
// pictures of its controls cached, which is most of a first show. Drawing also delivers
// the resizes a hidden widget was still owed.
void layOutAndDraw(QWidget* w) {
    w->ensurePolished();
    if (QLayout* layout = w->layout())
        layout->activate();
    QImage picture(w->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    w->render(&picture);
}
} // namespace

void prepareFirstShow(QWidget* w) {
    if (!w || w->isVisible())
        return;
    ensureBuilt(w);
    // A first show sizes a window that was never sized to what its layout asks; drawing
    // it here sizes it, so both are put back.
    const bool sized = w->testAttribute(Qt::WA_Resized);
    const QSize size = w->size();
    layOutAndDraw(w);
    w->resize(size);
    w->setAttribute(Qt::WA_Resized, sized);
}

void preparePageFirstShow(QWidget* page) {
    if (!page || page->isVisible())
        return;
    // A stack places only the page it shows; the others get that place when shown.
    if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
        if (QWidget* shown = stack->currentWidget(); shown && shown != page)
            page->setGeometry(shown->geometry());
    layOutAndDraw(page);
}

IdleWarmup::IdleWarmup(QWidget* window, std::vector<std::function<void()>> steps)
    : QObject(window), window_(window), steps_(std::move(steps)) {}

void IdleWarmup::start(int idleMs) {
    idleMs_ = idleMs;
    window_->installEventFilter(this);
    // A window that never paints (started minimised) is idle all the same.
    QTimer::singleShot(kStartAnyway, this, &IdleWarmup::firstStepSoon);
}

bool IdleWarmup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        firstStepSoon();
    }
    return false;
}

void IdleWarmup::firstStepSoon() {
    if (started_)
        return;
    started_ = true;
    window_->removeEventFilter(this);
    if (finished())
        emit done();
    else
        QTimer::singleShot(idleMs_, this, &IdleWarmup::step);
}

void IdleWarmup::step() {
    if (finished())
        return;
    QElapsedTimer t;
    t.start();
    steps_[next_++]();
    longest_ = std::max(longest_, t.nsecsElapsed());
    if (finished())
        emit done();
    else
        QTimer::singleShot(0, this, &IdleWarmup::step);
}

IdleWarmup* startIdleWarmup(QWidget* window) {
    std::vector<std::function<void()>> steps;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type)
            continue;
        // Fetched when its turn comes; one the registry has not made is left to be made
        // when it is needed.
        // Building the contents and drawing them once are two turns: the Ship Editor's
        // would keep input waiting longer than a frame as one.
        const auto made = [name = slot.className] {
            return dialogRegistry().creationCount(name) > 0;
        };
        steps.push_back([type = slot.type, made] {
            if (made())
                ensureBuilt(dialogRegistry().widget(*type));
        });
        steps.push_back([type = slot.type, made] {
            if (made())
                prepareFirstShow(dialogRegistry().widget(*type));
        });
        // The maps draw their labels from a table of glyphs made on first use: a third
        // of the map's first opening.
        if (slot.type == &TMapDialog::staticMetaObject)
            steps.push_back([] { render::mapGlyphs(); });
    }
    auto* warmup = new IdleWarmup(window, std::move(steps));
    warmup->start();
    return warmup;
}

} // namespace korvane::ui
