// The briefing tab as a designer meets it: inside a mission window of the running editor,
// on a mission read from a file, driven through the window's menus, buttons and mouse.
// With KORVANE_SCREENSHOT_DIR set, the main window is written there at each step.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/pref_dialog.h"
#include "app/startup.h"
#include "briefing_ui_fixture.h"
#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/briefing_tab.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/questions.h"
#include "korvane/briefing/texts.h"
#include "korvane/mission/tie_file.h"
#include "render/briefing_painter.h"
#include "ui/document_window.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;

namespace {

// Five flight groups, titles, captions, three map texts, two tags and a stop point with
// both clears at time 100.
Mission designedMission() {
    // A new mission already holds the default briefing, so its Move Map at 0 stays in force until
    // the one at 80.
    Mission m = Mission::makeNew();
    struct Fg {
        int x, y, iff, craft;
        const char* name;
    };
    const Fg groups[] = {{0, 0, 0, 1, "Alpha"},
                         {2560, -1280, 1, 5, "Tempest"},
                         {-5120, 2560, 2, 10, "Convoy"},
                         {6000, 3000, 3, 20, "Pirate"},
                         {-2000, -2500, 1, 30, "Omega"}};
    for (const Fg& g : groups) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPointX(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(g.x));
        fg.setPointY(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(g.y));
        fg.setPointUsed(TFlightGroup::BriefingPoint, 1);
        fg.setIff(static_cast<std::uint8_t>(g.iff));
        fg.setCraftType(static_cast<std::uint8_t>(g.craft));
        fg.setName(g.name);
        m.flightGroups.push_back(fg);
    }
    // The groups were pushed straight onto the vector, so the stored counts have to be brought up
    // to date before the mission is used or saved.
    m.syncCounts();
    setBriefingText(m.strings[0], ">Operation Korvane");
    setBriefingText(m.strings[1], "Destroy the [convoy] before it jumps");
    setBriefingText(m.strings[2], "The convoy is escorted");
    setBriefingText(m.tags[0], "Convoy");
    setBriefingText(m.tags[1], "Rendezvous");
    setBriefingText(m.tags[2], "Hyperspace point");
    // The third field is an index whose meaning depends on the type: a string for titles and
    // captions, a flight group for flight group tags, a tag for text tags. At time 12, for
    // example, group 2, "Convoy", is tagged in the second position.
    const TBriefingEvent events[] = {{0, EvTitleText, 0, 0, 0, 0},
                                     {0, EvCaptionText, 1, 0, 0, 0},
                                     {0, EvZoomMap, 0, 6, 5, 0},
                                     {10, EvFlightGroupTag1, 1, 0, 0, 0},
                                     {12, EvFlightGroupTag1 + 1, 2, 0, 0, 0},
                                     {20, EvTextTag1, 0, -5000, 3300, 7},
                                     {30, EvTextTag1 + 1, 1, 1500, -2000, 0},
                                     {40, EvTextTag1 + 2, 2, 4000, 1000, 5},
                                     {60, EvCaptionText, 2, 0, 0, 0},
                                     {80, EvMoveMap, 0, 1000, 500, 0},
                                     {100, EvStopPoint, 0, 0, 0, 0},
                                     {100, EvClearBoxes, 0, 0, 0, 0},
                                     {100, EvClearTextTags, 0, 0, 0, 0}};
    for (const TBriefingEvent& e : events)
        EXPECT_TRUE(InsertBriefingEvent(m.events, e));
    return m;
}

