#include "app/splash_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace korvane::ui {

namespace {

void drawFighter(QPainter& p, QPointF c, qreal s) {
    const QColor hull(150, 156, 168), dark(52, 56, 66);
    p.setPen(QPen(dark, s * 0.03));
    // The two hexagonal wings.
    for (int side : {-1, 1}) {
        QPolygonF wing;
        const qreal x = c.x() + side * s * 0.62;
        wing << QPointF(x, c.y() - s * 0.62) << QPointF(x + side * s * 0.10, c.y() - s * 0.30)
             << QPointF(x + side * s * 0.10, c.y() + s * 0.30) << QPointF(x, c.y() + s * 0.62)
             << QPointF(x - side * s * 0.06, c.y() + s * 0.30)
             << QPointF(x - side * s * 0.06, c.y() - s * 0.30);
        p.setBrush(QColor(40, 44, 52));
        p.drawPolygon(wing);
        p.setBrush(hull);
        p.drawRect(QRectF(std::min(c.x(), x), c.y() - s * 0.05, std::abs(x - c.x()), s * 0.10));
    }
    // The cockpit ball and its window.
    p.setBrush(hull);
    p.drawEllipse(c, s * 0.26, s * 0.26);
    p.setBrush(QColor(20, 24, 30));
    p.drawEllipse(c, s * 0.14, s * 0.14);
    p.setPen(QPen(hull, s * 0.02));
    for (int k = 0; k < 8; ++k) {
        QTransform t;
        t.translate(c.x(), c.y()).rotate(k * 45.0);
        p.drawLine(t.map(QPointF(0, 0)), t.map(QPointF(s * 0.14, 0)));
    }
}

} // namespace

QImage splashPicture(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(4, 6, 22));
    sky.setColorAt(1, QColor(18, 12, 40));
    p.fillRect(img.rect(), sky);
    // Fixed seed: the same sky every time. Stars are single pixels, set directly: through
    // the painter they cost more than the rest of the picture.
    p.end();
    QRandomGenerator rng(1994);
    for (int i = 0; i < size.width() * size.height() / 300; ++i) {
        const int shade = 120 + rng.bounded(136);
        const QRgb star = qRgb(shade, shade, std::min(255, shade + 30));
        const int x = rng.bounded(size.width());
        img.setPixel(x, rng.bounded(size.height()), star);
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size.height() * 0.36;
    drawFighter(p, QPointF(size.width() * 0.76, size.height() * 0.48), s);
    drawFighter(p, QPointF(size.width() * 0.90, size.height() * 0.22), s * 0.35);
    QFont title("Sans Serif");
    title.setBold(true);
    // Unhinted: a title this large looks the same, and its glyphs load several times faster.
    title.setHintingPreference(QFont::PreferNoHinting);
    title.setPixelSize(std::max(8, size.height() / 6));
    p.setFont(title);
    p.setPen(QColor(230, 200, 80));
    // The title keeps clear of the fighter's left wing.
    p.drawText(QRectF(size.width() * 0.04, 0, size.width() * 0.50, size.height() * 0.8),
               Qt::AlignLeft | Qt::AlignVCenter, "Korvane");
    return img;
}

QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 12, 34));
    p.drawEllipse(img.rect());
    drawFighter(p, QPointF(size / 2.0, size / 2.0), size * 0.62);
    return img;
}

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("TSplashScreen");
    // Shown without taking the focus: it needs none, and under wine a window that was
    // activated goes to the window manager, which the splash then waits for as it closes
    // (without one, two seconds).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // No cursor of its own: a wait cursor is looked up in the system's cursor theme, which
    // reads the theme's files, a tenth of the whole start; the splash is up for a blink.
    Picture = new QLabel(this);
    Picture->setObjectName("Picture");
    Picture->setPixmap(QPixmap::fromImage(splashPicture(QSize(400, 220))));
    InitBar = new QProgressBar(this);
    InitBar->setObjectName("InitBar");
    InitBar->setRange(0, 100);
    InitBar->setValue(0);
    InitBar->setTextVisible(false);
    // Plain blocks: the default style's striped bar costs more to paint than all the
    // dialogs it reports on take to make.
    barStyle_.reset(QStyleFactory::create("Windows"));
    if (barStyle_)
        InitBar->setStyle(barStyle_.get());
    Label = new QLabel(tr("Program Initializing ..."), this);
    Label->setObjectName("Label1");
    Label->setAlignment(Qt::AlignCenter);
    // Placed by hand at sizes known in advance: a layout would ask each part for the size it
    // wants, and the bar would measure a percentage text it never shows.
    constexpr int kMargin = 6, kSpacing = 6, kBarHeight = 18;
    const QSize picture = Picture->pixmap().deviceIndependentSize().toSize();
    const int labelHeight = fontMetrics().height() + 4;
    Picture->setGeometry(kMargin, kMargin, picture.width(), picture.height());
    int y = kMargin + picture.height() + kSpacing;
    InitBar->setGeometry(kMargin, y, picture.width(), kBarHeight);
    y += kBarHeight + kSpacing;
    Label->setGeometry(kMargin, y, picture.width(), labelHeight);
    setFixedSize(picture.width() + 2 * kMargin, y + labelHeight + kMargin);
}

TSplashScreen::~TSplashScreen() {
    // The bar goes before its style.
    delete InitBar;
}

void TSplashScreen::showNow() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Just painted: the next frame is due in 16 ms.
    sincePaint_.start();
}

void TSplashScreen::setProgress(int value) {
    // Painted at most once a frame (and at the end): the bar moves as smoothly, and
    // start-up does not wait for two dozen paints. QProgressBar repaints at once on every
    // value that moves it, so it takes its value with painting off; turned on again, it is
    // only marked for the next paint.
    const bool due =
        value >= InitBar->maximum() || !sincePaint_.isValid() || sincePaint_.elapsed() >= 16;
    InitBar->setUpdatesEnabled(false);
    InitBar->setValue(value);
    InitBar->setUpdatesEnabled(true);
    if (due) {
        InitBar->repaint();
        sincePaint_.start();
    }
}

} // namespace korvane::ui
