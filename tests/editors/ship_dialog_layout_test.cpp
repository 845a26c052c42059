// The Ship Editor's pages and controls, its help and its OK / Cancel / Escape behaviour.
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "case_name.h"
#include "editors/navigation_grid.h"
#include "editors/ship_dialog.h"
#include "ship_test_support.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

// The order matters beyond looks: other tests here pass TShipDlg's page constants straight to
// setCurrentIndex, so a page moved without its constant would send them to the wrong tab.
TEST(ShipDialogLayout, PagesInTabOrder) {
    TShipDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Ship Editor");
    const QStringList expected{"General",         "Win Conditions", "Arrival",    "Departure",
                               "Arr/Dep Methods", "Orders",         "Navigation", "Unknown"};
    // Stops here on a wrong count, so the loop does not compare tabs that do not exist.
    ASSERT_EQ(dlg.pages()->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(dlg.pages()->tabText(i), expected[i]);
    EXPECT_EQ(control<QPushButton>(dlg, "OKBtn")->text(), "OK");
    // The default button is the one that Enter presses in a dialog.
    EXPECT_TRUE(control<QPushButton>(dlg, "OKBtn")->isDefault());
    EXPECT_EQ(control<QPushButton>(dlg, "CancelBtn")->text(), "Cancel");
    EXPECT_EQ(control<QPushButton>(dlg, "HelpBtn")->text(), "&Help");
}

// One list, the number of entries it must have and one entry to compare by text.
struct ListCase {
    const char* name;
    int count;
    int position; // an entry worth checking
    const char* text;
};

class ShipDialogLists : public ::testing::TestWithParam<ListCase> {};

// An entry's position is the code it stands for, so an added, dropped or moved entry would shift
// the meaning of those after it. The count and a sample text per case catch that.
TEST_P(ShipDialogLists, EntriesAreTheTablesInCodeOrder) {
    const ListCase& c = GetParam();
    Mission m = threeShipMission();
    // Names one side so that both sources of the Side list are covered: position 2 shows the
    // mission's own name, and position 5, left unnamed, shows IFF 6.
    m.header.setIffName(2, "Pirates");
    TShipDlg dlg;
    dlg.fill(m, 0);
    QComboBox* l = list(dlg, c.name);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->isEditable());
    EXPECT_EQ(l->count(), c.count) << c.name;
    EXPECT_EQ(l->itemText(c.position), c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShipDialogLists,
    ::testing::Values(
        ListCase{"ShipType", 85, 35, "Container Transport"},
        ListCase{"ShipType", 85, 84, "Nav Bouy B"}, ListCase{"ShipType", 85, 10, "None"},
        ListCase{"Side", 6, 2, "Pirates"}, ListCase{"Side", 6, 5, "IFF 6"},
        ListCase{"Skill", 6, 5, "Top Ace (Invincible)"},
        ListCase{"Form", 13, 12, "Reverse High Vic"}, ListCase{"Markings", 4, 3, "Black"},
        ListCase{"Status", 9, 7, "Shields Off, Recharging"},
        ListCase{"Missile", 8, 5, "Adv. Concussion Missile"}, ListCase{"Beam", 4, 2, "Jammer Beam"},
        ListCase{"PriModify", 5, 3, "All but one"},
        ListCase{"BonCond", 24, 13, "have completed its Primary Mission"},
        ListCase{"Level", 6, 4, "Better Than Easy"},
        ListCase{"Stop", 6, 4, "it's hull is at 50% strength"},
        ListCase{"Depend1", 10, 7, "?\?-7-?\?"}, ListCase{"Percent2", 10, 7, "---"},
        ListCase{"DepartAction", 24, 23, "run out of missiles"},
        ListCase{"AltArrMom", 3, 2, "(4) Rebel TIE Bomber Gamma"},
        ListCase{"OrderSelector", 3, 2, "Order 3"},
        ListCase{"OrderList", 40, 39, "Starship Disabled"},
        ListCase{"OrdDepend3", 10, 7, "Next Order"}, ListCase{"OrdDepend4", 10, 7, "Next Ship"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The position is part of the name because ShipType, Side and others appear more than
        // once, and gtest requires distinct names.
        return caseName(p.name, p.position);
    }));

// An up-down control, the edit it must be tied to, and its range and step.
struct UpDownCase {
    const char* upDown;
    const char* buddy;
    int minimum, maximum, step;
};

class ShipDialogUpDowns : public ::testing::TestWithParam<UpDownCase> {};

TEST_P(ShipDialogUpDowns, StepTheirEditWithinRange) {
    const UpDownCase& c = GetParam();
    TShipDlg dlg;
    dlg.fill(threeShipMission(), 0);
    auto* upDown = control<UpDown>(dlg, c.upDown);
    ASSERT_NE(upDown, nullptr);
    EXPECT_EQ(upDown->buddy()->objectName(), c.buddy);
    EXPECT_EQ(upDown->minimum(), c.minimum);
    EXPECT_EQ(upDown->maximum(), c.maximum);
    EXPECT_EQ(upDown->step(), c.step);
    // Starting one below the maximum makes the next step hit the limit whatever its size.
    // BonusScore, with a step of 50, goes from 32766 to 32767 and not to 32816. The second step
    // shows that it stays there.
    upDown->buddy()->setText(QString::number(c.maximum - 1));
    upDown->stepBy(1);
    EXPECT_EQ(upDown->buddy()->text(), QString::number(c.maximum));
    upDown->stepBy(1);
    EXPECT_EQ(upDown->buddy()->text(), QString::number(c.maximum));
    // Text that is no number must not block the control: a step down from it lands on the minimum.
    upDown->buddy()->setText("letters");
    upDown->stepBy(-1);
    EXPECT_EQ(upDown->buddy()->text(), QString::number(c.minimum));
}

INSTANTIATE_TEST_SUITE_P(UpDowns, ShipDialogUpDowns,
                         ::testing::Values(UpDownCase{"UpDown1", "SpecShip", 0, 255, 1},
                                           UpDownCase{"UpDown2", "NumShips", 0, 255, 1},
                                           UpDownCase{"UpDown3", "Waves", 0, 255, 1},
                                           UpDownCase{"UpDown4", "BonusScore", 0, 32767, 50},
                                           UpDownCase{"UpDown5", "Min", 0, 255, 1},
                                           UpDownCase{"UpDown6", "Sec", 0, 255, 1},
                                           UpDownCase{"UpDown7", "OrdSpeed", 0, 100, 10},
                                           UpDownCase{"UpDown8", "Rep1", 0, 100, 1},
                                           UpDownCase{"UpDown9", "Rep2", 0, 100, 1}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Each control occurs in one row, so its name alone is distinct.
                             return caseName(p.upDown);
                         }));

