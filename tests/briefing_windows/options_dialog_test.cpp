/*
 * Drives TBreifingOptionsDialog without showing it: fill() loads a mission, the tests edit the
 * boxes, accept() checks them, options() hands out the parsed values and the static apply() writes
 * those into a mission. Lengths are counted in ticks, 12 to a second and 720 to a minute, but
 * shown as minutes, seconds and hundredths, so several cases pin the rounding in both directions.
 * A value that cannot be stored raises a prompt and leaves the dialog result as it was.
 */
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "briefing_ui_fixture.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "case_name.h"
#include "ui/form_controls.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// The strings are the exact box texts, so the hundredths need both digits even at zero ("00"),
// while minutes and seconds have no padding.
struct LengthShown {
    int length;
    const char *minutes, *seconds, *hundredths;
};

class OptionsShowLength : public ::testing::TestWithParam<LengthShown> {};

TEST_P(OptionsShowLength, ShowsTheLengthAndOkWithoutChangesKeepsIt) {
    const LengthShown c = GetParam();
    Mission m = Mission::makeNew();
    m.events.BriefingLength = static_cast<std::int16_t>(c.length);
    TBreifingOptionsDialog dlg;
    dlg.fill(m);
    EXPECT_EQ(dlg.BrfLenMin->text(), c.minutes);
    EXPECT_EQ(dlg.BrfLenSec->text(), c.seconds);
    EXPECT_EQ(dlg.BrfLenHSec->text(), c.hundredths);
    // The boxes are left as filled, so a length that changed here would have been lost in
    // rounding. For 9998 the box says 17 hundredths, which is 2.04 ticks and must come back as 2.
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.options().length, c.length);
}

// 9998 is 13 * 720 + 53 * 12 + 2, and 2 of 12 ticks is 16.7 hundredths, shown as 17. 32767, the
// largest signed 16-bit length, is 45 * 720 + 30 * 12 + 7, and 7 ticks round to 58.
INSTANTIATE_TEST_SUITE_P(Lengths, OptionsShowLength,
                         ::testing::Values(LengthShown{9998, "13", "53", "17"},
                                           LengthShown{0, "0", "0", "00"},
                                           LengthShown{8, "0", "0", "67"},
                                           LengthShown{726, "1", "0", "50"},
                                           LengthShown{32767, "45", "30", "58"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Ticks", p.length);
                         }));

struct TypedLength {
    const char *minutes, *seconds, *hundredths;
    int ticks;
};

class OptionsTypedLength : public ::testing::TestWithParam<TypedLength> {};

TEST_P(OptionsTypedLength, RoundsTheHundredthsToTheNearestTick) {
    const TypedLength c = GetParam();
    TBreifingOptionsDialog dlg;
    // The mission is a temporary that is gone after this line, so the dialog has to work from its
    // own copy of the values.
    dlg.fill(Mission::makeNew());
    dlg.BrfLenMin->setText(c.minutes);
    dlg.BrfLenSec->setText(c.seconds);
    dlg.BrfLenHSec->setText(c.hundredths);
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.options().length, c.ticks);
}

// One tick is 8.33 hundredths: 4 is 0.48 ticks and gives 0, 5 is 0.6 and gives 1, 12 is 1.44 and
// gives 1, 13 is 1.56 and gives 2. Empty or unreadable text counts as 0. No box is limited by
// itself, so 75 seconds give 900 ticks and 1 minute with -1 second gives 720 - 12 = 708; only the
// sum has to fit.
INSTANTIATE_TEST_SUITE_P(
    Parts, OptionsTypedLength,
    ::testing::Values(TypedLength{"1", "0", "50", 726}, TypedLength{"0", "0", "4", 0},
                      TypedLength{"0", "0", "5", 1}, TypedLength{"0", "0", "12", 1},
                      TypedLength{"0", "0", "13", 2}, TypedLength{"0", "0", "100", 12},
                      TypedLength{"", "x", "2", 0}, TypedLength{"0", "75", "0", 900},
                      TypedLength{"1", "-1", "0", 708}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.minutes, p.seconds, p.hundredths);
    }));

