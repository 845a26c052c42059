// A designer's walk through an odd mission: every dialog of the Mission and Briefing
// menus confirmed with nothing changed leaves the saved file byte for byte as it was.
#include "app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "korvane/mission/event_table.h"
#include "korvane/mission/hostile_mission.h"

namespace korvane::ui::test {
namespace {

// The same mission at each call, so one copy can be written as the file under test and another
// changed into the expected one.
Mission oddMission() {
    Mission m = korvane::test::hostileMissions()[0].make();
    m.tags[0] = {4, "Goal"};
    m.tags[3] = {2, std::string(20, 't')};
    m.strings[0] = {1, "Caption"};
    // Forty rounds at the times 0, 13 and so on up to 507, each with one event at t and one at t +
    // 1. i % 8 runs through the eight tags of a kind, so round 9 uses the second tag again.
    for (int i = 0; i < 40; ++i) {
        const auto t = static_cast<std::int16_t>(i * 13);
        (void)InsertBriefingEvent(m.events,
                                  {t, static_cast<std::int16_t>(EvFlightGroupTag1 + i % 8),
                                   static_cast<std::int16_t>(i * 3), 0, 0, 0});
        (void)InsertBriefingEvent(m.events, {static_cast<std::int16_t>(t + 1),
                                             static_cast<std::int16_t>(EvTextTag1 + i % 8),
                                             static_cast<std::int16_t>(i % 40), -500, 300, 7});
    }
    (void)InsertBriefingEvent(m.events, {5, EvCaptionText, 63, 0, 0, 0});
    (void)InsertBriefingEvent(m.events, {6, EvMoveMap, -32768, 32767, 0, 0});
    (void)InsertBriefingEvent(m.events, {7, EvZoomMap, 9999, 0, 0, 0});
    return m;
}

// A file that cannot be opened gives an empty array, which differences() reports as a change of
// size against a written one.
QByteArray fileBytes(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives an empty string for equal arrays, so a test can compare with "" and print the rest on
// failure. A byte 5 that went from 0 to 255 reads "5:0->255 ". Only the common length is compared
// byte by byte, and at most 40 differences are listed.
std::string differences(const QByteArray& a, const QByteArray& b) {
    std::string out;
    if (a.size() != b.size())
        out += "size " + std::to_string(a.size()) + " -> " + std::to_string(b.size()) + "; ";
    int shown = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()) && shown < 40; ++i)
        if (a[i] != b[i]) {
            // char may be signed, and 255 would then print as -1 without the cast.
            out += std::to_string(i) + ":" + std::to_string(static_cast<unsigned char>(a[i])) +
                   "->" + std::to_string(static_cast<unsigned char>(b[i])) + " ";
            ++shown;
        }
    return out;
}

struct WalkCase {
    // The object name of the menu action, which also serves as the test's name.
    const char* item;
    // What the dialog's OK rightly changes in the shown flight group, if anything.
    void (*expected)(TFlightGroup&);
};

// The Ship Editor's OK sets two words of every order to 1, on purpose.
void orderWordsSet(TFlightGroup& fg) {
    for (int k = 0; k < 3; ++k) {
        TOrder o = fg.order(k);
        o.setWord10(1);
        o.setWord16(1);
        fg.setOrder(k, o);
    }
}

// The flight group both tests select and change in the expected mission. oddMission() must have at
// least five groups for this.
constexpr int kShown = 4;

// The user presses the dialog's OK button (the save check has a button of its own).
int pressOk(QDialog& d) {
    // Presses the first button that matches by object name or text. The dialog's own checks then
    // decide, and its result is handed back. A dialog with no such button counts as accepted.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (b->objectName() == "OKBtn" || b->text() == "OK" || b->text() == "&OK") {
            QTest::mouseClick(b, Qt::LeftButton);
            return d.result();
        }
    return int(QDialog::Accepted);
}

class Walkthrough : public EditorTest, public ::testing::WithParamInterface<WalkCase> {};

