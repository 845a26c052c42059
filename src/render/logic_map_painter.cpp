#include "render/logic_map_painter.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <map>

#include "render/mission_map_painter.h"

namespace korvane::render {

namespace {

using logic::Edge;
using logic::EdgeKind;
using logic::Node;
using logic::NodeKind;

constexpr double kNodeWidth = 220, kNodeHeight = 40, kColumnGap = 130, kRowGap = 22;
constexpr double kMargin = 24;

// Kinds differ by colour and weight, not by dashes: a dash pattern along a long edge of
// a big mission costs the painter more than everything else together.
struct KindStyle {
    EdgeKind kind;
    QColor colour;
    double width;
    const char* legend;
};

const std::array<KindStyle, 7>& edgeStyles() {
    static const std::array<KindStyle, 7> styles{{
        {EdgeKind::Arrival, QColor(30, 70, 170), 1.8, "arrival condition"},
        {EdgeKind::MessageCondition, QColor(0, 130, 130), 1.8, "message condition"},
        {EdgeKind::Departure, QColor(200, 110, 0), 1.4, "departure condition"},
        {EdgeKind::Mothership, QColor(40, 140, 40), 1.0, "mothership"},
        {EdgeKind::OrderTarget, QColor(150, 90, 180), 1.0, "order target"},
        {EdgeKind::GoalCondition, QColor(180, 30, 30), 1.4, "global goal condition"},
        {EdgeKind::OwnGoal, QColor(210, 90, 140), 1.0, "flight group's own goal"},
    }};
    return styles;
}

const KindStyle& styleOf(EdgeKind kind) {
    for (const KindStyle& s : edgeStyles())
        if (s.kind == kind)
            return s;
    return edgeStyles()[0];
}

QString text(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

QString timeOf(const logic::Graph& g, const Node& n) {
    const auto at = static_cast<std::size_t>(n.index);
    if (n.kind == NodeKind::FlightGroup)
        return text(g.times.flightGroups.at(at).text());
    if (n.kind == NodeKind::Message)
        return text(g.times.messages.at(at).text());
    return {};
}

QPainterPath shapeOf(NodeKind kind, const QRectF& r) {
    QPainterPath path;
    switch (kind) {
    case NodeKind::Start: path.addEllipse(r); break;
    case NodeKind::Message: {
        // A note with its corner folded.
        const double f = 10;
        path.moveTo(r.topLeft());
        path.lineTo(r.right() - f, r.top());
        path.lineTo(r.right(), r.top() + f);
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        break;
    }
    case NodeKind::GoalSet: {
        const double d = r.height() / 2;
        path.moveTo(r.left() + d, r.top());
        path.lineTo(r.right() - d, r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.right() - d, r.bottom());
        path.lineTo(r.left() + d, r.bottom());
        path.lineTo(r.left(), r.center().y());
        path.closeSubpath();
        break;
    }
    case NodeKind::FlightGroup:
    case NodeKind::Missing: path.addRoundedRect(r, 4, 4); break;
    }
    return path;
}

void nodeColours(const Node& n, QColor& fill, QColor& border) {
    switch (n.kind) {
    case NodeKind::FlightGroup:
        border = mapIffColour(n.iff).darker(150);
        fill = mapIffColour(n.iff).lighter(100);
        fill = QColor::fromHsv(fill.hsvHue(), std::min(fill.hsvSaturation(), 70), 250);
        return;
    case NodeKind::Start: fill = QColor(230, 230, 230); break;
    case NodeKind::Message: fill = QColor(225, 245, 245); break;
    case NodeKind::GoalSet: fill = QColor(250, 230, 230); break;
    case NodeKind::Missing: fill = Qt::white; break;
    }
    border = QColor(90, 90, 90);
}

void paintNode(QPainter& p, const logic::Graph& g, const Node& n, const QRectF& r, bool selected) {
    QColor fill, border;
    nodeColours(n, fill, border);
    QPen pen(selected ? QColor(255, 140, 0) : border, selected ? 3 : 1.5,
             n.kind == NodeKind::Missing ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(shapeOf(n.kind, r));
    p.setPen(Qt::black);
    const QRectF inner = r.adjusted(8, 2, -8, -2);
    const QFontMetricsF fm(p.font());
    const QString time = timeOf(g, n);
    const QString label = fm.elidedText(text(n.label), Qt::ElideRight, inner.width());
    if (time.isEmpty()) {
        p.drawText(inner, Qt::AlignCenter, label);
        return;
    }
    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, label);
    p.setPen(QColor(70, 70, 70));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
               fm.elidedText(time, Qt::ElideRight, inner.width()));
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 9 + n * 4 << tip - u * 9 - n * 4;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

using Piece = LogicEdgeCourse::Piece;

Piece curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    return {{a, c1, c2, b}, false};
}

Piece line(QPointF a, QPointF b) {
    return {{a, a + (b - a) / 3, a + (b - a) * 2 / 3, b}, true};
}

QPointF pointOn(const Piece& c, double t) {
    const double u = 1 - t;
    const auto& q = c.points;
    return q[0] * (u * u * u) + q[1] * (3 * u * u * t) + q[2] * (3 * u * t * t) +
           q[3] * (t * t * t);
}

// The two halves of a piece (de Casteljau).
std::pair<Piece, Piece> halves(const Piece& c) {
    const auto& q = c.points;
    const QPointF a = (q[0] + q[1]) / 2, b = (q[1] + q[2]) / 2, d = (q[2] + q[3]) / 2;
    const QPointF ab = (a + b) / 2, bd = (b + d) / 2, m = (ab + bd) / 2;
    return {{{q[0], a, ab, m}, c.straight}, {{m, bd, d, q[3]}, c.straight}};
}

// Around the piece's control points, and so around the piece; a straight piece along an
// axis has no width or height, which QRectF would call empty.
struct Hull {
    double left, top, right, bottom;
    explicit Hull(const Piece& c) {
        const auto& q = c.points;
        left = std::min({q[0].x(), q[1].x(), q[2].x(), q[3].x()});
        right = std::max({q[0].x(), q[1].x(), q[2].x(), q[3].x()});
        top = std::min({q[0].y(), q[1].y(), q[2].y(), q[3].y()});
        bottom = std::max({q[0].y(), q[1].y(), q[2].y(), q[3].y()});
    }
    bool meets(const QRectF& r) const {
        return left <= r.right() && right >= r.left() && top <= r.bottom() && bottom >= r.top();
    }
    bool inside(const QRectF& r) const {
        return left >= r.left() && right <= r.right() && top >= r.top() && bottom <= r.bottom();
    }
};

double lengthOf(const Piece& c) {
    const auto distance = [](QPointF d) { return std::sqrt(d.x() * d.x() + d.y() * d.y()); };
    if (c.straight)
        return distance(c.points[3] - c.points[0]);
    constexpr int kSteps = 32;
    double length = 0;
    QPointF last = c.points[0];
    for (int k = 1; k <= kSteps; ++k) {
        const QPointF next = pointOn(c, double(k) / kSteps);
        length += distance(next - last);
        last = next;
    }
    return length;
}

// The point at a fraction of the course's length as QPainterPath::pointAtPercent finds it:
// the piece by length, and within it the curve's own parameter.
QPointF pointAlong(const std::vector<Piece>& pieces, const std::vector<double>& lengths,
                   double fraction) {
    double total = 0;
    for (const double l : lengths)
        total += l;
    double before = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 == pieces.size() || (before + lengths[i]) / total >= fraction) {
            const double t = lengths[i] > 0 ? (total * fraction - before) / lengths[i] : 0;
            return pointOn(pieces[i], std::clamp(t, 0.0, 1.0));
        }
        before += lengths[i];
    }
    return {};
}

