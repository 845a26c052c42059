// Find References and the Logic Map as a user meets them: through the menus, the list's
// keys and context menu, with the jump to the editor and page that hold each field.
#include "app_fixture.h"

#include <QBackingStore>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUndoStack>

#include "app/briefing_wiring.h"
#include "app/logic_wiring.h"
#include "briefing_windows/briefing_tab.h"
#include "editors/find_references_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "korvane/logic/logic_fixture.h"
#include "korvane/mission/reference_fixture.h"
#include "map_windows/logic_map_window.h"
#include "ui/help.h"

namespace korvane::ui::test {
namespace {

class LogicCommands : public EditorTest {
protected:
    // Goes through a real file, so the mission is written and loaded before a test sees it.
    // gtest's ASSERT macros need a void function, so the null check here only records a failure
    // and each caller has to assert again.
    TTIEMissionWindow* open(const Mission& m) {
        main->openFiles({writeMission("logic.tie", m)});
        TTIEMissionWindow* w = activeMission();
        EXPECT_NE(w, nullptr);
        return w;
    }

    void choose(const QString& name) {
        QAction* a = menuItem(*main, name);
        ASSERT_NE(a, nullptr) << name.toStdString() << " is on no menu";
        a->trigger();
    }

    TFindReferencesDlg* findWindow(TTIEMissionWindow& w) {
        return w.findChild<TFindReferencesDlg*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Find References on flight group fg: chooses line row and records where it led.
    struct Jump {
        QStringList lines; // the list as shown
        QString editor;    // the dialog opened after it, "" for none
        int page = -1;     // the Ship Editor's page
        int order = -1;    // the Orders page's slot, or the global goals' set shown
    };
    Jump findAndGo(TTIEMissionWindow& w, int fg, int row) {
        Jump jump;
        w.PageControl1->setCurrentWidget(w.ShipSheet);
        w.selectFlightGroup(fg);
        onDialog = [&](QDialog& d) {
            jump.editor = d.objectName();
            if (auto* ship = qobject_cast<TShipDlg*>(&d)) {
                jump.page = ship->pages()->currentIndex();
                jump.order = ship->ordersEditor()->shownSlot();
            }
            if (auto* goals = qobject_cast<TGlobalGoalsDlg*>(&d))
                jump.order = goals->shownSet();
            return int(QDialog::Rejected);
        };
        choose("FindReferences1");
        TFindReferencesDlg* find = findWindow(w);
        if (!find) {
            ADD_FAILURE() << "Find References did not open";
            return jump;
        }
        for (int i = 0; i < find->list()->topLevelItemCount(); ++i)
            jump.lines << find->list()->topLevelItem(i)->text(0) + " | " +
                              find->list()->topLevelItem(i)->text(1);
        find->list()->setCurrentItem(find->list()->topLevelItem(row));
        find->GoToClick();
        // The window stays open on its group while the editor selected the holder.
        EXPECT_TRUE(find->isVisible());
        EXPECT_EQ(find->group(), fg);
        return jump;
    }
};

// fg is the group searched for and row the line of its result list to follow; the rest is what
// Jump must hold afterwards. For dialogs other than the ship dialog page is -1, and order is -1
// where there is neither an order slot nor a goal set.
struct JumpCase {
    int fg, row;
    const char* editor;
    int page;
    int order = 0; // the Orders page's slot: the first unless the field is another's
};

TEST_F(LogicCommands, FindReferencesOpensTheEditorOfEachKindOfPlace) {
    TTIEMissionWindow* w = open(korvane::test::referenceMission());
    ASSERT_NE(w, nullptr);
    // Counted from 0, the cases with fg 4 below follow the first four of these lines.
    EXPECT_EQ(findAndGo(*w, 4, 0).lines,
              (QStringList{"Flight group 3 \"Delta\" (Arrival) | arrival condition 1",
                           "Flight group 3 \"Delta\" (Arr/Dep Methods) | departure mothership",
                           "Flight group 3 \"Delta\" (Orders) | order 2, target 3",
                           "Message 0 \"Delta under attack\" | condition 1",
                           "Briefing event 1 at time 0 | Flight Group Tag 1"}));
    // Slots count from 0 while the list's text counts orders from 1: {4, 2} is the line "order 2,
    // target 3" and must show slot 1.
    const std::vector<JumpCase> cases{
        // clang-format off
        {4, 0, "TShipDlg", TShipDlg::Arrival},
        {4, 1, "TShipDlg", TShipDlg::ArrDepMethods},
        {4, 2, "TShipDlg", TShipDlg::Orders, 1},
        {0, 2, "TShipDlg", TShipDlg::Orders, 2},
        {4, 3, "TMessageEditDlg", -1, -1},
        {2, 0, "TShipDlg", TShipDlg::Departure},
        {2, 2, "TGlobalGoalsDlg", -1, 0},
        {3, 1, "TGlobalGoalsDlg", -1, 2},
        // clang-format on
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fg) + "/" + std::to_string(c.row));
        const Jump jump = findAndGo(*w, c.fg, c.row);
        EXPECT_EQ(jump.editor, c.editor);
        EXPECT_EQ(jump.page, c.page);
        EXPECT_EQ(jump.order, c.order);
        // The editor opened on the holder: Delta, or message 0 on the Messages page.
        if (jump.editor == "TShipDlg") {
            EXPECT_EQ(w->selectedFlightGroup(), 3);
        }
        if (jump.editor == "TMessageEditDlg") {
            EXPECT_EQ(w->PageControl1->currentWidget(), w->MessageSheet);
            EXPECT_EQ(w->selectedMessage(), 0);
        }
    }
    // A briefing tag: the Briefing page at the event's time, no dialog.
    const Jump tag = findAndGo(*w, 0, 3);
    // value(3) gives an empty string if the list is shorter, so a missing line fails the check
    // without ending the run. The time 12 in the text is where the tracker must stand below.
    EXPECT_EQ(tag.lines.value(3), "Briefing event 2 at time 12 | Flight Group Tag 2");
    EXPECT_EQ(tag.editor, "");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->BreifingSheet);
    ASSERT_NE(briefingTabOf(*w), nullptr);
    EXPECT_EQ(briefingTabOf(*w)->BrfTracker->value(), 12);
}

