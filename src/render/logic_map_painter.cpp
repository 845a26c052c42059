/*
 * Lays out a logic graph as a scene in Qt types, paints that scene into a painter, an image or a
 * PDF, and finds the edge or node at a point. The scene's lists run parallel to the graph's edges
 * and nodes, so a scene goes only with the graph it was laid out from. Painting draws edges first
 * and nodes over them, and skips what lies outside the visible area when one is given. Edges that
 * are thin on screen are broken into straight lines fine enough for the current zoom, while wide
 * ones stay curves. Image and PDF share one page area, with the legend below the map.
 */
#include "render/logic_map_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPdfWriter>
#include <array>
#include <cmath>

#include "render/mission_map_painter.h"

namespace korvane::render {

namespace {

using logic::Edge;
using logic::EdgeKind;
using logic::Node;
using logic::NodeKind;

// Kinds differ by colour and weight, not by dashes: a dash pattern along a long edge of
// a big mission costs the painter more than everything else together.
struct KindStyle {
    EdgeKind kind;
    QColor colour;
    // In scene units, so it grows with the zoom; a selected edge is drawn 1.5 wider and a legend
    // sample 1 wider.
    double width;
    const char* legend; // translated where drawn
};

// The legend speaks the editor's language; korvane-cli installs none, so its maps keep
// the English.
constexpr const char* kLegendContext = "korvane::render::LogicMap";

// One table for the edges and the legend: its order is the order of the legend's rows and its size
// sets the legend's height. The first entry also serves kinds that have no entry.
const std::array<KindStyle, 7>& edgeStyles() {
    static const std::array<KindStyle, 7> styles{{
        {EdgeKind::Arrival, QColor(30, 70, 170), 1.8,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "arrival condition")},
        {EdgeKind::MessageCondition, QColor(0, 130, 130), 1.8,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "message condition")},
        {EdgeKind::Departure, QColor(200, 110, 0), 1.4,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "departure condition")},
        {EdgeKind::Mothership, QColor(40, 140, 40), 1.0,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "mothership")},
        {EdgeKind::OrderTarget, QColor(150, 90, 180), 1.0,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "order target")},
        {EdgeKind::GoalCondition, QColor(180, 30, 30), 1.4,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "global goal condition")},
        {EdgeKind::OwnGoal, QColor(210, 90, 140), 1.0,
         QT_TRANSLATE_NOOP("korvane::render::LogicMap", "flight group's own goal")},
    }};
    return styles;
}

const KindStyle& styleOf(EdgeKind kind) {
    for (const KindStyle& s : edgeStyles())
        if (s.kind == kind)
            return s;
    // A kind missing from the table is drawn like an arrival condition.
    return edgeStyles()[0];
}

// The length is passed along, so a zero byte inside the string does not end it.
QString text(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

// The node's index counts within the list of its own kind, and at() throws if it is out of range.
// Other kinds give an empty string, which paintNode takes as a label without a second line.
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
        // The slanted sides take half the height at each end. A box 100 wide and 40 high has d =
        // 20: its top edge runs from 20 to 80 and its points sit at half height.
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

// Flight groups take both colours from their IFF and return early; the other kinds share the grey
// border set at the end.
void nodeColours(const Node& n, QColor& fill, QColor& border) {
    switch (n.kind) {
    case NodeKind::FlightGroup:
        border = mapIffColour(n.iff).darker(150);
        fill = mapIffColour(n.iff).lighter(100);
        // Keeps the hue but holds saturation to 70 and brightness at 250 of 255, so black text
        // stays readable on it. A grey has no hue, which Qt gives as -1 and fromHsv accepts.
        fill = QColor::fromHsv(fill.hsvHue(), std::min(fill.hsvSaturation(), 70), 250);
        return;
    case NodeKind::Start: fill = QColor(230, 230, 230); break;
    case NodeKind::Message: fill = QColor(225, 245, 245); break;
    case NodeKind::GoalSet: fill = QColor(250, 230, 230); break;
    case NodeKind::Missing: fill = Qt::white; break;
    }
    border = QColor(90, 90, 90);
}

// Draws with the font the painter already has. Selection changes the border's colour and width but
// not its dashes, so a selected missing node still looks missing.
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
    // Without a time the label has the box to itself and is centred; otherwise label and time take
    // the top and bottom of the same inner box, each shortened to its width.
    if (time.isEmpty()) {
        p.drawText(inner, Qt::AlignCenter, label);
        return;
    }
    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, label);
    p.setPen(QColor(70, 70, 70));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
               fm.elidedText(time, Qt::ElideRight, inner.width()));
}

