// The dialogs on missions as real files hold them: OK with nothing changed leaves every
// record as it was, codes past a list show as an extra entry, and an error names its place.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "editors/global_goals_dialog.h"
#include "editors/message_dialog.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "korvane/mission/hostile_mission.h"
#include "ship_test_support.h"
#include "ui/modal.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace korvane::test {
// Lets GoogleTest print a case by its name when it reports the test parameter, in place of the raw
// bytes of the struct.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace korvane::test

namespace {

class UntouchedDialogs : public ::testing::TestWithParam<MissionCase> {
protected:
    // The default locale is process-wide and decides how later QLocale objects format and read
    // numbers, so it is fixed here rather than taken from the machine.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// One dialog reused for every group, as the editor does: no opening leaves entries behind.
TEST_P(UntouchedDialogs, ShipEditorOkWithNothingChangedKeepsEveryGroup) {
    Mission m = GetParam().make();
    const Mission before = m;
    TShipDlg dlg;
    ScopedScriptedPrompt prompt;
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        dlg.fill(m, i);
        // store() reads the controls back into the same group that fill() showed. The ASSERT stops
        // at the first group that fails, with the prompt texts in the message, since a refusal
        // shows up there.
        ASSERT_TRUE(dlg.store(m, i))
            << "group " << i << ": " << prompt.texts().join("|").toStdString();
        // The expected group is withOrderWords() of the original, not the plain original: OK may
        // change a group by what that helper applies and by nothing else.
        EXPECT_EQ(m.flightGroups[k], withOrderWords(before.flightGroups[k])) << "group " << i;
    }
}

TEST_P(UntouchedDialogs, MessageEditorAndGlobalGoalsOkWithNothingChangedChangeNothing) {
    Mission m = GetParam().make();
    const Mission before = m;
    ScopedScriptedPrompt prompt;
    // Stands in for the modal loop: each dialog that is run gets one click on OK, and its result
    // is handed back as if the user had closed it.
    ScopedDialogExecutor run([](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        return d.result();
    });
    TMessageEditDlg messageDlg;
    for (int i = 0; i < m.messageCount(); ++i)
        EXPECT_FALSE(editMessage(messageDlg, m, i)) << "message " << i;
    TGlobalGoalsDlg goalsDlg;
    EXPECT_FALSE(editGlobalGoals(goalsDlg, m));
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.texts().join("|").toStdString();
    // Both editors have already returned false, meaning no change; comparing the whole mission
    // also catches a record that was altered without being reported.
    EXPECT_EQ(m, before);
}

INSTANTIATE_TEST_SUITE_P(Missions, UntouchedDialogs, ::testing::ValuesIn(hostileMissions()),
                         [](const auto& info) { return std::string(info.param.name); });

// Group 0 carries the codes past the lists, while groups 1 and 2 stay ordinary, so a test can open
// a stray group and then a normal one in the same dialog.
Mission strayMission() {
    Mission m = threeShipMission();
    m.flightGroups[0] = strayFlightGroup(3);
    m.syncCounts();
    return m;
}

TEST(ExtraListEntry, ShowsTheStoredCodeSelectedAndGoesAtTheNextOpening) {
    QLocale::setDefault(QLocale::c());
    Mission m = strayMission();
    TShipDlg dlg;
    dlg.fill(m, 0);
    // The count includes the extra entry, which stands last, so the selected index is count - 1.
    // Index and stored code need not agree: Skill has 7 entries and shows code 6 at index 6, but
    // DepartDepend has 11 and shows category 12 at index 10.
    struct Shown {
        const char* list;
        int count;
        const char* text;
    } shown[] = {
        {"ShipType", kShipEditorCraftCount + 1, "Craft 91"},
        {"Skill", 7, "Skill 6"},
        {"Form", 14, "Formation 13"},
        {"Side", 7, "6"},
        {"ArrMom", 4, "8"},
        {"Param1", 2, "13"},
        {"DepartDepend", 11, "Category 12"},
        {"PriCond", 25, "Action 24"},
        {"OrderList", kOrderCount + 1, "Order 45"},
        {"TargParam1", 2, "13"},
        {"OrdDepend4", 11, "Category 11"},
    };
    for (const Shown& s : shown) {
        QComboBox* l = list(dlg, s.list);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->count(), s.count) << s.list;
        EXPECT_EQ(l->currentIndex(), s.count - 1) << s.list;
        EXPECT_EQ(l->currentText(), s.text) << s.list;
    }
    // Opening an ordinary group in the same dialog must drop the extras. For Param1, with 2
    // entries before, that leaves at most 1.
    dlg.fill(m, 1);
    for (const Shown& s : shown)
        EXPECT_EQ(list(dlg, s.list)->count() < s.count, true) << s.list << " kept its extra entry";
}

TEST(ExtraListEntry, ARealEntryCanBePickedInsteadAndOneFieldEdited) {
    QLocale::setDefault(QLocale::c());
    Mission m = strayMission();
    const TFlightGroup before = m.flightGroups[0];
    TShipDlg dlg;
    dlg.fill(m, 0);
    list(dlg, "Skill")->setCurrentIndex(3);
    edit(dlg, "FGName")->setText("Renamed");
    ScopedScriptedPrompt prompt;
    ASSERT_TRUE(dlg.store(m, 0)) << prompt.texts().join("|").toStdString();
    // Index 3 of the real entries is skill 3. The other stray codes in the group must survive the
    // edit, which the comparison of the whole group proves.
    TFlightGroup expected = withOrderWords(before);
    expected.setSkill(3);
    expected.setName("Renamed");
    EXPECT_EQ(m.flightGroups[0], expected);
}

TEST(NamedError, OkNamesTheFailingPlaceShowsItsPageAndStaysOpen) {
    QLocale::setDefault(QLocale::c());
    Mission m = strayMission();
    const Mission before = m;
    ScopedScriptedPrompt prompt;
    bool stayedOpen = false;
    int page = -1;
    QString focused;
    ScopedDialogExecutor run([&](QDialog& d) {
        auto& dlg = static_cast<TShipDlg&>(d);
        // A widget that was never shown reports isVisible() as false, so without this the check
        // that the dialog stays open could not pass.
        d.show();
        dlg.ordersEditor()->dependList(1)->setCurrentIndex(depend::Unknown8); // no targets
        // Starts from another page, so that ending on Orders can come only from the error
        // handling.
        dlg.pages()->setCurrentIndex(TShipDlg::General);
        QTest::mouseClick(control<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        // These are read before the second click, because an OK that succeeds closes the dialog.
        stayedOpen = d.isVisible();
        page = dlg.pages()->currentIndex();
        focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        dlg.ordersEditor()->dependList(1)->setCurrentIndex(depend::None);
        QTest::mouseClick(control<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(editShip(nullptr, m, 0));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompt.texts(),
              QStringList{"Range check error: Order 1, Target 1 parameter (Orders page)"});
    EXPECT_EQ(page, TShipDlg::Orders);
    EXPECT_EQ(focused, "TargParam1");
    TFlightGroup expected = withOrderWords(before.flightGroups[0]);
    // This is a copy of the order, so it has to be put back with setOrder() to count.
    TOrder o = expected.order(0);
    o.setTarget1Param(0); // "None" chosen again: its first entry
    expected.setOrder(0, o);
    EXPECT_EQ(m.flightGroups[0], expected);
}

} // namespace