TEST_F(LogicCommands, FindReferencesWithNothingFoundSaysSo) {
    Mission m = Mission::makeNew();
    TFlightGroup beta = TFlightGroup::makeDefault();
    beta.setName("Beta");
    beta.setNumCraft(3);
    beta.setIff(1);
    beta.setCraftType(1);
    m.flightGroups = {beta};
    m.syncCounts();
    TTIEMissionWindow* w = open(m);
    ASSERT_NE(w, nullptr);
    // Without a selected group there is nothing to look for, and the user is told.
    w->selectFlightGroup(-1);
    choose("FindReferences1");
    EXPECT_EQ(prompts.texts().value(prompts.texts().size() - 1), "Select a flight group first.");
    EXPECT_TRUE(dialogsShown.isEmpty());
    w->selectFlightGroup(0);
    choose("FindReferences1");
    TFindReferencesDlg* find = findWindow(*w);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->caption()->text(),
              "No flight group, message, goal or briefing tag names (3) Imperial X-Wing Beta.");
    EXPECT_TRUE(find->list()->isHidden());
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(dialogsShown.isEmpty()) << "not modal";
}

TEST_F(LogicCommands, FindReferencesByKeyAndFromTheListsContextMenu) {
    TTIEMissionWindow* w = open(korvane::test::referenceMission());
    ASSERT_NE(w, nullptr);
    QAction* item = menuItem(*main, "FindReferences1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+F"));
    EXPECT_TRUE(w->ListBox1->actions().contains(item));
    EXPECT_EQ(w->ListBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w->selectFlightGroup(1);
    w->ListBox1->setFocus();
    QTest::keyClick(w->ListBox1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(findWindow(*w), nullptr);
    EXPECT_TRUE(findWindow(*w)->isVisible());
    EXPECT_EQ(findWindow(*w)->group(), 1);
}

TEST_F(LogicCommands, TheShipListShowsWhenEachGroupArrives) {
    TTIEMissionWindow* w = open(korvane::test::logicMission());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ListBox1->item(0)->toolTip(), "Arrives: 0:30 after start");
    EXPECT_EQ(w->ListBox1->item(6)->toolTip(), "Arrives: 0:50 after start");
    EXPECT_EQ(w->ListBox1->item(4)->toolTip(),
              "Arrives: after 100% of all (1) Rebel X-Wing Foxtrot must be created");
}

