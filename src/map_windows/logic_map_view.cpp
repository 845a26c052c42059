/*
 * Shows a laid-out logic graph and turns mouse, wheel and key input into panning, zooming and a
 * selection. The graph and scene are borrowed pointers set together by setGraph, and nodes and
 * edges are named by their index in them. Widget positions are scene positions times zoom_ plus
 * pan_, so hit tests go through toScene and painting applies the same mapping. A node and an edge
 * can be selected together: choosing a node clears the edge, choosing an edge keeps the node, and
 * the edge then wins for Enter and for the selection's text.
 */
#include "map_windows/logic_map_window.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "korvane/logic/graph_export.h"

namespace korvane::ui {

namespace {

// The pan step is in widget pixels, so Shift+arrows move the picture equally far on screen at any
// zoom.
constexpr double kMinZoom = 0.1, kMaxZoom = 4.0, kZoomStep = 1.25, kPanStep = 60;
// How near an edge, in screen pixels, a click or hover finds it.
constexpr double kReach = 5;

} // namespace

LogicMapView::LogicMapView(QWidget* parent) : QWidget(parent) {
    setObjectName("LogicMapView");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 160);
    // Moves arrive only while a button is held, which is all that dragging needs; hover texts come
    // through event() instead.
    setMouseTracking(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// Both objects must outlive their use here, or be replaced by another call first. A selection
// survives only if its index is still in range and shown; the index may stand for something else
// in a new graph, so TLogicMapWindow::rebuild passes nulls first, which clears both, and then
// finds its node again by id. No selection signal is emitted.
void LogicMapView::setGraph(const logic::Graph* graph, const render::LogicMapScene* scene) {
    graph_ = graph;
    scene_ = scene;
    if (selected_ >= 0 && (!scene_ || selected_ >= static_cast<int>(scene_->nodes.size()) ||
                           scene_->nodes[static_cast<std::size_t>(selected_)].isNull()))
        selected_ = -1;
    if (selectedEdge_ >= 0 && (!scene_ || selectedEdge_ >= static_cast<int>(scene_->edges.size()) ||
                               !scene_->edges[static_cast<std::size_t>(selectedEdge_)]))
        selectedEdge_ = -1;
    update();
}

void LogicMapView::setSelectedNode(int node) {
    // Needs a full repaint, as updateNode covers only the surroundings of a box and an edge may
    // run far outside them.
    if (selectedEdge_ >= 0) {
        selectedEdge_ = -1;
        update();
    }
    if (node == selected_)
        return;
    const int was = selected_;
    selected_ = node;
    const QPointF panned = pan_;
    ensureVisible(node);
    // Only the two boxes change, unless the map moved to show the new one.
    if (pan_ != panned) {
        update();
    } else {
        updateNode(was);
        updateNode(node);
    }
    emit nodeSelected(node);
}

// Accepts -1, which setSelectedNode passes when nothing was selected before.
void LogicMapView::updateNode(int node) {
    if (!scene_ || node < 0 || node >= static_cast<int>(scene_->nodes.size()))
        return;
    const QRectF& r = scene_->nodes[static_cast<std::size_t>(node)];
    // The selection's border reaches past the box by half its width, antialiased,
    // and the arrowheads at its sides are drawn over it: they are repainted whole.
    const double m = 12 * zoom_ + 2;
    // At zoom 1 the margin is 14 pixels, at zoom 0.5 it is 8. Rounding goes outwards, so no partly
    // covered pixel is left stale.
    update(QRectF(toWidget(r.topLeft()), toWidget(r.bottomRight()))
               .adjusted(-m, -m, m, m)
               .toAlignedRect());
}

// Keeps the scene point at the widget's centre in place, so it must be read before zoom_ changes.
// With the centre at 100, pan 0 and zoom going from 1 to 2, pan becomes 100 - 100 * 2 = -100, and
// scene point 100 still lands on 100.
void LogicMapView::setZoom(double zoom) {
    const QPointF centre = toScene(rect().center());
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    pan_ = QPointF(rect().center()) - centre * zoom_;
    update();
}

// Shrinks but never enlarges past full size: a 2000 x 500 scene in a 1000 x 640 widget gives
// min(0.5, 1.28) = 0.5. The scene's top left corner goes to the widget's. An empty scene returns
// early, before the divisions.
void LogicMapView::fitToWindow() {
    if (!scene_ || scene_->bounds.isEmpty())
        return;
    const QRectF b = scene_->bounds;
    zoom_ = std::clamp(std::min(width() / b.width(), height() / b.height()), kMinZoom, 1.0);
    pan_ = QPointF(-b.left() * zoom_, -b.top() * zoom_);
    update();
}

QPointF LogicMapView::toWidget(QPointF scene) const {
    return scene * zoom_ + pan_;
}

// The inverse of toWidget. The division holds because each change of zoom_ clamps it to at least
// kMinZoom.
QPointF LogicMapView::toScene(QPointF widget) const {
    return (widget - pan_) / zoom_;
}

void LogicMapView::paintEvent(QPaintEvent* e) {
    if (!graph_ || !scene_)
        return;
    QPainter p(this);
    p.save();
    // Translate before scale, so that pan_ counts in widget pixels and is not itself scaled.
    p.translate(pan_);
    p.scale(zoom_, zoom_);
    // Only what was exposed: a new selection repaints its two boxes alone.
    const QRectF exposed = e->rect();
    render::paintLogicMap(p, *graph_, *scene_, selected_,
                          QRectF(toScene(exposed.topLeft()), toScene(exposed.bottomRight())),
                          selectedEdge_);
    p.restore();
}

void LogicMapView::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (scene_) {
        const int node = render::logicNodeAt(*scene_, toScene(e->position()));
        if (node >= 0) {
            setSelectedNode(node);
            return;
        }
        // Boxes are tried first, so a box wins over an edge near it. The reach is divided by the
        // zoom because the test works in scene units: 5 pixels at zoom 0.5 are 10 units.
        const int edge = render::logicEdgeAt(*scene_, toScene(e->position()), kReach / zoom_);
        if (edge >= 0) {
            setSelectedEdge(edge);
            return;
        }
    }
    dragging_ = true;
    dragFrom_ = e->position();
}

void LogicMapView::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        return;
    }
    // Adds only the distance since the last position, so dragFrom_ has to follow the pointer.
    pan_ += e->position() - dragFrom_;
    dragFrom_ = e->position();
    update();
}

