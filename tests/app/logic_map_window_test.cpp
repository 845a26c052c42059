// The Logic Map window as a designer meets it: hovering, clicking and opening edges, the
// legend beside the map, its title, undo from it, its size on any screen, and Export.
#include "app_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "app/logic_wiring.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "english_afterwards.h"
#include "korvane/logic/graph_export.h"
#include "korvane/logic/logic_fixture.h"
#include "korvane/logic/map_layout.h"
#include "korvane/mission/reference_fixture.h"
#include "map_windows/logic_map_window.h"
#include "render/logic_map_painter.h"
#include "ui/language.h"
#include "ui/logic_words.h"

namespace korvane::ui::test {
namespace {

class LogicMapWindow : public EditorTest {
protected:
    TLogicMapWindow* openMap(const Mission& m) {
        main->openFiles({writeMission("logic.tie", m)});
        mission = activeMission();
        if (!mission)
            return nullptr;
        menuItem(*main, "LogicMap1")->trigger();
        return logicMapOf(*mission);
    }
    // The edge of that kind (and field), or -1.
    static int edgeOf(const logic::Graph& g, logic::EdgeKind kind, const char* field = nullptr) {
        for (std::size_t i = 0; i < g.edges.size(); ++i)
            if (g.edges[i].kind == kind && (!field || g.edges[i].field == field))
                return static_cast<int>(i);
        return -1;
    }
    // Where a click finds the edge: its label, else the middle of its line.
    static QPoint onEdge(const TLogicMapWindow& map, int edge) {
        const auto i = static_cast<std::size_t>(edge);
        const QRectF label = map.scene().labels[i];
        const auto& pts = map.scene().map.edges[i].points;
        const QPointF at =
            label.isNull() ? QPointF(pts[pts.size() / 2].x, pts[pts.size() / 2].y) : label.center();
        return map.view()->toWidget(at).toPoint();
    }
    TTIEMissionWindow* mission = nullptr;
};

// Hovering a box reads its text and time in full, an edge its whole condition; a click
// selects the edge and shows the same below the map; a double-click opens the editor
// on the field that holds it.
TEST_F(LogicMapWindow, HoverClickAndDoubleClickAnEdge) {
    TLogicMapWindow* map = openMap(korvane::test::logicMission());
    ASSERT_NE(map, nullptr);
    map->filter()->setCurrentIndex(1);
    LogicMapView* view = map->view();
    view->setZoom(1);
    const logic::Graph& g = map->graph();
    const QRectF alpha = map->scene().nodes[static_cast<std::size_t>(g.flightGroupNode(0))];
    view->setSelectedNode(g.flightGroupNode(0)); // brings it into sight
    EXPECT_EQ(view->toolTipAt(view->toWidget(alpha.center())),
              QString::fromLatin1(g.nodes[static_cast<std::size_t>(g.flightGroupNode(0))].label) +
                  "\n0:30 after start");
    int page = -1, slot = -1;
    onDialog = [&](QDialog& d) {
        if (auto* ship = qobject_cast<TShipDlg*>(&d)) {
            page = ship->pages()->currentIndex();
            slot = ship->ordersEditor()->shownSlot();
        }
        return int(QDialog::Rejected);
    };
    struct Row {
        logic::EdgeKind kind;
        const char* field;
        int page;
    };
    for (const Row& row :
         {Row{logic::EdgeKind::Departure, nullptr, TShipDlg::Departure},
          Row{logic::EdgeKind::OrderTarget, nullptr, TShipDlg::Orders},
          Row{logic::EdgeKind::Mothership, nullptr, TShipDlg::ArrDepMethods},
          Row{logic::EdgeKind::Arrival, "arrival condition 2", TShipDlg::Arrival}}) {
        const int edge = edgeOf(g, row.kind, row.field);
        ASSERT_GE(edge, 0);
        const logic::Edge& e = g.edges[static_cast<std::size_t>(edge)];
        SCOPED_TRACE(e.field);
        // In sight, then hovered, clicked and double-clicked where it is drawn.
        const QRectF at = map->scene().labels[static_cast<std::size_t>(edge)];
        view->setSelectedNode(e.to);
        if (!at.isNull() && !view->rect().contains(view->toWidget(at.center()).toPoint()))
            view->setZoom(0.5);
        const QPoint point = onEdge(*map, edge);
        const QString words = QString::fromLatin1(e.field + ": " + e.words);
        EXPECT_TRUE(view->toolTipAt(point).contains(words)) << view->toolTipAt(point).toStdString();
        QTest::mouseClick(view, Qt::LeftButton, {}, point);
        EXPECT_EQ(view->selectedEdge(), edge);
        EXPECT_TRUE(map->info()->text().contains(words));
        page = slot = -1;
        dialogsShown.clear();
        QTest::mouseDClick(view, Qt::LeftButton, {}, point);
        EXPECT_EQ(dialogsShown, QStringList{"TShipDlg"});
        EXPECT_EQ(page, row.page);
        if (row.kind == logic::EdgeKind::OrderTarget) {
            EXPECT_EQ(slot, e.slot);
        }
        EXPECT_EQ(mission->selectedFlightGroup(), e.holderIndex);
    }
    // Over nothing, nothing.
    EXPECT_EQ(view->toolTipAt(QPointF(-1000, -1000)), "");
}

// By keyboard: Page Down walks the edges of the selected box, Enter opens the selected
// edge's field, the arrows go back to boxes.
TEST_F(LogicMapWindow, EdgesByKeyboard) {
    TLogicMapWindow* map = openMap(korvane::test::logicMission());
    ASSERT_NE(map, nullptr);
    map->filter()->setCurrentIndex(1);
    LogicMapView* view = map->view();
    const logic::Graph& g = map->graph();
    const int delta = g.flightGroupNode(3);
    view->setSelectedNode(delta);
    std::vector<int> seen;
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(view, Qt::Key_PageDown);
        seen.push_back(view->selectedEdge());
        const logic::Edge& e = g.edges[static_cast<std::size_t>(view->selectedEdge())];
        EXPECT_TRUE(e.from == delta || e.to == delta);
    }
    // Round and round: every edge of Delta's, each once a round.
    const auto round = std::find(seen.begin() + 1, seen.end(), seen.front());
    ASSERT_NE(round, seen.end());
    const auto edgesOfDelta = std::count_if(g.edges.begin(), g.edges.end(), [&](const auto& e) {
        return e.from == delta || e.to == delta;
    });
    EXPECT_EQ(round - seen.begin(), edgesOfDelta);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(view->selectedEdge(), seen[seen.size() - 2]);
    while (g.edges[static_cast<std::size_t>(view->selectedEdge())].kind !=
           logic::EdgeKind::Departure)
        QTest::keyClick(view, Qt::Key_PageDown);
    int page = -1;
    onDialog = [&](QDialog& d) {
        if (auto* ship = qobject_cast<TShipDlg*>(&d))
            page = ship->pages()->currentIndex();
        return int(QDialog::Rejected);
    };
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(page, TShipDlg::Departure);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->selectedEdge(), -1);
    EXPECT_NE(view->selectedNode(), -1);
}