// Saves one mission twice: directly by the fixture, with what OK is expected to change, and
// through the editor after the dialog was confirmed. Equal files mean that the dialog's way of
// loading and storing its fields loses nothing.
TEST_P(Walkthrough, OkWithNothingChangedSavesTheSameBytes) {
    const QString p = writeMission("odd.tie", oddMission());
    Mission expected = oddMission();
    if (GetParam().expected)
        GetParam().expected(expected.flightGroups[kShown]);
    const QByteArray before = fileBytes(writeMission("expected.tie", expected));
    main->openPath(p);
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    // The selection is made before the command, since the editors work on the selected group or
    // message.
    w->selectFlightGroup(kShown);
    w->selectMessage(0);
    if (QString(GetParam().item) == "EditMessage1")
        w->PageControl1->setCurrentWidget(w->MessageSheet);
    onDialog = pressOk;
    QAction* a = menuItem(*main, GetParam().item);
    ASSERT_NE(a, nullptr);
    a->trigger();
    ASSERT_EQ(dialogsShown.size(), 1);
    // Of the cases listed, only EditShip1 expects a change and so a modified window; the rest must
    // leave the mark off.
    EXPECT_EQ(w->isWindowModified(), GetParam().expected != nullptr)
        << dialogsShown[0].toStdString();
    menuItem(*main, "FileSaveItem")->trigger(); // saves even when unmodified
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(differences(before, fileBytes(p)), "") << "offset:old->new";
}

INSTANTIATE_TEST_SUITE_P(
    Items, Walkthrough,
    ::testing::Values(WalkCase{"SuccessMessages1", nullptr}, WalkCase{"IFFCodes1", nullptr},
                      WalkCase{"GlobalGoals1", nullptr}, WalkCase{"PlayersFlightGroup1", nullptr},
                      WalkCase{"MissionGoals1", nullptr}, WalkCase{"MissionMap1", nullptr},
                      WalkCase{"EditShip1", orderWordsSet}, WalkCase{"EditMessage1", nullptr},
                      WalkCase{"Options1", nullptr}, WalkCase{"BreifingQuestions1", nullptr},
                      WalkCase{"EditTags1", nullptr}, WalkCase{"EditStrings1", nullptr},
                      WalkCase{"BreifingMap1", nullptr}, WalkCase{"EventEditor1", nullptr}),
    [](const auto& info) { return std::string(info.param.item); });

// One field changed in the dialog changes only the bytes of that field.
struct ChangeCase {
    const char* name;
    const char* item;
    const char* edit; // the line edit the user retypes
    const char* text;
    // Makes the same change directly on the mission, to give the file the editor should save.
    std::function<void(Mission&)> expected;
};

class OneFieldChanged : public EditorTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OneFieldChanged, ChangesOnlyItsBytes) {
    const ChangeCase& c = GetParam();
    Mission expected = oddMission();
    c.expected(expected);
    const QByteArray wanted = fileBytes(writeMission("expected.tie", expected));
    const QString p = writeMission("odd.tie", oddMission());
    main->openPath(p);
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    w->selectFlightGroup(kShown);
    w->selectMessage(0);
    // The page in front has to suit the command, so messages are edited from their sheet and
    // everything else from the ships' sheet.
    w->PageControl1->setCurrentWidget(QString(c.item) == "EditMessage1" ? w->MessageSheet
                                                                        : w->ShipSheet);
    onDialog = [&c](QDialog& d) {
        // If the line is not found nothing is typed, and the comparison of the files fails, as the
        // wanted one holds the new text.
        if (auto* e = d.findChild<QLineEdit*>(c.edit))
            e->setText(c.text);
        return pressOk(d);
    };
    menuItem(*main, c.item)->trigger();
    ASSERT_EQ(dialogsShown.size(), 1);
    EXPECT_TRUE(w->isWindowModified());
    menuItem(*main, "FileSaveItem")->trigger();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(differences(wanted, fileBytes(p)), "") << "offset:wanted->saved";
}

// Dialog fields count from 1 and the mission's from 0 where a number is used, so IFF3Name goes
// with setIffName(2, ...).
INSTANTIATE_TEST_SUITE_P(
    Fields, OneFieldChanged,
    ::testing::Values(ChangeCase{"ShipName", "EditShip1", "FGName", "Changed",
                                 [](Mission& m) {
                                     m.flightGroups[kShown].setName("Changed");
                                     // The Ship Editor's OK sets the order words besides the name,
                                     // so the expected file needs both.
                                     orderWordsSet(m.flightGroups[kShown]);
                                 }},
                      ChangeCase{"IffName", "IFFCodes1", "IFF3Name", "Pirates",
                                 [](Mission& m) { m.header.setIffName(2, "Pirates"); }},
                      ChangeCase{"SuccessText", "SuccessMessages1", "PriSucc2", "Well done",
                                 [](Mission& m) {
                                     m.header.setEndText(EndText::PrimarySuccess2, "Well done");
                                 }},
                      ChangeCase{"ShortMessage", "EditMessage1", "ShortMsg", "Short",
                                 [](Mission& m) { m.messages[0].setShortText("Short"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test
