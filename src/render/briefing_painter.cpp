#include "render/briefing_painter.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include "korvane/briefing/geometry.h"
#include "korvane/mission/code_tables.h"

namespace korvane::render {

namespace {

constexpr std::array<QRgb, 6> kIffColours = {
    qRgb(0, 255, 0),   qRgb(255, 0, 0), qRgb(0, 0, 255),
    qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(255, 0, 255),
};
constexpr std::array<QRgb, 8> kTextColours = {
    qRgb(0, 255, 0), qRgb(192, 0, 0), qRgb(255, 0, 255),   qRgb(0, 0, 255),
    qRgb(192, 0, 0), qRgb(255, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 255),
};
const QColor kGrid(128, 0, 0);
const QColor kBand(0, 0, 64);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// The notices keep fixed places, right to left, two spaces apart; each one's left edge
// lies the width of the texts up to its end from the right edge. The editor shows them in
// its language; korvane-cli installs no translation, so its pictures keep the English.
struct Notice {
    const char* text;
    QRgb colour;
    bool TBriefingScene::*shown;
};
constexpr std::array<Notice, 3> kNotices = {{
    {QT_TRANSLATE_NOOP("korvane::render::Briefing", "Stop Point"), qRgb(0, 255, 255),
     &TBriefingScene::stopHere},
    {QT_TRANSLATE_NOOP("korvane::render::Briefing", "Clr FG Boxes"), qRgb(255, 255, 0),
     &TBriefingScene::boxesClearedHere},
    {QT_TRANSLATE_NOOP("korvane::render::Briefing", "Clr Strs"), qRgb(255, 0, 255),
     &TBriefingScene::textsClearedHere},
}};
QString noticeText(std::size_t i) {
    return QCoreApplication::translate("korvane::render::Briefing", kNotices[i].text);
}
// "Stop Point  Clr FG Boxes" for the second.
QString noticesUpTo(std::size_t i) {
    QStringList texts;
    for (std::size_t k = 0; k <= i; ++k)
        texts << noticeText(k);
    return texts.join("  ");
}
constexpr int kNoticeTop = 2;
constexpr int kNoticeTopUnderBand = kTitleBandBottom + 2;

// The game's texts are 8-bit.
QString text8(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A title or caption as drawn: a leading ">" centres it in yellow and is not shown.
struct Line {
    QString text;
    int x = 5;
    bool centred = false;
};
Line layoutLine(const std::string& s, int width, const QFontMetrics& fm) {
    Line l{text8(s)};
    if (l.text.startsWith('>')) {
        l.text.remove(0, 1);
        l.centred = true;
        l.x = width / 2 - fm.horizontalAdvance(l.text) / 2;
    }
    return l;
}

// Where the shown notices go, left edges by notice (0 for one not shown) and one top.
struct NoticePlaces {
    std::array<int, kNotices.size()> left{};
    int top = kNoticeTop;
};
NoticePlaces placeNotices(const TBriefingScene& scene, const Line& title, int width,
                          const QFontMetrics& fm) {
    NoticePlaces places;
    const bool hasTitle = !title.text.isEmpty();
    // Two spaces between title and notice, as between the notices themselves.
    const int gap = hasTitle ? fm.horizontalAdvance("  ") : 0;
    const int titleLeft = title.x - gap;
    const int titleRight = hasTitle ? title.x + fm.horizontalAdvance(title.text) + gap : 0;
    for (std::size_t i = 0; i < kNotices.size(); ++i) {
        const Notice& n = kNotices[i];
        if (!(scene.*n.shown))
            continue;
        const int l = width - fm.horizontalAdvance(noticesUpTo(i));
        places.left[i] = l;
        if (hasTitle && l < titleRight && titleLeft < l + fm.horizontalAdvance(noticeText(i)))
            places.top = kNoticeTopUnderBand;
    }
    return places;
}

// Laying out and rasterising a text costs far more than copying its pixels, and playback
// draws the same labels twelve times a second, so each text is drawn once per colour
// into a transparent image kept until the application ends. Glyphs are not antialiased,
// so the copy gives exactly the pixels drawing it in place would.
class TextImages {
public:
    struct Entry {
        QImage image;
        QPoint offset; // from the text's top-left corner
        int advance = 0;
    };

    // The reference points into the hash, so use it before the next call, which may insert or
    // clear.
    static const Entry& get(const QString& s, QRgb colour) {
        if (!cache_) {
            cache_ = new QHash<QString, Entry>;
            // Frees the images while the application object is being destroyed; the null pointer
            // lets a later call start afresh.
            qAddPostRoutine([] {
                delete cache_;
                cache_ = nullptr;
            });
        }
        // Tested before inserting, so the cache may reach 4097 entries; the next call then drops
        // them all instead of tracking which are old.
        if (cache_->size() > kLimit)
            cache_->clear();
        // The separator marks where the hex colour ends and the text begins; the same words in two
        // colours get two entries.
        const QString key = QString::number(colour, 16) + QChar(0x1f) + s;
        auto it = cache_->find(key);
        if (it == cache_->end())
            it = cache_->insert(key, make(s, colour));
        return *it;
    }

private:
    static Entry make(const QString& s, QRgb colour) {
        const QFont font = briefingFont();
        const QFontMetrics fm(font);
        // The ink may reach past the advance; a margin keeps every pixel of it.
        const QRect ink = fm.boundingRect(s).adjusted(-2, -2, 2, 2);
        Entry e{QImage(ink.size(), QImage::Format_ARGB32_Premultiplied),
                QPoint(ink.left(), fm.ascent() + ink.top()), fm.horizontalAdvance(s)};
        e.image.fill(Qt::transparent);
        QPainter p(&e.image);
        p.setFont(font);
        p.setPen(QColor(colour));
        p.drawText(-ink.left(), -ink.top(), s);
        return e;
    }

    static constexpr qsizetype kLimit = 4096;
    static inline QHash<QString, Entry>* cache_ = nullptr;
};

// Draws a text whose top-left corner is at (x, top).
void drawTextAt(QPainter& p, int x, int top, const QString& s, const QColor& colour) {
    if (s.isEmpty())
        return;
    const auto& e = TextImages::get(s, colour.rgb());
    p.drawImage(x + e.offset.x(), top + e.offset.y(), e.image);
}

class Picture {
public:
    Picture(const TBriefingScene& scene, const Mission& mission, QSize size,
            const BriefingDrawOptions& options)
        : scene_(scene), mission_(mission), options_(options), w_(size.width()), h_(size.height()),
          image_(size, QImage::Format_RGB32), fm_(briefingFont()),
          g_(briefingGeometry(scene, w_, h_)), title_(layoutLine(scene.title, w_, fm_)) {}

    QImage draw() {
        image_.fill(Qt::black);
        QPainter p(&image_);
        p.setFont(briefingFont());
        p.setBackgroundMode(Qt::TransparentMode);
        grid(p);
        flightGroups(p);
        // Covers whatever grid lines, marks and labels reach into the title and caption areas, so
        // it must follow them and precede the titles.
        bands(p);
        titles(p);
        textTags(p);
        notices(p);
        p.end();
        return image_;
    }

private:
    // Lines of the picture are all upright or level; filling them as one-pixel
    // rectangles gives the same pixels several times faster than stroking.
    static void vLine(QPainter& p, int x, int y1, int y2, const QColor& c) {
        p.fillRect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, c);
    }
    static void hLine(QPainter& p, int x1, int x2, int y, const QColor& c) {
        p.fillRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1, c);
    }