TEST(ShipDialogLayout, CaptionsOfChecksAndRadioButtons) {
    TShipDlg dlg;
    EXPECT_EQ(control<QCheckBox>(dlg, "Radio")->text(), "Group Obeys Player's Radio Orders");
    EXPECT_EQ(control<QCheckBox>(dlg, "RandomSpShip")->text(), "Random Special Ship Position");
    EXPECT_EQ(control<QRadioButton>(dlg, "AndButton")->text(), "AND");
    EXPECT_EQ(control<QRadioButton>(dlg, "OrButton")->text(), "OR");
    // The two kinds of arrival and departure, main and alternate, offer the same choice: the
    // buttons ending in 1 mean hyperspace and those ending in 2 a mothership.
    for (const char* n : {"ArrType1", "AltArrType1", "DepType1", "AltDepType1"})
        EXPECT_EQ(control<QRadioButton>(dlg, n)->text(), "Hyperspace");
    for (const char* n : {"ArrType2", "AltArrType2", "DepType2", "AltDepType2"})
        EXPECT_EQ(control<QRadioButton>(dlg, n)->text(), "Mothership");
    // The fields are numbered from 1 to 21 without a gap; k in the failure text tells which one is
    // absent.
    for (int k = 1; k <= 21; ++k)
        EXPECT_NE(dlg.findChild<QLineEdit*>(QString("Unk%1").arg(k)), nullptr) << k;
}