void LogicMapView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!scene_)
        return;
    const int node = render::logicNodeAt(*scene_, toScene(e->position()));
    if (node >= 0) {
        // Selected before the open signal goes out, so that a listener finds this node already
        // chosen.
        setSelectedNode(node);
        emit nodeOpened(node);
        return;
    }
    const int edge = render::logicEdgeAt(*scene_, toScene(e->position()), kReach / zoom_);
    if (edge >= 0) {
        setSelectedEdge(edge);
        emit edgeOpened(edge);
    }
}

// Like setZoom, but the fixed point is the one under the pointer. Once the zoom is at a limit, the
// pan works out unchanged and the map stays put.
void LogicMapView::wheelEvent(QWheelEvent* e) {
    const QPointF at = toScene(e->position());
    const double factor = e->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep;
    zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    pan_ = e->position() - at * zoom_;
    update();
}

void LogicMapView::keyPressEvent(QKeyEvent* e) {
    const bool pan = e->modifiers() & Qt::ShiftModifier;
    // The picture moves against the arrow: Left shifts it 60 pixels to the right, bringing what
    // lies on the left into view.
    const auto move = [this, pan](QPointF by, int dLayer, int dRow) {
        if (!pan) {
            step(dLayer, dRow); // repaints what it changes
            return;
        }
        pan_ += by;
        update();
    };
    switch (e->key()) {
    case Qt::Key_Left: move({kPanStep, 0}, -1, 0); break;
    case Qt::Key_Right: move({-kPanStep, 0}, 1, 0); break;
    case Qt::Key_Up: move({0, kPanStep}, 0, -1); break;
    case Qt::Key_Down: move({0, -kPanStep}, 0, 1); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: setZoom(zoom_ * kZoomStep); break;
    case Qt::Key_Minus: setZoom(zoom_ / kZoomStep); break;
    case Qt::Key_0: fitToWindow(); break;
    case Qt::Key_PageDown: stepEdge(1); break;
    case Qt::Key_PageUp: stepEdge(-1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edge is asked first because stepEdge leaves the node selected beside it.
        if (selectedEdge_ >= 0)
            emit edgeOpened(selectedEdge_);
        else if (selected_ >= 0)
            emit nodeOpened(selected_);
        break;
    default: QWidget::keyPressEvent(e); return;
    }
}

// The nearest shown node in the direction asked: the next column over, or the next row.
void LogicMapView::step(int dLayer, int dRow) {
    if (!scene_)
        return;
    const auto& nodes = scene_->nodes;
    // With nothing selected, whichever arrow is pressed picks the first shown node.
    if (selected_ < 0) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (!nodes[i].isNull()) {
                setSelectedNode(static_cast<int>(i));
                return;
            }
        return;
    }
    const QPointF from = nodes[static_cast<std::size_t>(selected_)].center();
    int best = -1;
    double bestCost = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].isNull() || static_cast<int>(i) == selected_)
            continue;
        const QPointF d = nodes[i].center() - from;
        // Multiplying by the direction's sign makes the distance positive on the side asked for,
        // so one test below drops nodes behind or level with the start.
        const double along = dLayer != 0 ? d.x() * dLayer : d.y() * dRow;
        const double across = dLayer != 0 ? std::abs(d.y()) : std::abs(d.x());
        if (along <= 1)
            continue;
        // Sideways distance counts three times: a box 200 ahead and 10 aside costs 230 and beats
        // one 100 ahead and 60 aside, which costs 280. On a tie the lower index stays.
        const double cost = along + 3 * across;
        if (best < 0 || cost < bestCost) {
            best = static_cast<int>(i);
            bestCost = cost;
        }
    }
    if (best >= 0)
        setSelectedNode(best);
}