// Forward edges run right to left border; an edge back or within a column loops above.
LogicEdgeCourse courseOf(const QRectF& from, const QRectF& to, int parallel) {
    LogicEdgeCourse course;
    QPointF a, b;
    const double shift = parallel * 6;
    if (to.left() > from.right() + kColumnGap + 1) {
        // Over more than one column: along the gap above the higher of the two rows, so
        // the edge passes between the boxes it skips instead of behind them.
        a = QPointF(from.right(), from.center().y() + shift);
        b = QPointF(to.left(), to.center().y() + shift);
        const double lane = std::min(from.top(), to.top()) - kRowGap / 2 + shift / 2;
        const QPointF in(from.right() + kColumnGap / 2, lane),
            out(to.left() - kColumnGap / 2, lane);
        course.pieces = {
            curve(a, a + QPointF(kColumnGap / 4, 0), QPointF(in.x() - kColumnGap / 4, lane), in),
            line(in, out),
            curve(out, QPointF(out.x() + kColumnGap / 4, lane), b - QPointF(kColumnGap / 4, 0), b)};
    } else if (to.left() > from.right()) {
        a = QPointF(from.right(), from.center().y() + shift);
        b = QPointF(to.left(), to.center().y() + shift);
        const double dx = (b.x() - a.x()) / 2;
        course.pieces = {curve(a, a + QPointF(dx, 0), b - QPointF(dx, 0), b)};
    } else {
        a = QPointF(from.center().x() + shift, from.top());
        b = QPointF(to.center().x() + shift, to.top());
        const double rise = 40 + std::abs(a.x() - b.x()) / 6 + parallel * 8;
        course.pieces = {curve(a, a - QPointF(0, rise), b - QPointF(0, rise), b)};
    }
    course.tip = b;
    std::vector<double> lengths;
    for (const Piece& piece : course.pieces)
        lengths.push_back(lengthOf(piece));
    course.arrowFrom = pointAlong(course.pieces, lengths, 0.95);
    course.middle = pointAlong(course.pieces, lengths, 0.5);
    return course;
}

