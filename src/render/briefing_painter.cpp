#include "render/briefing_painter.h"

#include <array>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "korvane/briefing/geometry.h"
#include "korvane/mission/code_tables.h"

namespace korvane::render {

namespace {

constexpr std::array<QRgb, 6> kIffColours = {
    qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255),
    qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(255, 0, 255),
};
constexpr std::array<QRgb, 8> kTextColours = {
    qRgb(0, 255, 0), qRgb(192, 0, 0), qRgb(255, 0, 255), qRgb(0, 0, 255),
    qRgb(192, 0, 0), qRgb(255, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 255),
};
const QColor kGrid(128, 0, 0);
const QColor kBand(0, 0, 64);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);

const char* const kStopPoint = "Stop Point";
const char* const kClearBoxes = "Clr FG Boxes";
const char* const kClearTexts = "Clr Strs";

// The game's texts are 8-bit.
QString text8(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Draws a text whose top-left corner is at (x, top).
void drawTextAt(QPainter& p, const QFontMetrics& fm, int x, int top, const QString& s) {
    p.drawText(x, top + fm.ascent(), s);
}

class Picture {
public:
    Picture(const TBriefingScene& scene, const Mission& mission, QSize size,
            const BriefingDrawOptions& options)
        : scene_(scene), mission_(mission), options_(options), w_(size.width()),
          h_(size.height()), image_(size, QImage::Format_RGB32), fm_(briefingFont()),
          g_(briefingGeometry(scene, w_, h_)) {}

    QImage draw() {
        image_.fill(Qt::black);
        QPainter p(&image_);
        p.setFont(briefingFont());
        p.setBackgroundMode(Qt::TransparentMode);
        grid(p);
        flightGroups(p);
        bands(p);
        titles(p);
        textTags(p);
        notices(p);
        p.end();
        return image_;
    }

private:
    void grid(QPainter& p) {
        p.setPen(kGrid);
        for (double gx = std::abs(g_.left - std::trunc(g_.left)); gx < g_.spanX; gx += 1) {
            const int x = rndInt(gx * g_.kx);
            p.drawLine(x, kTitleBandBottom, x, h_ - kCaptionBandHeight);
        }
        for (double gy = std::abs(g_.top - std::trunc(g_.top)); gy < g_.spanY; gy += 1) {
            const int y = rndInt(gy * g_.ky) + kTitleBandBottom;
            p.drawLine(0, y, w_ - 1, y);
        }
        const QPoint border[] = {{0, h_ - kCaptionBandHeight}, {0, kTitleBandBottom},
                                 {w_ - 1, kTitleBandBottom}, {w_ - 1, h_ - kCaptionBandHeight},
                                 {0, h_ - kCaptionBandHeight}};
        p.drawPolyline(border, 5);
    }

    QString label(const TFlightGroup& fg) const {
        if (options_.showNames && options_.showTypes)
            return text8(craftShortName(fg.CraftType()) + " " + fg.Name());
        if (options_.showNames)
            return text8(fg.Name());
        if (options_.showTypes)
            return text8(craftShortName(fg.CraftType()));
        return {};
    }

    void flightGroups(QPainter& p) {
        const int half = fm_.height() / 2;
        const int count = mission_.flightGroupCount();
        for (int i = 0; i < count; ++i) {
            const TFlightGroup& fg = mission_.flightGroups[static_cast<std::size_t>(i)];
            const auto colour = iffColour(fg.Iff());
            if (!fg.pointInUse(TFlightGroup::BriefingPoint) || !colour)
                continue;
            const PixelPoint pt = g_.toPixel(fg.PointX(TFlightGroup::BriefingPoint),
                                             fg.PointY(TFlightGroup::BriefingPoint));
            const int px = rndInt(pt.x);
            const int qy = rndInt(pt.y) + kMarkOffset;
            const QString text = label(fg);
            // Nothing of a label left of, right of or under the picture can show.
            if (!text.isEmpty() && px + 4 < w_ && qy - 2 - half < h_ && qy - 2 + half >= 0) {
                p.setPen(*colour);
                drawTextAt(p, fm_, px + 4, qy - 2 - half, text);
            }
            p.fillRect(px - 2, qy - 2, 4, 4, *colour);
            p.setPen(*colour);
            for (const auto& tag : scene_.flightGroupTags) {
                if (tag.flightGroup != i)
                    continue;
                const int m = 12 - tag.age;
                // The outline's right and bottom edges lie one pixel inside the corner.
                p.drawRect(px - 2 - m, qy - 2 - m, 2 * m + 3, 2 * m + 3);
            }
        }
    }

    void bands(QPainter& p) {
        p.fillRect(0, 0, w_, kTitleBandBottom, kBand);
        p.fillRect(0, h_ - kCaptionBandHeight + 1, w_, kCaptionBandHeight - 1, kBand);
    }

    void line(QPainter& p, const std::string& s, int top) {
        QString text = text8(s);
        int x = 5;
        if (text.startsWith('>')) {
            text.remove(0, 1);
            textColour_ = kYellow;
            x = w_ / 2 - fm_.horizontalAdvance(text) / 2;
        } else {
            textColour_ = kWhite;
        }
        p.setPen(textColour_);
        drawTextAt(p, fm_, x, top, text);
    }

    void titles(QPainter& p) {
        line(p, scene_.title, 0);
        line(p, scene_.caption, h_ - kCaptionBandHeight);
    }

    void textTags(QPainter& p) {
        const int half = fm_.height() / 2;
        for (const auto& tag : scene_.textTags) {
            if (!tag.shown)
                continue;
            if (const auto c = textTagColour(tag.color))
                textColour_ = *c;
            const PixelPoint pt = g_.toPixel(tag.x, tag.y);
            p.setPen(textColour_);
            drawTextAt(p, fm_, rndInt(pt.x), rndInt(pt.y) - half, text8(tag.text));
        }
    }

    void notices(QPainter& p) {
        const auto at = [&](const char* widest) { return w_ - fm_.horizontalAdvance(widest); };
        if (scene_.stopHere) {
            p.setPen(kCyan);
            drawTextAt(p, fm_, at(kStopPoint), 2, kStopPoint);
        }
        if (scene_.boxesClearedHere) {
            p.setPen(kYellow);
            drawTextAt(p, fm_, at("Stop Point  Clr FG Boxes"), 2, kClearBoxes);
        }
        if (scene_.textsClearedHere) {
            p.setPen(kMagenta);
            drawTextAt(p, fm_, at("Stop Point  Clr FG Boxes  Clr Strs"), 2, kClearTexts);
        }
    }

    const TBriefingScene& scene_;
    const Mission& mission_;
    const BriefingDrawOptions& options_;
    int w_;
    int h_;
    QImage image_;
    QFontMetrics fm_;
    BriefingGeometry g_;
    QColor textColour_ = kWhite;
};

} // namespace

QFont briefingFont() {
    // A fixed pixel size keeps the picture alike on every screen and in korvane-cli;
    // no antialiasing, so texts keep their exact colours.
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

TextMeasure briefingTextMeasure() {
    const QFontMetrics fm(briefingFont());
    return {[fm](const std::string& s) { return fm.horizontalAdvance(text8(s)); }, fm.height()};
}

std::optional<QColor> iffColour(int iff) {
    if (iff < 0 || iff >= static_cast<int>(kIffColours.size()))
        return std::nullopt;
    return QColor(kIffColours[static_cast<std::size_t>(iff)]);
}

std::optional<QColor> textTagColour(int index) {
    if (index < 0 || index >= static_cast<int>(kTextColours.size()))
        return std::nullopt;
    return QColor(kTextColours[static_cast<std::size_t>(index)]);
}

QImage DrawBreifing(const TBriefingScene& scene, const Mission& mission, QSize size,
                    const BriefingDrawOptions& options) {
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    return Picture(scene, mission, size, options).draw();
}

QImage DrawBreifing(const Mission& mission, int t, QSize size, const BriefingDrawOptions& options) {
    return DrawBreifing(BuildBriefingScene(mission, t), mission, size, options);
}

} // namespace korvane::render
