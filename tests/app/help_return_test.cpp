// The keys go back where they were when Help closes: Return on the flight group list
// works at once.
#include "app_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

#include "ui/help.h"

namespace korvane::ui::test {
namespace {

using HelpReturn = EditorTest;

TEST_F(HelpReturn, ReturnOnTheFlightGroupListWorksRightAfterHelpCloses) {
    main->FileNewItemClick();
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    w->NewShip1Click();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The list gets the focus and a current row before F1 is pressed, so the checks after Help
    // closes have a known state to compare with.
    w->ListBox1->setFocus();
    w->ListBox1->setCurrentRow(0);
    ASSERT_EQ(QApplication::focusWidget(), w->ListBox1);

    QTest::keyClick(w->ListBox1, Qt::Key_F1);
    ASSERT_NE(helpBrowser(), nullptr);
    QWidget* help = helpBrowser()->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    ASSERT_FALSE(help->isVisible());
    // Closing one window and activating another is settled through events, so these are run before
    // the active window and the focus are looked at.
    flushEvents();

    EXPECT_EQ(QApplication::activeWindow(), main.get());
    ASSERT_EQ(QApplication::focusWidget(), w->ListBox1);
    // What was recorded up to here is dropped, so the comparison below sees just the dialog that
    // Return opens.
    dialogsShown.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogsShown, QStringList{"TShipDlg"});
}

} // namespace
} // namespace korvane::ui::test