// Into how many straight lines a piece is drawn, each within tolerance of it; 0 for one
// line along its chord, which it does not leave. A power of two, so that the halves a
// paint cuts the piece into are drawn as the same lines as the whole: a paint of part
// of the map matches a paint of all of it there.
int linesFor(const Piece& c, double tolerance) {
    const auto& q = c.points;
    const QPointF chord = q[3] - q[0];
    const double chordLength = std::sqrt(QPointF::dotProduct(chord, chord));
    // Off the chord, or beyond its ends (a loop back to where it started).
    const auto off = [&](QPointF v) {
        const QPointF w = v - q[0];
        const double along = QPointF::dotProduct(w, chord);
        if (along < 0 || along > chordLength * chordLength)
            return tolerance + 1;
        return std::abs(chord.x() * w.y() - chord.y() * w.x()) / chordLength;
    };
    if (c.straight || (chordLength > 0 && std::max(off(q[1]), off(q[2])) < tolerance))
        return 0;
    // How far a cubic strays from its chords (Wang).
    const QPointF d1 = q[0] - q[1] * 2 + q[2], d2 = q[1] - q[2] * 2 + q[3];
    const double bend =
        std::sqrt(std::max(QPointF::dotProduct(d1, d1), QPointF::dotProduct(d2, d2)));
    const double wanted = std::sqrt(0.75 * bend / tolerance);
    int lines = 1;
    while (lines < wanted && lines < 4096)
        lines *= 2;
    return lines;
}

struct ShownPiece {
    Piece piece;
    int lines; // as linesFor says
};

// The parts of a piece that may show in keep, halved until each lies inside it, is small
// beside it or is one line: a long edge through a small view costs what its part there
// costs.
void cut(const Piece& c, int lines, const QRectF& keep, double small,
         std::vector<ShownPiece>& out) {
    const Hull hull(c);
    if (!hull.meets(keep))
        return;
    if (lines <= 1 || hull.inside(keep) ||
        std::max(hull.right - hull.left, hull.bottom - hull.top) < small) {
        out.push_back({c, lines});
        return;
    }
    const auto [first, second] = halves(c);
    cut(first, lines / 2, keep, small, out);
    cut(second, lines / 2, keep, small, out);
}

// The painter draws a wide antialiased straight line several times faster than a curve
// of the same length.
void addLines(const ShownPiece& shown, std::vector<QLineF>& lines) {
    const auto& q = shown.piece.points;
    if (shown.lines == 0) {
        // Straight on from the line before it: that line goes on.
        if (!lines.empty() && lines.back().p2() == q[0]) {
            const QPointF d = lines.back().p2() - lines.back().p1(), e = q[3] - q[0];
            if (std::abs(d.x() * e.y() - d.y() * e.x()) <
                1e-9 * std::sqrt(QPointF::dotProduct(d, d) * QPointF::dotProduct(e, e))) {
                lines.back().setP2(q[3]);
                return;
            }
        }
        lines.emplace_back(q[0], q[3]);
        return;
    }
    QPointF last = q[0];
    for (int k = 1; k <= shown.lines; ++k) {
        const QPointF next =
            k == shown.lines ? q[3] : pointOn(shown.piece, double(k) / shown.lines);
        lines.emplace_back(last, next);
        last = next;
    }
}