struct BadBox {
    // Object name of the line edit, looked up with findChild, so it must match the name set in the
    // dialog.
    const char* box;
    const char* text;
    const char* where; // named after the error
};

class OptionsOutOfRange : public ::testing::TestWithParam<BadBox> {};

TEST_P(OptionsOutOfRange, RangeCheckErrorKeepsTheDialogOpenAndStoresNothing) {
    const BadBox c = GetParam();
    Mission m = Mission::makeNew();
    const Mission before = m;
    TBreifingOptionsDialog dlg;
    dlg.fill(m);
    auto* box = dlg.findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    box->setText(c.text);
    ScopedScriptedPrompt prompt;
    // Sets a known result first; if accept() closed the dialog after all, the result would turn to
    // Accepted.
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].text, QString("Range check error: ") + c.where);
    EXPECT_EQ(prompt.shown[0].caption, "Error");
    EXPECT_EQ(m, before);
}

// 46 minutes are 33120 ticks, past the limit of 32767, and -1 minute makes the sum negative. The
// twenty nines do not fit in 64 bits, so they test the parsing itself and not just the sum.
// 2730700 hundredths come to 327684 ticks. The options accept 0 to 32767, and each is named in its
// own message.
INSTANTIATE_TEST_SUITE_P(Boxes, OptionsOutOfRange,
                         ::testing::Values(BadBox{"BrfLenMin", "46", "Briefing Reset Time"},
                                           BadBox{"BrfLenMin", "-1", "Briefing Reset Time"},
                                           BadBox{"BrfLenSec", "99999999999999999999",
                                                  "Briefing Reset Time"},
                                           BadBox{"BrfLenHSec", "2730700", "Briefing Reset Time"},
                                           BadBox{"BrfOption1", "32768", "Option 1"},
                                           BadBox{"BrfOption2", "-1", "Option 2"},
                                           BadBox{"BrfOption3", "70000", "Option 3"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // The box name alone would repeat for BrfLenMin, and test names
                             // within a suite have to be unique, so the text is part of the name.
                             return caseName(p.box, p.text);
                         }));

TEST(OptionsDialog, StoresOfficersAndOptionsIntoTheMission) {
    Mission m = Mission::makeNew();
    m.header.setBriefingOfficers(2);
    m.events.Option2 = 17;
    TBreifingOptionsDialog dlg;
    dlg.fill(m);
    EXPECT_EQ(dlg.BreifingPeople->currentIndex(), 2);
    EXPECT_EQ(dlg.BrfOption2->text(), "17");
    EXPECT_EQ(dlg.BrfOption1->text(), "0");
    dlg.BreifingPeople->setCurrentIndex(3);
    dlg.BrfOption1->setText("5");
    // Text that is no number is stored as 0 without a prompt, unlike a number out of range.
    dlg.BrfOption3->setText("nonsense");
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // accept() only checks and closes; the mission changes here. Option2 was never edited and must
    // come through as 17.
    TBreifingOptionsDialog::apply(dlg.options(), m);
    EXPECT_EQ(m.header.BriefingOfficers(), 3);
    EXPECT_EQ(m.events.Option1, 5);
    EXPECT_EQ(m.events.Option2, 17);
    EXPECT_EQ(m.events.Option3, 0);
}