// The legend stands beside the map, never over it, and hides by its check box;
// the title names the mission's file; Undo and Redo work from here.
TEST_F(LogicMapWindow, LegendTitleAndUndo) {
    TLogicMapWindow* map = openMap(korvane::test::logicMission());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->windowTitle(), "Logic Map - logic.tie");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
    map->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(map->legend()->isVisible());
    EXPECT_FALSE(map->legend()->geometry().intersects(map->view()->geometry()));
    const int wide = map->view()->width();
    auto* box = map->findChild<QCheckBox*>("ShowLegend");
    ASSERT_NE(box, nullptr);
    map->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(map->legend()->isVisible());
    EXPECT_GT(map->view()->width(), wide);
    box->setChecked(true);
    // A window too narrow for both: the map keeps the room.
    map->resize(380, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(map->legend()->isVisible());
    map->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(map->legend()->isVisible());
    EXPECT_FALSE(map->legend()->geometry().intersects(map->view()->geometry()));

    MissionDocument& doc = mission->document();
    const std::size_t edges = map->graph().edges.size();
    doc.edit("Edit Ship 'Golf'", [](Mission& m) {
        m.flightGroups[6].setArrival2(korvane::test::when(korvane::test::kDestroyed, 2));
    });
    EXPECT_EQ(map->graph().edges.size(), edges + 1);
    auto* undo = map->findChild<QPushButton*>("UndoBtn");
    auto* redo = map->findChild<QPushButton*>("RedoBtn");
    ASSERT_TRUE(undo && redo);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->click();
    EXPECT_EQ(map->graph().edges.size(), edges);
    EXPECT_TRUE(redo->isEnabled());
    redo->click();
    EXPECT_EQ(map->graph().edges.size(), edges + 1);
    // The keys, in the map's own window.
    QTest::keyClick(map->view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(map->graph().edges.size(), edges);
    QTest::keySequence(map->view(), QKeySequence::Redo);
    EXPECT_EQ(map->graph().edges.size(), edges + 1);
}

// At 100, 150 and 200 per cent a 1366 by 768 screen leaves 1366, 911 and 683 pixels by
// 768, 512 and 384: the window opens within it, as large as its contents need where
// that fits; and on this screen it opened within it.
TEST_F(LogicMapWindow, OpensWithinTheScreenAtAnyScale) {
    TLogicMapWindow* map = openMap(korvane::test::logicMission());
    ASSERT_NE(map, nullptr);
    const QSize minimum = map->minimumSizeHint();
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QSize available(qRound(1366 / scale), qRound(768 / scale));
        const QSize size = TLogicMapWindow::openingSize(available, minimum);
        EXPECT_LE(size.width(), available.width() * 0.9 + 1);
        EXPECT_LE(size.height(), available.height() * 0.9 + 1);
        EXPECT_GE(size.width(), std::min(minimum.width(), int(available.width() * 0.9)));
        EXPECT_GE(size.height(), std::min(minimum.height(), int(available.height() * 0.9)));
    }
    EXPECT_EQ(TLogicMapWindow::openingSize({1920, 1080}, minimum), QSize(1000, 640));
    // What the window needs fits the smallest of them.
    EXPECT_LE(minimum.width(), 683 * 0.9);
    EXPECT_LE(minimum.height(), 384 * 0.9);
    const QRect screen = map->screen()->availableGeometry();
    EXPECT_LE(map->frameGeometry().width(), screen.width());
    EXPECT_LE(map->frameGeometry().height(), screen.height());
}

