#include "ui/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "ui/deferred_build.h"

namespace korvane::ui {

namespace {

constexpr char kAreaName[] = "ScreenFitArea";

// The window's contents, moved into a scroll area that becomes its only child. A layout
// goes over whole (Qt takes it off its old widget); hand-placed children keep their places
// on a page of the window's old size.
void scrollContents(QWidget* w) {
    auto* page = new QWidget;
    page->setObjectName("ScreenFitPage");
    if (QLayout* layout = w->layout()) {
        page->setLayout(layout);
    } else {
        page->setFixedSize(w->size());
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) {
                const bool hidden = cw->isHidden();
                cw->setParent(page);
                cw->setVisible(!hidden);
            }
    }
    auto* area = new QScrollArea;
    area->setObjectName(kAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    auto* outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    // The window may now be smaller than its contents; the scroll bars show the rest.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    area->show();
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
                type != Qt::SplashScreen && type != Qt::Desktop)
                fitToScreen(w);
        }
        return false;
    }
};

} // namespace

void installScreenFit() {
    static ScreenFitFilter* filter = nullptr;
    if (!filter) {
        filter = new ScreenFitFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

QWidget* screenFitArea(QWidget* w) {
    return w ? w->findChild<QScrollArea*>(kAreaName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool fitToScreen(QWidget* w) {
    QScreen* screen = w ? w->screen() : nullptr;
    if (!screen || w->isMaximized() || w->isFullScreen())
        return false;
    const QRect available = screen->availableGeometry();
    // The frame the window system adds; before the window has one, none.
    const QSize frame = w->frameGeometry().size() - w->geometry().size();
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    bool scrolled = false;
    if (w->width() > room.width() || w->height() > room.height()) {
        ensureBuilt(w);
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        QSize wanted = w->size();
        if ((least.width() > room.width() || least.height() > room.height()) && !screenFitArea(w)) {
            scrollContents(w);
            scrolled = true;
            // Room for the scroll bar across the side that scrolls, where there is room.
            const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
            if (wanted.height() > room.height())
                wanted.rwidth() += bar;
            if (wanted.width() > room.width())
                wanted.rheight() += bar;
        }
        w->resize(wanted.boundedTo(room));
    }
    // Kept inside the screen, the title bar first when the window is still too large.
    QRect placed = w->frameGeometry();
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    if (placed.topLeft() != w->frameGeometry().topLeft())
        w->move(placed.topLeft());
    return scrolled;
}

} // namespace korvane::ui
