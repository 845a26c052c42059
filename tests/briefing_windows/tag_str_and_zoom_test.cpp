/*
 * Tests the tag and string grid and the zoom and move sliders on their own, without a tab around
 * them. The grid dialog is filled, its cells are changed and accept() turns them into entries. The
 * slider dialog posts a preview request to its target when a slider moves, and PreviewRecorder
 * collects what arrives. Requests travel through the event queue, so the tests run processEvents()
 * before they expect any.
 */
#include <QCoreApplication>
#include <QSlider>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "case_name.h"
#include "preview_recorder.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::PreviewRecorder;

namespace {

// Fills the first entry, the last and one between, each with its true length; the rest stay empty
// with length 0.
TextEntries someEntries() {
    TextEntries e{};
    e[0] = {5, "Alpha"};
    e[4] = {4, "Beta"};
    e[31] = {1, "Z"};
    return e;
}

TEST(TagStrEditor, ShowsRowNumbersAndTextsInTwoColumns) {
    TTagStrEditDialog dlg;
    dlg.fill(TTagStrEditDialog::TagCaption, someEntries());
    EXPECT_EQ(dlg.windowTitle(), "Tag Editor");
    ASSERT_EQ(dlg.StrGrid->rowCount(), 32);
    EXPECT_EQ(dlg.StrGrid->columnCount(), 2);
    EXPECT_EQ(dlg.StrGrid->columnWidth(1), 320);
    // The first column counts from 1 while entries count from 0, so entry 31 is numbered 32.
    EXPECT_EQ(dlg.StrGrid->item(0, 0)->text(), "1");
    EXPECT_EQ(dlg.StrGrid->item(31, 0)->text(), "32");
    EXPECT_FALSE(dlg.StrGrid->item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(dlg.StrGrid->item(3, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(dlg.StrGrid->item(4, 1)->text(), "Beta");
    EXPECT_EQ(dlg.StrGrid->item(5, 1)->text(), "");
}

TEST(TagStrEditor, OkRewritesEveryEntryAndAnEmptiedCellFreesIt) {
    TTagStrEditDialog dlg;
    dlg.fill(TTagStrEditDialog::StringCaption, someEntries());
    EXPECT_EQ(dlg.windowTitle(), "String Editor");
    dlg.StrGrid->item(4, 1)->setText("");
    // The text is Latin-1 with one byte per character, so the stored length is 7; as UTF-8 it
    // would be 9.
    dlg.StrGrid->item(7, 1)->setText(QString::fromLatin1("D\xe9j\xe0 vu"));
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    TextEntries want = someEntries();
    want[4] = {};
    want[7] = {7, "D\xe9j\xe0 vu"};
    EXPECT_EQ(dlg.entries(), want);
}

TEST(TagStrEditor, ATextLongerThanItsLengthAllowsIsARangeCheckError) {
    TTagStrEditDialog dlg;
    dlg.fill(TTagStrEditDialog::TagCaption, someEntries());
    // 65536 characters are one more than an unsigned 16-bit length can count.
    dlg.StrGrid->item(2, 1)->setText(QString(65536, 'x'));
    ScopedScriptedPrompt prompt;
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.texts(), QStringList({"Range check error"}));
    // entries() gives the result of a successful OK, not what fill() was given, so after the
    // refused OK it is still empty.
    EXPECT_EQ(dlg.entries(), TextEntries{});
}

struct SliderCase {
    bool zoom;
    const char *caption, *xGroup;
    int minimum, maximum, tick, message;
};

class ZoomDialogSetup : public ::testing::TestWithParam<SliderCase> {};

TEST_P(ZoomDialogSetup, SlidersPreviewThroughQueuedRequests) {
    const SliderCase c = GetParam();
    TBrfChangeZoomDialog dlg;
    PreviewRecorder target;
    // The target is set before fill(), so a request caused by setting up the sliders would be
    // recorded and fail the empty check below.
    dlg.setPreviewTarget(&target);
    dlg.fill(c.zoom ? TBrfChangeZoomDialog::zoomSetup(20, 30)
                    : TBrfChangeZoomDialog::moveSetup(20, 30));
    EXPECT_EQ(dlg.windowTitle(), c.caption);
    EXPECT_EQ(dlg.XTrack->minimum(), c.minimum);
    EXPECT_EQ(dlg.YTrack->maximum(), c.maximum);
    EXPECT_EQ(dlg.XTrack->tickInterval(), c.tick);
    EXPECT_EQ(dlg.XTrack->value(), 20);
    EXPECT_EQ(dlg.YTrack->value(), 30);
    EXPECT_EQ(dlg.previewMessage(), c.message);

    QCoreApplication::processEvents();
    EXPECT_TRUE(target.requests.isEmpty()) << "setting the sliders up asks for no preview";
    dlg.XTrack->setValue(25);
    EXPECT_TRUE(target.requests.isEmpty()) << "a preview request is posted, not sent";
    QCoreApplication::processEvents();
    ASSERT_EQ(target.requests.size(), 1);
    // A request carries both values even though just X moved: 25 from the change and 30 from
    // fill().
    EXPECT_EQ(target.requests[0], (PreviewRecorder::Request{c.message, 25, 30}));
}

// Zoom and move differ in range and tick step, and the message number tells the receiver which of
// the two to preview.
INSTANTIATE_TEST_SUITE_P(Kinds, ZoomDialogSetup,
                         ::testing::Values(SliderCase{true, "Zoom Map", "X-Zoom", 1, 300, 10, 1026},
                                           SliderCase{false, "Move Map", "X-Position", -32767,
                                                      32767, 1000, 1027}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.caption);
                         }));

TEST(ZoomDialog, ANewTargetReplacesTheOld) {
    TBrfChangeZoomDialog dlg;
    PreviewRecorder first, second;
    dlg.setPreviewTarget(&first);
    // Setting a second target must disconnect the first, or one slider move would reach both.
    dlg.setPreviewTarget(&second);
    dlg.fill(TBrfChangeZoomDialog::zoomSetup(1, 1));
    dlg.YTrack->setValue(7);
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.requests.isEmpty());
    ASSERT_EQ(second.requests.size(), 1);
    EXPECT_EQ(second.requests[0], (PreviewRecorder::Request{1026, 1, 7}));
}

} // namespace
