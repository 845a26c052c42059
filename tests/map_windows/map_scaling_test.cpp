// Both maps in a grown window: the picture keeps its shape, centred in the box, and the
// mouse lands on the picture's pixels, so picks and drags give the coordinates they give
// at scale 1.
#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "case_name.h"
#include "map_test_fixtures.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_dialog.h"
#include "map_windows/map_paint_box.h"

using namespace korvane;
using namespace korvane::ui;
using maps_test::pixel;

namespace {

// Lays out a dialog that is not shown, at its present size: each layout in turn, as a
// hidden widget gets its size at once but lays out its children only when shown.
void layOut(QDialog& dlg) {
    std::vector<QWidget*> widgets{&dlg};
    for (QWidget* w : dlg.findChildren<QWidget*>()) // parents before their children
        widgets.push_back(w);
    for (QWidget* w : widgets)
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
}

// Grows the dialog by what its map box should gain (none: the window at its smallest).
void growBoxTo(QDialog& dlg, MapPaintBox* map, QSize box) {
    dlg.resize(dlg.minimumSizeHint());
    layOut(dlg);
    if (box.isValid()) {
        dlg.resize(dlg.size() + box - map->size());
        layOut(dlg);
    }
}

void send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
void press(QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    send(w, QEvent::MouseButtonPress, at, b, b);
}
void dragTo(QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    send(w, QEvent::MouseMove, at, Qt::NoButton, b);
}
void release(QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}
void hover(QWidget* w, QPointF at) {
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Where a pixel of the picture is in the box: its top-left corner, scaled.
QPointF inBox(const MapPaintBox& map, QPointF picturePixel) {
    return map.pictureRect().topLeft() + picturePixel * map.scale();
}

struct BoxCase {
    const char* name;
    QSize box;
    QRectF picture; // where it is drawn
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

// Scales of 1.5 and 2 keep every position the tests use on a pixel (or half a pixel) of
// the box, so a position at scale 1 and its scaled one are the same place exactly.
const BoxCase kBoxes[]{
    {"smallest window", {}, {}}, // a few pixels over the picture: at scale 1, centred
    {"a little over the picture", {409, 311}, {12, 14, 384, 283}}, // kept crisp
    {"scale 1.5", {576, 425}, {0, 0, 576, 424.5}},
    {"scale 2", {768, 566}, {0, 0, 768, 566}},
    {"wide", {1000, 566}, {116, 0, 768, 566}},
    {"tall", {576, 700}, {0, 137, 576, 424.5}},
};

class MapScaling : public ::testing::TestWithParam<BoxCase> {
protected:
    void open(QSize box) {
        dlg.fill(mission, session);
        growBoxTo(dlg, dlg.Map, box);
        if (box.isValid()) {
            ASSERT_EQ(dlg.Map->size(), box) << "the map takes all the room the window gains";
        }
    }
    QPointF at(int group) {
        const TFlightGroup& fg = dlg.model().groups()[static_cast<std::size_t>(group)];
        return QPointF(pixel(dlg.model().view().project(fg.PointX(0), fg.PointY(0))));
    }

    Mission mission = maps_test::threeGroups();
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg{run};
};

TEST_P(MapScaling, ThePictureKeepsItsShapeCentredWithBlackMargins) {
    const BoxCase& c = GetParam();
    open({});
    const QSize smallest = dlg.Map->size();
    EXPECT_GE(smallest.width(), 384);
    EXPECT_GE(smallest.height(), 283);
    const int sideWidth = dlg.Button2->width();
    const int bottomHeight = dlg.ShipSel->height();
    open(c.box);
    EXPECT_EQ(dlg.Button2->width(), sideWidth) << "the side bar keeps its width";
    EXPECT_EQ(dlg.ShipSel->height(), bottomHeight) << "the bottom bar keeps its height";
    const QRectF r = dlg.Map->pictureRect();
    if (c.box.isValid()) {
        EXPECT_EQ(r, c.picture);
    } else {
        EXPECT_EQ(r, QRectF(QPointF((smallest.width() - 384) / 2, (smallest.height() - 283) / 2),
                            QSizeF(384, 283)));
    }
    EXPECT_DOUBLE_EQ(r.width() / r.height(), 384.0 / 283.0);
    EXPECT_EQ(dlg.Map->image().size(), QSize(384, 283)) << "the map is worked out as ever";

    const QImage shown = dlg.Map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), dlg.Map->size());
    const QRect inner = r.toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!inner.contains(x, y)) {
                ASSERT_EQ(shown.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
    // Alpha's dot, at its place in the grown picture.
    const QPointF dot = inBox(*dlg.Map, at(0));
    const QRgb alpha = dlg.Map->image().pixel(pixel(dlg.model().view().project(0, 0)));
    EXPECT_NE(alpha, qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(dot.toPoint()), alpha);
    const double s = dlg.Map->scale();
    if (s == std::floor(s)) { // whole scales are drawn crisp, each pixel a square
        const QImage crisp = dlg.Map->image().scaled(r.size().toSize(), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation);
        EXPECT_EQ(shown.copy(r.toRect()), crisp);
    }
}

// What a drag of Gamma gives, and the read-out at its end.
struct DragResult {
    int selected;
    std::int16_t x, y, z;
    QString xVal, yVal;
    bool operator==(const DragResult&) const = default;
};
void PrintTo(const DragResult& r, std::ostream* os) {
    *os << "selected " << r.selected << " at " << r.x << "," << r.y << "," << r.z << " read "
        << r.xVal.toStdString() << "," << r.yVal.toStdString();
}
// What the dialog shows after a drag of Gamma, and where Gamma's start point is.
DragResult afterDrag(TMapDialog& dlg) {
    const TFlightGroup& g = dlg.model().groups()[2];
    return {dlg.ShipSel->currentIndex(),
            g.PointX(0),
            g.PointY(0),
            g.PointZ(0),
            dlg.XVal->text(),
            dlg.YVal->text()};
}

class MapScalingDrag : public MapScaling {
protected:
    // From Gamma's dot to a pixel of the picture (outside it, past its edge, when off).
    DragResult drag(QSize box, QPointF to) {
        open(box);
        press(dlg.Map, inBox(*dlg.Map, at(2)));
        dragTo(dlg.Map, inBox(*dlg.Map, to));
        release(dlg.Map, inBox(*dlg.Map, to));
        return afterDrag(dlg);
    }
};

DragResult dragAtScaleOne(QPointF to) {
    Mission mission = maps_test::threeGroups();
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg{run};
    dlg.fill(mission, session);
    const TFlightGroup& g = dlg.model().groups()[2];
    const QPoint gamma = pixel(dlg.model().view().project(g.PointX(0), g.PointY(0)));
    press(dlg.Map, gamma);
    dragTo(dlg.Map, to);
    release(dlg.Map, to);
    return afterDrag(dlg);
}

TEST_P(MapScalingDrag, PicksAndMovesTheSamePointToTheSameCoordinatesAsAtScaleOne) {
    for (QPointF to : {QPointF(40, 30), QPointF(383, 282), QPointF(-25, 100)}) {
        SCOPED_TRACE(::testing::Message() << "to " << to.x() << "," << to.y());
        const DragResult one = dragAtScaleOne(to);
        ASSERT_EQ(one.selected, 2);
        ASSERT_NE(one.x, 320) << "the drag moved Gamma";
        EXPECT_EQ(drag(GetParam().box, to), one);
        EXPECT_EQ(mission.flightGroups[2].PointX(0), 320) << "only the copy moves";
    }
}

TEST_P(MapScaling, TheReadOutFollowsThePointerAsAtScaleOne) {
    open(GetParam().box);
    dlg.AxisSel->setCurrentIndex(2); // Y/Z
    hover(dlg.Map, inBox(*dlg.Map, {192, 0}));
    EXPECT_EQ(dlg.YVal->text(), "0.00");
    EXPECT_EQ(dlg.ZVal->text(), "-5.00");
}

// Both maps open crisp, at scale 1, centred, whatever the system's fonts make of the
// controls around them.
TEST(MapFirstSize, BothMapsOpenAtScaleOne) {
    Mission mission = maps_test::threeGroups();
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog map{run};
    map.fill(mission, session);
    TBreifingMapDlg briefingMap;
    briefingMap.fill(mission);
    for (auto [dlg, box] : {std::pair<QDialog*, MapPaintBox*>{&map, map.Map},
                            std::pair<QDialog*, MapPaintBox*>{&briefingMap, briefingMap.Map}}) {
        SCOPED_TRACE(dlg->windowTitle().toStdString());
        dlg->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->scale(), 1.0) << box->width() << "x" << box->height();
        const QRectF r = box->pictureRect();
        EXPECT_EQ(r.size(), QSizeF(384, 283));
        EXPECT_LE(std::abs(r.left() - (box->width() - r.right())), 1.0) << "centred";
        dlg->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MapScaling, ::testing::ValuesIn(kBoxes),
                         namedBy([](const BoxCase& c, long long) { return caseName(c.name); }));
INSTANTIATE_TEST_SUITE_P(Boxes, MapScalingDrag, ::testing::ValuesIn(kBoxes),
                         namedBy([](const BoxCase& c, long long) { return caseName(c.name); }));

// The margins of a wide and of a tall box: the side of the picture they lie beside.
struct MarginCase {
    const char* name;
    QSize box;
    QPointF margin; // a place in the margin, in pixels of the box
    QPointF edge;   // the picture's pixel nearest it
    int picked;     // the group a left press there selects
    friend void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }
};
// Beta lies just inside the left edge, at pixel (0.96, 141.5) of the picture.
const MarginCase kMargins[]{
    {"left of a wide picture", {1000, 566}, {60, 284}, {0, 142}, 1},
    {"right of a wide picture", {1000, 566}, {980, 132}, {383, 66}, 0},
    {"above a tall picture", {576, 700}, {240, 20}, {160, 0}, 0},
    {"below a tall picture", {576, 700}, {300, 690}, {200, 282}, 0},
};

class MapMargins : public ::testing::TestWithParam<MarginCase> {
protected:
    MapMargins() {
        // Beta just inside the left edge, where a press at the edge picks it.
        mission.flightGroups[1].setPointX(0, -796);
        mission.flightGroups[1].setPointY(0, 0);
    }
    struct State {
        int selected;
        bool dragging;
        int hBar, vBar;
        QString x, y;
        bool operator==(const State&) const = default;
        friend void PrintTo(const State& s, std::ostream* os) {
            *os << "selected " << s.selected << (s.dragging ? " dragging" : "") << " bars "
                << s.hBar << "," << s.vBar << " read " << s.x.toStdString() << ","
                << s.y.toStdString();
        }
    };
    State pressAt(QSize box, QPointF at, Qt::MouseButton b, bool inPicture) {
        maps::MapSessionState session;
        TMapDialog dlg{run};
        dlg.fill(mission, session);
        growBoxTo(dlg, dlg.Map, box);
        press(dlg.Map, inPicture ? inBox(*dlg.Map, at) : at, b);
        State s{dlg.ShipSel->currentIndex(), dlg.model().dragging(), dlg.HorizScroll->value(),
                dlg.VertScroll->value(),     dlg.XVal->text(),       dlg.YVal->text()};
        release(dlg.Map, at, b);
        EXPECT_EQ(dlg.model().groups()[1].PointX(0), -796) << "a press alone moves nothing";
        return s;
    }

