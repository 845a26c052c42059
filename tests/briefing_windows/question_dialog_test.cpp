/*
 * Drives TQuestionDlg through its category and number lists and checks which bytes end up in the
 * mission's question entries. The dialog keeps edits to itself while the user moves between
 * entries; accept() checks the entry on show and store() writes the result into a mission. An
 * entry is a question line, a line feed and the answer, with two condition bytes more for the
 * post-mission categories. Many cases guard one rule: an entry the user did not change keeps its
 * bytes, even where the boxes could not reproduce them.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "briefing_windows/question_dialog.h"
#include "english_afterwards.h"
#include "korvane/briefing/questions.h"
#include "ui/language.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::EnglishAfterwards;

namespace {

// Selects an entry as the user would, through the two lists.
void show(TQuestionDlg& dlg, int category, int number) {
    // The category goes first because the number counts within it. A list already at the wanted
    // index sends no change signal, so only a real move makes the dialog switch entries.
    dlg.QCatSel->setCurrentIndex(category);
    dlg.QNumSel->setCurrentIndex(number);
}

void type(TQuestionDlg& dlg, const QString& question, const QString& answer) {
    dlg.Question->setText(question);
    dlg.Data->setPlainText(answer);
}

// Runs one whole session: fill from start, let act edit, press OK, then store into a copy.
// Comparing the returned mission with start shows exactly what the session changed.
Mission okAfter(const Mission& start, const std::function<void(TQuestionDlg&)>& act) {
    TQuestionDlg dlg;
    dlg.fill(start);
    act(dlg);
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    // EXPECT is used because the fatal ASSERT forms only compile in functions that return void.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    Mission m = start;
    dlg.store(m);
    return m;
}

TEST(QuestionDialog, OpensOnTheFirstPreMissionOfficerQuestion) {
    TQuestionDlg dlg;
    dlg.fill(Mission::makeNew());
    EXPECT_EQ(dlg.windowTitle(), "Briefing Questions");
    EXPECT_EQ(dlg.QCatSel->count(), 4);
    EXPECT_EQ(dlg.QCatSel->currentText(), "Pre-Mission Officer Questions");
    EXPECT_EQ(dlg.QNumSel->currentText(), "Question 1");
    // Pre-mission entries have no conditions, so the lists are disabled with nothing selected.
    // Category 3 is post-mission, where a zero byte selects entry 0, "None".
    EXPECT_FALSE(dlg.Cond1->isEnabled());
    EXPECT_EQ(dlg.Cond1->currentIndex(), -1);
    show(dlg, 3, 0);
    EXPECT_TRUE(dlg.Cond1->isEnabled());
    EXPECT_EQ(dlg.Cond2->currentText(), "None");
}

TEST(QuestionDialog, PostMissionEntryStoresConditionsTextAndLength) {
    const Mission m = okAfter(Mission::makeNew(), [](TQuestionDlg& dlg) {
        show(dlg, 2, 1);
        type(dlg, "Why?", "Because.\nThat is all.");
        dlg.Cond2->setCurrentText("Primary Goals");
        dlg.Cond1->setCurrentText("failed");
    });
    const TQuestionEntry& e = questionEntry(m, 2, 1);
    // The byte is the position of "failed" in the state list, not anything derived from the word.
    EXPECT_EQ(e.Byte1, 5);
    EXPECT_EQ(e.Byte2, 1);
    EXPECT_EQ(e.Text, "Why?\nBecause.\nThat is all.");
    // The length counts the two condition bytes as well: 26 bytes of text give 28.
    EXPECT_EQ(e.Length, e.Text.size() + 2);
    EXPECT_EQ(&questionEntry(m, 2, 1), &m.postQuestions[1]);
}

TEST(QuestionDialog, BracketsRoundTripAsHighlightBytes) {
    const Mission m = okAfter(Mission::makeNew(), [](TQuestionDlg& dlg) {
        show(dlg, 1, 4);
        type(dlg, "A [plain] question", "Look for the [convoy] now");
    });
    const TQuestionEntry& e = questionEntry(m, 1, 4);
    // Brackets become bytes 2 and 1 in the answer only; in the question they stay plain
    // characters. The literal is split because a hex escape takes every hex digit that follows, so
    // the c of convoy would be read as part of it.
    EXPECT_EQ(e.Text, "A [plain] question\nLook for the \x02"
                      "convoy\x01 now");
    EXPECT_EQ(e.Length, e.Text.size());

    // A fresh dialog has to read the stored bytes, so this checks the way back and not text left
    // over in the boxes.
    TQuestionDlg dlg;
    dlg.fill(m);
    show(dlg, 1, 4);
    EXPECT_EQ(dlg.Question->text(), "A [plain] question");
    EXPECT_EQ(dlg.Data->toPlainText(), "Look for the [convoy] now");
}

TEST(QuestionDialog, SwitchingAwayAndBackShowsTheEntryAsLeft) {
    TQuestionDlg dlg;
    dlg.fill(Mission::makeNew());
    type(dlg, "First", "one\ntwo");
    // Moving to another entry files the typed text inside the dialog; without that, the way back
    // would show empty boxes.
    show(dlg, 0, 1);
    EXPECT_EQ(dlg.Question->text(), "");
    type(dlg, "Second", "three");
    show(dlg, 0, 0);
    EXPECT_EQ(dlg.Question->text(), "First");
    EXPECT_EQ(dlg.Data->toPlainText(), "one\ntwo");
}

TEST(QuestionDialog, OkWithoutTouchingAnythingChangesNothing) {
    Mission start = Mission::makeNew();
    // An entry without a line feed shows as empty boxes; it must survive being looked at.
    start.preQuestions[0] = {5, 0, 0, "Hello"};
    // Length 8 is 6 text bytes plus 2. The carriage return would be lost if the entry were rebuilt
    // from the answer box, so it reveals any needless rewrite.
    start.postQuestions[0] = {8, 4, 2, "Q\nA\r\nB"};
    const Mission m = okAfter(start, [](TQuestionDlg& dlg) {
        EXPECT_EQ(dlg.Question->text(), "");
        EXPECT_EQ(dlg.Data->toPlainText(), "");
        show(dlg, 2, 0);
        show(dlg, 0, 1);
    });
    EXPECT_EQ(m, start);
}

TEST(QuestionDialog, ConditionCodesPastTheListsShowAsExtraEntriesAndAreKept) {
    Mission start = Mission::makeNew();
    // Codes 20 and 255 lie past both lists, so each shows as a number in an added last entry. The
    // length of 6 is one more than 3 text bytes plus 2, and it too must stay, since only the state
    // byte may differ.
    start.postQuestions[1] = {6, 20, 255, "Q\nA"};
    // Only the state is changed: the goals byte and the text keep their bytes.
    const Mission m = okAfter(start, [](TQuestionDlg& dlg) {
        show(dlg, 2, 1);
        EXPECT_EQ(dlg.Cond1->currentText(), "20");
        EXPECT_EQ(dlg.Cond1->currentIndex(), dlg.Cond1->count() - 1);
        EXPECT_EQ(dlg.Cond2->currentText(), "255");
        dlg.Cond1->setCurrentText("failed");
    });
    TQuestionEntry expected = start.postQuestions[1];
    expected.Byte1 = 5;
    EXPECT_EQ(m.postQuestions[1], expected);
}

TEST(QuestionDialog, OkOnAMissionWithoutQuestionsLeavesEveryEntryEmpty) {
    const Mission start = Mission::makeNew();
    const Mission m = okAfter(start, [](TQuestionDlg& dlg) { show(dlg, 3, 4); });
    // Joining two empty boxes with a line feed would give a text of one byte, so an entry with
    // nothing in it must be left alone.
    EXPECT_EQ(m.preQuestions[0], TQuestionEntry{}) << "no lone line feed of length 1";
    EXPECT_EQ(m, start);
}

TEST(QuestionDialog, TypingOnlyAnAnswerStoresAnEmptyQuestionLine) {
    const Mission m =
        okAfter(Mission::makeNew(), [](TQuestionDlg& dlg) { type(dlg, "", "Only this"); });
    EXPECT_EQ(m.preQuestions[0].Text, "\nOnly this");
    // The leading line feed counts: 1 + 9 bytes. Without it the answer would be read back as the
    // question.
    EXPECT_EQ(m.preQuestions[0].Length, 10);
}

TEST(QuestionDialog, AnEntryEmptiedByTheUserIsStoredEmpty) {
    Mission start = Mission::makeNew();
    // Categories hold five entries each, so category 3, number 1 is post-mission entry 5 + 1 = 6.
    start.postQuestions[6] = {7, 4, 1, "Q\nAns"};
    const Mission m = okAfter(start, [](TQuestionDlg& dlg) {
        show(dlg, 3, 1);
        EXPECT_EQ(dlg.Question->text(), "Q");
        type(dlg, "", "");
    });
    // Clearing both texts also clears the length and the condition bytes 4 and 1; no conditions
    // stay behind without a question.
    EXPECT_EQ(m.postQuestions[6], TQuestionEntry{});
}

TEST(QuestionDialog, CancelKeepsTheMissionAfterSwitching) {
    Mission m = Mission::makeNew();
    const Mission before = m;
    TQuestionDlg dlg;
    dlg.fill(m);
    type(dlg, "Typed", "text");
    // The switch makes the dialog file the typed text, so this covers edits already taken over and
    // not only those still in the boxes.
    show(dlg, 2, 3);
    dlg.reject();
    EXPECT_EQ(m, before);
}

TEST(QuestionDialog, TextTooLongForItsLengthIsARangeCheckError) {
    Mission m = Mission::makeNew();
    TQuestionDlg dlg;
    dlg.fill(m);
    show(dlg, 2, 0);
    // 65533 bytes and the line feed fit a pre-mission entry; with the two condition bytes
    // a post-mission entry would need 65536.
    type(dlg, QString(65533, 'q'), "");
    ScopedScriptedPrompt prompt;
    // The number is already 0, so only the category change is tried, and one refused move gives
    // one prompt.
    show(dlg, 0, 0);
    EXPECT_EQ(prompt.texts(), QStringList({"Range check error"}));
    EXPECT_EQ(dlg.QCatSel->currentIndex(), 2) << "the entry that does not fit stays shown";
    EXPECT_EQ(dlg.Question->text().size(), 65533);
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.texts().size(), 2);
    dlg.Question->setText("short");
    // The refused OK loses nothing: the dialog stays usable and the shortened text passes. It is
    // stored as "short" plus the line feed, although the answer is empty.
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    dlg.store(m);
    EXPECT_EQ(m.postQuestions[0].Text, "short\n");
}

// The condition lists' unnamed entries in each language; the state list's eighth keeps its
// trailing space as the library has it. The codes stored come from the entries' positions,
// never from the words shown.
TEST(QuestionDialog, TheConditionListsShowTheirWordsInTheEditorsLanguage) {
    EnglishAfterwards english;
    const struct {
        const char* code;
        const char* item; // the language's word for an unnamed entry
        const char* failed;
    } cases[] = {
        {"en", "Item", "failed"},
        {"de", "Element", "verfehlt"},
        {"fr", "Élément", "échoués"},
        {"es", "Elemento", "fallidos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The language must be in place before okAfter builds the dialog, so that its lists are
        // made in that language.
        ASSERT_TRUE(installTranslations(c.code));
        Mission start = Mission::makeNew();
        start.postQuestions[1] = {6, 8, 3, "Q\nA"};
        const QString item = QString::fromUtf8(c.item);
        const Mission m = okAfter(start, [&](TQuestionDlg& dlg) {
            show(dlg, 2, 1);
            EXPECT_EQ(dlg.Cond1->currentText(), item + " 8 ");
            EXPECT_EQ(dlg.Cond2->currentText(), item + " 3");
            // Codes 0, 4 and 5 are left out because they are not plain numbered entries, and 8
            // because of its trailing space, checked above.
            for (int code : {1, 2, 3, 6, 7, 9, 10})
                EXPECT_EQ(dlg.Cond1->itemText(code), item + QString(" %1").arg(code));
            for (int code = 3; code <= 10; ++code)
                EXPECT_EQ(dlg.Cond2->itemText(code), item + QString(" %1").arg(code));
            EXPECT_EQ(dlg.Cond1->itemText(5), QString::fromUtf8(c.failed));
            dlg.Cond1->setCurrentIndex(10);
        });
        TQuestionEntry expected = start.postQuestions[1];
        expected.Byte1 = 10;
        EXPECT_EQ(m.postQuestions[1], expected) << "only the state changed, by its position";
    }
}

} // namespace