class LogicMap : public LogicCommands {
protected:
    // Goes through the menu each time, so a second call tests what choosing the item does while
    // the map is already open.
    TLogicMapWindow* openMap(TTIEMissionWindow& w) {
        choose("LogicMap1");
        return logicMapOf(w);
    }
    // Flattens the graph's edges, in their order, to lines such as "arrival condition 1: 100% of
    // all (1) Rebel X-Wing Charlie must be destroyed". The strings are copies, so a list taken
    // before an edit can be compared with the map after it.
    static QStringList edgeWords(const TLogicMapWindow& map) {
        QStringList out;
        for (const logic::Edge& e : map.graph().edges)
            out << QString::fromStdString(e.field + ": " + e.words);
        return out;
    }
};

TEST_F(LogicMap, OpensBesideTheMissionAndFollowsEditsUndoAndRedo) {
    TTIEMissionWindow* w = open(korvane::test::logicMission());
    ASSERT_NE(w, nullptr);
    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(map->isWindow());
    EXPECT_EQ(map->windowModality(), Qt::NonModal);
    EXPECT_TRUE(dialogsShown.isEmpty());
    const QStringList before = edgeWords(*map);
    // Choosing it again raises the same window.
    EXPECT_EQ(openMap(*w), map);

    // edit(), undo() and redo() must each have brought the map's graph up to date by the time they
    // return, because it is read straight afterwards with no events run in between. Group 2, named
    // in the new condition, is Charlie.
    w->document().edit("Edit Ship 'Golf'", [](Mission& m) {
        m.flightGroups[6].setArrival1(korvane::test::when(korvane::test::kDestroyed, 2));
    });
    const QStringList edited = edgeWords(*map);
    EXPECT_NE(edited, before);
    EXPECT_TRUE(edited.contains(
        "arrival condition 1: 100% of all (1) Rebel X-Wing Charlie must be destroyed"));
    w->document().undoStack().undo();
    EXPECT_EQ(edgeWords(*map), before);
    EXPECT_EQ(map->graph().times.flightGroups[6].text(), "0:50 after start");
    w->document().undoStack().redo();
    EXPECT_EQ(edgeWords(*map), edited);
}

TEST_F(LogicMap, ClickSelectsInTheListsAndEnterOpensTheArrivalPage) {
    TTIEMissionWindow* w = open(korvane::test::logicMission());
    ASSERT_NE(w, nullptr);
    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    LogicMapView* view = map->view();
    map->filter()->setCurrentIndex(1); // all references: the goal sets too
    // Brings the boxes into the viewport, since a click can only hit what lies inside it.
    // toWidget() then turns scene coordinates into those of the view.
    view->fitToWindow();
    const logic::Graph& g = map->graph();
    // A click on Charlie's box selects it in the ship list.
    const QRectF charlie = map->scene().nodes[static_cast<std::size_t>(g.flightGroupNode(2))];
    QTest::mouseClick(view, Qt::LeftButton, {}, view->toWidget(charlie.center()).toPoint());
    EXPECT_EQ(view->selectedNode(), g.flightGroupNode(2));
    EXPECT_EQ(w->selectedFlightGroup(), 2);
    int page = -1, set = -1;
    onDialog = [&](QDialog& d) {
        if (auto* ship = qobject_cast<TShipDlg*>(&d))
            page = ship->pages()->currentIndex();
        if (auto* goals = qobject_cast<TGlobalGoalsDlg*>(&d))
            set = goals->shownSet();
        return int(QDialog::Rejected);
    };
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(dialogsShown, QStringList{"TShipDlg"});
    EXPECT_EQ(page, TShipDlg::Arrival);
    // A message: the Messages page shows it selected; opening it is the message editor.
    view->setSelectedNode(g.messageNode(1));
    // Selecting a node from code must reach the mission's lists just as a click does.
    EXPECT_EQ(w->PageControl1->currentWidget(), w->MessageSheet);
    EXPECT_EQ(w->selectedMessage(), 1);
    // The bonus goals: the global goals open on the bonus set.
    const QRectF goals = map->scene().nodes[static_cast<std::size_t>(g.goalSetNode(2))];
    QTest::mouseDClick(view, Qt::LeftButton, {}, view->toWidget(goals.center()).toPoint());
    EXPECT_EQ(dialogsShown, (QStringList{"TShipDlg", "TGlobalGoalsDlg"}));
    EXPECT_EQ(set, 2);
    // The arrow keys walk from box to box.
    view->setSelectedNode(g.startNode());
    QTest::keyClick(view, Qt::Key_Right);
    // Another box isn't enough: the one reached must also start further right, so Right can't be
    // answered by a step within the same column.
    EXPECT_NE(view->selectedNode(), g.startNode());
    EXPECT_GT(map->scene().nodes[static_cast<std::size_t>(view->selectedNode())].left(),
              map->scene().nodes[0].left());
}

