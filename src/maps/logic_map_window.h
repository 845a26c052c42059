#pragma once
// The Logic Map: a window of its own showing who arrives when and why, for one mission.
// It redraws after every change of its document (edits, undo, redo).
#include <QWidget>
#include <functional>

#include "korvane/logic/logic_graph.h"
#include "render/logic_map_painter.h"

class QComboBox;

namespace korvane::ui {

class MissionDocument;

// The drawing, zoomed and panned: drag or Shift+arrows to pan, wheel or +/- to zoom,
// arrows to move between nodes, Enter or double-click to open the selected node.
class LogicMapView : public QWidget {
    Q_OBJECT
public:
    explicit LogicMapView(QWidget* parent = nullptr);

    void setGraph(const logic::Graph* graph, const render::LogicMapScene* scene);
    int selectedNode() const { return selected_; }
    void setSelectedNode(int node);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void fitToWindow();
    // Scene point to widget point and back.
    QPointF toWidget(QPointF scene) const;
    QPointF toScene(QPointF widget) const;

signals:
    void nodeSelected(int node);
    void nodeOpened(int node);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void step(int dLayer, int dRow);
    void updateNode(int node);
    void ensureVisible(int node);

    const logic::Graph* graph_ = nullptr;
    const render::LogicMapScene* scene_ = nullptr;
    int selected_ = -1;
    double zoom_ = 1.0;
    QPointF pan_; // widget position of the scene's origin
    QPointF dragFrom_;
    bool dragging_ = false;
};

class TLogicMapWindow : public QWidget {
    Q_OBJECT
public:
    // select: a click chose a flight group or message (kind, index) for the lists.
    // open: a double-click or Enter asks for the editor of that node.
    using NodeHook = std::function<void(logic::NodeKind kind, int index)>;
    TLogicMapWindow(MissionDocument& doc, NodeHook select, NodeHook open,
                    QWidget* parent = nullptr);

    const logic::Graph& graph() const { return graph_; }
    const render::LogicMapScene& scene() const { return scene_; }
    LogicMapView* view() const { return view_; }
    QComboBox* filter() const { return filter_; }

public slots:
    // Rebuilds the graph from the document, keeping the selected node where it still is.
    void rebuild();
    void ExportClick();

private:
    void nodeSelected(int node);
    void nodeOpened(int node);

    MissionDocument& doc_;
    NodeHook select_, open_;
    logic::Graph graph_;
    render::LogicMapScene scene_;
    LogicMapView* view_;
    QComboBox* filter_;
};

} // namespace korvane::ui