// Centres a node that is not wholly in view. It does not repaint; setSelectedNode compares pan_
// before and after to decide how much to redraw.
void LogicMapView::ensureVisible(int node) {
    if (!scene_ || node < 0 || node >= static_cast<int>(scene_->nodes.size()))
        return;
    const QRectF r(toWidget(scene_->nodes[static_cast<std::size_t>(node)].topLeft()),
                   toWidget(scene_->nodes[static_cast<std::size_t>(node)].bottomRight()));
    if (rect().contains(r.toRect()))
        return;
    pan_ += QPointF(rect().center()) - r.center();
}

void LogicMapView::setSelectedEdge(int edge) {
    // An index out of range or an edge the scene does not show counts as -1, which clears the
    // selection and is emitted as such.
    if (!scene_ || edge < 0 || edge >= static_cast<int>(scene_->edges.size()) ||
        !scene_->edges[static_cast<std::size_t>(edge)])
        edge = -1;
    if (edge == selectedEdge_)
        return;
    selectedEdge_ = edge;
    update();
    emit edgeSelected(edge);
}

// The next edge into or out of the selected box, in graph order (any edge with none).
void LogicMapView::stepEdge(int by) {
    if (!graph_ || !scene_)
        return;
    std::vector<int> edges;
    for (std::size_t i = 0; i < graph_->edges.size(); ++i) {
        const logic::Edge& e = graph_->edges[i];
        // The scene's edges are indexed like the graph's, and an unshown one tests false.
        if (scene_->edges[i] && (selected_ < 0 || e.from == selected_ || e.to == selected_))
            edges.push_back(static_cast<int>(i));
    }
    if (edges.empty())
        return;
    const auto at = std::find(edges.begin(), edges.end(), selectedEdge_);
    const int count = static_cast<int>(edges.size());
    // When the current edge is not in the list, the start is chosen so that a step forward gives
    // the first edge and a step back the last.
    const int now = at == edges.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - edges.begin());
    // The remainder of a negative number is negative in C++, hence the second one: stepping back
    // from 0 among 4 gives -1, then 3.
    setSelectedEdge(edges[static_cast<std::size_t>(((now + by) % count + count) % count)]);
}

// Checks neither the pointers nor the index; toolTipAt and selectionText test the pointers before
// calling this or edgeText.
QString LogicMapView::nodeText(int node) const {
    const logic::Node& n = graph_->nodes[static_cast<std::size_t>(node)];
    const QString label = QString::fromLatin1(n.label.c_str());
    const std::string time = logic::nodeTime(*graph_, n);
    return time.empty() ? label : label + "\n" + QString::fromLatin1(time.c_str());
}

QString LogicMapView::edgeText(int edge) const {
    const logic::Edge& e = graph_->edges[static_cast<std::size_t>(edge)];
    const auto name = [&](int node) {
        return QString::fromLatin1(graph_->nodes[static_cast<std::size_t>(node)].label.c_str());
    };
    // The field and the condition's words are the library's, as the editors show them.
    QString text = tr("%1 \u2192 %2\n%3: %4")
                       .arg(name(e.from), name(e.to), QString::fromLatin1(e.field.c_str()),
                            QString::fromLatin1(e.words.c_str()));
    // Whole phrases, so that a language words the join its own way.
    if (e.join == "AND")
        text += tr(" (AND the other condition)");
    else if (e.join == "OR")
        text += tr(" (OR the other condition)");
    // A label cut short on the map reads whole here.
    if (scene_->map.edges[static_cast<std::size_t>(edge)].labelShortened)
        text += "\n" + QString::fromLatin1(e.label.c_str());
    return text;
}

// Tests in the same order and with the same reach as a click, so the text describes what a click
// there would select.
QString LogicMapView::toolTipAt(QPointF widget) const {
    if (!graph_ || !scene_)
        return {};
    if (const int node = render::logicNodeAt(*scene_, toScene(widget)); node >= 0)
        return nodeText(node);
    if (const int edge = render::logicEdgeAt(*scene_, toScene(widget), kReach / zoom_); edge >= 0)
        return edgeText(edge);
    return {};
}

QString LogicMapView::selectionText() const {
    if (!graph_ || !scene_)
        return {};
    if (selectedEdge_ >= 0)
        return edgeText(selectedEdge_);
    return selected_ >= 0 ? nodeText(selected_) : QString();
}

bool LogicMapView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // The text depends on the position, so it is looked up at each request: pos() is in widget
        // coordinates for the lookup, globalPos() places the tip.
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}

} // namespace korvane::ui
