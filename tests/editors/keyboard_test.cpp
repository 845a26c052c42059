// Keyboard use of the dialogs: Tab visits the controls in the order they show, Enter is
// OK and Escape is Cancel.
#include <QDialog>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/pref_dialog.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/message_dialog.h"
#include "editors/player_fg_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/mission/mission_text.h"
#include "ship_test_support.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// The message editor case opens message 0, so the list must hold at least one message, and the
// counts are brought up to date once the list has grown.
Mission sampleMission() {
    Mission m = test::threeShipMission();
    m.messages.push_back(TMissionMessage::makeDefault());
    m.syncCounts();
    return m;
}

// make builds a new, filled dialog on each call, so a test can close one and ask for another.
// tabOrder may leave controls out: the names are checked for their relative order, not for being
// neighbours in the focus chain. startIn need not appear in tabOrder, as "Position" shows.
struct KeyboardCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(const Mission&)> make;
    std::vector<const char*> tabOrder; // controls in the order Tab must reach them
    const char* startIn;               // where Enter and Escape are pressed
};

// D has to be named by the caller while F is deduced, which lets the generic lambdas in cases()
// take the concrete dialog type. fill is captured by value because the returned function outlives
// the argument.
template <class D, class F> std::function<std::unique_ptr<QDialog>(const Mission&)> maker(F fill) {
    return [fill](const Mission& m) {
        auto d = std::make_unique<D>();
        fill(*d, m);
        // The explicit conversion makes the lambda return the base pointer that KeyboardCase::make
        // promises. Deleting through it is sound because QObject's destructor is virtual.
        return std::unique_ptr<QDialog>(std::move(d));
    };
}

std::vector<KeyboardCase> cases() {
    return {
        {"MessageEditor",
         maker<TMessageEditDlg>([](auto& d, const Mission& m) { d.fill(m, 0); }),
         {"Msg", "ShortMsg", "RedButton", "Depend1", "Percent1", "Param1", "Action1", "AndButton",
          "Depend2", "Percent2", "Param2", "Action2", "Delay", "OKBtn"},
         "Msg"},
        {"GlobalGoals",
         maker<TGlobalGoalsDlg>([](auto& d, const Mission& m) { d.fill(m); }),
         {"Selector", "Depend1", "Percent1", "Param1", "Action1", "AndButton", "Depend2",
          "Percent2", "Param2", "Action2", "OKBtn"},
         "Selector"},
        {"ShipEditorArrival",
         maker<TShipDlg>([](auto& d, const Mission& m) {
             // fill goes back to the General page, so the Arrival page has to be chosen after it.
             d.fill(m, 0);
             d.pages()->setCurrentIndex(TShipDlg::Arrival);
         }),
         {"Level", "Depend1", "Percent1", "Param1", "Action1", "AndButton", "Depend2", "Percent2",
          "Param2", "Action2", "Min", "Sec"},
         "Min"},
        {"ShipEditorGeneral",
         maker<TShipDlg>([](auto& d, const Mission& m) { d.fill(m, 0); }),
         {"FGName", "Pilot", "Cargo", "Special", "SpecShip", "RandomSpShip", "NumShips", "Waves",
          "ShipType", "Side", "Skill", "Form", "Markings", "Radio", "Status", "Missile", "Beam",
          "OKBtn"},
         "FGName"},
        {"IffCodes",
         maker<TIFFCodesDlg>([](auto& d, const Mission& m) { d.fill(m); }),
         {"IFF3Name", "IFF3Enemy", "IFF4Name", "IFF4Enemy", "IFF5Name", "IFF5Enemy", "IFF6Name",
          "IFF6Enemy", "OKBtn"},
         "IFF4Name"},
        {"EndOfMission",
         maker<TEndofMissionDlg>([](auto& d, const Mission& m) { d.fill(m); }),
         {"PriSucc1", "PriSucc2", "PriFail1", "PriFail2", "SecSucc1", "SecSucc2", "OKBtn"},
         "PriFail1"},
        {"PlayersFlightGroup",
         maker<TPlayerFGDialog>(
             [](auto& d, const Mission& m) { d.fill(m, flightGroupLines(m, false)); }),
         {"FlightGroup", "UpDown1", "OKBtn"},
         "Position"},
        {"Preferences",
         maker<TPrefDialog>([](auto& d, const Mission&) { d.fill(TPreferences{}); }),
         {"TIEDir", "ResourceDir", "MissionDir", "brfShowNames", "BrfShowType", "brfStopOnPts",
          "CheckMsn", "msgShortID", "Button1", "OKBtn"},
         "ResourceDir"},
    };
}

class Keyboard : public ::testing::TestWithParam<KeyboardCase> {};

// The objectNames of the widgets that take Tab focus, in the dialog's focus chain order.
QStringList tabChain(QDialog& d) {
    QStringList out;
    // The focus chain is a ring, so the walk ends on coming back to the dialog itself. The bit
    // test also accepts StrongFocus and WheelFocus, which contain TabFocus, and widgets without a
    // name are passed over. Visibility is not looked at, so controls on other tab pages are listed
    // too.
    for (QWidget* w = d.nextInFocusChain(); w && w != &d; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            out << w->objectName();
    return out;
}

TEST_P(Keyboard, TabFollowsTheLayout) {
    const KeyboardCase& c = GetParam();
    auto d = c.make(sampleMission());
    const QStringList chain = tabChain(*d);
    // Starting at -1 lets the first control sit at position 0 and still pass the greater-than
    // check.
    qsizetype last = -1;
    for (const char* name : c.tabOrder) {
        // indexOf gives -1 for a name that is not in the chain, and the ASSERT stops there. With
        // positions 0, 3, 2 the third name fails, since 2 does not come after 3.
        const qsizetype at = chain.indexOf(name);
        ASSERT_GE(at, 0) << name << " takes no Tab focus";
        EXPECT_GT(at, last) << name << " comes too early in " << chain.join(' ').toStdString();
        last = at;
    }
}

TEST_P(Keyboard, EnterIsOkAndEscapeIsCancel) {
    const KeyboardCase& c = GetParam();
    const Mission m = sampleMission();
    for (const auto& [key, expected] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                        std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
        // A finished dialog cannot show the effect of the second key, so each key gets its own.
        auto d = c.make(m);
        // The spy is connected before the dialog opens and so sees the signal however early it
        // comes.
        QSignalSpy finished(d.get(), &QDialog::finished);
        // open returns at once, unlike exec, which leaves the test free to send keys and read the
        // result afterwards.
        d->open();
        auto* start = d->findChild<QWidget*>(c.startIn);
        ASSERT_NE(start, nullptr) << c.startIn;
        start->setFocus();
        // The key goes to the control, not to the dialog. It has the intended effect only if the
        // control lets it through to the dialog, which is what this checks.
        QTest::keyClick(start, key);
        // Reading the first recorded signal below needs at least one, so this has to be an ASSERT.
        ASSERT_EQ(finished.count(), 1) << "key " << key;
        EXPECT_EQ(finished.at(0).at(0).toInt(), expected);
    }
}

// The case name becomes part of the test name, so it must be unique in cases() and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, Keyboard, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