TEST_F(LogicMap, FilterAndExportAsPng) {
    TTIEMissionWindow* w = open(korvane::test::logicMission());
    ASSERT_NE(w, nullptr);
    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    // Counts the edges flagged as drawn. There is one flag for each graph edge, so with all
    // references shown the count equals the size of graph().edges.
    const auto shown = [&] {
        return std::count(map->scene().edges.begin(), map->scene().edges.end(), true);
    };
    // Arrivals first: goal sets only appear when an arrow shown reaches them.
    EXPECT_EQ(shown(), 10);
    EXPECT_TRUE(map->scene().nodes[static_cast<std::size_t>(map->graph().goalSetNode(0))].isNull());
    map->filter()->setCurrentIndex(1);
    EXPECT_EQ(shown(), static_cast<long>(map->graph().edges.size()));
    EXPECT_FALSE(
        map->scene().nodes[static_cast<std::size_t>(map->graph().goalSetNode(0))].isNull());

    const QString png = path("map.png");
    // Queues the answer for the file dialog that the export button opens, so it must come before
    // the click.
    prompts.fileNames << png;
    map->findChild<QPushButton*>("ExportBtn")->click();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The file must have the size of a fresh rendering of the same graph and scene, whatever part
    // of the map the view shows.
    EXPECT_EQ(image.size(), render::renderLogicMap(map->graph(), map->scene()).size());
    // Nowhere to write: said once, nothing left behind.
    prompts.fileNames << path("no/such/folder/map.png");
    map->findChild<QPushButton*>("ExportBtn")->click();
    EXPECT_TRUE(prompts.texts().last().startsWith("The Logic Map could not be written to "));
}

// A chain of 200 groups is 200 columns wide: the PNG is made smaller to fit one image,
// and the user is told.
TEST_F(LogicMap, AMapTooWideForOneImageIsExportedSmallerAndSaysSo) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 200; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        if (i > 0)
            fg.setArrival1(korvane::test::when(korvane::test::kCreated, i - 1));
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    TTIEMissionWindow* w = open(m);
    ASSERT_NE(w, nullptr);
    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->scene().layout.layers, 201);
    const QString png = path("wide.png");
    prompts.fileNames << png;
    map->findChild<QPushButton*>("ExportBtn")->click();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(std::max(image.width(), image.height()), 16384);
    EXPECT_GT(image.width(), 16000);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts().last().startsWith("The map is too large for one image at full "
                                                  "size; "));
    EXPECT_TRUE(prompts.texts().last().endsWith("%. Export as PDF to keep it whole at full size."));
}

// The largest difference of one colour channel between two pictures of one size.
struct PictureDifference {
    int largest = 0;
};
PictureDifference difference(const QImage& a, const QImage& b) {
    PictureDifference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32),
                 y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, most);
        }
    return d;
}

// Every edge's arrowhead points from, and its label sits at, where Qt's own path finds
// 95% and half of its length: forward, over several columns, back, and side by side.
// Each edge ends on a side of its target's box, its arrowhead pointing along its last
// piece from outside the box, and passes through the middle of its label.
TEST_F(LogicMap, EdgesEndOnTheirBoxesArrowheadsAndLabelsOnTheirPaths) {
    const logic::Graph g = logic::buildGraph(korvane::test::logicMission());
    const render::LogicMapScene scene = render::layoutLogicMap(g, false);
    ASSERT_EQ(scene.courses.size(), g.edges.size());
    int labelled = 0;
    for (std::size_t i = 0; i < g.edges.size(); ++i) {
        SCOPED_TRACE(g.edges[i].field);
        const render::LogicEdgeCourse& course = scene.courses[i];
        ASSERT_FALSE(course.pieces.empty());
        QPainterPath path(course.pieces.front().points[0]);
        for (const auto& piece : course.pieces)
            if (piece.straight)
                path.lineTo(piece.points[3]);
            else
                path.cubicTo(piece.points[1], piece.points[2], piece.points[3]);
        EXPECT_EQ(course.tip, path.currentPosition());
        const QRectF& to = scene.nodes[static_cast<std::size_t>(g.edges[i].to)];
        EXPECT_TRUE(course.tip.x() == to.left() || course.tip.x() == to.right());
        EXPECT_TRUE(course.tip.y() > to.top() && course.tip.y() < to.bottom());
        EXPECT_NEAR(QLineF(course.arrowFrom, course.tip).length(), 9, 1e-6);
        EXPECT_FALSE(to.contains(course.arrowFrom));
        const QRectF& label = scene.labels[i];
        if (g.edges[i].label.empty()) {
            EXPECT_TRUE(label.isNull());
            continue;
        }
        ++labelled;
        EXPECT_EQ(scene.labelTexts[i], QString::fromLatin1(g.edges[i].label.c_str()));
        // The label sits on a level stretch of the edge through its centre.
        const auto& pts = scene.map.edges[i].points;
        EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](const logic::MapPoint& p) {
            return std::abs(p.y - label.center().y()) < 0.01 && p.x <= label.center().x();
        }));
        EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](const logic::MapPoint& p) {
            return std::abs(p.y - label.center().y()) < 0.01 && p.x >= label.center().x();
        }));
    }
    EXPECT_GT(labelled, 0);
}

