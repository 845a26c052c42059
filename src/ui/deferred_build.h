#pragma once
// Start-up makes every dialog once; while it does, a dialog that can makes only its
// frame and builds its contents on first use (fill, show, or fetched by name).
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

// Builds what w put off, through its invokable ensureBuilt(); nothing for others.
void ensureBuilt(QWidget* w);

} // namespace korvane::ui
