#include "ui/deferred_build.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace korvane::ui {

namespace {

int openScopes = 0;

constexpr const char* kBuilderName = "DeferredBuild";

// The window already showed its children when its Show event came; those made now follow.
void showNewChildren(QWidget* window) {
    for (QObject* o : window->children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w && !w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

// Holds the build until first use, then runs it once and goes.
class Builder : public QObject {
public:
    Builder(QWidget* owner, std::function<void()> build)
        : QObject(owner), build_(std::move(build)) {
        setObjectName(kBuilderName);
        owner->installEventFilter(this);
    }
    void run() {
        if (!build_)
            return;
        auto build = std::move(build_);
        build_ = nullptr;
        parent()->removeEventFilter(this);
        build();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Not on Polish: the main window polishes its hidden dialogs when it first shows.
        if (watched == parent() && e->type() == QEvent::Show) {
            run();
            showNewChildren(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    std::function<void()> build_;
};

} // namespace

DeferredBuilds::DeferredBuilds() {
    ++openScopes;
}
DeferredBuilds::~DeferredBuilds() {
    --openScopes;
}

bool buildsDeferred() {
    return openScopes > 0;
}

void buildOnFirstUse(QWidget* self, std::function<void()> build) {
    if (!buildsDeferred())
        build();
    else
        new Builder(self, std::move(build));
}

void ensureBuilt(QWidget* w) {
    if (!w)
        return;
    if (auto* builder = w->findChild<Builder*>(kBuilderName, Qt::FindDirectChildrenOnly))
        builder->run();
    if (w->metaObject()->indexOfMethod("ensureBuilt()") >= 0)
        QMetaObject::invokeMethod(w, "ensureBuilt", Qt::DirectConnection);
}

} // namespace korvane::ui