// Lengthens a line at one end by d, as a square cap does.
void extend(QLineF& line, bool atStart, double d) {
    const double len = line.length();
    if (len <= 0)
        return;
    const QPointF step = (line.p2() - line.p1()) * (d / len);
    if (atStart)
        line.setP1(line.p1() - step);
    else
        line.setP2(line.p2() + step);
}

void paintEdge(QPainter& p, const Edge& e, const LogicEdgeCourse& course, const QRectF& visible,
               double pixel, std::map<std::string, QRectF>& labelBoxes) {
    const KindStyle& style = styleOf(e.kind);
    // Where an edge is cut off, its end and the antialiasing about it stay out of sight.
    const double margin = 4 + 2 / pixel;
    const QRectF keep = visible.adjusted(-margin, -margin, margin, margin);
    const auto meets = [&](const Piece& c) { return visible.isNull() || Hull(c).meets(keep); };
    if (style.width * pixel > 2) {
        // Wide on screen, where the joints between lines would show: curves, whole.
        QPainterPath path;
        for (const Piece& piece : course.pieces) {
            if (!meets(piece))
                continue;
            if (path.elementCount() == 0 || path.currentPosition() != piece.points[0])
                path.moveTo(piece.points[0]);
            if (piece.straight)
                path.lineTo(piece.points[3]);
            else
                path.cubicTo(piece.points[1], piece.points[2], piece.points[3]);
        }
        if (!path.isEmpty()) {
            p.setPen(QPen(style.colour, style.width));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    } else {
        std::vector<ShownPiece> shown;
        for (const Piece& piece : course.pieces) {
            const int lines = linesFor(piece, 0.25 / pixel); // a quarter of a pixel
            if (visible.isNull())
                shown.push_back({piece, lines});
            else
                cut(piece, lines, keep, std::max(visible.width(), visible.height()) / 2, shown);
        }
        if (!shown.empty()) {
            std::vector<QLineF> lines;
            for (const ShownPiece& piece : shown)
                addLines(piece, lines);
            // Flat ends where the lines meet; the edge's own ends square, as the pen's were.
            if (shown.front().piece.points[0] == course.pieces.front().points[0])
                extend(lines.front(), true, style.width / 2);
            if (shown.back().piece.points[3] == course.pieces.back().points[3])
                extend(lines.back(), false, style.width / 2);
            QPen pen(style.colour, style.width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLines(lines.data(), static_cast<int>(lines.size()));
        }
    }
    const auto shows = [&](const QRectF& r) { return visible.isNull() || r.intersects(visible); };
    if (shows(QRectF(course.tip - QPointF(12, 12), QSizeF(24, 24)))) {
        p.setPen(QPen(style.colour, 1));
        arrowHead(p, course.tip, course.arrowFrom);
    }
    if (e.label.empty())
        return;
    auto found = labelBoxes.find(e.label);
    if (found == labelBoxes.end())
        found =
            labelBoxes.emplace(e.label, QFontMetricsF(p.font()).boundingRect(text(e.label))).first;
    QRectF box = found->second.adjusted(-3, -1, 3, 1);
    box.moveCenter(course.middle);
    if (!shows(box))
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(box);
    p.setPen(style.colour.darker(130));
    p.drawText(box, Qt::AlignCenter, text(e.label));
}

} // namespace

LogicMapScene layoutLogicMap(const logic::Graph& graph, bool arrivalsOnly) {
    LogicMapScene scene;
    const std::size_t n = graph.nodes.size();
    std::vector<bool> shown(n, false);
    scene.edges.assign(graph.edges.size(), false);
    std::vector<logic::EdgeEnds> ends;
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        const Edge& e = graph.edges[i];
        if (arrivalsOnly && !logic::isArrivalEdge(e))
            continue;
        scene.edges[i] = true;
        shown[static_cast<std::size_t>(e.from)] = shown[static_cast<std::size_t>(e.to)] = true;
        ends.emplace_back(e.from, e.to);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const NodeKind k = graph.nodes[i].kind;
        if (k == NodeKind::Start || k == NodeKind::FlightGroup || k == NodeKind::Message)
            shown[i] = true;
    }
    scene.layout = logic::layeredLayout(static_cast<int>(n), ends);
    scene.nodes.assign(n, QRectF());
    // Rows are packed per column so that hidden nodes leave no gaps.
    std::vector<std::vector<std::pair<int, int>>> columns(
        static_cast<std::size_t>(std::max(scene.layout.layers, 1)));
    for (std::size_t i = 0; i < n; ++i)
        if (shown[i])
            columns[static_cast<std::size_t>(scene.layout.nodes[i].layer)].emplace_back(
                scene.layout.nodes[i].row, static_cast<int>(i));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto& column = columns[c];
        std::sort(column.begin(), column.end());
        for (std::size_t r = 0; r < column.size(); ++r)
            scene.nodes[static_cast<std::size_t>(column[r].second)] =
                QRectF(kMargin + static_cast<double>(c) * (kNodeWidth + kColumnGap),
                       kMargin + 60 + static_cast<double>(r) * (kNodeHeight + kRowGap), kNodeWidth,
                       kNodeHeight);
    }
    for (const QRectF& r : scene.nodes)
        if (!r.isNull())
            scene.bounds = scene.bounds.united(r);
    scene.bounds = scene.bounds.adjusted(-kMargin, -kMargin - 60, kMargin, kMargin);
    // Several edges between the same two nodes are drawn side by side.
    scene.courses.resize(graph.edges.size());
    std::map<std::pair<int, int>, int> seen;
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        if (!scene.edges[i])
            continue;
        const Edge& e = graph.edges[i];
        scene.courses[i] =
            courseOf(scene.nodes[static_cast<std::size_t>(e.from)],
                     scene.nodes[static_cast<std::size_t>(e.to)], seen[{e.from, e.to}]++);
    }
    return scene;
}

