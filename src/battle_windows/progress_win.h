#pragma once
// TProgressWin: the small window that shows how far a picture is encoded or
// decoded. Made once at start-up; visible only while an operation runs.
#include <QDialog>

#include "korvane/battle/delt.h"

class QProgressBar;

namespace korvane::ui {

class TProgressWin : public QDialog {
    Q_OBJECT
public:
    explicit TProgressWin(QWidget* parent = nullptr);

    // Caption names the operation; the bar runs from 0 to 100 until an operation
    // sets its own range.
    void begin(const QString& caption);
    void step(int position, int last);
    void end();

    // A DeltProgress that moves this window's bar.
    DeltProgress progress();

    QProgressBar* Bar;
};

// The program's progress window, or nullptr when none has been registered.
TProgressWin* progressWindow();

// Runs work with the program's progress window shown under caption, hiding it
// again however work ends. work receives the callback to pass to the codec.
template <class Work> auto withProgress(const QString& caption, Work&& work) {
    TProgressWin* win = progressWindow();
    struct Hide {
        TProgressWin* w;
        ~Hide() {
            if (w)
                w->end();
        }
    } hide{win};
    if (win)
        win->begin(caption);
    return work(win ? win->progress() : DeltProgress{});
}

// The battle picture's conversions, with the progress window and their captions.
Bytes encodeWithProgress(const IndexedPicture& picture);
IndexedPicture decodeWithProgress(const Bytes& delt);

} // namespace korvane::ui
