// The tab and its dialogs as a person sees them. With KORVANE_SCREENSHOT_DIR set the
// pictures are also written there as PNG files to look at.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPixmap>

#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/texts.h"
#include "tab_fixture.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::TabTest;

namespace {

// save() does not create folders and returns false when it cannot write, so a wrong folder fails
// the test and does not pass silently. The name is the whole file name before .png; using it twice
// would overwrite the earlier picture.
void keep(const QPixmap& picture, const char* name) {
    EXPECT_FALSE(picture.isNull()) << name;
    const QString dir = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(dir).filePath(QString(name) + ".png"))) << name;
    }
}

// Uses show() and not exec(), which would block in its own event loop. The events are processed
// before the grab so that pending layout and paint work is done and the picture shows the final
// state.
template <class Dlg> void keepDialog(Dlg& dlg, const char* name) {
    dlg.show();
    QApplication::processEvents();
    keep(dlg.grab(), name);
    dlg.hide();
}

class Screenshots : public TabTest {
protected:
    // Replaces the base SetUp and does not call it, since makeTab has to receive the mission with
    // its names, texts and events already filled in.
    void SetUp() override {
        Mission m = korvane::ui::test::briefingMission();
        m.flightGroups[0].setName("Alpha");
        m.flightGroups[1].setName("Beta");
        m.flightGroups[2].setName("Gamma");
        setBriefingText(m.strings[0], ">Operation Korvane");
        setBriefingText(m.strings[1], "Destroy the [convoy] before it jumps");
        setBriefingText(m.tags[0], "Convoy");
        setBriefingText(m.tags[1], "Rendezvous");
        // The fields are time, type, tag, x, y and colour. For title and caption the tag is the
        // index of the string, for the zoom x and y carry the factors 12 and 9, and EvTextTag1 + 1
        // is the second text position.
        for (const TBriefingEvent& e :
             std::initializer_list<TBriefingEvent>{{0, EvTitleText, 0, 0, 0, 0},
                                                   {0, EvCaptionText, 1, 0, 0, 0},
                                                   {0, EvZoomMap, 0, 12, 9, 0},
                                                   {10, EvFlightGroupTag1, 1, 0, 0, 0},
                                                   {20, EvTextTag1, 0, 1500, -900, 7},
                                                   {30, EvTextTag1 + 1, 1, -2500, 800, 0},
                                                   {100, EvStopPoint, 0, 0, 0, 0}})
            EXPECT_TRUE(InsertBriefingEvent(m.events, e));
        makeTab(m);
        // Has to follow makeTab, which builds a new host and drops the preferences of the old one.
        setPrefs(true, true, true);
    }
};

TEST_F(Screenshots, TabAndDialogs) {
    // Goes to the time of the stop point, when the title, both texts and the flight group tag have
    // all begun.
    at(100);
    const QImage frame = tab->BrfPaintBox->frame();
    EXPECT_EQ(frame.pixelColor(2, 2), QColor(0, 0, 64)) << "the title band";
    EXPECT_EQ(frame.pixelColor(2, frame.height() - 2), QColor(0, 0, 64)) << "the caption band";
    keep(tab->grab(), "briefing_tab");
    // The mission window opens at 405 x 353.
    tab->resize(403, 300);
    QApplication::processEvents();
    // The frame must be drawn again at the new size; a frame kept from before the resize would
    // differ from the widget.
    EXPECT_EQ(tab->BrfPaintBox->frame().size(), tab->BrfPaintBox->size());
    keep(tab->grab(), "briefing_tab_small");

    TAddTextDlg addText;
    // The second list is one label for each of the eight text positions, with "Unused" for a free
    // one.
    addText.fill({"Convoy", "Rendezvous"}, {"Convoy", "Rendezvous", "Unused", "Unused", "Unused",
                                            "Unused", "Unused", "Unused"});
    keepDialog(addText, "add_text");
    TTagShipDlg tagShip;
    tagShip.fill({"(1) Rebel None Alpha", "(1) Imperial None Beta"},
                 {"(1) Imperial None Beta", "Unused", "Unused", "Unused", "Unused", "Unused",
                  "Unused", "Unused"});
    keepDialog(tagShip, "tag_ship");
    TCaptionTitleDlg title;
    title.fill("Title Text", {">Operation Korvane", "Destroy the [convoy] before it jumps"});
    keepDialog(title, "caption_title");
    TBrfChangeZoomDialog zoom;
    zoom.fill(TBrfChangeZoomDialog::zoomSetup(12, 9));
    keepDialog(zoom, "change_zoom");
    TBrfStringPropsDlg props;
    props.fill({"Convoy", "Rendezvous"}, 0, 7);
    keepDialog(props, "string_props");
    TBrfEventDlg events;
    events.fill(mission.events);
    events.ListBox1->setCurrentRow(0);
    keepDialog(events, "event_list");
    // The editor belongs to the event list dialog and is only borrowed here, so events must stay
    // alive while it is pictured.
    events.editor()->fill(mission.events.Events[4]);
    keepDialog(*events.editor(), "event_edit");
    TQuestionDlg questions;
    // The question goes into a copy, so the dialogs pictured after this one still show the
    // original mission.
    Mission q = mission;
    const std::string text = "What now?\nFly to the \x02"
                             "nav buoy\x01.\nThen wait.";
    // The first post-mission entry, which is why category 2 is selected below. The 2 added to the
    // length stands for the condition bytes 4 and 1.
    q.postQuestions[0] = {static_cast<std::uint16_t>(text.size() + 2), 4, 1, text};
    questions.fill(q);
    questions.QCatSel->setCurrentIndex(2);
    keepDialog(questions, "questions");
    TTagStrEditDialog strings;
    strings.fill(TTagStrEditDialog::StringCaption, mission.strings);
    keepDialog(strings, "tag_str_editor");
    TBreifingOptionsDialog options;
    options.fill(mission);
    keepDialog(options, "briefing_options");
}