// A filled triangle 9 long and 8 wide in the pen's colour, so the pen must be set first. With the
// tip at (100, 50) and from at (80, 50), the back corners are (91, 54) and (91, 46).
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    // Two points this close give no direction, and the division below would blow up.
    if (len < 1e-6)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 9 + n * 4 << tip - u * 9 - n * 4;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

using Piece = LogicEdgeCourse::Piece;

// The cubic Bezier at t, from the first control point at 0 to the last at 1.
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
    // Both halves hold the same m, so they join without a gap and addLines can see that one starts
    // where the other ends.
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
    // Touching counts. A curve lies within the hull of its control points, so a false answer is
    // certain, while a true one may still be a curve that passes by.
    bool meets(const QRectF& r) const {
        return left <= r.right() && right >= r.left() && top <= r.bottom() && bottom >= r.top();
    }
    // Certain when true: with all control points in r, the curve cannot leave it.
    bool inside(const QRectF& r) const {
        return left >= r.left() && right <= r.right() && top >= r.top() && bottom <= r.bottom();
    }
};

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
        // Distance from the chord by the cross product. A control point before the start or past
        // the end of the chord returns more than the tolerance, so the piece is never taken for
        // one line.
        const QPointF w = v - q[0];
        const double along = QPointF::dotProduct(w, chord);
        if (along < 0 || along > chordLength * chordLength)
            return tolerance + 1;
        return std::abs(chord.x() * w.y() - chord.y() * w.x()) / chordLength;
    };
    // The length is tested first, because off divides by it: a piece that ends where it starts
    // goes on to the count below.
    if (c.straight || (chordLength > 0 && std::max(off(q[1]), off(q[2])) < tolerance))
        return 0;
    // How far a cubic strays from its chords (Wang).
    const QPointF d1 = q[0] - q[1] * 2 + q[2], d2 = q[1] - q[2] * 2 + q[3];
    // The larger of the two second differences, which measures how sharply the control polygon
    // turns.
    const double bend =
        std::sqrt(std::max(QPointF::dotProduct(d1, d1), QPointF::dotProduct(d2, d2)));
    // With bend 12 and tolerance 0.25 this is the square root of 36, so 6 lines are wanted and the
    // loop gives 8.
    const double wanted = std::sqrt(0.75 * bend / tolerance);
    int lines = 1;
    // The cap bounds the work for a huge bend or a tiny tolerance.
    while (lines < wanted && lines < 4096)
        lines *= 2;
    return lines;
}

// Part of an edge, whole or cut, with the number of lines it is to be drawn as.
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
    // A count of 0 or 1 always stops the halving, so with at most 4096 lines it goes no deeper
    // than 12 levels.
    if (lines <= 1 || hull.inside(keep) ||
        std::max(hull.right - hull.left, hull.bottom - hull.top) < small) {
        out.push_back({c, lines});
        return;
    }
    // Halving the count with the piece keeps the same points: 8 lines become 4 and 4. The first
    // half goes before the second because addLines and the end caps in paintEdge rely on out
    // following the edge's course.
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
            // Compares the sine of the angle between the two directions with 1e-9, whatever their
            // lengths. The strict comparison leaves out lines of no length, which have no
            // direction.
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
    // The last line ends at the control point itself and not at a computed one, so rounding cannot
    // part it from the next piece.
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
    // For a line from (0, 0) to (10, 0) and d = 2 the step is (2, 0), so the start moves to (-2,
    // 0) or the end to (12, 0).
    const QPointF step = (line.p2() - line.p1()) * (d / len);
    if (atStart)
        line.setP1(line.p1() - step);
    else
        line.setP2(line.p2() + step);
}

