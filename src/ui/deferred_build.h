#pragma once
// Start-up makes every dialog once; while it does, a dialog makes only its frame (object
// name, caption) and builds its contents on first use: shown, filled, or fetched.
#include <functional>

class QWidget;

namespace korvane::ui {

// Open while the program's dialogs are made at start-up.
class DeferredBuilds {
public:
    DeferredBuilds();
    ~DeferredBuilds();
    DeferredBuilds(const DeferredBuilds&) = delete;
    DeferredBuilds& operator=(const DeferredBuilds&) = delete;
};

bool buildsDeferred();

// Runs build now, or, at start-up, once on first use of self: when it is first shown,
// or through ensureBuilt.
void buildOnFirstUse(QWidget* self, std::function<void()> build);

// Builds what w put off (through buildOnFirstUse, or its invokable ensureBuilt());
// nothing when it put nothing off.
void ensureBuilt(QWidget* w);

} // namespace korvane::ui