    void grid(QPainter& p) {
        const int bottom = h_ - kCaptionBandHeight;
        for (double gx = std::abs(g_.left - std::trunc(g_.left)); gx < g_.spanX; gx += 1)
            vLine(p, rndInt(gx * g_.kx), kTitleBandBottom, bottom, kGrid);
        for (double gy = std::abs(g_.top - std::trunc(g_.top)); gy < g_.spanY; gy += 1)
            hLine(p, 0, w_ - 1, rndInt(gy * g_.ky) + kTitleBandBottom, kGrid);
        // The frame closes the map area on all four sides wherever the grid lines happen to fall.
        vLine(p, 0, kTitleBandBottom, bottom, kGrid);
        hLine(p, 0, w_ - 1, kTitleBandBottom, kGrid);
        vLine(p, w_ - 1, kTitleBandBottom, bottom, kGrid);
        hLine(p, 0, w_ - 1, bottom, kGrid);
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
            // A label wholly above or under the picture, or right of it with its mark,
            // cannot show; one whose mark shows at the right edge goes left of it.
            const int top = qy - 2 - half;
            if (!text.isEmpty() && px - 2 < w_ && top - 2 < h_ && top + 2 * half + 2 >= 0) {
                const auto& e = TextImages::get(text, colour->rgb());
                const QPoint at =
                    briefingLabelAt(px, qy, QSize(e.advance, fm_.height()), QSize(w_, h_));
                p.drawImage(at + e.offset, e.image);
            }
            p.fillRect(px - 2, qy - 2, 4, 4, *colour);
            for (const auto& tag : scene_.flightGroupTags) {
                if (tag.flightGroup != i)
                    continue;
                const int m = 12 - tag.age;
                // The outline's right and bottom edges lie one pixel inside the corner.
                const int l = px - 2 - m, t = qy - 2 - m, r = px + 1 + m, b = qy + 1 + m;
                hLine(p, l, r, t, *colour);
                hLine(p, l, r, b, *colour);
                vLine(p, l, t, b, *colour);
                vLine(p, r, t, b, *colour);
            }
        }
    }

