/*
 * Draws a mission's logic graph as boxes that can be zoomed, panned and walked by keyboard, and
 * lays it out again when the document changes. The window owns the graph and the scene; the view
 * only borrows pointers to them, so rebuild detaches the view before replacing either. Graph and
 * scene share one node index, and a null box marks a node that is not shown. The view reports a
 * selected or opened node by signal, and the window passes its kind and index to the hooks.
 */
#include "maps/logic_map_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/mission_document.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

// The zooms are factors of scene size. kPanStep is in widget pixels, so a pan by key covers the
// same distance on screen at every zoom.
constexpr double kMinZoom = 0.1, kMaxZoom = 4.0, kZoomStep = 1.25, kPanStep = 60;

} // namespace

LogicMapView::LogicMapView(QWidget* parent) : QWidget(parent) {
    setObjectName("LogicMapView");
    // Lets the view take the keyboard by Tab as well as by click; the arrow and zoom keys need it.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 320);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// Both pointers are borrowed and must stay valid until the next call. A selection that is out of
// range or has no box in the new scene is dropped without a signal.
void LogicMapView::setGraph(const logic::Graph* graph, const render::LogicMapScene* scene) {
    graph_ = graph;
    scene_ = scene;
    if (selected_ >= 0 && (!scene_ || selected_ >= static_cast<int>(scene_->nodes.size()) ||
                           scene_->nodes[static_cast<std::size_t>(selected_)].isNull()))
        selected_ = -1;
    update();
}

// Selecting the same node again does nothing and emits nothing. Otherwise the signal comes last,
// when the selection and the pan are already up to date for its receivers.
void LogicMapView::setSelectedNode(int node) {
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

void LogicMapView::updateNode(int node) {
    if (!scene_ || node < 0 || node >= static_cast<int>(scene_->nodes.size()))
        return;
    const QRectF& r = scene_->nodes[static_cast<std::size_t>(node)];
    // The selection's border reaches past the box by half its width, antialiased.
    const double m = 2 * zoom_ + 2;
    // toAlignedRect rounds outwards, so no partly covered pixel of the border is left behind. At
    // zoom 1.5 the margin is 5 pixels.
    update(QRectF(toWidget(r.topLeft()), toWidget(r.bottomRight()))
               .adjusted(-m, -m, m, m)
               .toAlignedRect());
}

// Keeps the scene point at the middle of the widget in place. With the middle at (240, 160), no
// pan and zoom 1 going to 2, pan becomes (240, 160) - (480, 320) = (-240, -160), and scene point
// (240, 160) still lands on (240, 160).
void LogicMapView::setZoom(double zoom) {
    const QPointF centre = toScene(rect().center());
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    pan_ = QPointF(rect().center()) - centre * zoom_;
    update();
}

void LogicMapView::fitToWindow() {
    if (!scene_ || scene_->bounds.isEmpty())
        return;
    const QRectF b = scene_->bounds;
    // Never enlarges: a 2000 x 500 map in a 1000 x 600 view gets min(0.5, 1.2) = 0.5, while a
    // small map stays at 1. A map that would need less than kMinZoom still runs past the edge.
    zoom_ = std::clamp(std::min(width() / b.width(), height() / b.height()), kMinZoom, 1.0);
    pan_ = QPointF(-b.left() * zoom_, -b.top() * zoom_);
    update();
}

// At zoom 2 and pan (10, 20), scene point (30, 40) lands on widget point (70, 100); toScene undoes
// exactly this. paintEvent sets up the same mapping, so hit tests agree with the drawing.
QPointF LogicMapView::toWidget(QPointF scene) const {
    return scene * zoom_ + pan_;
}

QPointF LogicMapView::toScene(QPointF widget) const {
    return (widget - pan_) / zoom_;
}

void LogicMapView::paintEvent(QPaintEvent* e) {
    if (!graph_ || !scene_)
        return;
    QPainter p(this);
    p.save();
    p.translate(pan_);
    p.scale(zoom_, zoom_);
    // Only what was exposed: a new selection repaints its two boxes alone.
    const QRectF exposed = e->rect();
    render::paintLogicMap(p, *graph_, *scene_, selected_,
                          QRectF(toScene(exposed.topLeft()), toScene(exposed.bottomRight())));
    p.restore();
    // Drawn after restore, so the legend keeps its size and its place at the lower left while the
    // map moves.
    render::paintLogicLegend(p, QPointF(8, height() - render::logicLegendSize().height() - 8));
}

void LogicMapView::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (scene_) {
        // A press on a box selects it and starts no pan; only a press on empty ground does.
        const int node = render::logicNodeAt(*scene_, toScene(e->position()));
        if (node >= 0) {
            setSelectedNode(node);
            return;
        }
    }
    dragging_ = true;
    dragFrom_ = e->position();
}

void LogicMapView::mouseMoveEvent(QMouseEvent* e) {
    // A pan ends at the first move without the left button, so no release handler is needed.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        return;
    }
    pan_ += e->position() - dragFrom_;
    // The start moves along, so each event adds only the distance since the last one.
    dragFrom_ = e->position();
    update();
}

