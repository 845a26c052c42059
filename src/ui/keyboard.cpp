#include "ui/keyboard.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "ui/help.h"

namespace korvane::ui {

namespace {

// Lives as a child of the widget whose topic it holds, so it goes with it.
class HelpTopic : public QObject {
public:
    HelpTopic(QWidget* owner, std::function<int()> context)
        : QObject(owner), context_(std::move(context)) {}
    int context() const { return context_ ? context_() : -1; }
    void set(std::function<int()> context) { context_ = std::move(context); }

private:
    std::function<int()> context_;
};

HelpTopic* topicOf(const QWidget* w) {
    for (QObject* child : w->children())
        if (auto* t = dynamic_cast<HelpTopic*>(child))
            return t;
    return nullptr;
}

bool isHelpKey(const QKeyEvent& e) {
    return e.key() == Qt::Key_F1 && (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QTabWidget* pagesAround(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->isVisible())
            return tabs;
    return nullptr;
}

// The first control of page that takes the focus by Tab, or nullptr.
QWidget* firstControl(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

bool isReturn(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The grid w is, or whose cell editor holds w (then *editor is that editor); nullptr
// when w is in no grid.
QTableView* gridAround(QWidget* w, QWidget** editor) {
    *editor = nullptr;
    if (auto* grid = qobject_cast<QTableView*>(w))
        return grid;
    for (QWidget* child = w; child && !child->isWindow(); child = child->parentWidget()) {
        QWidget* up = child->parentWidget();
        auto* grid = up ? qobject_cast<QTableView*>(up->parentWidget()) : nullptr;
        if (grid && grid->viewport() == up) {
            // The view's editor of the current cell (the editors are the view's index widgets).
            if (grid->indexWidget(grid->currentIndex()) != child)
                return nullptr;
            *editor = child;
            return grid;
        }
    }
    return nullptr;
}

// Return in a cell commits it there and then, and keeps the dialog open; the view would
// otherwise commit later, after the dialog's default button has closed it.
void commitCell(QTableView* grid, QWidget* editor) {
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(grid->currentIndex());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* receiverWidget(QObject* watched) {
    if (auto* w = qobject_cast<QWidget*>(watched))
        return w;
    return QApplication::focusWidget();
}

class KeyboardFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* w = receiverWidget(watched);
        if (!w)
            return false;
        if (isReturn(*key)) {
            QWidget* editor = nullptr;
            QTableView* grid = gridAround(w, &editor);
            if (!grid)
                return false;
            if (type == QEvent::KeyPress)
                commitCell(grid, editor);
            event->accept();
            return true;
        }
        const PageKey page = pageKey(*key);
        const bool help = isHelpKey(*key) && helpTopicFor(w) >= 0;
        if (page == PageKey::None && !help)
            return false;
        if (page != PageKey::None && !pagesAround(w))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Claim the key, so no shortcut of the window takes it; it comes back as a press.
            event->accept();
            return true;
        }
        if (help)
            showHelp(helpTopicFor(w));
        else
            turnPage(w, page == PageKey::Next);
        return true;
    }
};

} // namespace

PageKey pageKey(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    if (!mods.testFlag(Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier)))
        return PageKey::None;
    switch (e.key()) {
    case Qt::Key_Tab: return shift ? PageKey::Previous : PageKey::Next;
    case Qt::Key_Backtab: return PageKey::Previous;
    case Qt::Key_PageDown: return shift ? PageKey::None : PageKey::Next;
    case Qt::Key_PageUp: return shift ? PageKey::None : PageKey::Previous;
    default: return PageKey::None;
    }
}

void setHelpTopic(QWidget* w, std::function<int()> context) {
    installKeyboard();
    if (HelpTopic* t = topicOf(w))
        t->set(std::move(context));
    else
        new HelpTopic(w, std::move(context));
}

void setHelpTopic(QWidget* w, int context) {
    setHelpTopic(w, [context] { return context; });
}

int helpTopicFor(const QWidget* w) {
    // Within w's own window: a window opened from another has a topic of its own, or none.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const HelpTopic* t = topicOf(w))
            return t->context();
    return -1;
}

bool turnPage(QWidget* w, bool forward) {
    QTabWidget* tabs = pagesAround(w);
    if (!tabs)
        return false;
    const int n = tabs->count();
    for (int step = 1; step < n; ++step) {
        const int i = ((tabs->currentIndex() + (forward ? step : -step)) % n + n) % n;
        if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        // The control that had the focus is hidden with its page; without a new focus the
        // next key would land nowhere.
        QWidget* page = tabs->widget(i);
        QWidget* target = page->focusWidget() && page->isAncestorOf(page->focusWidget())
                              ? page->focusWidget()
                              : firstControl(page);
        (target ? target : tabs->tabBar())->setFocus(Qt::TabFocusReason);
        return true;
    }
    return true;
}

void installKeyboard() {
    static QPointer<QObject> filter;
    if (!qApp)
        return;
    if (!filter)
        filter = new KeyboardFilter(qApp);
    // The filter installed last sees the keys first: installing again puts this one
    // before filters that came since (a workspace takes Ctrl+Tab for its windows).
    qApp->removeEventFilter(filter);
    qApp->installEventFilter(filter);
}

} // namespace korvane::ui