    Mission mission = maps_test::threeGroups();
    maps::MapRunState run;
};

// A press in the margin counts at the nearest pixel of the picture's edge: it picks and
// centres only what a press there would, never a place beyond the map's view.
TEST_P(MapMargins, APressBesideThePictureActsAtItsEdge) {
    const MarginCase& c = GetParam();
    const State left = pressAt(c.box, c.margin, Qt::LeftButton, false);
    EXPECT_EQ(left.selected, c.picked);
    EXPECT_EQ(left.dragging, c.picked != 0) << "it drags what it picked";
    EXPECT_EQ(left, pressAt(c.box, c.edge, Qt::LeftButton, true));
    EXPECT_EQ(pressAt(c.box, c.margin, Qt::RightButton, false),
              pressAt(c.box, c.edge, Qt::RightButton, true))
        << "it centres the view on the edge";
}

TEST_P(MapMargins, TheReadOutOverTheMarginStaysAtTheEdge) {
    const MarginCase& c = GetParam();
    maps::MapSessionState session;
    TMapDialog dlg{run};
    dlg.fill(mission, session);
    growBoxTo(dlg, dlg.Map, c.box);
    hover(dlg.Map, inBox(*dlg.Map, c.edge));
    const QString x = dlg.XVal->text(), y = dlg.YVal->text();
    hover(dlg.Map, {c.box.width() / 2.0, c.box.height() / 2.0});
    ASSERT_NE(std::pair(dlg.XVal->text(), dlg.YVal->text()), std::pair(x, y));
    hover(dlg.Map, c.margin);
    EXPECT_EQ(dlg.XVal->text(), x);
    EXPECT_EQ(dlg.YVal->text(), y);
}

INSTANTIATE_TEST_SUITE_P(Sides, MapMargins, ::testing::ValuesIn(kMargins),
                         namedBy([](const MarginCase& c, long long) { return caseName(c.name); }));

// The briefing map grows the same way and its drags land where they do at scale 1.
TEST(BriefingMapScaling, ADragInAGrownWindowMovesAsAtScaleOne) {
    auto dragBeta = [](QSize box) {
        Mission mission = maps_test::threeGroups();
        TBreifingMapDlg dlg;
        dlg.fill(mission);
        if (box.isValid())
            growBoxTo(dlg, dlg.Map, box);
        EXPECT_EQ(dlg.Map->size(), box.isValid() ? box : QSize(384, 283));
        const TFlightGroup& beta = dlg.model().groups()[1];
        const QPointF from = pixel(dlg.model().view().project(beta.PointX(14), beta.PointY(14)));
        press(dlg.Map, inBox(*dlg.Map, from));
        dragTo(dlg.Map, inBox(*dlg.Map, {50, 220}));
        release(dlg.Map, inBox(*dlg.Map, {50, 220}));
        return std::tuple(dlg.ShipSel->currentIndex(), beta.PointX(14), beta.PointY(14),
                          dlg.XVal->text(), dlg.YVal->text());
    };
    const auto one = dragBeta({});
    EXPECT_EQ(std::get<0>(one), 1);
    EXPECT_NE(std::get<1>(one), 256) << "the drag moved Beta";
    for (QSize box : {QSize(576, 425), QSize(900, 425), QSize(576, 700)})
        EXPECT_EQ(dragBeta(box), one) << box.width() << "x" << box.height();
}

} // namespace