// Paints the line, then the arrow head, then the label over both, each only if it may show. A null
// visible means everything shows; pixel is the number of device pixels to a scene unit.
void paintEdge(QPainter& p, const Edge& e, const LogicEdgeCourse& course, const QRectF& label,
               const QString& labelText, const QRectF& visible, double pixel, bool selected) {
    // A copy, so the selection colours do not reach the shared table.
    KindStyle style = styleOf(e.kind);
    if (selected) {
        style.colour = QColor(255, 140, 0);
        style.width += 1.5;
    }
    // Where an edge is cut off, its end and the antialiasing about it stay out of sight.
    const double margin = 4 + 2 / pixel;
    // The margin is in scene units, with a part that stays 2 device pixels at any zoom: at pixel
    // 0.5 it is 4 + 4 = 8.
    const QRectF keep = visible.adjusted(-margin, -margin, margin, margin);
    const auto meets = [&](const Piece& c) { return visible.isNull() || Hull(c).meets(keep); };
    // At pixel 1 an arrival edge is 1.8 wide and goes to the lines below; selected it is 3.3 and
    // is drawn as curves.
    if (style.width * pixel > 2) {
        // Wide on screen, where the joints between lines would show: curves, whole.
        QPainterPath path;
        for (const Piece& piece : course.pieces) {
            if (!meets(piece))
                continue;
            // Starts a new subpath only at the beginning or after a skipped piece; elsewhere the
            // path runs on, so the pieces are joined.
            if (path.elementCount() == 0 || path.currentPosition() != piece.points[0])
                path.moveTo(piece.points[0]);
            if (piece.straight)
                path.lineTo(piece.points[3]);
            else
                path.cubicTo(piece.points[1], piece.points[2], piece.points[3]);
        }
        if (!path.isEmpty()) {
            p.setPen(QPen(style.colour, style.width));
            // The arrow head and label of the edge before leave a brush set, which would fill the
            // area under the curve.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    } else {
        std::vector<ShownPiece> shown;
        for (const Piece& piece : course.pieces) {
            const int lines = linesFor(piece, 0.25 / pixel); // a quarter of a pixel
            // When cutting, parts under half the view's longer side are kept as they are, since
            // splitting them further would save little.
            if (visible.isNull())
                shown.push_back({piece, lines});
            else
                cut(piece, lines, keep, std::max(visible.width(), visible.height()) / 2, shown);
        }
        if (!shown.empty()) {
            // Has at least one line once shown has a piece, because addLines adds a line or
            // lengthens the last one; front and back below depend on it.
            std::vector<QLineF> lines;
            for (const ShownPiece& piece : shown)
                addLines(piece, lines);
            // Flat ends where the lines meet; the edge's own ends square, as the pen's were.
            if (shown.front().piece.points[0] == course.pieces.front().points[0])
                extend(lines.front(), true, style.width / 2);
            // Where the course was cut off, the last shown point is not the course's own and the
            // end stays as it is.
            if (shown.back().piece.points[3] == course.pieces.back().points[3])
                extend(lines.back(), false, style.width / 2);
            QPen pen(style.colour, style.width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLines(lines.data(), static_cast<int>(lines.size()));
        }
    }
    const auto shows = [&](const QRectF& r) { return visible.isNull() || r.intersects(visible); };
    // The box reaches 12 units from the tip, enough for an arrow head whose back corners are just
    // under 10 away.
    if (shows(QRectF(course.tip - QPointF(12, 12), QSizeF(24, 24)))) {
        p.setPen(QPen(style.colour, 1));
        arrowHead(p, course.tip, course.arrowFrom);
    }
    if (label.isNull() || !shows(label))
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(label);
    p.setPen(style.colour.darker(130));
    drawFitted(p, label, labelText);
}

QPointF toQt(logic::MapPoint point) {
    return {point.x, point.y};
}

// An empty box becomes a null QRectF, by which painting and hit tests know that there is nothing
// there.
QRectF toQt(const logic::MapBox& box) {
    return box.empty() ? QRectF() : QRectF(box.x, box.y, box.w, box.h);
}

} // namespace

// The size is in pixels and not points, so the text keeps its proportion to the boxes at any
// painter scale or resolution.
QFont logicLabelFont(const QFont& base) {
    QFont font(base);
    font.setPixelSize(static_cast<int>(logic::kLabelFontPixels));
    return font;
}

void drawFitted(QPainter& p, const QRectF& box, const QString& text) {
    // The box is as wide as the text in the library's widths; a wider face is narrowed.
    const QFont was = p.font();
    p.setFont(logicLabelFont(was));
    // Leaves 3 units free at each side. A box 106 wide has room for 100, so a text 125 wide is
    // squeezed to 0.8 of its width at full height.
    const double room = box.width() - 6;
    const double wide = QFontMetricsF(p.font()).horizontalAdvance(text);
    if (wide > room && wide > 0) {
        p.save();
        // With the origin at the box's centre, the narrowing draws the text in evenly from both
        // sides.
        p.translate(box.center());
        p.scale(room / wide, 1);
        p.drawText(QRectF(-wide / 2 - 1, -box.height() / 2, wide + 2, box.height()),
                   Qt::AlignCenter, text);
        p.restore();
    } else {
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.setFont(was);
}

// Adds an entry for each node and edge, hidden ones too, because the lists are read with the
// graph's indices.
LogicMapScene layoutLogicMap(const logic::Graph& graph, bool arrivalsOnly) {
    LogicMapScene scene;
    scene.map = logic::layoutMap(graph, arrivalsOnly);
    scene.layout = scene.map.order;
    for (const logic::MapBox& box : scene.map.nodes)
        scene.nodes.push_back(toQt(box));
    for (const logic::MapEdge& edge : scene.map.edges) {
        // Whether the edge is drawn at all; painting and logicEdgeAt both skip an edge where this
        // is false.
        scene.edges.push_back(edge.shown && !edge.pieces.empty());
        LogicEdgeCourse course;
        for (const logic::MapPiece& piece : edge.pieces)
            course.pieces.push_back({{toQt(piece.points[0]), toQt(piece.points[1]),
                                      toQt(piece.points[2]), toQt(piece.points[3])},
                                     piece.straight});
        course.tip = toQt(edge.tip);
        course.arrowFrom = toQt(edge.arrowFrom);
        // The label's centre, or without a label the middle one of the course's points (index 2 of
        // 5), or the origin if there are none.
        course.middle = edge.label.empty()
                            ? toQt(edge.points.empty() ? logic::MapPoint{}
                                                       : edge.points[edge.points.size() / 2])
                            : toQt(edge.label).center();
        scene.courses.push_back(std::move(course));
        scene.labels.push_back(toQt(edge.label));
        scene.labelTexts.push_back(text(edge.labelText));
    }
    scene.bounds = toQt(scene.map.bounds);
    return scene;
}

// The scale is the square root of the transform's determinant: zoomed by 2 both ways the
// determinant is 4 and pixel is 2. Its floor of 0.001 keeps the divisions by pixel finite. An
// index of -1 selects nothing.
void paintLogicMap(QPainter& p, const logic::Graph& graph, const LogicMapScene& scene, int selected,
                   const QRectF& visible, int selectedEdge) {
    p.setRenderHint(QPainter::Antialiasing);
    // Device pixels per scene unit.
    const double pixel = std::max(std::sqrt(std::abs(p.transform().determinant())), 1e-3);
    // The selected edge last, over the others.
    for (std::size_t i = 0; i < graph.edges.size(); ++i)
        if (scene.edges[i] && static_cast<int>(i) != selectedEdge)
            paintEdge(p, graph.edges[i], scene.courses[i], scene.labels[i], scene.labelTexts[i],
                      visible, pixel, false);
    // An index outside the graph or of a hidden edge is passed over, so nothing is highlighted.
    if (selectedEdge >= 0 && selectedEdge < static_cast<int>(graph.edges.size()) &&
        scene.edges[static_cast<std::size_t>(selectedEdge)]) {
        const auto i = static_cast<std::size_t>(selectedEdge);
        paintEdge(p, graph.edges[i], scene.courses[i], scene.labels[i], scene.labelTexts[i],
                  visible, pixel, true);
    }
    // After the edges, so that nodes cover any line running beneath them.
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        if (!scene.nodes[i].isNull() && (visible.isNull() || scene.nodes[i].intersects(visible)))
            paintNode(p, graph, graph.nodes[i], scene.nodes[i], static_cast<int>(i) == selected);
}

// The heading first, then a text for each style in the table's order; the painting below counts on
// that order.
QStringList logicLegendTexts() {
    QStringList texts{
        QCoreApplication::translate("korvane::render::LogicMap", "Legend (cause \u2192 effect)")};
    for (const KindStyle& s : edgeStyles())
        texts << QCoreApplication::translate(kLegendContext, s.legend);
    return texts;
}

QSizeF logicLegendSize(const QFont& font) {
    // As wide as its longest words, and never narrower than the English legend's 200.
    const QFontMetricsF fm(font);
    const QStringList texts = logicLegendTexts();
    double wide = fm.horizontalAdvance(texts.front()) + 16;
    // A row's text starts 56 from the left edge, after the colour sample, and has 8 free at its
    // right.
    for (qsizetype i = 1; i < texts.size(); ++i)
        wide = std::max(wide, fm.horizontalAdvance(texts[i]) + 64);
    // The heading and seven rows at 22 each, plus 8, make 184.
    return {std::max(200.0, std::ceil(wide)), 22.0 * (edgeStyles().size() + 1) + 8};
}

void paintLogicLegend(QPainter& p, QPointF topLeft) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(topLeft, logicLegendSize(p.font()));
    const QStringList texts = logicLegendTexts();
    p.setPen(QColor(150, 150, 150));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(box);
    // The heading's baseline; rows follow 22 apart, so the seventh is at 170 of the box's 184.
    double y = box.top() + 16;
    p.setPen(Qt::black);
    p.drawText(QPointF(box.left() + 8, y), texts.front());
    qsizetype k = 1;
    for (const KindStyle& s : edgeStyles()) {
        y += 22;
        p.setPen(QPen(s.colour, s.width + 1));
        // Raised 4 above the baseline, so the sample sits beside the middle of the letters.
        p.drawLine(QPointF(box.left() + 8, y - 4), QPointF(box.left() + 48, y - 4));
        p.setPen(Qt::black);
        p.drawText(QPointF(box.left() + 56, y), texts[k++]);
    }
}

// Only shrinks, never enlarges. The side is the longer one of the area pageArea gives, so the 16s
// here and there must change together.
double logicImageScale(const LogicMapScene& scene) {
    const QSizeF legend = logicLegendSize();
    const double side = std::max(
        {scene.bounds.width(), legend.width() + 16, scene.bounds.height() + legend.height() + 16});
    return side > kMaxImageSide ? kMaxImageSide / side : 1.0;
}

namespace {

// The whole map with its legend below it.
QRectF pageArea(const LogicMapScene& scene) {
    // The 16 is the legend's margin of 8 on both sides, matching the offset of 8 at which both
    // writers place it.
    const QSizeF legend = logicLegendSize();
    return {scene.bounds.topLeft(), QSizeF(std::max(scene.bounds.width(), legend.width() + 16),
                                           scene.bounds.height() + legend.height() + 16)};
}

} // namespace

// Returns false if the page cannot be set up or the painter cannot start or finish. A map larger
// than the limit is scaled down whole, keeping its proportions.
bool writeLogicPdf(QIODevice& device, const logic::Graph& graph, const LogicMapScene& scene) {
    const QRectF area = pageArea(scene);
    const double scale = std::min(1.0, kMaxPdfSide / std::max(area.width(), area.height()));
    QPdfWriter pdf(&device);
    pdf.setResolution(72); // a map pixel a point at full size
    pdf.setTitle("Logic Map");
    pdf.setCreator("Korvane");
    // Set before the painter begins, so that it holds for the first page; with no margins the
    // painter's origin is the page's corner.
    if (!pdf.setPageSize(QPageSize(area.size() * scale, QPageSize::Point)) ||
        !pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point))
        return false;
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    // Qt applies the later call to the points first: the area's corner moves to the origin, then
    // everything is scaled about it.
    p.scale(scale, scale);
    p.translate(-area.topLeft());
    paintLogicMap(p, graph, scene, -1);
    paintLogicLegend(p, QPointF(area.left() + 8, scene.bounds.bottom() + 8));
    return p.end();
}

