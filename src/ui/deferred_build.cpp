#include "ui/deferred_build.h"

#include <QMetaObject>
#include <QWidget>

namespace korvane::ui {

namespace {
int openScopes = 0;
}

DeferredBuilds::DeferredBuilds() { ++openScopes; }
DeferredBuilds::~DeferredBuilds() { --openScopes; }

bool buildsDeferred() { return openScopes > 0; }

void ensureBuilt(QWidget* w) {
    if (w && w->metaObject()->indexOfMethod("ensureBuilt()") >= 0)
        QMetaObject::invokeMethod(w, "ensureBuilt", Qt::DirectConnection);
}

} // namespace korvane::ui
