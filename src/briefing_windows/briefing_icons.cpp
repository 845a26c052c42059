/*
 * Paints the briefing tab's button pictures at run time with QPainter. briefingIcon sets up a
 * transparent pixmap, drawGlyph picks the drawing by glyph, and the small helpers draw shapes that
 * several glyphs share. Pen, brush and font are the shared state: the helpers change them and
 * restore nothing, so a case sets what it needs after a helper call and draws overlaying parts
 * last.
 */
#include "briefing_windows/briefing_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace korvane::ui {

namespace {

// The coordinates in drawGlyph are literals made for this size, so changing it alone crops the
// pictures or leaves a margin; nothing scales.
constexpr int kSize = 20;
const QColor kInk(30, 30, 30);
const QColor kMap(128, 0, 0);
const QColor kMark(0, 160, 0);
const QColor kCross(210, 0, 0);

// x0 is the left edge and x1 the right one in both directions; the flag only picks which of them
// carries the tip. With 6, 16 and true the base stands at x 6 and the tip is (16, 10).
void triangle(QPainter& p, double x0, double x1, bool right) {
    const double tip = right ? x1 : x0;
    const double base = right ? x0 : x1;
    p.drawPolygon(QPolygonF({QPointF(base, 4), QPointF(tip, 10), QPointF(base, 16)}));
}

void cross(QPainter& p) {
    p.setPen(QPen(kCross, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(18, 18));
    p.drawLine(QPointF(18, 11), QPointF(11, 18));
}

// Sized in pixels, not points, so the letter fits its box at any screen resolution.
void letter(QPainter& p, const QRectF& box, const QString& text, int pixels) {
    QFont f = p.font();
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, text);
}

void tagBox(QPainter& p) {
    p.setPen(QPen(kMark, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 11, 11));
    p.setBrush(kMark);
    p.drawRect(QRectF(7.5, 7.5, 2, 2));
}

void drawGlyph(QPainter& p, BriefingGlyph g) {
    // Defaults for the cases that set no pen or brush of their own, such as Arrow and Stop.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kInk);
    switch (g) {
    case BriefingGlyph::Arrow:
        p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(5, 17), QPointF(9, 13), QPointF(12, 19),
                                 QPointF(14, 18), QPointF(11, 12), QPointF(16, 12)}));
        break;
    case BriefingGlyph::ZoomMap:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2));
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
        break;
    case BriefingGlyph::MoveMap:
        p.drawLine(QPointF(10, 2), QPointF(10, 18));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
        p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(7, 5), QPointF(13, 5)}));
        p.drawPolygon(QPolygonF({QPointF(10, 19), QPointF(7, 15), QPointF(13, 15)}));
        p.drawPolygon(QPolygonF({QPointF(1, 10), QPointF(5, 7), QPointF(5, 13)}));
        p.drawPolygon(QPolygonF({QPointF(19, 10), QPointF(15, 7), QPointF(15, 13)}));
        break;
    case BriefingGlyph::AddText:
        letter(p, QRectF(0, 0, 15, 18), "A", 15);
        p.setPen(QPen(kMark, 2));
        p.drawLine(QPointF(15, 11), QPointF(15, 19));
        p.drawLine(QPointF(11, 15), QPointF(19, 15));
        break;
    case BriefingGlyph::TitleText:
    case BriefingGlyph::CaptionText: {
        // A title puts the band at y 1 to 7 and the frame below it at 7.5 to 18.5; a caption puts
        // the band at 13 to 19 and the frame above it at 1.5 to 12.5.
        const bool top = g == BriefingGlyph::TitleText;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 64));
        p.drawRect(QRectF(1, top ? 1 : 13, 18, 6));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawLine(QPointF(4, top ? 4 : 16), QPointF(16, top ? 4 : 16));
        p.setPen(QPen(kMap, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, top ? 7.5 : 1.5, 17, 11));
        break;
    }
    case BriefingGlyph::AddTag:
        tagBox(p);
        p.setPen(QPen(kMark, 2));
        p.drawLine(QPointF(15, 12), QPointF(15, 19));
        p.drawLine(QPointF(11.5, 15.5), QPointF(18.5, 15.5));
        break;
    case BriefingGlyph::ClearText:
        letter(p, QRectF(0, 0, 14, 16), "A", 14);
        cross(p);
        break;
    case BriefingGlyph::ClearTags:
        tagBox(p);
        cross(p);
        break;
    case BriefingGlyph::SetBreak: {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // The 22.5 degree start puts corners at 67.5 and 112.5, so the edge between them is
            // level; a start at 0 would stand the octagon on a corner.
            const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
            octagon << QPointF(10 + 8 * std::cos(a), 10 + 8 * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kCross);
        p.drawPolygon(octagon);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(6, 10), QPointF(14, 10));
        break;
    }
    case BriefingGlyph::Options:
        for (int i = 0; i < 3; ++i) {
            const double y = 4 + 6 * i;
            p.setPen(QPen(kInk, 1.4));
            p.drawLine(QPointF(2, y), QPointF(18, y));
            p.setBrush(QColor(90, 90, 200));
            p.drawRect(QRectF(4 + 5 * i, y - 2, 4, 4));
        }
        break;
    case BriefingGlyph::ClearBriefing:
        p.setPen(QPen(kMap, 1));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(1.5, 2.5, 17, 14));
        p.setPen(QPen(kCross, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case BriefingGlyph::Play: triangle(p, 6, 16, true); break;
    case BriefingGlyph::Stop: p.drawRect(QRectF(5, 5, 10, 10)); break;
    case BriefingGlyph::StepBack:
        p.drawRect(QRectF(4, 4, 2, 12));
        triangle(p, 7, 16, false);
        break;
    case BriefingGlyph::StepForward:
        triangle(p, 4, 13, true);
        p.drawRect(QRectF(14, 4, 2, 12));
        break;
    case BriefingGlyph::Rewind:
        triangle(p, 2, 10, false);
        triangle(p, 10, 18, false);
        break;
    case BriefingGlyph::FastForward:
        triangle(p, 2, 10, true);
        triangle(p, 10, 18, true);
        break;
    }
}

} // namespace

QIcon briefingIcon(BriefingGlyph glyph) {
    QPixmap pm(kSize, kSize);
    // A new pixmap holds undefined pixels until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, glyph);
    // Painting ends before the icon takes the pixmap, so no painter is still active on it.
    p.end();
    return QIcon(pm);
}

} // namespace korvane::ui