TEST(OptionsDialog, AnOfficersValueOutsideTheListIsKept) {
    Mission m = Mission::makeNew();
    // The list has four entries, 0 to 3, so 7 has no entry of its own.
    m.header.setBriefingOfficers(7);
    TBreifingOptionsDialog dlg;
    dlg.fill(m);
    // The code shows as one more entry, selected, and OK keeps it.
    ASSERT_EQ(dlg.BreifingPeople->count(), 5);
    EXPECT_EQ(dlg.BreifingPeople->currentIndex(), 4);
    EXPECT_EQ(dlg.BreifingPeople->currentText(), "7");
    dlg.accept();
    TBreifingOptionsDialog::apply(dlg.options(), m);
    EXPECT_EQ(m.header.BriefingOfficers(), 7);
    // A real entry can be picked instead.
    dlg.fill(m);
    dlg.BreifingPeople->setCurrentIndex(2);
    dlg.accept();
    TBreifingOptionsDialog::apply(dlg.options(), m);
    EXPECT_EQ(m.header.BriefingOfficers(), 2);
    // Filling again with a listed value must drop the extra entry, or the list would grow with
    // each use of the dialog.
    dlg.fill(m);
    EXPECT_EQ(dlg.BreifingPeople->count(), 4);
}

TEST(OptionsDialog, ArrowsStepWithinTheirLimitsButTypingIsTakenAsTyped) {
    TBreifingOptionsDialog dlg;
    dlg.fill(Mission::makeNew());
    dlg.BrfLenSec->setText("59");
    // The arrows stop at 59 and do not wrap to 0 or carry into the minutes.
    dlg.UpDown5->stepBy(1);
    EXPECT_EQ(dlg.BrfLenSec->text(), "59");
    dlg.UpDown5->stepBy(-1);
    EXPECT_EQ(dlg.BrfLenSec->text(), "58");
    dlg.BrfLenMin->setText("0");
    // Typed text skips the arrows' limit: 75 seconds are kept as 900 ticks.
    dlg.BrfLenSec->setText("75");
    dlg.BrfLenHSec->setText("0");
    dlg.accept();
    EXPECT_EQ(dlg.options().length, 75 * 12);
}

} // namespace

namespace {

// A file may hold header words above 32767; the table keeps their bits in signed copies.
TEST(OptionsDialog, WordsAboveTheEditorsRangeShowAsStoredAndAreKeptWhileUntouched) {
    ScopedScriptedPrompt prompt;
    Mission m = Mission::makeNew();
    // Stored as -25536 but shown as the unsigned word: 40000 is 55 * 720 + 33 * 12 + 4, and 4
    // ticks round to 33 hundredths.
    m.events.BriefingLength = static_cast<std::int16_t>(40000);
    m.events.Option1 = static_cast<std::int16_t>(0xFFFF);
    const Mission before = m;
    TBreifingOptionsDialog dlg;
    dlg.fill(m);
    EXPECT_EQ(dlg.BrfLenMin->text(), "55");
    EXPECT_EQ(dlg.BrfLenSec->text(), "33");
    EXPECT_EQ(dlg.BrfLenHSec->text(), "33");
    EXPECT_EQ(dlg.BrfOption1->text(), "65535");
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << "OK with nothing changed keeps the words";
    TBreifingOptionsDialog::apply(dlg.options(), m);
    EXPECT_EQ(m, before);
    // Retyped, the same numbers are values the editor cannot store.
    dlg.fill(m);
    // The trailing space makes the text differ from what fill() put there, so the box counts as
    // edited and 65535 is checked against the limit. The length of 40000 is still untouched and
    // raises no error.
    dlg.BrfOption1->setText("65535 ");
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // The prompt has been listening since the start of the test, so a single text also shows that
    // the first OK asked nothing.
    EXPECT_EQ(prompt.texts(), QStringList({"Range check error: Option 1"}));
    dlg.BrfLenMin->setText("10");
    dlg.BrfOption1->setText("3");
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    TBreifingOptionsDialog::apply(dlg.options(), m);
    // Changing the minutes makes the whole length be read again from the three boxes: 7200 + 396 +
    // 4 = 7600, with 33 hundredths being 3.96 ticks.
    EXPECT_EQ(m.events.BriefingLength, 10 * 720 + 33 * 12 + 4);
    EXPECT_EQ(m.events.Option1, 3);
}

} // namespace