// A long title with a stop point, and flight groups at the map's right edge and just
// under the title band: every text of the picture reads whole.
TEST_F(Screenshots, CrowdedTitleAndEdges) {
    Mission m = mission;
    setBriefingText(m.strings[2],
                    "Escort the convoy from the nav buoy to the jump point, then hold there "
                    "until the frigate arrives and the shuttle docks");
    EXPECT_TRUE(InsertBriefingEvent(m.events, {200, EvTitleText, 2, 0, 0, 0}));
    EXPECT_TRUE(InsertBriefingEvent(m.events, {200, EvStopPoint, 0, 0, 0, 0}));
    makeTab(m);
    setPrefs(true, true, true);
    at(200);
    const int w = tab->BrfPaintBox->width();
    // Turning pixels into map points needs a live scene at time 200, so the tab is built once to
    // measure and again with the moved groups. Marks are drawn kMarkOffset pixels below their
    // point; taking it off first puts this mark at y = 200, 6 pixels from the right edge.
    const MapPoint edge = mapOf(QPoint(w - 6, 200 - kMarkOffset));
    // The title band covers rows 0 to 14, so a mark at row 18 sits just below it.
    const MapPoint top = mapOf(QPoint(w / 2, 18 - kMarkOffset));
    m.flightGroups[1].setPointX(TFlightGroup::BriefingPoint, edge.x);
    m.flightGroups[1].setPointY(TFlightGroup::BriefingPoint, edge.y);
    m.flightGroups[0].setPointX(TFlightGroup::BriefingPoint, top.x);
    m.flightGroups[0].setPointY(TFlightGroup::BriefingPoint, top.y);
    makeTab(m);
    // The second makeTab brought a new host and a tab at its starting time, so preferences and
    // time are set again.
    setPrefs(true, true, true);
    at(200);
    const QImage frame = tab->BrfPaintBox->frame();
    keep(tab->grab(), "briefing_tab_crowded");
    // Counts exact colour matches only, so blended pixels at the edges of letters are left out;
    // that is why the checks ask for a minimum. QRect's bottom() and right() are the last row and
    // column inside, hence the <=.
    const auto count = [&](QRect area, QColor colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += frame.pixelColor(x, y) == colour;
        return n;
    };
    const QColor cyan(0, 255, 255), red(255, 0, 0), green(0, 255, 0);
    EXPECT_EQ(count(QRect(0, 0, w, 15), cyan), 0) << "the stop point leaves the title alone";
    EXPECT_GT(count(QRect(w / 2, 15, w / 2, 16), cyan), 10) << "under the title band";
    // The map point was rounded to whole units, so the mark's pixel is worked out again from it
    // and not assumed to be w - 6.
    const QPoint mark = pixelOf(edge.x, edge.y) + QPoint(0, kMarkOffset);
    EXPECT_EQ(frame.pixelColor(mark), red);
    // The area ends 5 pixels left of the mark's centre, so the label is counted. With 6 pixels to
    // its right, the text only fits on the left.
    EXPECT_GT(count(QRect(mark.x() - 150, mark.y() - 8, 146, 16), red), 20) << "left of it";
    EXPECT_EQ(count(QRect(0, 0, w, 15), green), 0) << "the mark under the band keeps its label";
    const QPoint high = pixelOf(top.x, top.y) + QPoint(0, kMarkOffset);
    // Starts 4 pixels right of the mark and at row 15, where the band ends, so the label must be
    // on the usual side and below the title.
    EXPECT_GT(count(QRect(high.x() + 4, 15, 150, 16), green), 20);
}

} // namespace