    void bands(QPainter& p) {
        p.fillRect(0, 0, w_, kTitleBandBottom, kBand);
        // Starts one row lower, so the frame line at h_ - kCaptionBandHeight stays visible above
        // the band.
        p.fillRect(0, h_ - kCaptionBandHeight + 1, w_, kCaptionBandHeight - 1, kBand);
    }

    void line(QPainter& p, const Line& l, int top) {
        textColour_ = l.centred ? kYellow : kWhite;
        drawTextAt(p, l.x, top, l.text, textColour_);
    }

    void titles(QPainter& p) {
        line(p, title_, 0);
        line(p, layoutLine(scene_.caption, w_, fm_), h_ - kCaptionBandHeight);
    }

    void textTags(QPainter& p) {
        const int half = fm_.height() / 2;
        for (const auto& tag : scene_.textTags) {
            if (!tag.shown)
                continue;
            // An index outside the table keeps the colour last set, by an earlier tag or by the
            // caption line.
            if (const auto c = textTagColour(tag.color))
                textColour_ = *c;
            const PixelPoint pt = g_.toPixel(tag.x, tag.y);
            drawTextAt(p, rndInt(pt.x), rndInt(pt.y) - half, text8(tag.text), textColour_);
        }
    }

    void notices(QPainter& p) {
        const NoticePlaces places = placeNotices(scene_, title_, w_, fm_);
        for (std::size_t i = 0; i < kNotices.size(); ++i) {
            const Notice& n = kNotices[i];
            if (scene_.*n.shown)
                drawTextAt(p, places.left[i], places.top, noticeText(i), QColor(n.colour));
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
    Line title_;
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
    // The lambda holds its own copy of the metrics, since it outlives this call.
    return {[fm](const std::string& s) { return fm.horizontalAdvance(text8(s)); }, fm.height()};
}

QPoint briefingLabelAt(int p, int q, QSize label, QSize picture) {
    QPoint at(p + 4, q - 2 - label.height() / 2);
    const int w = picture.width(), h = picture.height();
    const int areaBottom = h - kCaptionBandHeight; // the map area's last row
    // A mark wholly outside the map area keeps its label where it always was: moving the
    // label in would name a point the designer cannot see.
    const bool markShows =
        p + 1 >= 0 && p - 2 < w && q + 1 >= kTitleBandBottom && q - 2 <= areaBottom;
    if (!markShows)
        return at;
    if (at.x() + label.width() > w) {
        const int leftOfMark = p - 4 - label.width();
        if (leftOfMark >= 0) {
            at.setX(leftOfMark);
        } else {
            // No room on either side: centred under the mark, or over it near the caption.
            at.setX(std::clamp(p - label.width() / 2, 0, std::max(0, w - label.width())));
            const int below = q + 4;
            at.setY(below + label.height() <= areaBottom + 1 ? below : q - 3 - label.height());
        }
    }
    if (areaBottom + 1 - kTitleBandBottom >= label.height())
        at.setY(std::clamp(at.y(), kTitleBandBottom, areaBottom + 1 - label.height()));
    return at;
}

int briefingNoticesTop(const TBriefingScene& scene, int width) {
    const QFontMetrics fm(briefingFont());
    return placeNotices(scene, layoutLine(scene.title, width, fm), width, fm).top;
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
    // The temporary scene lives until the full expression ends, long enough for the Picture that
    // refers to it.
    return DrawBreifing(BuildBriefingScene(mission, t), mission, size, options);
}

} // namespace korvane::render