class MainWindowBriefing : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so it is reset before and after each test
        // to keep one test's dialogs out of the next.
        dialogRegistry().reset();
        ASSERT_TRUE(dir.isValid());
        // Preferences live in a file inside the temporary directory, so a run neither reads nor
        // changes the settings of the person running it.
        main = startEditor(std::make_unique<PreferencesStore>(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat)));
        // Switched off for the session test, which saves the mission and then expects that no
        // prompt was shown.
        main->preferences().checkMissionAtSave = false;
        main->resize(820, 640);
        main->show();
        path = dir.filePath("designed.tie");
        Mission m = designedMission();
        // Written to disk and opened by path, so the tests see a mission that went through saving
        // and loading. A failed ASSERT in here makes gtest skip the test body, which relies on
        // both pointers.
        saveMission(m, std::filesystem::path(path.toStdString()));
        DocumentWindow* doc = main->openPath(path);
        ASSERT_NE(doc, nullptr);
        window = dynamic_cast<TTIEMissionWindow*>(doc->widget());
        ASSERT_NE(window, nullptr);
        // The briefing page must be the current one, and the events processed, before the paint
        // box has its real size and can take mouse events.
        window->PageControl1->setCurrentWidget(window->BreifingSheet);
        tab = briefingTabOf(*window);
        ASSERT_NE(tab, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, while the registry and the temporary directory still exist.
        main.reset();
        for (int i = 0; i < 3; ++i) {
            // processEvents leaves objects marked with deleteLater alone when no event loop is
            // running, so their deletion is asked for by event type. Deleting one object can queue
            // the deletion of another, hence several rounds.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        dialogRegistry().reset();
    }

    // A reference to the mission the tab is editing, so reading it again after a dialog shows the
    // edit.
    const Mission& mission() const { return tab->mission(); }
    QMdiSubWindow* frame() const { return main->findChild<QMdiArea*>()->subWindowList().first(); }
    // Sizes the mission window itself; its MDI frame grows around it.
    void resizeWindow(QSize size) {
        // The difference between frame and window is the decoration. If the frame is 10 wider and
        // 30 taller, asking for 405 x 353 sizes the frame to 415 x 383.
        frame()->resize(size + frame()->size() - window->size());
        QApplication::processEvents();
        ASSERT_EQ(window->size(), size);
    }

    void trigger(const char* item) {
        for (QAction* a : main->findChildren<QAction*>())
            if (a->objectName() == item) {
                // Does not return until a modal dialog opened by the item is closed, so the script
                // step that answers it must be queued before trigger is called.
                a->trigger();
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no menu item " << item;
    }

    void shot(const char* name) {
        QApplication::processEvents();
        const QString out = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR");
        if (!out.isEmpty()) {
            EXPECT_TRUE(main->grab().save(QDir(out).filePath(QString(name) + ".png")));
        }
    }

    // What the game will play at t, drawn at the tab's size with its preferences.
    QImage expectedFrame(const Mission& m, int t) const {
        // Drawn afresh from the mission, not taken from the tab. Size and preferences are read
        // from the tab at the moment of the call, because the images are compared pixel by pixel.
        const BriefingPreferences p = tab->host().preferences();
        return render::DrawBreifing(m, t, tab->BrfPaintBox->size(), {p.showNames, p.showTypes});
    }
    QImage shownFrame() const { return tab->BrfPaintBox->frame(); }

    QPoint pixelOf(int x, int y) const {
        const auto s = tab->scene();
        const PixelPoint p = tab->geometry(s).toPixel(x, y);
        // Counted from the top of the map area. Callers that look up a pixel in the frame add 15
        // for the title band above it.
        return {rndInt(p.x), rndInt(p.y)};
    }

    void mouse(QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        // Qt names the button that caused an event apart from those held down: a move has none as
        // its cause, even during a drag, and a release no longer lists the left button as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), tab->BrfPaintBox->mapToGlobal(QPointF(p)), button, held,
                      Qt::NoModifier);
        // sendEvent delivers at once, so the result can be checked right after the call.
        QApplication::sendEvent(tab->BrfPaintBox, &e);
    }

    // Declared first and so destroyed last, after whatever still uses files in it.
    QTemporaryDir dir;
    QString path;
    // Exists before SetUp runs, so a prompt raised while the mission is opened is recorded as
    // well.
    ScopedScriptedPrompt prompts;
    std::unique_ptr<TTIEMainWindow> main;
    // Not owned here: window and tab belong to the main window and must not be used once TearDown
    // has reset it.
    TTIEMissionWindow* window = nullptr;
    BriefingTab* tab = nullptr;
};