void LogicMapView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!scene_)
        return;
    const int node = render::logicNodeAt(*scene_, toScene(e->position()));
    if (node >= 0) {
        setSelectedNode(node);
        emit nodeOpened(node);
    }
}

void LogicMapView::wheelEvent(QWheelEvent* e) {
    // The scene point under the pointer stays there. At zoom 1 without pan and the pointer at
    // (100, 40), one step up gives zoom 1.25 and pan (100, 40) - (125, 50) = (-25, -10).
    const QPointF at = toScene(e->position());
    const double factor = e->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep;
    zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    pan_ = e->position() - at * zoom_;
    update();
}

void LogicMapView::keyPressEvent(QKeyEvent* e) {
    const bool pan = e->modifiers() & Qt::ShiftModifier;
    const auto move = [this, pan](QPointF by, int dLayer, int dRow) {
        if (!pan) {
            step(dLayer, dRow); // repaints what it changes
            return;
        }
        pan_ += by;
        update();
    };
    switch (e->key()) {
    // The pan goes against the arrow: Shift+Left shifts the drawing right and so uncovers what
    // lies to the left.
    case Qt::Key_Left: move({kPanStep, 0}, -1, 0); break;
    case Qt::Key_Right: move({-kPanStep, 0}, 1, 0); break;
    case Qt::Key_Up: move({0, kPanStep}, 0, -1); break;
    case Qt::Key_Down: move({0, -kPanStep}, 0, 1); break;
    case Qt::Key_Plus:
    // Plus shares a key with the equals sign on many keyboards, so zooming in works there without
    // Shift.
    case Qt::Key_Equal: setZoom(zoom_ * kZoomStep); break;
    case Qt::Key_Minus: setZoom(zoom_ / kZoomStep); break;
    case Qt::Key_0: fitToWindow(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_ >= 0)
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
    // With nothing selected, any arrow picks the first shown node, whatever its direction.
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
        // The callers pass one of dLayer and dRow as 1 or -1 and the other as 0; along is positive
        // only for nodes on the side asked for.
        const double along = dLayer != 0 ? d.x() * dLayer : d.y() * dRow;
        const double across = dLayer != 0 ? std::abs(d.y()) : std::abs(d.x());
        if (along <= 1)
            continue;
        // Sideways distance counts three times, so a node straight ahead at 100 (cost 100) beats
        // one at 40 ahead and 30 aside (40 + 90 = 130). On a tie the lower index stays.
        const double cost = along + 3 * across;
        if (best < 0 || cost < bestCost) {
            best = static_cast<int>(i);
            bestCost = cost;
        }
    }
    if (best >= 0)
        setSelectedNode(best);
}

// Changes pan_ without asking for a repaint; setSelectedNode compares the pan before and after to
// choose what to redraw. A box only partly in view is centred too.
void LogicMapView::ensureVisible(int node) {
    if (!scene_ || node < 0 || node >= static_cast<int>(scene_->nodes.size()))
        return;
    const QRectF r(toWidget(scene_->nodes[static_cast<std::size_t>(node)].topLeft()),
                   toWidget(scene_->nodes[static_cast<std::size_t>(node)].bottomRight()));
    if (rect().contains(r.toRect()))
        return;
    pan_ += QPointF(rect().center()) - r.center();
}