// Export suggests NAME-logic.png beside the mission and adds ".png" to a bare name; a
// name ending in .pdf writes the whole map as one vector page.
TEST_F(LogicMapWindow, ExportSuggestsItsNameAddsPngAndWritesPdf) {
    TLogicMapWindow* map = openMap(korvane::test::logicMission());
    ASSERT_NE(map, nullptr);
    prompts.fileNames << path("chart");
    map->findChild<QPushButton*>("ExportBtn")->click();
    ASSERT_FALSE(prompts.fileDialogStarts.isEmpty());
    EXPECT_EQ(prompts.fileDialogStarts.last(), path("logic-logic.png"));
    EXPECT_FALSE(QFile::exists(path("chart")));
    EXPECT_FALSE(QImage(path("chart.png")).isNull());

    prompts.fileNames << path("chart.pdf");
    map->findChild<QPushButton*>("ExportBtn")->click();
    QFile pdf(path("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // One page, as large as the map with its legend, in points.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);
    const QRectF b = map->scene().bounds;
    const QByteArray box = QByteArray("/MediaBox [0 0 ") + QByteArray::number(qRound(b.width()));
    EXPECT_TRUE(bytes.contains(box)) << bytes.left(2000).toStdString();
}

// Opened in each language, the window speaks it: title (the file name as it is), the
// filter's label, the legend's toggle and words, and the join of an edge's two
// conditions read as one phrase; the legend is as wide as its words.
TEST_F(LogicMapWindow, SpeaksTheEditorsLanguage) {
    EnglishAfterwards english;
    TLogicMapWindow* opened = openMap(korvane::test::logicMission());
    ASSERT_NE(opened, nullptr);
    const struct {
        const char* code;
        const char* title;
        const char* show;
        const char* legendToggle;
        const char* heading;
        const char* andJoin;
        const char* orJoin;
    } cases[] = {
        {"en", "Logic Map - logic.tie", "&Show:", "Show &legend", "Legend (cause \u2192 effect)",
         " (AND the other condition)", " (OR the other condition)"},
        {"de", "Logikkarte - logic.tie", "&Anzeigen:", "&Legende zeigen",
         "Legende (Ursache \u2192 Wirkung)", " (UND die andere Bedingung)",
         " (ODER die andere Bedingung)"},
        {"fr", "Carte logique - logic.tie", "A&fficher :", "Afficher la &l\u00e9gende",
         "L\u00e9gende (cause \u2192 effet)", " (ET l'autre condition)", " (OU l'autre condition)"},
        {"es", "Mapa l\u00f3gico - logic.tie", "&Mostrar:", "Mostrar leye&nda",
         "Leyenda (causa \u2192 efecto)", " (Y la otra condici\u00f3n)",
         " (O la otra condici\u00f3n)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        TLogicMapWindow map(mission->document(), {}, {});
        EXPECT_EQ(map.windowTitle(), QString::fromUtf8(c.title));
        QString show;
        for (const QLabel* l : map.findChildren<QLabel*>())
            if (l->buddy() == map.filter())
                show = l->text();
        EXPECT_EQ(show, QString::fromUtf8(c.show));
        // Each keyboard letter reaches one control.
        QStringList marked;
        for (const QAbstractButton* b : map.findChildren<QAbstractButton*>())
            marked << b->text();
        marked << show;
        QMap<QChar, QString> letters;
        for (const QString& t : marked) {
            const qsizetype at = QString(t).replace("&&", "").indexOf('&');
            if (at < 0 || at + 1 >= t.size())
                continue;
            const QChar letter = QString(t).replace("&&", "").at(at + 1).toLower();
            EXPECT_FALSE(letters.contains(letter))
                << letters.value(letter).toStdString() << " and " << t.toStdString();
            letters[letter] = t;
        }
        EXPECT_GE(letters.size(), 9);
        EXPECT_EQ(map.findChild<QCheckBox*>("ShowLegend")->text(),
                  QString::fromUtf8(c.legendToggle));
        const QStringList words = render::logicLegendTexts();
        EXPECT_EQ(words.front(), QString::fromUtf8(c.heading));
        const QFontMetrics fm(map.legend()->font());
        // The heading starts 8 pixels in, each kind's words 56 (after its line).
        for (qsizetype i = 0; i < words.size(); ++i)
            EXPECT_LE((i == 0 ? 8 : 56) + fm.horizontalAdvance(words[i]), map.legend()->width())
                << words[i].toStdString();
        // The second flight group comes when Alpha is destroyed OR it is attacked; the
        // first edge of each join says so.
        map.filter()->setCurrentIndex(1);
        for (const auto& [join, phrase] :
             {std::pair{"AND", c.andJoin}, std::pair{"OR", c.orJoin}}) {
            int edge = -1;
            for (std::size_t i = 0; i < map.graph().edges.size() && edge < 0; ++i)
                if (map.graph().edges[i].join == join && map.scene().edges[i])
                    edge = static_cast<int>(i);
            ASSERT_GE(edge, 0) << join;
            map.view()->setSelectedEdge(edge);
            const QString text = map.info()->text();
            EXPECT_TRUE(text.endsWith(QString::fromUtf8(phrase)) ||
                        text.contains(QString::fromUtf8(phrase) + "\n"))
                << text.toStdString();
        }
    }
}

// The map's own words (boxes, times, edge labels, fields) in the language installed, laid
// out as they read: every label box holds its translated text, and no label meets
// another or a box. The library's default wording stays korvane-cli's English.
TEST_F(LogicMapWindow, LaysOutItsWordsInTheEditorsLanguage) {
    EnglishAfterwards english;
    TLogicMapWindow* opened = openMap(korvane::test::logicMission());
    ASSERT_NE(opened, nullptr);
    const struct {
        const char* code;
        const char* start;
        const char* alphaTime;
        const char* goals;
        const char* charlieLabel; // Bravo destroyed, 1:00 later
        const char* field;
    } cases[] = {
        {"en", "Mission start", "0:30 after start", "Primary Goals", "destroyed +1:00",
         "arrival condition 1"},
        {"de", "Missionsstart", "0:30 nach Start", "Prim\u00e4rziele", "zerst\u00f6rt +1:00",
         "Ankunftsbedingung 1"},
        {"fr", "D\u00e9but de mission", "0:30 apr\u00e8s le d\u00e9but", "Objectifs principaux",
         "d\u00e9truit +1:00", "condition d'arriv\u00e9e 1"},
        {"es", "Inicio de la misi\u00f3n", "0:30 tras el inicio", "Objetivos primarios",
         "destruido +1:00", "condici\u00f3n de llegada 1"},
    };
    const auto shown = [](const std::string& latin1) { return QString::fromLatin1(latin1); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(installTranslations(c.code));
        TLogicMapWindow map(mission->document(), {}, {});
        const logic::Graph& g = map.graph();
        const auto node = [&](int i) { return g.nodes[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(shown(node(g.startNode()).label), QString::fromUtf8(c.start));
        EXPECT_EQ(shown(node(g.flightGroupNode(0)).time), QString::fromUtf8(c.alphaTime));
        // Hovering the box reads its time in the same words.
        map.view()->setZoom(1);
        map.view()->setSelectedNode(g.flightGroupNode(0));
        const QRectF alpha = map.scene().nodes[static_cast<std::size_t>(g.flightGroupNode(0))];
        EXPECT_EQ(map.view()->toolTipAt(map.view()->toWidget(alpha.center())),
                  shown(node(g.flightGroupNode(0)).label) + "\n" + QString::fromUtf8(c.alphaTime));
        for (int filter : {0, 1}) {
            map.filter()->setCurrentIndex(filter);
            // The goal set shows in the view of all references.
            if (filter == 1) {
                EXPECT_EQ(shown(node(g.goalSetNode(0)).label), QString::fromUtf8(c.goals));
            }
            int charlie = -1;
            for (std::size_t i = 0; i < g.edges.size(); ++i)
                if (g.edges[i].to == g.flightGroupNode(2) &&
                    g.edges[i].from == g.flightGroupNode(1))
                    charlie = static_cast<int>(i);
            ASSERT_GE(charlie, 0);
            const auto at = static_cast<std::size_t>(charlie);
            EXPECT_EQ(map.scene().labelTexts[at], QString::fromUtf8(c.charlieLabel));
            map.view()->setSelectedEdge(charlie);
            EXPECT_TRUE(map.info()->text().contains(QString::fromUtf8(c.field)))
                << map.info()->text().toStdString();
            // Each label box is as wide as its own words, and nothing overlaps.
            for (std::size_t i = 0; i < g.edges.size(); ++i) {
                if (map.scene().edges[i] && !map.scene().labels[i].isNull()) {
                    EXPECT_GE(map.scene().labels[i].width() + 0.5,
                              logic::labelTextWidth(map.scene().map.edges[i].labelText))
                        << map.scene().map.edges[i].labelText;
                }
            }
            const logic::MapFaults faults = logic::measureMap(g, map.scene().map);
            EXPECT_EQ(faults.labelOverlaps, 0);
            EXPECT_EQ(faults.labelsOverBoxes, 0);
            EXPECT_EQ(faults.edgesThroughBoxes, 0);
        }
        // A mission naming its groups in every way (motherships, order targets, messages,
        // goals) keeps its translated labels clear too, in both views.
        const logic::Graph refs =
            logic::buildGraph(korvane::test::referenceMission(), logicWording());
        for (bool arrivalsOnly : {true, false}) {
            const logic::MapFaults f =
                logic::measureMap(refs, logic::layoutMap(refs, arrivalsOnly));
            EXPECT_EQ(f.labelOverlaps + f.labelsOverBoxes + f.edgesThroughBoxes, 0) << arrivalsOnly;
        }
        // The mission window's list says when each group arrives in the same words.
        mission->RefreshLists();
        EXPECT_TRUE(mission->ListBox1->item(0)->toolTip().endsWith(QString::fromUtf8(c.alphaTime)))
            << mission->ListBox1->item(0)->toolTip().toStdString();
        // korvane-cli's graph, built in the same process, keeps its English.
        const logic::Graph cli = logic::buildGraph(mission->document().mission());
        EXPECT_EQ(cli.nodes[static_cast<std::size_t>(cli.startNode())].label, "Mission start");
        EXPECT_EQ(logic::nodeTime(cli, cli.nodes[static_cast<std::size_t>(cli.flightGroupNode(0))]),
                  "0:30 after start");
    }
}

} // namespace
} // namespace korvane::ui::test
