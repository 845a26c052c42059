#pragma once
// The Logic Map drawn with QPainter: the window paints it zoomed and panned, Export as PNG
// paints the same picture into an image.
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <array>
#include <vector>

#include "korvane/logic/layered_layout.h"
#include "korvane/logic/logic_graph.h"
#include "korvane/logic/map_layout.h"

namespace korvane::render {

// Where an edge runs, from the library's layout so that a paint only draws: pieces of
// cubic curve end to end (a straight piece has its control points on its line), the
// arrowhead's tip and the point it points from, and the centre of its label (else the
// middle of its course).
struct LogicEdgeCourse {
    struct Piece {
        std::array<QPointF, 4> points;
        bool straight = false;
    };
    std::vector<Piece> pieces;
    QPointF tip, arrowFrom, middle;
};

// What the map shows of the graph, and where, in scene units (pixels at zoom 1).
struct LogicMapScene {
    std::vector<QRectF> nodes;            // per graph node; a null rect for a node not shown
    std::vector<bool> edges;              // per graph edge, whether it is shown
    std::vector<LogicEdgeCourse> courses; // per graph edge; no pieces for one not shown
    std::vector<QRectF> labels;           // per graph edge; a null rect for none
    std::vector<QString> labelTexts;      // as drawn: shortened when too wide
    logic::Layout layout;                 // of the graph's nodes
    logic::MapLayout map;                 // what korvane-cli graph --layout prints
    QRectF bounds;                        // everything shown, with a margin
};

// arrivalsOnly keeps the edges that say when something arrives or appears. Goal sets and
// groups that do not exist are shown only when an edge shown reaches them.
LogicMapScene layoutLogicMap(const logic::Graph& graph, bool arrivalsOnly);

// selected, selectedEdge: a node and an edge index, or -1. The painter's transform maps
// scene units; only what meets visible (scene units; a null rect for everything) is
// drawn, and of a long edge only its pieces there.
void paintLogicMap(QPainter& p, const logic::Graph& graph, const LogicMapScene& scene, int selected,
                   const QRectF& visible = QRectF(), int selectedEdge = -1);
// The labels' font: the base face at the library's label size.
QFont logicLabelFont(const QFont& base);
// Text centred in a label box the library made, narrowed where the face is wider than
// the library's widths.
void drawFitted(QPainter& p, const QRectF& box, const QString& text);
// The legend at its top left corner, in the painter's current units.
void paintLogicLegend(QPainter& p, QPointF topLeft);
// Its size in that font (a painter's on an image has the application's font).
QSizeF logicLegendSize(const QFont& font = QFont());
// Its heading, then one text per kind of edge, in the language installed.
QStringList logicLegendTexts();

// An image side no viewer or PNG writer chokes on.
inline constexpr double kMaxImageSide = 16384;
// 1, or the zoom at which the whole map fits kMaxImageSide.
double logicImageScale(const LogicMapScene& scene);
// The whole map with its legend on white, at zoom 1 or smaller as logicImageScale says.
QImage renderLogicMap(const logic::Graph& graph, const LogicMapScene& scene);
// The same as one PDF page of lines and text, a map pixel a point; a map larger than the
// largest page PDF readers take (200 inches) is scaled down to it, still whole.
inline constexpr double kMaxPdfSide = 14400;
bool writeLogicPdf(QIODevice& device, const logic::Graph& graph, const LogicMapScene& scene);

// The node under a scene point, or -1.
int logicNodeAt(const LogicMapScene& scene, QPointF point);
// The edge whose label holds the point, else the nearest within reach of it, or -1.
int logicEdgeAt(const LogicMapScene& scene, QPointF point, double reach);

} // namespace korvane::render