TLogicMapWindow::TLogicMapWindow(MissionDocument& doc, NodeHook select, NodeHook open,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc), select_(std::move(select)), open_(std::move(open)) {
    setObjectName("TLogicMapWindow");
    setWindowTitle("Logic Map");
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* show = new QLabel("&Show:", this);
    filter_ = new QComboBox(this);
    filter_->setObjectName("Filter");
    filter_->addItems({"Arrivals only", "All references"});
    // Who arrives when and why first; the rest is a choice away.
    filter_->setCurrentIndex(0);
    show->setBuddy(filter_);
    const auto button = [this, bar](const char* name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    bar->addWidget(show);
    bar->addWidget(filter_);
    bar->addStretch();
    view_ = new LogicMapView(this);
    button("ZoomInBtn", "Zoom &In", [this] { view_->setZoom(view_->zoom() * kZoomStep); });
    button("ZoomOutBtn", "Zoom &Out", [this] { view_->setZoom(view_->zoom() / kZoomStep); });
    button("FitBtn", "&Fit", [this] { view_->fitToWindow(); });
    button("ExportBtn", "&Export as PNG...", [this] { ExportClick(); });
    const auto showTopic = [] { showHelp(help_context::LogicMap); };
    button("HelpBtn", "&Help", showTopic);
    setHelpTopic(this, help_context::LogicMap);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    connect(filter_, &QComboBox::currentIndexChanged, this, &TLogicMapWindow::rebuild);
    // The map shows flight groups, messages and goals (named as the header names them);
    // a briefing edit leaves it as it is.
    connect(&doc_, &MissionDocument::changed, this, [this](const MissionChange& c) {
        if (c.whole() || c.flightGroups.any() || c.messages.any() || c.goals || c.header)
            rebuild();
    });
    connect(view_, &LogicMapView::nodeSelected, this, &TLogicMapWindow::nodeSelected);
    connect(view_, &LogicMapView::nodeOpened, this, &TLogicMapWindow::nodeOpened);
    // Needs filter_ and view_, so it comes after both exist.
    rebuild();
    view_->setFocus();
}

void TLogicMapWindow::rebuild() {
    const int was = view_->selectedNode();
    // Copied as text, because graph_ is replaced below and a node's index may differ in the new
    // graph.
    const std::string id = was >= 0 && was < static_cast<int>(graph_.nodes.size())
                               ? graph_.nodes[static_cast<std::size_t>(was)].id
                               : std::string();
    // Besides detaching the view this resets its selection to -1; otherwise setSelectedNode below
    // would return early whenever the node kept its index.
    view_->setGraph(nullptr, nullptr);
    graph_ = logic::buildGraph(doc_.mission());
    scene_ = render::layoutLogicMap(graph_, filter_->currentIndex() == 0);
    int again = -1;
    for (std::size_t i = 0; i < graph_.nodes.size(); ++i)
        if (!id.empty() && graph_.nodes[i].id == id)
            again = static_cast<int>(i);
    view_->setGraph(&graph_, &scene_);
    // A node can survive in the graph and still have no box under the current filter; it then
    // stays unselected.
    if (again >= 0 && !scene_.nodes[static_cast<std::size_t>(again)].isNull()) {
        // Keeps the select hook from being called for a selection the user did not make.
        // Repainting does not depend on signals and still happens.
        const QSignalBlocker block(view_);
        view_->setSelectedNode(again);
    }
}

// Indexing graph_ with the view's node is valid because rebuild hands the view the graph and its
// scene together.
void TLogicMapWindow::nodeSelected(int node) {
    if (select_ && node >= 0)
        select_(graph_.nodes[static_cast<std::size_t>(node)].kind,
                graph_.nodes[static_cast<std::size_t>(node)].index);
}

void TLogicMapWindow::nodeOpened(int node) {
    if (open_ && node >= 0)
        open_(graph_.nodes[static_cast<std::size_t>(node)].kind,
              graph_.nodes[static_cast<std::size_t>(node)].index);
}

// Renders from the graph and the scene, so the filter applies to the picture but the view's zoom
// and pan do not.
void TLogicMapWindow::ExportClick() {
    const QString path = prompt().saveFileName(this, "Export Logic Map", {}, "PNG images (*.png)");
    if (path.isEmpty())
        return;
    // Written beside the target and renamed over it, so a failed export leaves no half file.
    QSaveFile file(path);
    const QImage image = render::renderLogicMap(graph_, scene_);
    // The target is replaced only by commit, which is reached only if opening and encoding both
    // succeeded.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        prompt().error(this, "The Logic Map could not be written to " + path + ".",
                       kApplicationTitle);
        return;
    }
    // Told only after a successful write; a scale of 0.5 is reported as 50%.
    if (const double scale = render::logicImageScale(scene_); scale < 1)
        prompt().info(this,
                      QString("The map is too large for one image at full size; %1 shows it at "
                              "%2%.")
                          .arg(path)
                          .arg(qRound(scale * 100)),
                      kApplicationTitle);
}

} // namespace korvane::ui
