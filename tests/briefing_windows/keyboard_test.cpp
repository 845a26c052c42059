// The briefing dialogs from the keyboard: Enter is OK, Escape is Cancel, Tab walks the
// boxes top to bottom, and the answer box takes tabs as text.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Shown and active, so keys reach the focused control.
void activate(QDialog& dlg, QWidget* focus) {
    // The order matters: the window must be active before the control is given the focus, and the
    // events are processed last so that the focus change has arrived before a test sends its first
    // key.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    focus->setFocus();
    QApplication::processEvents();
}

TEST(BriefingKeyboard, EnterInTheTextBoxIsOkAndEscapeIsCancel) {
    TCaptionTitleDlg dlg;
    // 32 empty entries, so the count checked after Enter would be 33 if the combo box had added
    // the typed title, which an editable QComboBox can do on Return.
    dlg.fill("Title Text", QStringList(32, QString()));
    activate(dlg, dlg.StringBox);
    QTest::keyClicks(dlg.StringBox, "Typed title");
    QTest::keyClick(dlg.StringBox, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.text(), "Typed title");
    EXPECT_EQ(dlg.StringBox->count(), 32) << "Enter adds no entry to the list";

    // Enter closed the dialog, so it is shown again. QDialog::Rejected is 0, the value a dialog
    // also has before it is answered, so the visibility check is what proves that Escape closed
    // it.
    activate(dlg, dlg.StringBox);
    QTest::keyClick(dlg.StringBox, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(BriefingKeyboard, EnterInTheTextPropertiesIsOkNotDelete) {
    TBrfStringPropsDlg dlg;
    // Index 1 selects "Escort", and the text must still be that after Enter.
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
    // One Down from the first row gives row 1. Positions are counted from 0 here, so position()
    // returns 1, and the typed text must survive the move to the list.
    QTest::keyClick(dlg.Position, Qt::Key_Down);
    QTest::keyClick(dlg.Position, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.position(), 1);
    EXPECT_EQ(dlg.text(), "Buoy");
}

TEST(BriefingKeyboard, TabWalksTheEventBoxesTopToBottom) {
    TEventEditDlg dlg;
    dlg.fill({5, EvTextTag1, 2, 100, -300, 7});
    activate(dlg, dlg.Time);
    // Time is left out because it has the focus at the start.
    const QList<QWidget*> order = {dlg.Event, dlg.Tag, dlg.Color, dlg.X, dlg.Y};
    for (QWidget* next : order) {
        // The key goes to whatever has the focus, not to the expected box, so the walk follows the
        // real tab order.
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
    // The tab in the middle is sent as a key press. If the box used it to move the focus, "b"
    // would be missing from the text and the focus check below would fail.
    QTest::keyClicks(dlg.Data, "a\tb");
    QTest::keyClick(dlg.Data, Qt::Key_Return);
    QTest::keyClicks(dlg.Data, "c");
    EXPECT_TRUE(dlg.Data->hasFocus());
    EXPECT_EQ(dlg.Data->toPlainText(), "a\tb\nc");
    EXPECT_TRUE(dlg.isVisible()) << "Enter in the answer is a line break, not OK";
}

} // namespace

namespace {

// Warnings Qt prints while a scope runs.
class WarningCatcher {
public:
    // Installing a handler returns the one before it, which the destructor puts back. The list is
    // static and outlives the object, so it is emptied here to drop messages of an earlier scope.
    WarningCatcher() : previous_(qInstallMessageHandler(&WarningCatcher::handle)) {
        caught().clear();
    }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    // Static because Qt's message handler is a plain function pointer and has no object through
    // which to reach a member.
    static QStringList& caught() {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        // Messages of any type are kept, and none is passed on to the previous handler, so Qt
        // prints nothing through it while the scope runs.
        caught() << text;
    }
    QtMessageHandler previous_;
};

// Return in a cell of the Tag and String editors commits the cell and stays; OK then
// keeps the text, and no editor is committed after the dialog closed.
TEST(BriefingKeyboard, ReturnInATagCellCommitsItAndStaysInTheDialog) {
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    const WarningCatcher warnings;
    TTagStrEditDialog dlg;
    TextEntries entries{};
    entries[0] = {1, "Alpha"};
    dlg.fill(TTagStrEditDialog::TagCaption, entries);
    activate(dlg, dlg.StrGrid);
    dlg.StrGrid->setCurrentCell(2, 1);
    // F2 opens the cell's editor, a child of the grid's viewport that takes the focus. That is why
    // it is fetched through the focus widget and then checked to belong to this grid.
    QTest::keyClick(dlg.StrGrid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(dlg.StrGrid->viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, "Gamma");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(dlg.StrGrid->item(2, 1)->text(), "Gamma") << "committed at once";
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0) << "Return in a cell is not OK";
    EXPECT_EQ(dlg.StrGrid->currentRow(), 2);
    // A second cell, then OK straight from its editor.
    dlg.StrGrid->setCurrentCell(3, 1);
    QTest::keyClick(dlg.StrGrid, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Delta");
    QTest::keyClick(editor, Qt::Key_Return);
    dlg.findChild<QPushButton*>("OKBtn")->click();
    // Lets work queued while the dialog closed run now, so that a late commit would leave its
    // warning before the list is searched.
    QApplication::processEvents();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.entries()[2].Text, "Gamma");
    EXPECT_EQ(dlg.entries()[3].Text, "Delta");
    // Qt's item views name commitData in the warning they print when an editor they no longer own
    // is committed.
    for (const QString& w : WarningCatcher::caught())
        EXPECT_FALSE(w.contains("commitData")) << w.toStdString();
}

// Outside a grid Return still presses the default button.
TEST(BriefingKeyboard, ReturnOnTheTagEditorsButtonsIsOk) {
    TTagStrEditDialog dlg;
    dlg.fill(TTagStrEditDialog::TagCaption, TextEntries{});
    auto* cancel = dlg.findChild<QPushButton*>("CancelBtn");
    // Not a button that makes itself the default when it has the focus.
    cancel->setAutoDefault(false);
    activate(dlg, cancel);
    // The focus is on Cancel, so an accepted result shows that Return went to the default button
    // and not to the focused one.
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

} // namespace