// A paint of part of the map (the window's, cut to what it shows) matches a paint of the
// whole map seen through the same window, at zooms where edges are drawn as lines and
// where they are drawn as curves; and so does a paint of a few pixels only.
TEST_F(LogicMap, APaintOfPartOfTheMapMatchesTheWholeMapThere) {
    const logic::Graph g = logic::buildGraph(korvane::test::logicMission());
    const render::LogicMapScene scene = render::layoutLogicMap(g, false);
    const QRectF b = scene.bounds;
    struct View {
        double zoom;
        QPointF centre; // scene point at the picture's centre
        QRectF part;    // of the picture painted, or null for all of it
    };
    const View views[] = {
        {1, b.center(), {}},
        {0.37, b.center(), {}},
        {2.5, b.topLeft() + QPointF(300, 150), {}},
        {4, b.center(), {}},
        {1, b.center(), QRectF(150, 100, 40, 30)},
        {4, b.center(), QRectF(10, 20, 90, 70)},
        // An arrowhead's back half alone, its tip just outside.
        {2, scene.courses[0].tip, QRectF(150, 130, 45, 40)},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.zoom);
        const QSize size(400, 300);
        const auto paint = [&](bool whole) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            if (!v.part.isNull())
                p.setClipRect(v.part);
            p.translate(QPointF(size.width(), size.height()) / 2 - v.centre * v.zoom);
            p.scale(v.zoom, v.zoom);
            const QRectF part = v.part.isNull() ? QRectF(QPointF(), size) : v.part;
            const QTransform back = p.transform().inverted();
            render::paintLogicMap(p, g, scene, 1, whole ? QRectF() : back.mapRect(part));
            return image;
        };
        // The same lines, drawn in the same order: at most a rounding apart.
        EXPECT_LE(difference(paint(false), paint(true)).largest, 2);
    }
}

// Every edge shows along its whole course wherever no box or label covers it, at zooms
// where edges are drawn as lines, as curves and thinner than a pixel: those going
// right, over several columns, back, and one from a group to itself.
TEST_F(LogicMap, EveryEdgeShowsAlongItsCourse) {
    Mission m = korvane::test::logicMission();
    m.flightGroups[6].setArrival2(korvane::test::when(korvane::test::kDestroyed, 6));
    const logic::Graph g = logic::buildGraph(m);
    const render::LogicMapScene scene = render::layoutLogicMap(g, false);
    ASSERT_TRUE(std::any_of(g.edges.begin(), g.edges.end(),
                            [](const logic::Edge& e) { return e.from == e.to; }));
    // Where the labels sit, as the painter places them.
    std::vector<QRectF> labels;
    const QFontMetricsF fm{QFont()};
    for (std::size_t i = 0; i < g.edges.size(); ++i) {
        QRectF box =
            fm.boundingRect(QString::fromStdString(g.edges[i].label)).adjusted(-3, -1, 3, 1);
        box.moveCenter(scene.courses[i].middle);
        labels.push_back(box);
    }
    for (const double zoom : {1.0, 2.5, 0.6}) {
        SCOPED_TRACE(zoom);
        const QSizeF size = scene.bounds.size() * zoom;
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(zoom, zoom);
        p.translate(-scene.bounds.topLeft());
        render::paintLogicMap(p, g, scene, -1, scene.bounds);
        p.end();
        for (std::size_t i = 0; i < g.edges.size(); ++i) {
            SCOPED_TRACE(g.edges[i].field);
            const render::LogicEdgeCourse& course = scene.courses[i];
            for (const auto& piece : course.pieces)
                for (int k = 1; k < 20; ++k) {
                    const double t = k / 20.0, u = 1 - t;
                    const auto& q = piece.points;
                    const QPointF at = q[0] * (u * u * u) + q[1] * (3 * u * u * t) +
                                       q[2] * (3 * u * t * t) + q[3] * (t * t * t);
                    const auto covers = [&](const QRectF& r) {
                        return !r.isNull() && r.adjusted(-3, -3, 3, 3).contains(at);
                    };
                    if (std::any_of(scene.nodes.begin(), scene.nodes.end(), covers) ||
                        std::any_of(labels.begin(), labels.end(), covers))
                        continue; // under a box or a label
                    // The pixel the course's middle runs through.
                    const QPointF inImage = (at - scene.bounds.topLeft()) * zoom;
                    const QPoint pixel(int(std::floor(inImage.x())), int(std::floor(inImage.y())));
                    EXPECT_NE(image.pixel(pixel), qRgb(255, 255, 255))
                        << "nothing drawn at " << at.x() << ", " << at.y();
                }
        }
    }
}