TEST_F(MainWindowBriefing, TheTabDrawsTheBriefingAtTheWindowsOwnSizes) {
    for (const QSize size : {QSize(405, 353), QSize(403, 275), QSize(780, 560)}) {
        resizeWindow(size);
        const QSize box = tab->BrfPaintBox->size();
        ASSERT_GT(box.width(), 0);
        // 15 pixels of title band above the map and 30 at the bottom, together 45.
        ASSERT_GT(box.height(), 45) << "the map area needs room below the title band";
        // The start, the moment both flight groups are tagged, a time with all three map texts,
        // and the stop point where boxes and texts are cleared.
        for (int t : {0, 12, 45, 100}) {
            tab->BrfTracker->setValue(t);
            const QImage shown = shownFrame();
            ASSERT_EQ(shown.size(), box);
            EXPECT_EQ(shown, expectedFrame(mission(), t)) << size.width() << " at " << t;
        }
        // The bands, the border and the grid colour where they must be.
        const QImage shown = shownFrame();
        // The last frame drawn is the one at 100, where boxes and map texts have just been
        // cleared, so none of them can cover the sampled pixels.
        const int w = box.width(), h = box.height();
        EXPECT_EQ(shown.pixelColor(w / 2, 0), QColor(0, 0, 64));
        EXPECT_EQ(shown.pixelColor(0, h / 2), QColor(128, 0, 0));
        EXPECT_EQ(shown.pixelColor(w - 1, h / 2), QColor(128, 0, 0));
        EXPECT_EQ(shown.pixelColor(w / 2, h - 30), QColor(128, 0, 0));
        EXPECT_EQ(shown.pixelColor(w / 2, h - 1), QColor(0, 0, 64));
        // The slider keeps 26 pixels narrower than the window.
        EXPECT_EQ(tab->BrfTracker->width(), window->width() - 26);
        EXPECT_TRUE(tab->BrfTracker->isVisible());
    }
    // At 45 the three map texts, added at 20, 30 and 40, are all on the map.
    tab->BrfTracker->setValue(45);
    shot("main_window_briefing_45");
    resizeWindow({405, 353});
    shot("main_window_briefing_small");
}

