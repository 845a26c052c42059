// The briefing dialogs from the keyboard: Enter is OK, Escape is Cancel, Tab walks the
// boxes top to bottom, and the answer box takes tabs as text.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "briefing/event_edit_dialog.h"
#include "briefing/question_dialog.h"
#include "briefing/text_dialogs.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Shown and active, so keys reach the focused control.
void activate(QDialog& dlg, QWidget* focus) {
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // A failed assert leaves only this helper: the test goes on without the focus set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Comes after activation, as a control gets keyboard focus only in the active window.
    focus->setFocus();
    QApplication::processEvents();
}

TEST(BriefingKeyboard, EnterInTheTextBoxIsOkAndEscapeIsCancel) {
    TCaptionTitleDlg dlg;
    dlg.fill("Title Text", QStringList(32, QString()));
    activate(dlg, dlg.StringBox);
    QTest::keyClicks(dlg.StringBox, "Typed title");
    QTest::keyClick(dlg.StringBox, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.text(), "Typed title");
    EXPECT_EQ(dlg.StringBox->count(), 32) << "Enter adds no entry to the list";

    // The dialog is reused and its result is still Accepted here, so the Rejected below can only
    // come from Escape.
    activate(dlg, dlg.StringBox);
    QTest::keyClick(dlg.StringBox, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(BriefingKeyboard, EnterInTheTextPropertiesIsOkNotDelete) {
    TBrfStringPropsDlg dlg;
    // Entry 1, Escort, is preselected; Return with nothing typed must hand it back.
    dlg.fill({"Convoy", "Escort"}, 1, 2);
    activate(dlg, dlg.StringBox);
    QTest::keyClick(dlg.StringBox, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.text(), "Escort");
}

TEST(BriefingKeyboard, AddTextTakesEnterFromThePositionList) {
    TAddTextDlg dlg;
    dlg.fill({"Convoy"}, QStringList(8, "Unused"));
    activate(dlg, dlg.StringBox);
    QTest::keyClicks(dlg.StringBox, "Buoy");
    QTest::keyClick(dlg.StringBox, Qt::Key_Tab);
    EXPECT_TRUE(dlg.Position->hasFocus());
    // One step down from row 0 gives position 1, and the text typed before the Tab must survive
    // the move.
    QTest::keyClick(dlg.Position, Qt::Key_Down);
    QTest::keyClick(dlg.Position, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.position(), 1);
    EXPECT_EQ(dlg.text(), "Buoy");
}

TEST(BriefingKeyboard, TabWalksTheEventBoxesTopToBottom) {
    TEventEditDlg dlg;
    // Tab skips disabled boxes, so the walk needs an event for which all five boxes can take the
    // focus.
    dlg.fill({5, EvTextTag1, 2, 100, -300, 7});
    activate(dlg, dlg.Time);
    const QList<QWidget*> order = {dlg.Event, dlg.Tag, dlg.Color, dlg.X, dlg.Y};
    for (QWidget* next : order) {
        // The key goes to whatever has the focus, so each step starts where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(BriefingKeyboard, TheAnswerTakesTabsAndLineBreaks) {
    Mission m = Mission::makeNew();
    TQuestionDlg dlg;
    dlg.fill(m);
    activate(dlg, dlg.Data);
    QTest::keyClicks(dlg.Data, "a\tb");
    QTest::keyClick(dlg.Data, Qt::Key_Return);
    QTest::keyClicks(dlg.Data, "c");
    // The keys above go to Data whether or not it has the focus, so this check is needed to see
    // that the tab did not move it on.
    EXPECT_TRUE(dlg.Data->hasFocus());
    EXPECT_EQ(dlg.Data->toPlainText(), "a\tb\nc");
    EXPECT_TRUE(dlg.isVisible()) << "Enter in the answer is a line break, not OK";
}

} // namespace
