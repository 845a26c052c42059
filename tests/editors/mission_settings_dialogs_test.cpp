/*
 * Tests four dialogs: the end-of-mission texts, the IFF names, the choice of the player's flight
 * group and the listing of mission goals. The first three are filled from a mission, changed
 * through their widgets and stored back, either directly or through the modal edit functions with
 * a zero timer acting inside the event loop. The length limits of the text fields are checked by
 * typing past them. The goals dialog is compared with what goalListingLines returns for the same
 * mission, once in English and once with German installed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editors/end_of_mission_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/player_fg_dialog.h"
#include "english_afterwards.h"
#include "korvane/mission/mission_text.h"
#include "ui/language.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::EnglishAfterwards;

namespace {

// The groups have 2, 3 and 4 craft, so the limit on a player position differs from group to group
// and a test can tell which group's count was applied.
Mission threeGroups() {
    Mission m = Mission::makeNew();
    for (int n : {2, 3, 4}) {
        auto fg = TFlightGroup::makeDefault();
        fg.setNumCraft(static_cast<std::uint8_t>(n));
        m.flightGroups.push_back(fg);
    }
    return m;
}

TEST(EndOfMissionDialog, FillsAndStoresEachFieldInItsPlace) {
    Mission m = Mission::makeNew();
    m.header.setEndText(EndText::PrimaryFailure2, "You failed");
    TEndofMissionDlg dlg;
    dlg.fill(m);
    // Widgets are looked up without a null check in these tests, so the object names must match
    // those the dialogs set.
    EXPECT_EQ(dlg.findChild<QLineEdit*>("PriFail2")->text(), "You failed");
    dlg.findChild<QLineEdit*>("SecSucc1")->setText("Well done");
    dlg.store(m);
    EXPECT_EQ(m.header.endText(EndText::SecondarySuccess1), "Well done");
    // Reads the header bytes directly at 0x098. Setter and getter could agree on a wrong offset
    // and still pass the check above; this one pins the place in the record.
    EXPECT_EQ(getText(m.header.raw, 0x098, 64), "Well done");
    EXPECT_EQ(m.header.endText(EndText::PrimaryFailure2), "You failed");
}

// 70 keys are sent and 63 stay, one fewer than the 64 bytes read for such a text in the test
// above.
TEST(EndOfMissionDialog, TypingStopsAtSixtyThreeCharacters) {
    TEndofMissionDlg dlg;
    dlg.fill(Mission::makeNew());
    auto* e = dlg.findChild<QLineEdit*>("PriSucc1");
    QTest::keyClicks(e, QString(70, 'x'));
    EXPECT_EQ(e->text().size(), 63);
}

TEST(EndOfMissionDialog, CancelStoresNothing) {
    Mission m = Mission::makeNew();
    Mission before = m;
    TEndofMissionDlg dlg;
    // Queued before the modal call and run by its event loop. The reject is what lets
    // editEndOfMission return.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.findChild<QLineEdit*>("PriSucc1")->setText("changed");
        dlg.reject();
    });
    EXPECT_FALSE(editEndOfMission(dlg, m));
    EXPECT_EQ(m, before);
}

// A leading 1 in the stored name marks a side as hostile, and the dialog splits it into a check
// box and the bare name. The widgets count from one and the header from zero, so IFF3Name belongs
// to index 2.
TEST(IffCodesDialog, HostileMarkBothWays) {
    Mission m = Mission::makeNew();
    m.header.setIffName(2, "1Pirates");
    // A mark with no name behind it: the box must be checked and the name empty, and storing must
    // give back the lone 1.
    m.header.setIffName(4, "1");
    TIFFCodesDlg dlg;
    dlg.fill(m);
    EXPECT_TRUE(dlg.findChild<QCheckBox*>("IFF3Enemy")->isChecked());
    EXPECT_EQ(dlg.findChild<QLineEdit*>("IFF3Name")->text(), "Pirates");
    EXPECT_TRUE(dlg.findChild<QCheckBox*>("IFF5Enemy")->isChecked());
    EXPECT_EQ(dlg.findChild<QLineEdit*>("IFF5Name")->text(), "");
    dlg.findChild<QCheckBox*>("IFF3Enemy")->setChecked(false);
    dlg.findChild<QLineEdit*>("IFF6Name")->setText("Traders");
    dlg.store(m);
    EXPECT_EQ(m.header.iffName(2), "Pirates");
    EXPECT_EQ(m.header.iffName(4), "1");
    EXPECT_EQ(m.header.iffName(5), "Traders");
    // The mark does not count as a name, so index 4 falls back to its numbered label.
    EXPECT_EQ(GetIFFName(m.header, 4), "IFF 5");
}

TEST(IffCodesDialog, NameAndMarkNeverPassElevenCharacters) {
    TIFFCodesDlg dlg;
    dlg.fill(Mission::makeNew());
    auto* name = dlg.findChild<QLineEdit*>("IFF4Name");
    QTest::keyClicks(name, QString(15, 'a'));
    EXPECT_EQ(name->text().size(), 11);
    // The mark shares the 11 characters with the name, so ticking the box cuts the name to 10 and
    // the stored text is 1 + 10 = 11 long.
    dlg.findChild<QCheckBox*>("IFF4Enemy")->setChecked(true);
    EXPECT_EQ(name->text().size(), 10);
    Mission m = Mission::makeNew();
    dlg.store(m);
    EXPECT_EQ(m.header.iffName(3), "1" + std::string(10, 'a'));
}

TEST(IffCodesDialog, UnchangedFullFieldFromAFileSurvives) {
    Mission m = Mission::makeNew();
    // Twelve letters, one more than the dialog lets a user type. An untouched entry has to go back
    // as it came; storing what a field limited to 11 holds would drop the L.
    m.header.setIffName(3, "ABCDEFGHIJKL");
    Mission before = m;
    TIFFCodesDlg dlg;
    dlg.fill(m);
    dlg.store(m);
    EXPECT_EQ(m, before);
}

// A new mission has no flight groups to choose from. The function reports that and returns false
// without running the dialog, so no timer is needed to close one.
TEST(PlayerDialog, NoShipsIsAnErrorAndNoDialog) {
    ScopedScriptedPrompt p;
    Mission m = Mission::makeNew();
    TPlayerFGDialog dlg;
    EXPECT_FALSE(editPlayerFlightGroup(dlg, m, nullptr));
    ASSERT_EQ(p.shown.size(), 1);
    EXPECT_EQ(p.shown[0].text, "There are no ships.");
    EXPECT_EQ(p.shown[0].caption, "Error");
}

TEST(PlayerDialog, OpensOnTheLastMarkedGroupAndMovesThePlayer) {
    Mission m = threeGroups();
    m.flightGroups[1].setPlayerPosition(2);
    TPlayerFGDialog dlg;
    QTimer::singleShot(0, &dlg, [&] {
        // These checks run before accept, while the mission still has the player in group 1 at
        // position 2.
        EXPECT_EQ(dlg.flightGroupList()->currentIndex(), 1);
        EXPECT_EQ(dlg.positionEdit()->text(), "2");
        EXPECT_EQ(dlg.flightGroupList()->itemText(1).toStdString(),
                  flightGroupLine(m.flightGroups[1], m.header, false));
        dlg.flightGroupList()->setCurrentIndex(2);
        // Group 2 has 4 craft, so the 9 is brought down to 4. Accepting also clears the old
        // group's position to 0, which leaves one group marked.
        dlg.positionEdit()->setText("9");
        dlg.accept();
    });
    EXPECT_TRUE(editPlayerFlightGroup(dlg, m, nullptr));
    EXPECT_EQ(m.flightGroups[1].PlayerPosition(), 0);
    EXPECT_EQ(m.flightGroups[2].PlayerPosition(), 4);
}

TEST(PlayerDialog, LettersTypedIntoPositionBecomeOne) {
    Mission m = threeGroups();
    TPlayerFGDialog dlg;
    dlg.fill(m, flightGroupLines(m, false));
    // With the content selected, the typed key replaces it instead of being added to it. A letter
    // turns into 1, and a digit typed afterwards is taken as it is.
    dlg.positionEdit()->selectAll();
    QTest::keyClicks(dlg.positionEdit(), "x");
    EXPECT_EQ(dlg.positionEdit()->text(), "1");
    dlg.positionEdit()->selectAll();
    QTest::keyClicks(dlg.positionEdit(), "3");
    EXPECT_EQ(dlg.positionEdit()->text(), "3");
}

} // namespace

namespace {

// In German the lines are worded from the library's formats and code words, the names as
// the mission has them, while the library (and so korvane-cli) keeps its English.
TEST(MissionGoalsDialog, ShowsItsLinesInGermanAndTheLibraryStaysEnglish) {
    // Declared first and therefore destroyed last, after the dialog below has gone.
    EnglishAfterwards english;
    Mission m = threeGroups();
    m.flightGroups[0].setName("Alpha");
    TGoal g;
    g.setCondition(2);
    m.flightGroups[0].setGoal(GoalKind::Primary, g);
    auto set = m.globalGoals.set(GoalSetKind::Primary);
    set.setCondition1(TTrigger::make(2, 2, 0, 0));
    set.setCondition2(TTrigger::make(3, 2, 1, 0));
    set.setCombination(1);
    m.globalGoals.setSet(GoalSetKind::Primary, set);
    // Taken before German is installed, to compare with the same call made afterwards.
    const std::vector<std::string> englishLines = goalListingLines(m, GoalListKind::Primary);

    // Must come before the dialog is built and filled, since its rows are worded at that time.
    ASSERT_TRUE(installTranslations("de"));
    TMissionGoalsDlg dlg;
    dlg.fill(m);
    QStringList rows;
    for (int i = 0; i < dlg.goals()->count(); ++i)
        rows << dlg.goals()->item(i)->text();
    // The four rows are the first global condition, the OR line, the second condition and the goal
    // of group Alpha. The index checks below rely on this count.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1], QString(62, ' ') + "ODER");
    EXPECT_TRUE(rows[3].contains(" der ")) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].contains("-Gruppe Alpha ")) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].endsWith(QString::fromUtf8("müssen zerstört werden")))
        << rows[3].toStdString();
    EXPECT_EQ(goalListingLines(m, GoalListKind::Primary), englishLines);
    EXPECT_TRUE(englishLines[3].ends_with("group Alpha must be destroyed"));
    EXPECT_EQ(englishLines[1], std::string(62, ' ') + "OR");
}

TEST(MissionGoalsDialog, ShowsTheLibraryLinesForTheChosenKind) {
    Mission m = threeGroups();
    m.flightGroups[0].setName("Alpha");
    TGoal g;
    g.setCondition(2);
    // The goal is secret here, so the primary listing has three rows instead of the four in the
    // German test, and the secret listing has this goal alone.
    m.flightGroups[0].setGoal(GoalKind::Secret, g);
    auto set = m.globalGoals.set(GoalSetKind::Primary);
    set.setCondition1(TTrigger::make(2, 2, 0, 0));
    set.setCondition2(TTrigger::make(3, 2, 1, 0));
    set.setCombination(1);
    m.globalGoals.setSet(GoalSetKind::Primary, set);

    TMissionGoalsDlg dlg;
    dlg.fill(m);
    // Reads the list widget afresh on each call, because changing showWhat replaces its rows.
    auto rows = [&] {
        QStringList out;
        for (int i = 0; i < dlg.goals()->count(); ++i)
            out << dlg.goals()->item(i)->text();
        return out;
    };
    auto expected = [&](GoalListKind k) {
        QStringList out;
        for (const auto& l : goalListingLines(m, k))
            out << QString::fromStdString(l);
        return out;
    };
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows(), expected(GoalListKind::Primary));
    EXPECT_EQ(rows()[1], QString(62, ' ') + "OR");
    dlg.showWhat()->setCurrentIndex(3);
    EXPECT_EQ(rows(), expected(GoalListKind::Secret));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows()[0].endsWith("group Alpha must be destroyed"));
    // Nothing was set for this kind, so the rows of the previous choice must be gone.
    dlg.showWhat()->setCurrentIndex(1);
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