TEST_F(MainWindowBriefing, MarksAndBoxesShowInTheirIffColoursInTheWindow) {
    resizeWindow({640, 520});
    tab->BrfTracker->setValue(12);
    const QImage shown = shownFrame();
    // Indexed by flight group, not by IFF. The groups have IFF 0, 1, 2, 3 and 1, so the second and
    // the last are both red.
    const QColor iffColours[] = {{0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
    for (int i = 0; i < mission().flightGroupCount(); ++i) {
        const TFlightGroup& fg = mission().flightGroups[static_cast<std::size_t>(i)];
        const QPoint p = pixelOf(fg.PointX(14), fg.PointY(14)) + QPoint(0, 15);
        // A group whose mark falls outside the map area is skipped, since its pixel would belong
        // to a band or lie outside the image. The area runs from row 15 to 30 pixels above the
        // bottom.
        if (!QRect(QPoint(0, 15), QPoint(shown.width() - 1, shown.height() - 30)).contains(p))
            continue;
        EXPECT_EQ(shown.pixelColor(p), iffColours[i]) << "mark of flight group " << i;
    }
    // Flight group 2 was tagged at 12: its box lies 14 pixels out.
    const TFlightGroup& convoy = mission().flightGroups[2];
    const QPoint c = pixelOf(convoy.PointX(14), convoy.PointY(14)) + QPoint(0, 15);
    // The box reaches from -14 to +13 around the mark, 28 pixels across, so the pixels at -15 and
    // +14 must have another colour.
    EXPECT_EQ(shown.pixelColor(c + QPoint(-14, -14)), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(c + QPoint(13, 13)), QColor(0, 0, 255));
    EXPECT_NE(shown.pixelColor(c + QPoint(-15, -15)), QColor(0, 0, 255));
    EXPECT_NE(shown.pixelColor(c + QPoint(14, 14)), QColor(0, 0, 255))
        << "right and bottom excluded";
    shot("main_window_briefing_tags");
}

// The picture is rebuilt whenever it paints after a preference changed, as after the
// Preferences dialog closes over it.
TEST_F(MainWindowBriefing, ChangedPreferencesShowAtTheNextPaint) {
    resizeWindow({640, 520});
    tab->BrfTracker->setValue(45);
    const QImage namesOnly = shownFrame();
    DialogScript script;
    script.ok<TPrefDialog>([](TPrefDialog& d) { d.BrfShowType->setChecked(true); });
    trigger("Preferences1");
    ASSERT_TRUE(main->preferences().showFGTypes);
    // repaint() paints immediately, whereas update() would only queue it, so the next line already
    // reads the new picture.
    tab->BrfPaintBox->repaint();
    // Guards the comparison that follows: if the preference had no visible effect, the expected
    // frame would equal the old one and prove nothing.
    EXPECT_NE(shownFrame(), namesOnly);
    EXPECT_EQ(shownFrame(), expectedFrame(mission(), 45));
    shot("preferences_names_and_types");
}

TEST_F(MainWindowBriefing, ADesignersSessionIsWhatTheGameWillPlay) {
    resizeWindow({640, 520});

    // Play, then stop at a time.
    tab->PlayBtn->click();
    // Runs the event loop so that playback can advance. How far it gets depends on the machine, so
    // the checks ask only for some progress and, after Stop, for none.
    QTest::qWait(400);
    tab->StopBtn->click();
    const int reached = tab->currentTime();
    EXPECT_GT(reached, 0);
    QTest::qWait(200);
    EXPECT_EQ(tab->currentTime(), reached);
    // A known time for the steps that follow, because new events are stored at the time shown. 50
    // lies between the map text at 40 and the caption at 60.
    tab->BrfTracker->setValue(50);
    shot("session_1_stopped");

    DialogScript script;
    // A text added with the mouse at the pixel clicked.
    const QPoint click(300, 200);
    // Worked out before the click, from the scene as it stands at 50, because the zoom and centre
    // in force decide which map point a pixel means.
    const MapPoint clicked = tab->geometry(tab->scene()).toMap(click.x(), click.y());
    script.ok<TAddTextDlg>([](TAddTextDlg& d) {
        d.StringBox->setEditText("Nav Buoy");
        d.Position->setCurrentRow(3);
        d.Color->setCurrentIndex(3);
    });
    tab->AddTextBtn->click();
    // The button only selects the tool; the click on the map supplies the place, and the call
    // returns after the scripted dialog has closed.
    QTest::mouseClick(tab->BrfPaintBox, Qt::LeftButton, {}, click);
    // Position 4 here is row 3 of the dialog's list. Positions 1 to 3 are taken by the designed
    // texts.
    const int added = TextTagEventAt(mission().events, 4, 50);
    ASSERT_GE(added, 0);
    // The new text went into tag 3, the first one free after the three designed tags, and the
    // event refers to it by that number.
    EXPECT_EQ(mission().events.Events[static_cast<std::size_t>(added)],
              (TBriefingEvent{50, EvTextTag1 + 3, 3, clicked.x, clicked.y, 3}));
    // The tool goes back to the arrow after one text, which lets the drag below move it instead of
    // adding another.
    EXPECT_TRUE(tab->ArrowBtn->isChecked());
    shot("session_2_text_added");

    // Dragged by the mouse: the text moves for its whole lifetime.
    const QPoint grab = click + QPoint(3, 0);
    const QPoint drop(360, 260);
    mouse(QEvent::MouseMove, grab, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    mouse(QEvent::MouseMove, drop, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, drop, Qt::NoButton);
    const MapPoint dropped = tab->geometry(tab->scene()).toMap(drop.x(), drop.y());
    // The index found earlier still holds because a drag changes the coordinates and not the time.
    const TBriefingEvent moved = mission().events.Events[static_cast<std::size_t>(added)];
    EXPECT_EQ((MapPoint{moved.X, moved.Y}), dropped);
    EXPECT_EQ(moved.Time, 50);

    // A flight group tagged at 50.
    script.ok<TTagShipDlg>([](TTagShipDlg& d) {
        d.ShipSel->setCurrentIndex(4);
        d.Position->setCurrentRow(2);
    });
    tab->AddTagBtn->click();
    // Rows, positions and groups all count from 0 here: row 2 is slot 2, and entry 4 is "Omega".
    // Slots 0 and 1 were filled at 10 and 12.
    EXPECT_EQ(BuildBriefingScene(mission(), 50).flightGroupTags[2].flightGroup, 4);

    // The map zoomed with a live preview while the dialog is open.
    const QImage before = shownFrame();
    // Declared outside the step so that the pictures taken while the dialog is open can be
    // compared after it has closed.
    QImage preview, previewExpected;
    script.ok<TBrfChangeZoomDialog>([&](TBrfChangeZoomDialog& d) {
        EXPECT_EQ(d.XTrack->value(), 6);
        d.XTrack->setValue(9);
        d.YTrack->setValue(7);
        QApplication::processEvents(); // the queued previews arrive
        preview = shownFrame();
        // The same preview worked out independently: the stored events with zoom 9 and 7 applied
        // at 50, put into a copy of the mission so that the real one stays untouched.
        const auto table = previewTable(mission().events, 50, kZoomPreviewMessage, 9, 7);
        ASSERT_TRUE(table);
        Mission m = mission();
        m.events = *table;
        previewExpected = expectedFrame(m, 50);
        EXPECT_EQ(BuildBriefingScene(mission(), 50).zoomX, 6) << "the preview is not stored";
    });
    tab->ZoomMapBtn->click();
    EXPECT_NE(preview, before);
    EXPECT_EQ(preview, previewExpected);
    EXPECT_EQ(BuildBriefingScene(mission(), 50).zoomX, 9);
    EXPECT_EQ(shownFrame(), preview) << "OK keeps what the preview showed";
    shot("session_3_zoomed");

    // And moved, previewed the same way.
    QImage movedPreview;
    // Moving uses the same dialog class as zooming, so the window title tells which of the two was
    // opened.
    script.ok<TBrfChangeZoomDialog>([&](TBrfChangeZoomDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Move Map");
        EXPECT_EQ(d.XTrack->value(), 0) << "the default briefing's Move Map at 0";
        d.XTrack->setValue(800);
        d.YTrack->setValue(-600);
        QApplication::processEvents();
        movedPreview = shownFrame();
    });
    tab->MoveMapBtn->click();
    EXPECT_NE(movedPreview, preview);
    EXPECT_EQ(shownFrame(), movedPreview);
    EXPECT_EQ(BuildBriefingScene(mission(), 50).centreX, 800);
    EXPECT_EQ(BuildBriefingScene(mission(), 50).centreY, -600);

    // The event list: the added text's time changed from 50 to 55.
    script.ok<TBrfEventDlg>([&](TBrfEventDlg& d) {
        // Finds the added text by the start of its line; the X and Y at the end depend on the
        // mouse and are left out.
        for (int row = 0; row < d.ListBox1->count(); ++row)
            if (d.ListBox1->item(row)->text().startsWith("50 : Text Tag  Str: 3 Pos: 4"))
                d.ListBox1->setCurrentRow(row);
        // Opens the edit dialog from inside the list dialog, so the step queued next runs while
        // this one has not finished. Both must be queued before the menu item is triggered.
        d.EditBtn->click();
    });
    script.ok<TEventEditDlg>([](TEventEditDlg& d) { d.Time->setText("55"); });
    trigger("EventEditor1");
    // Present from 55 on and gone at 54: the edit moved the event and left no copy at 50.
    EXPECT_LT(TextTagEventAt(mission().events, 4, 54), 0);
    EXPECT_GE(TextTagEventAt(mission().events, 4, 55), 0);

    // Questions, tags and strings from the "&Briefing" menu.
    script.ok<TQuestionDlg>([](TQuestionDlg& d) {
        d.Question->setText("Why the convoy?");
        d.Data->setPlainText("It carries [fuel].");
    });
    trigger("BreifingQuestions1");
    script.ok<TTagStrEditDialog>(
        [](TTagStrEditDialog& d) { d.StrGrid->item(1, 1)->setText("Rendezvous point"); });
    trigger("EditTags1");
    script.ok<TTagStrEditDialog>(
        [](TTagStrEditDialog& d) { d.StrGrid->item(2, 1)->setText("The convoy has escorts"); });
    trigger("EditStrings1");
    EXPECT_EQ(mission().tags[1].Text, "Rendezvous point");
    EXPECT_EQ(mission().strings[2].Text, "The convoy has escorts");
    EXPECT_EQ(loadQuestion(mission().preQuestions[0], false).answer, "It carries [fuel].");
    EXPECT_TRUE(window->isModified());
    tab->BrfTracker->setValue(70);
    shot("session_4_edited");

    // Saved and read back: every instant the tab shows is what the file holds.
    trigger("FileSaveItem");
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(tab->currentTime(), 70) << "saving keeps the time shown";
    // A separate mission read from disk, so the comparisons below cannot pass merely because both
    // sides are the same object.
    const Mission saved = loadMission(std::filesystem::path(path.toStdString()));
    EXPECT_EQ(saved.tags, mission().tags);
    EXPECT_EQ(saved.strings, mission().strings);
    EXPECT_EQ(saved.preQuestions, mission().preQuestions);
    // Runs past 100, the time of the last event, so the state after the stop point and the clears
    // is compared too.
    for (int t = 0; t <= 120; ++t)
        ASSERT_EQ(BuildBriefingScene(saved, t), BuildBriefingScene(mission(), t)) << "at " << t;
    // 50 and 55 lie on either side of the text's new start, 99 and 100 on either side of the
    // clears.
    for (int t : {0, 50, 55, 70, 99, 100}) {
        tab->BrfTracker->setValue(t);
        EXPECT_EQ(shownFrame(), expectedFrame(saved, t)) << "at " << t;
    }
    // Nothing in the whole session, from opening the file to saving it, may have raised a prompt.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join('\n').toStdString();
}

} // namespace
