#pragma once
// The Logic Map: a window of its own showing who arrives when and why, for one mission.
// It redraws after every change of its document (edits, undo, redo).
#include <QWidget>
#include <functional>

#include "korvane/logic/logic_graph.h"
#include "render/logic_map_painter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace korvane::ui {

class MissionDocument;

// The drawing, zoomed and panned: drag or Shift+arrows to pan, wheel or +/- to zoom,
// arrows to move between nodes, Page Down/Up through the edges of the selected node,
// Enter or double-click to open the selected edge's or node's editor. Hovering a box or
// an edge shows what it stands for in full.
class LogicMapView : public QWidget {
    Q_OBJECT
public:
    explicit LogicMapView(QWidget* parent = nullptr);

    void setGraph(const logic::Graph* graph, const render::LogicMapScene* scene);
    int selectedNode() const { return selected_; }
    void setSelectedNode(int node);
    int selectedEdge() const { return selectedEdge_; }
    void setSelectedEdge(int edge);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void fitToWindow();
    // Scene point to widget point and back.
    QPointF toWidget(QPointF scene) const;
    QPointF toScene(QPointF widget) const;
    // What hovering at a widget point shows: a box's full text and arrival time, an
    // edge's whole condition in the editors' words; "" over nothing.
    QString toolTipAt(QPointF widget) const;
    // The same for the selection (the edge's when one is selected).
    QString selectionText() const;

signals:
    void nodeSelected(int node);
    void nodeOpened(int node);
    void edgeSelected(int edge);
    void edgeOpened(int edge);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void step(int dLayer, int dRow);
    void stepEdge(int by);
    QString nodeText(int node) const;
    QString edgeText(int edge) const;
    void updateNode(int node);
    void ensureVisible(int node);

    const logic::Graph* graph_ = nullptr;
    const render::LogicMapScene* scene_ = nullptr;
    int selected_ = -1;
    int selectedEdge_ = -1;
    double zoom_ = 1.0;
    QPointF pan_; // widget position of the scene's origin
    QPointF dragFrom_;
    bool dragging_ = false;
};

class TLogicMapWindow : public QWidget {
    Q_OBJECT
public:
    // select: a click chose a flight group or message (kind, index) for the lists.
    // open: a double-click or Enter asks for the editor of that node; openEdge for the
    // editor on the field that holds that edge.
    using NodeHook = std::function<void(logic::NodeKind kind, int index)>;
    using EdgeHook = std::function<void(const logic::Edge& edge)>;
    TLogicMapWindow(MissionDocument& doc, NodeHook select, NodeHook open, EdgeHook openEdge = {},
                    QWidget* parent = nullptr);

    const logic::Graph& graph() const { return graph_; }
    const render::LogicMapScene& scene() const { return scene_; }
    LogicMapView* view() const { return view_; }
    QComboBox* filter() const { return filter_; }
    QWidget* legend() const { return legend_; }
    QLabel* info() const { return info_; }
    // The size the window opens at: its usual size, no larger than the room on a screen
    // of that available size, and never below what its contents need where that fits.
    static QSize openingSize(QSize available, QSize minimum);

protected:
    void resizeEvent(QResizeEvent* e) override;

public slots:
    // Rebuilds the graph from the document, keeping the selected node where it still is.
    void rebuild();
    void ExportClick();

private:
    void nodeSelected(int node);
    void nodeOpened(int node);
    void edgeOpened(int edge);
    void updateTitle();
    void updateInfo();
    void placeLegend();

    MissionDocument& doc_;
    NodeHook select_, open_;
    EdgeHook openEdge_;
    logic::Graph graph_;
    render::LogicMapScene scene_;
    LogicMapView* view_;
    QComboBox* filter_;
    QWidget* legend_;
    QCheckBox* showLegend_;
    QLabel* info_;
    QPushButton *undo_, *redo_;
};

} // namespace korvane::ui