TEST(ShipDialogLayout, NavigationGridRowsAndHeaders) {
    TShipDlg dlg;
    NavigationGrid* grid = dlg.navGrid();
    EXPECT_EQ(grid->objectName(), "NavGrid");
    // Both counts are asserted first, because the header items read below are dereferenced without
    // a null check.
    ASSERT_EQ(grid->rowCount(), 15);
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Use This Point");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Z Coordinate");
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "Start Point 1");
    EXPECT_EQ(grid->verticalHeaderItem(12)->text(), "Rendezvous Point");
    EXPECT_EQ(grid->verticalHeaderItem(14)->text(), "Briefing Point");
    EXPECT_EQ(grid->columnWidth(1), 96);
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(ShipDialogLayout, TabMovesBetweenCellsAndTypingEditsInPlace) {
    // The C locale fixes the decimal point, so the cell reads 0.00 whatever the machine's settings
    // are.
    QLocale::setDefault(QLocale::c());
    Mission m = threeShipMission();
    TShipDlg dlg;
    dlg.fill(m, 0);
    // Shown before the page and focus are set, so that the key strokes reach a visible grid.
    dlg.show();
    dlg.pages()->setCurrentIndex(TShipDlg::Navigation);
    NavigationGrid* grid = dlg.navGrid();
    grid->setFocus();
    grid->setCurrentCell(2, 0);
    // Starts in the check column of row 2, so Tab must go to the X coordinate in the same row and
    // not leave the grid.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_F2);
    // The view creates its cell editor as a child of the viewport while editing, so it can be
    // found only after F2.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "0.00");
    editor->clear();
    QTest::keyClicks(editor, "3");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits an editor's data queued
    // Column 2 in the grid's own numbering is table column 1, the X coordinate just typed.
    EXPECT_EQ(grid->cellText(2, 2), "3");
    ASSERT_TRUE(dlg.store(m, 0));
    // Coordinates are stored as whole numbers at 160 to the unit: 3 * 160 = 480.
    EXPECT_EQ(m.flightGroups[0].PointX(2), 480);
}

// One dialog object is filled twice, first for group 0 and then for group 1. The second fill has
// to reset the page as well as the values, or it would open on Orders.
TEST(ShipDialogLayout, EveryOpeningStartsOnGeneral) {
    Mission m = threeShipMission();
    TShipDlg dlg;
    dlg.fill(m, 0);
    dlg.pages()->setCurrentIndex(TShipDlg::Orders);
    dlg.fill(m, 1);
    EXPECT_EQ(dlg.pages()->currentIndex(), TShipDlg::General);
    EXPECT_EQ(edit(dlg, "FGName")->text(), "Beta");
}

TEST(ShipDialogLayout, ListsShowTheMissionAsItWasAtOpening) {
    Mission m = threeShipMission();
    TShipDlg dlg;
    dlg.fill(m, 0);
    // A fourth group is added after fill. Choosing a category then builds the Param1 list, which
    // must still have 3 entries, so it comes from what fill took and not from the live mission.
    m.flightGroups.push_back(TFlightGroup::makeDefault());
    list(dlg, "Depend1")->setCurrentIndex(1);
    EXPECT_EQ(list(dlg, "Param1")->count(), 3);
    EXPECT_EQ(list(dlg, "Param1")->currentIndex(), 0);
}

class ShipDialogHelp : public ::testing::TestWithParam<int> {};