void paintLogicMap(QPainter& p, const logic::Graph& graph, const LogicMapScene& scene, int selected,
                   const QRectF& visible) {
    p.setRenderHint(QPainter::Antialiasing);
    // Device pixels per scene unit.
    const double pixel = std::max(std::sqrt(std::abs(p.transform().determinant())), 1e-3);
    std::map<std::string, QRectF> labelBoxes;
    for (std::size_t i = 0; i < graph.edges.size(); ++i)
        if (scene.edges[i])
            paintEdge(p, graph.edges[i], scene.courses[i], visible, pixel, labelBoxes);
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        if (!scene.nodes[i].isNull() && (visible.isNull() || scene.nodes[i].intersects(visible)))
            paintNode(p, graph, graph.nodes[i], scene.nodes[i], static_cast<int>(i) == selected);
}

QSizeF logicLegendSize() {
    return {200, 22.0 * (edgeStyles().size() + 1) + 8};
}

void paintLogicLegend(QPainter& p, QPointF topLeft) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(topLeft, logicLegendSize());
    p.setPen(QColor(150, 150, 150));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(box);
    double y = box.top() + 16;
    p.setPen(Qt::black);
    p.drawText(QPointF(box.left() + 8, y), "Legend (cause \u2192 effect)");
    for (const KindStyle& s : edgeStyles()) {
        y += 22;
        p.setPen(QPen(s.colour, s.width + 1));
        p.drawLine(QPointF(box.left() + 8, y - 4), QPointF(box.left() + 48, y - 4));
        p.setPen(Qt::black);
        p.drawText(QPointF(box.left() + 56, y), s.legend);
    }
}

double logicImageScale(const LogicMapScene& scene) {
    const QSizeF legend = logicLegendSize();
    const double side = std::max(
        {scene.bounds.width(), legend.width() + 16, scene.bounds.height() + legend.height() + 16});
    return side > kMaxImageSide ? kMaxImageSide / side : 1.0;
}

QImage renderLogicMap(const logic::Graph& graph, const LogicMapScene& scene) {
    const QSizeF legend = logicLegendSize();
    const QRectF area(scene.bounds.topLeft(),
                      QSizeF(std::max(scene.bounds.width(), legend.width() + 16),
                             scene.bounds.height() + legend.height() + 16));
    const double scale = logicImageScale(scene);
    QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.translate(-area.topLeft());
    paintLogicMap(p, graph, scene, -1);
    paintLogicLegend(p, QPointF(area.left() + 8, scene.bounds.bottom() + 8));
    return image;
}

int logicNodeAt(const LogicMapScene& scene, QPointF point) {
    for (std::size_t i = 0; i < scene.nodes.size(); ++i)
        if (!scene.nodes[i].isNull() && scene.nodes[i].contains(point))
            return static_cast<int>(i);
    return -1;
}

} // namespace korvane::render
