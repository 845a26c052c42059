/*
 * Shows how far a DELT encoding or decoding has come while that work keeps the calling thread
 * busy. withProgress opens the window with begin, hands the codec a callback that ends in step,
 * and calls end whether the work returns or throws. With no window registered, the codec gets an
 * empty callback instead.
 */
#include "battle_windows/progress_win.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/services.h"

namespace korvane::ui {

TProgressWin::TProgressWin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(dialogName<TProgressWin>());
    setFixedSize(208, 34);
    Bar = new QProgressBar(this);
    Bar->setObjectName("Bar");
    Bar->setRange(0, 100);
    Bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Bar);
}

void TProgressWin::begin(const QString& caption) {
    setWindowTitle(caption);
    Bar->setValue(0);
    // The 208 by 34 window has its centre at (103, 16), so a screen centre of (959, 519) puts its
    // corner at (856, 503).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // Painted at once: the work that follows keeps the event loop busy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgressWin::step(int position, int last) {
    // The range an earlier operation left stays until a step brings another last value.
    if (Bar->maximum() != last)
        Bar->setRange(0, last);
    Bar->setValue(position);
    // Draws at once; update() would wait for the event loop, which the work holds up.
    Bar->repaint();
}

void TProgressWin::end() {
    hide();
}

DeltProgress TProgressWin::progress() {
    // The callback keeps this, so it must not outlive the window.
    return [this](int row, int last) { step(row, last); };
}

TProgressWin* progressWindow() {
    return dialogs().get<TProgressWin>();
}

Bytes encodeWithProgress(const IndexedPicture& picture) {
    return withProgress(
        QCoreApplication::translate("korvane::ui::TProgressWin", "Encoding DELT Resource..."),
        [&](const DeltProgress& p) { return EncodeDelt(picture, p); });
}

IndexedPicture decodeWithProgress(const Bytes& delt) {
    return withProgress(
        QCoreApplication::translate("korvane::ui::TProgressWin", "Decoding DELT Resource..."),
        [&](const DeltProgress& p) { return DecodeDelt(delt, p); });
}

} // namespace korvane::ui
