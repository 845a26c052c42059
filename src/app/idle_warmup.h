#pragma once
// After start-up the user looks at the main window before asking for anything. That idle
// time does, off screen, what each dialog's first opening would otherwise do while the
// user waits: its contents are built, its controls polished and measured, its texts
// shaped and their glyphs drawn once. One dialog per turn of the event loop, started by
// zero timers, so a key or a click waits for one dialog's share at most.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace korvane::ui {

// Does for w what its first show would, without showing it, and leaves its size, and
// whether it was ever sized, as they were: the first show still sizes it itself.
// Nothing for a widget already visible.
void prepareFirstShow(QWidget* w);

// The same for a hidden page of a stack (a tab's page): it gets the place the showing page
// has, which is where its first show puts it, and is laid out and drawn there once.
void preparePageFirstShow(QWidget* page);

class IdleWarmup : public QObject {
    Q_OBJECT
public:
    // Runs each step on a turn of its own. Goes with window.
    IdleWarmup(QWidget* window, std::vector<std::function<void()>> steps);

    // Runs the first step once window has painted (the start must not wait for any of
    // this) and idleMs more have passed, each next one on the next turn of the event loop.
    void start(int idleMs = 0);
    bool finished() const { return next_ >= steps_.size(); }
    std::size_t stepsDone() const { return next_; }
    // The longest a step kept the event loop from input, for the benchmarks.
    qint64 longestStepNs() const { return longest_; }

signals:
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstStepSoon();
    void step();

    QWidget* window_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    bool started_ = false;
    int idleMs_ = 0;
    qint64 longest_ = 0;
};

// Prepares every dialog the registry has made, in its table's order, and the maps'
// glyphs, once window has painted; the program starts it when its main window shows.
IdleWarmup* startIdleWarmup(QWidget* window);

} // namespace korvane::ui
