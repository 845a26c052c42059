/*
 * Drives the event list dialog and the event edit dialog without a user, by filling a dialog,
 * calling its handlers directly and comparing what it shows and stores. Tables for the list come
 * mostly from tableOf, and lines reads the list box back as text. A list handler that opens the
 * edit dialog is answered by a DialogScript, so the script's step has to be queued before the
 * handler is called. Messages to the user are read from a ScopedScriptedPrompt, which must
 * likewise exist before the call that raises them.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "briefing_ui_fixture.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "case_name.h"
#include "english_afterwards.h"
#include "ui/language.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;
using korvane::ui::test::EnglishAfterwards;

namespace {

QStringList lines(const TBrfEventDlg& dlg) {
    QStringList out;
    for (int i = 0; i < dlg.ListBox1->count(); ++i)
        out << dlg.ListBox1->item(i)->text();
    return out;
}

// Starts from the default briefing, so its two events at time 0 come on top of those passed in:
// two events given make four lines. Fields run time, type, number, X, Y, colour. A refused insert
// is reported with EXPECT because gtest's ASSERT macros need a function that returns void.
TBriefingEventTable tableOf(std::initializer_list<TBriefingEvent> events) {
    TBriefingEventTable t = DefaultBriefingTable();
    for (const auto& e : events)
        EXPECT_TRUE(InsertBriefingEvent(t, e, false));
    return t;
}

// Numbers are passed as text so a test can type something that is not a number. The type is a list
// index, which is the event type minus 3: index 0 stands for EvStopPoint.
void setEvent(TEventEditDlg& d, const char* time, int typeIndex, const char* tag, int color,
              const char* x, const char* y) {
    d.Time->setText(time);
    d.Event->setCurrentIndex(typeIndex);
    d.Tag->setText(tag);
    d.Color->setCurrentIndex(color);
    d.X->setText(x);
    d.Y->setText(y);
}

TEST(EventListDialog, DefaultBriefingListsTwoLines) {
    TBrfEventDlg dlg;
    dlg.fill(DefaultBriefingTable());
    EXPECT_EQ(lines(dlg), QStringList({"0 : Move Map  X: 0 Y: 0", "0 : Zoom Map  X: 48 Y: 48"}));
    EXPECT_EQ(dlg.NumEvents->text(), "2");
    EXPECT_EQ(dlg.findChild<QLabel*>("Label4")->text(), "Events:");
}

TEST(EventListDialog, ListsTagsAndTextsByTheirNumbers) {
    TBrfEventDlg dlg;
    // The position is carried by the type itself: 18 is text tag position 1, so 25 is listed as
    // Pos 8, and 11 is listed as flight group tag Pos 3.
    dlg.fill(tableOf({{120, 11, 4, 0, 0, 0}, {5, 25, 2, 100, -300, 7}}));
    const QStringList l = lines(dlg);
    EXPECT_TRUE(l.contains("120 : Flight Group Tag  FG: 4 Pos: 3"));
    EXPECT_TRUE(l.contains("5 : Text Tag  Str: 2 Pos: 8 Color: 7 X: 100 Y: -300"));
    EXPECT_EQ(dlg.NumEvents->text(), "4");
}

TEST(EventListDialog, ListsItsLinesInTheEditorsLanguageWithTheirNumbers) {
    EnglishAfterwards english;
    // Given in the order 120, 5, 600 but expected in time order behind the two default events, so
    // the expected lists below check the sorting as well as the words.
    const TBriefingEventTable table =
        tableOf({{120, 11, 4, 0, 0, 0}, {5, 25, 2, 100, -300, 7}, {600, EvClearBoxes, 0, 0, 0, 0}});
    const struct {
        const char* code;
        QStringList lines;
    } cases[] = {
        {"de",
         {"0 : Karte verschieben  X: 0 Y: 0", "0 : Karte zoomen  X: 48 Y: 48",
          "5 : Textmarkierung  Text: 2 Pos.: 8 Farbe: 7 X: 100 Y: -300",
          "120 : Fluggruppen-Markierung  FG: 4 Pos.: 3",
          QString::fromUtf8("600 : Rahmen löschen")}},
        {"fr",
         {"0 : D\u00e9placer la carte  X : 0 Y : 0", "0 : Zoomer la carte  X : 48 Y : 48",
          "5 : Marqueur de texte  Texte : 2 Pos. : 8 Couleur : 7 X : 100 Y : -300",
          "120 : Marqueur de groupe de vol  GV : 4 Pos. : 3", "600 : Effacer les cadres"}},
        {"es",
         {"0 : Mover el mapa  X: 0 Y: 0", "0 : Zoom del mapa  X: 48 Y: 48",
          "5 : Marca de texto  Texto: 2 Pos.: 8 Color: 7 X: 100 Y: -300",
          "120 : Marca de grupo de vuelo  GV: 4 Pos.: 3", "600 : Borrar recuadros"}},
    };
    for (const auto& c : cases) {
        // The language has to be in place before the dialog is built and filled. A new dialog for
        // each language keeps texts of the previous one out of the comparison.
        ASSERT_TRUE(installTranslations(c.code));
        TBrfEventDlg dlg;
        dlg.fill(table);
        EXPECT_EQ(lines(dlg), c.lines) << c.code;
    }
    // korvane-cli's lines stay English.
    EXPECT_EQ(eventListLines(table)[2], "5 : Text Tag  Str: 2 Pos: 8 Color: 7 X: 100 Y: -300");
}

TEST(EventListDialog, EditingTheTimeMovesTheLine) {
    TBrfEventDlg dlg;
    dlg.fill(tableOf({{300, EvStopPoint, 0, 0, 0, 0}, {600, EvClearBoxes, 0, 0, 0, 0}}));
    dlg.ListBox1->setCurrentRow(0);
    DialogScript script;
    // Runs inside EditBtnClick while the edit dialog is open. Row 0 is the default Move Map at
    // time 0, which is what the boxes must show before the time is changed.
    script.ok<TEventEditDlg>([](TEventEditDlg& d) {
        EXPECT_EQ(d.Time->text(), "0");
        EXPECT_EQ(d.Event->currentIndex(), EvMoveMap - 3);
        d.Time->setText("500");
    });
    dlg.EditBtnClick();
    EXPECT_EQ(lines(dlg), QStringList({"0 : Zoom Map  X: 48 Y: 48", "300 : Stop Point",
                                       "500 : Move Map  X: 0 Y: 0", "600 : Clear Boxes"}));
    // The selection follows the event to its new place: at 500 it sorts behind the events at 0 and
    // 300, which is row 2.
    EXPECT_EQ(dlg.ListBox1->currentRow(), 2);
}

TEST(EventListDialog, TwoStopPointsAtOneTimeLeaveOneAfterOk) {
    TBrfEventDlg dlg;
    dlg.fill(DefaultBriefingTable());
    DialogScript script;
    // Only the second stop point gets X 9. The list line of a stop point does not show X, so both
    // read the same there, and the 9 tells later which one was kept.
    script.ok<TEventEditDlg>().ok<TEventEditDlg>([](TEventEditDlg& d) { d.X->setText("9"); });
    dlg.NewBtnClick();
    dlg.NewBtnClick();
    EXPECT_EQ(lines(dlg).count("0 : Stop Point"), 2);
    // The list itself still holds both stop points; it is the result table that is reduced to one,
    // and the later one, with X 9, survives.
    const TBriefingEventTable result = dlg.resultTable();
    int stops = 0;
    for (int i = 0; i < result.EventCount; ++i)
        if (result.Events[static_cast<std::size_t>(i)].EventType == EvStopPoint) {
            ++stops;
            EXPECT_EQ(result.Events[static_cast<std::size_t>(i)].X, 9);
        }
    EXPECT_EQ(stops, 1);
}

TEST(EventListDialog, CancellingTheEditAfterNewKeepsTheStopPoint) {
    TBrfEventDlg dlg;
    dlg.fill(DefaultBriefingTable());
    DialogScript script;
    // New inserts the stop point before the edit dialog opens, so Cancel drops only the typed 77.
    // The event stays at time 0, in row 2 behind the two default events, and the count goes from 2
    // to 3.
    script.cancel<TEventEditDlg>([](TEventEditDlg& d) { d.Time->setText("77"); });
    dlg.NewBtnClick();
    EXPECT_EQ(lines(dlg).at(2), "0 : Stop Point");
    EXPECT_EQ(dlg.ListBox1->currentRow(), 2);
    EXPECT_EQ(dlg.NumEvents->text(), "3");
}

TEST(EventListDialog, DeleteRemovesTheEventOfItsLineNotTheFirstLikeIt) {
    TBrfEventDlg dlg;
    // Same time and type, different coordinates: a delete that searched by time and type would
    // find the event in row 2 first, while the selected one is in row 3.
    dlg.fill(tableOf({{40, EvMoveMap, 0, 1, 1, 0}, {40, EvMoveMap, 0, 2, 2, 0}}));
    dlg.ListBox1->setCurrentRow(3);
    ASSERT_EQ(dlg.ListBox1->currentItem()->text(), "40 : Move Map  X: 2 Y: 2");
    dlg.DeleteEvent();
    EXPECT_TRUE(lines(dlg).contains("40 : Move Map  X: 1 Y: 1"));
    EXPECT_FALSE(lines(dlg).contains("40 : Move Map  X: 2 Y: 2"));
    // After a delete the selection goes back to the first line, not to the neighbour of the
    // deleted one.
    EXPECT_EQ(dlg.ListBox1->currentRow(), 0);
}

TEST(EventListDialog, NewOnAFullTableSaysSoAndEditsTheSelectedLine) {
    // 200 events of two words each: as full as a stored briefing can be.
    TBriefingEventTable t;
    // The one Clear Boxes among stop points, so the edit dialog's type box proves that the
    // selected row 0 was opened and not some other event.
    t.Events[0] = {0, EvClearBoxes, 0, 0, 0, 0};
    for (std::size_t i = 1; i < kMaxBriefingEvents; ++i)
        t.Events[i] = {50, EvStopPoint, 0, 0, 0, 0};
    // The events were written straight into the array, so the count must be set by hand before the
    // table is used.
    t.EventCount = kMaxBriefingEvents;
    TBrfEventDlg dlg;
    dlg.fill(t);
    dlg.ListBox1->setCurrentRow(0);
    ScopedScriptedPrompt prompt;
    DialogScript script;
    script.cancel<TEventEditDlg>(
        [](TEventEditDlg& d) { EXPECT_EQ(d.Event->currentText(), "Clear Boxes"); });
    dlg.NewBtnClick();
    EXPECT_EQ(prompt.texts(), QStringList({"Too many events."}));
    // Neither the refused insert nor the cancelled edit may have changed anything, so the whole
    // table is compared.
    EXPECT_EQ(dlg.table(), t);
}

TEST(EventListDialog, EventsAfterTheEndMarkerAreListedAndEditable) {
    TBrfEventDlg dlg;
    dlg.fill(tableOf({{10000, EvClearTextTags, 0, 0, 0, 0}}));
    ASSERT_EQ(lines(dlg).last(), "10000 : Clear Text Tags");
    dlg.ListBox1->setCurrentRow(dlg.ListBox1->count() - 1);
    DialogScript script;
    // A later time keeps the event in the last row, so the same last-line lookup finds it after
    // the edit.
    script.ok<TEventEditDlg>([](TEventEditDlg& d) { d.Time->setText("10001"); });
    dlg.EditBtnClick();
    EXPECT_EQ(lines(dlg).last(), "10001 : Clear Text Tags");
}

TEST(EventListDialog, AnEditTheTableCannotHoldLeavesTheEventAsItWas) {
    // With the default briefing's 10 words, 64 text tags and two stop points fill 398 of
    // the 400 words; a text tag in place of a stop point would need 402.
    TBriefingEventTable t = DefaultBriefingTable();
    // A different time for each tag, 0 to 63. A text tag takes 6 words and a stop point 2, so the
    // sum is 10 + 64 * 6 + 2 * 2 = 398.
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(InsertBriefingEvent(t, {static_cast<std::int16_t>(i), 18, 0, 0, 0, 0}));
    ASSERT_TRUE(InsertBriefingEvent(t, {100, EvStopPoint, 0, 0, 0, 0}));
    ASSERT_TRUE(InsertBriefingEvent(t, {101, EvStopPoint, 0, 0, 0, 0}));
    TBrfEventDlg dlg;
    dlg.fill(t);
    dlg.ListBox1->setCurrentRow(dlg.ListBox1->count() - 1);
    ScopedScriptedPrompt prompt;
    DialogScript script;
    // List index 20 is type 23, a text tag. Swapping it for the stop point gives 398 - 2 + 6 = 402
    // words, so OK in the edit dialog is followed by a refusal from the list.
    script.ok<TEventEditDlg>([](TEventEditDlg& d) { d.Event->setCurrentIndex(20); });
    dlg.EditBtnClick();
    EXPECT_EQ(prompt.texts(), QStringList({"Too many events."}));
    EXPECT_EQ(dlg.table(), t);
}

TEST(EventEditDialog, FillsEveryBoxAndStoresAsTyped) {
    TEventEditDlg dlg;
    dlg.fill({5, 25, 2, 100, -300, 7});
    EXPECT_EQ(dlg.Time->text(), "5");
    EXPECT_EQ(dlg.Event->currentText(), "Text Tag 8");
    EXPECT_EQ(dlg.Tag->text(), "2");
    EXPECT_EQ(dlg.Color->currentText(), "White");
    EXPECT_EQ(dlg.X->text(), "100");
    EXPECT_EQ(dlg.Y->text(), "-300");
    // The 23 entries cover types 3 to 25, so "Text Tag 8", type 25, is the last one at index 22.
    EXPECT_EQ(dlg.Event->count(), 23);
    EXPECT_EQ(dlg.Color->count(), 9);
    // Both 16-bit limits are accepted, text that is no number is stored as 0, and blanks around a
    // number are ignored: " 12 " becomes 12.
    setEvent(dlg, "-32768", 0, "abc", 8, "32767", " 12 ");
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.storedEvent(), (TBriefingEvent{-32768, EvStopPoint, 0, 32767, 12, 8}));
}

TEST(EventEditDialog, AColourPastTheListShowsAsAnExtraEntryAndIsKept) {
    TEventEditDlg dlg;
    dlg.fill({0, EvStopPoint, 0, 0, 0, 12});
    // Nine named colours plus one added for the value 12, shown as its number and selected at
    // index 9.
    ASSERT_EQ(dlg.Color->count(), 10);
    EXPECT_EQ(dlg.Color->currentIndex(), 9);
    EXPECT_EQ(dlg.Color->currentText(), "12");
    dlg.accept();
    EXPECT_EQ(dlg.storedEvent().Color, 12);
    // A negative colour shows no selection and is kept too.
    dlg.fill({0, EvStopPoint, 0, 0, 0, -3});
    // Back to nine: filling the same dialog again removes the extra entry of the previous event.
    EXPECT_EQ(dlg.Color->count(), 9);
    EXPECT_EQ(dlg.Color->currentIndex(), -1);
    dlg.accept();
    EXPECT_EQ(dlg.storedEvent().Color, -3);
    // Picking a real colour stores it.
    dlg.fill({0, EvStopPoint, 0, 0, 0, 12});
    dlg.Color->setCurrentIndex(8);
    dlg.accept();
    EXPECT_EQ(dlg.storedEvent().Color, 8);
}

struct BadNumber {
    // The object name by which the test finds the line edit, so it must match the dialog's own
    // name for that box.
    const char* box;
    const char* text;
};

class EventEditOutOfRange : public ::testing::TestWithParam<BadNumber> {};

TEST_P(EventEditOutOfRange, RangeCheckErrorKeepsTheDialogOpen) {
    TEventEditDlg dlg;
    // Valid numbers everywhere, so the one box replaced on the next line is the sole cause of the
    // error.
    dlg.fill({1, EvMoveMap, 0, 2, 3, 0});
    dlg.findChild<QLineEdit*>(GetParam().box)->setText(GetParam().text);
    ScopedScriptedPrompt prompt;
    // Set beforehand so that the check after accept() fails if the dialog was accepted in spite of
    // the number.
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.texts(), QStringList({"Range check error"}));
    // Still the empty event: the boxes that held valid numbers are not stored either.
    EXPECT_EQ(dlg.storedEvent(), TBriefingEvent{});
}

// One past the upper and one past the lower 16-bit limit, a number well outside them, and one of
// 24 digits that does not even fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(Boxes, EventEditOutOfRange,
                         ::testing::Values(BadNumber{"Time", "32768"}, BadNumber{"Tag", "-32769"},
                                           BadNumber{"X", "100000"},
                                           BadNumber{"Y", "123456789012345678901234"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.box, p.text);
                         }));

} // namespace