TEST_P(ShipDialogHelp, HelpButtonOpensThePagesTopic) {
    const int page = GetParam();
    // Indexed by page in tab order; -1 stands for the page without a topic.
    const int expected[] = {108, 109, 110, 111, 112, 113, 114, -1};
    TShipDlg dlg;
    dlg.fill(threeShipMission(), 0);
    dlg.pages()->setCurrentIndex(page);
    EXPECT_EQ(dlg.pageHelpContext(), expected[page]);
    // Puts the browser on a known page first. The window is shared between cases, so a topic left
    // by an earlier one could otherwise pass for the right answer.
    showHelp(help_context::Contents);
    QTest::mouseClick(control<QPushButton>(dlg, "HelpBtn"), Qt::LeftButton);
    ASSERT_NE(helpBrowser(), nullptr);
    // The "Unknown" page has no topic: the help window stays where it was.
    const int shown = expected[page] >= 0 ? expected[page] : help_context::Contents;
    EXPECT_EQ(helpBrowser()->source(), helpUrl(shown));
}

// Range leaves out its upper end, so this runs pages 0 to 7.
INSTANTIATE_TEST_SUITE_P(Pages, ShipDialogHelp, ::testing::Range(0, 8),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Page", p);
                         }));

// F1 and the Help button part ways on the Unknown page: the button leaves the help window as it
// was, while F1 falls back to the topic of the whole dialog.
TEST(ShipDialogHelpKey, F1OpensThePagesTopicOrTheDialogsWhereThePageHasNone) {
    TShipDlg dlg;
    dlg.fill(threeShipMission(), 0);
    dlg.show();
    const std::pair<int, int> pages[] = {{TShipDlg::General, help_context::ShipGeneral},
                                         {TShipDlg::Orders, help_context::ShipOrders},
                                         {TShipDlg::Navigation, help_context::ShipNavigation},
                                         {TShipDlg::Unknown, help_context::ShipDlg}};
    for (auto [page, topic] : pages) {
        SCOPED_TRACE(page);
        dlg.pages()->setCurrentIndex(page);
        showHelp(help_context::Contents);
        // The help window may have taken the activation in the line above, so the dialog is made
        // active again and waited for before the key is sent.
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(&dlg, Qt::Key_F1);
        EXPECT_EQ(helpBrowser()->source(), helpUrl(topic));
    }
}

