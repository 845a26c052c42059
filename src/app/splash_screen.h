#pragma once
// The start-up screen shown while the dialogs are made.
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QStyle;

namespace korvane::ui {

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget* parent = nullptr);
    ~TSplashScreen() override;
    // Shows the screen and paints it at once, before the event loop runs.
    void showNow();
    void setProgress(int value);

    QProgressBar* InitBar;
    QLabel* Picture;
    QLabel* Label;

private:
    QElapsedTimer sincePaint_;
    std::unique_ptr<QStyle> barStyle_;
};

// The program's own picture: a starfield with an Imperial fighter.
QImage splashPicture(QSize size);
// The program's icon: the same fighter on its own.
QImage programIcon(int size);

} // namespace korvane::ui