// What the window shows after the keys move the selection (repainting the two boxes
// alone), an edit, an undo, a filter change and a zoom is what a fresh paint shows.
TEST_F(LogicMap, TheWindowShowsWhatAFreshPaintShowsAfterEachChange) {
    TTIEMissionWindow* w = open(korvane::test::logicMission());
    ASSERT_NE(w, nullptr);
    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    LogicMapView* view = map->view();
    const auto check = [&](const char* after) {
        SCOPED_TRACE(after);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The window's picture as painted (its backing store: a screen grab covers only
        // the window's size in logical pixels when scaled) beside the whole window painted
        // afresh, both in device pixels and with the view at the same place, half a device
        // pixel in at 150%; compared where the view shows within the window.
        const QPaintDevice* store = map->backingStore()->paintDevice();
        ASSERT_EQ(store->devType(), QInternal::Image);
        const QImage& painted = *static_cast<const QImage*>(store);
        const QImage whole = map->grab().toImage();
        const qreal ratio = map->devicePixelRatioF();
        const QRect area =
            QRectF(QPointF(view->mapTo(map, QPoint(0, 0))) * ratio, QSizeF(view->size()) * ratio)
                .toAlignedRect()
                .intersected(whole.rect())
                .intersected(painted.rect());
        ASSERT_FALSE(area.isEmpty());
        const QImage shown = painted.copy(area), fresh = whole.copy(area);
        EXPECT_LE(difference(shown, fresh).largest, 2);
    };
    check("opening");
    view->setFocus();
    view->setSelectedNode(map->graph().startNode());
    check("a selection");
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    check("the arrow keys");
    w->document().edit("Edit Ship 'Golf'", [](Mission& m) {
        m.flightGroups[6].setArrival1(korvane::test::when(korvane::test::kDestroyed, 2));
    });
    check("an edit");
    w->document().undoStack().undo();
    check("an undo");
    map->filter()->setCurrentIndex(1);
    check("the filter");
    QTest::keyClick(view, Qt::Key_Plus);
    check("a zoom");
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    check("a pan");
}

TEST_F(LogicMap, HelpAndF1OpenTheTopicsOfBothWindows) {
    TTIEMissionWindow* w = open(korvane::test::referenceMission());
    ASSERT_NE(w, nullptr);
    const auto topic = [] {
        return helpBrowser() ? helpBrowser()->source().fragment() : QString();
    };
    w->selectFlightGroup(0);
    choose("FindReferences1");
    TFindReferencesDlg* find = findWindow(*w);
    ASSERT_NE(find, nullptr);
    find->findChild<QPushButton*>("HelpBtn")->click();
    EXPECT_EQ(topic(), "ctx123");
    helpBrowser()->window()->close();
    find->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    find->list()->setFocus();
    QTest::keyClick(find->list(), Qt::Key_F1);
    EXPECT_EQ(topic(), "ctx123");

    TLogicMapWindow* map = openMap(*w);
    ASSERT_NE(map, nullptr);
    map->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map));
    map->view()->setFocus();
    QTest::keyClick(map->view(), Qt::Key_F1);
    EXPECT_EQ(topic(), "ctx122");
    helpBrowser()->window()->close();
}

} // namespace
} // namespace korvane::ui::test