QImage renderLogicMap(const logic::Graph& graph, const LogicMapScene& scene) {
    const QRectF area = pageArea(scene);
    const double scale = logicImageScale(scene);
    QImage image((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the map does not cover all of them.
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.translate(-area.topLeft());
    paintLogicMap(p, graph, scene, -1);
    paintLogicLegend(p, QPointF(area.left() + 8, scene.bounds.bottom() + 8));
    return image;
}

// Returns the edge whose label holds the point, or else the nearest within reach, in scene units;
// -1 if there is none.
int logicEdgeAt(const LogicMapScene& scene, QPointF point, double reach) {
    int best = -1;
    double nearest = reach;
    for (std::size_t i = 0; i < scene.map.edges.size(); ++i) {
        if (!scene.edges[i])
            continue;
        // A label wins at once, even over a closer line found earlier.
        if (scene.labels[i].contains(point))
            return static_cast<int>(i);
        const auto& pts = scene.map.edges[i].points;
        for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
            const QPointF a = toQt(pts[k]), d = toQt(pts[k + 1]) - a;
            const double len2 = QPointF::dotProduct(d, d);
            // Where along the segment the point is nearest, held to its ends. From (0, 0) to (10,
            // 0), the point (4, 3) gives t = 0.4 and distance 3. A segment of no length is
            // measured as a point.
            const double t =
                len2 > 0 ? std::clamp(QPointF::dotProduct(point - a, d) / len2, 0.0, 1.0) : 0.0;
            const QPointF off = point - (a + d * t);
            // Includes a distance of exactly reach, and on a tie the later edge wins, which is
            // also painted over the earlier one.
            if (const double dist = std::hypot(off.x(), off.y()); dist <= nearest) {
                nearest = dist;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

// The first node in the graph's order wins if boxes overlap; nodes without a box are never hit.
int logicNodeAt(const LogicMapScene& scene, QPointF point) {
    for (std::size_t i = 0; i < scene.nodes.size(); ++i)
        if (!scene.nodes[i].isNull() && scene.nodes[i].contains(point))
            return static_cast<int>(i);
    return -1;
}

} // namespace korvane::render