// Presses OK twice on the same opening: first with a value out of range, then with a good one. The
// prompt list at the end must hold a single error, so the second OK raised none.
TEST(ShipDialogBehaviour, OkWithABadValueStaysOpenUntilItIsMended) {
    Mission m = threeShipMission();
    ScopedScriptedPrompt prompt;
    bool stayedOpen = false;
    // The executor runs in place of the dialog's own exec, so it has to show the dialog itself and
    // return its result.
    ScopedDialogExecutor run([&](QDialog& d) {
        d.show();
        edit(d, "BonusScore")->setText("-60");
        QTest::mouseClick(control<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        stayedOpen = d.isVisible();
        EXPECT_EQ(d.focusWidget()->objectName(), "BonusScore");
        // The points are stored in units of 50, so 100 becomes the 2 checked at the end.
        edit(d, "BonusScore")->setText("100");
        QTest::mouseClick(control<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(editShip(nullptr, m, 2));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(
        prompt.texts(),
        QStringList{"Range check error: Points for Completing Bonus Goal (Win Conditions page)"});
    EXPECT_EQ(m.flightGroups[2].BonusPoints(), 2);
}

// The parameter is the way of leaving: 0 for the Cancel button, 1 for Escape and anything else for
// closing the window.
class ShipDialogDismiss : public ::testing::TestWithParam<int> {};

TEST_P(ShipDialogDismiss, CancelEscapeAndCloseStoreNothing) {
    Mission m = threeShipMission();
    const Mission before = m;
    ScopedDialogExecutor run([&](QDialog& d) {
        d.show();
        // A real edit is needed here, since without one an accidental store of this field would
        // leave no trace.
        edit(d, "FGName")->setText("Changed");
        switch (GetParam()) {
        case 0: QTest::mouseClick(control<QPushButton>(d, "CancelBtn"), Qt::LeftButton); break;
        case 1: QTest::keyClick(&d, Qt::Key_Escape); break;
        default: d.close(); break;
        }
        // Confirms that the action did close the dialog, so the unchanged mission is not merely
        // the result of a click that missed.
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_FALSE(editShip(nullptr, m, 0));
    EXPECT_EQ(m, before);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShipDialogDismiss, ::testing::Values(0, 1, 2),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p == 0   ? "CancelButton"
                                             : p == 1 ? "Escape"
                                                      : "CloseBox");
                         }));

// Accepts twice without touching a field. The first pass still changes the record and reports
// true; the second finds the 1 already there and reports false. The flag thus follows the record's
// content and not the fact that OK was pressed.
TEST(ShipDialogBehaviour, OkReportsWhetherTheRecordChanged) {
    Mission m = threeShipMission();
    ScopedDialogExecutor run([](QDialog& d) {
        d.accept();
        return d.result();
    });
    EXPECT_TRUE(editShip(nullptr, m, 0)); // the order words become 1
    EXPECT_FALSE(editShip(nullptr, m, 0));
    EXPECT_EQ(m.flightGroups[0].order(0).Word16(), 1);
}

TEST(ShipDialogBehaviour, AnIndexTheMissionLacksIsReported) {
    Mission m = threeShipMission();
    const Mission before = m;
    ScopedScriptedPrompt prompt;
    bool opened = false;
    ScopedDialogExecutor run([&](QDialog&) {
        opened = true;
        return int(QDialog::Accepted);
    });
    // The mission has groups 0 to 2, so 3 is the first index past the end. It has to be refused
    // before a dialog opens, which the opened flag would reveal.
    EXPECT_FALSE(editShip(nullptr, m, 3));
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompt.texts(), QStringList{"Range check error"});
    EXPECT_EQ(m, before);
}

} // namespace

namespace {

// "None" once in sight; the codes behind the other "None" entries still show and store.
TEST(ShipTypeList, ShowsNoneOnceAndKeepsACodeItDoesNotOffer) {
    TShipDlg dlg;
    Mission m = threeShipMission();
    // Put on group 1 while the dialog opens on group 0, so the entry is first seen hidden and
    // later selected by the second fill.
    m.flightGroups[1].setCraftType(10); // one of the codes the list does not offer
    dlg.fill(m, 0);
    auto* types = list(dlg, "ShipType");
    // The rows are hidden in the popup's view and still counted by the combo box, so positions
    // keep matching the codes. That is why the loop has to ask the view about each row.
    auto* view = qobject_cast<QListView*>(types->view());
    ASSERT_NE(view, nullptr);
    int shownNone = 0;
    for (int i = 0; i < types->count(); ++i)
        if (types->itemText(i) == "None" && !view->isRowHidden(i))
            ++shownNone;
    EXPECT_EQ(shownNone, 1);
    // The keys step over the hidden entries.
    dlg.show();
    // Entry 9 is the last one in sight before the gap: Down must pass 10 and 11 and land on 12.
    types->setCurrentIndex(9);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_NE(types->itemText(types->currentIndex()), "None");
    EXPECT_EQ(types->currentIndex(), 12);
    // A group that holds such a code shows "None" and keeps its code.
    dlg.fill(m, 1);
    // A hidden row can still be the current one, so code 10 shows its text and is stored back
    // unchanged, not replaced by the code of the visible None.
    EXPECT_EQ(types->currentIndex(), 10);
    EXPECT_EQ(types->currentText(), "None");
    ASSERT_TRUE(dlg.store(m, 1));
    EXPECT_EQ(m.flightGroups[1].CraftType(), 10);
}

} // namespace
