// The mission check's report in the editor's languages: every finding worded in each,
// counts in their plural forms, names as the mission has them, and the report window and
// Test in Game's question in German. In English the report stays the library's lines.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTranslator>
#include <set>
#include <string>

#include "app/ewh_dialog.h"
#include "app/game_test_session.h"
#include "app/report_texts.h"
#include "app_fixture.h"
#include "english_afterwards.h"
#include "korvane/checks/game_limits.h"
#include "korvane/checks/mission_check.h"
#include "korvane/checks/verify_mission.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/reference_fixture.h"
#include "ui/language.h"

namespace korvane::ui::test {
namespace {

using korvane::test::event;
using korvane::test::namesGroup;

// Count groups named G0, G1 ..., the first the player's, with craft craft each.
Mission groups(int count, int craft = 1) {
    // Only group 0 gets a player position, so a result with no player or two players needs a
    // further change by the caller. The craft count is stored in one byte, so craft must stay
    // within 0 to 255. The final syncCounts() is needed because the groups are pushed straight
    // into the list.
    Mission m = Mission::makeNew();
    for (int i = 0; i < count; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("G" + std::to_string(i));
        fg.setNumCraft(static_cast<std::uint8_t>(craft));
        fg.setCraftType(1);
        fg.setPlayerPosition(i == 0 ? 1 : 0);
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    return m;
}

// Between them these find everything the checks can find.
std::vector<Mission> everyKindOfProblem() {
    std::vector<Mission> out;
    out.push_back(groups(3, 10));      // the arena's 28 ships, groups past 9 ships
    out.push_back(Mission::makeNew()); // no player
    // Group 0 already has player position 1, so giving group 1 position 2 makes two groups claim
    // the player.
    Mission two = groups(2);
    two.flightGroups[1].setPlayerPosition(2);
    out.push_back(two);
    Mission crowded = groups(49);
    // 17 messages is one more than the 16 that the report names as the highest number to use.
    for (int i = 0; i < 17; ++i)
        crowded.messages.push_back(TMissionMessage::makeDefault());
    crowded.syncCounts();
    out.push_back(crowded);
    Mission gone = korvane::test::referenceMission(); // Echo deleted, nothing renumbered
    gone.flightGroups.pop_back();
    TGoalSet secondary = gone.globalGoals.set(GoalSetKind::Secondary);
    secondary.setCondition1(namesGroup(7));
    gone.globalGoals.setSet(GoalSetKind::Secondary, secondary);
    gone.syncCounts();
    out.push_back(gone);
    // Group 1's arrival names group 0, whose own arrival cannot come about, so the second group
    // depends on the first.
    Mission never = groups(2);
    never.flightGroups[0].setArrival2(TTrigger::make(10, 0, 0, 0)); // "none"
    never.flightGroups[1].setArrival1(namesGroup(0, 1));
    out.push_back(never);
    // Each insertion is checked, because an event refused here would quietly remove a finding from
    // the collection.
    Mission texts = groups(1);
    for (const TBriefingEvent& e : {event(0, EvTitleText, 3), event(0, EvCaptionText, 40),
                                    event(6, EvTextTag1, 2), event(6, EvTextTag1 + 1, 40)})
        EXPECT_TRUE(InsertBriefingEvent(texts.events, e));
    out.push_back(texts);
    return out;
}

// Gathers a text and, depth first, the format texts nested in its parts. Other kinds, such as
// names taken from the mission, are not for translating and end the walk. The results are pointers
// into t, so the findings must outlive out and stay where they are.
void formatsOf(const ReportText& t, std::vector<const ReportText*>& out) {
    if (t.kind != ReportText::Kind::Format)
        return;
    out.push_back(&t);
    for (const ReportText& part : t.parts)
        formatsOf(part, out);
}

TEST(MissionReport, EveryFindingIsWordedInEachLanguage) {
    std::vector<Finding> found;
    for (const Mission& m : everyKindOfProblem())
        for (Finding& f : verifyMissionFindings(m))
            found.push_back(std::move(f));
    // Filled only after found is complete, since a later push_back could move the findings and
    // leave these pointers dangling.
    std::vector<const ReportText*> formats;
    for (const Finding& f : found)
        formatsOf(f.text, formats);
    // The severity prefixes are seeded by hand, because the loop below takes only the texts of the
    // findings themselves.
    std::set<std::string> used{"WARNING: %1", "ERROR: %1"};
    for (const ReportText* t : formats)
        used.insert(t->text);
    // Guards the comparisons below against a collection that came out nearly empty.
    ASSERT_GE(used.size(), 18u);
    // Every place a reference can be in, as the report says it.
    std::vector<ReportText> places;
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // BriefingTag being the last.
    for (int p = 0; p <= static_cast<int>(NamingPlace::BriefingTag); ++p) {
        const PlaceInfo& place = placeInfo(static_cast<NamingPlace>(p));
        if (place.holder == ReferenceHolder::Briefing)
            continue;
        places.push_back(ReportText::format(place.field));
        used.insert(place.field);
    }
    // The addresses are taken only now, when places no longer grows.
    for (const ReportText& t : places)
        formats.push_back(&t);

    // The list the translators work from is exactly what the checks say.
    std::set<std::string> listed;
    for (const char* t : listedReportTexts())
        listed.insert(t);
    // Checked in both directions: an unlisted text would never reach the translators, and a listed
    // one that no check produces would be wasted work or a sign that a sample mission is missing.
    for (const std::string& t : used)
        EXPECT_TRUE(listed.count(t)) << "not listed for the translators: " << t;
    for (const std::string& t : listed)
        EXPECT_TRUE(used.count(t)) << "listed but never said: " << t;

    for (const char* code : {"de", "fr", "es"}) {
        // The translator is asked directly instead of being installed. It gives an empty string
        // for a missing entry, where tr() would fall back to the English text and hide the gap.
        QTranslator translation;
        ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
        for (const char* prefix : {"WARNING: %1", "ERROR: %1"})
            EXPECT_FALSE(translation.translate(kReportContext, prefix).isEmpty()) << code;
        for (const ReportText* t : formats) {
            // A count of 0 or more marks a text with plural forms, and a negative one marks a text
            // without. The list's own idea of which texts are counted has to agree.
            EXPECT_EQ(isCountedReportText(t->text.c_str()), t->count >= 0) << t->text;
            const QString said =
                translation.translate(kReportContext, t->text.c_str(), nullptr, t->count);
            EXPECT_FALSE(said.isEmpty()) << code << ": " << t->text;
            // One paragraph: the English columns are not the window's.
            EXPECT_FALSE(said.contains('\n')) << code << ": " << t->text;
            // Catches an entry that was filled in with the English wording unchanged.
            EXPECT_NE(said.toStdString(), t->text) << code;
        }
    }
}

TEST(MissionReport, CountsTakeTheirPluralForms) {
    EnglishAfterwards english;
    const struct {
        const char* code;
        const char* one;  // said for 1, and for 0 where the language takes the singular
        const char* many; // for 2 and 5
        bool zeroIsOne;
    } cases[] = {
        {"de", "Die Mission hat %1 Fluggruppe.", "Die Mission hat %1 Fluggruppen.", false},
        {"fr", "La mission compte %1 groupe de vol.", "La mission compte %1 groupes de vol.", true},
        {"es", "La misión tiene %1 grupo de vuelo.", "La misión tiene %1 grupos de vuelo.", false},
    };
    // A real finding supplies the text, and only its count is overwritten below, so the plural
    // rule is tested apart from the check that produced it.
    ReportText text = checkGameLimitFindings(groups(49)).at(0).text;
    for (const auto& c : cases) {
        ASSERT_TRUE(installTranslations(c.code));
        for (int n : {0, 1, 2, 5}) {
            text.count = n;
            // For 0, French expects the singular, "0 groupe de vol", while German expects the
            // plural, "0 Fluggruppen".
            const bool one = n == 1 || (n == 0 && c.zeroIsOne);
            const QString expected = QString::fromUtf8(one ? c.one : c.many).arg(n);
            // Only the start is compared, as the finding goes on with further sentences.
            EXPECT_TRUE(shownText(text).startsWith(expected))
                << c.code << " " << n << ": " << shownText(text).toStdString();
        }
    }
}

TEST(MissionReport, NamesAndCraftStayAsTheMissionHasThem) {
    EnglishAfterwards afterwards;
    ASSERT_TRUE(installTranslations("de"));
    Mission m = groups(1, 10);
    // Latin-1 as the game stores it, and a name that looks like a part of the text.
    m.flightGroups[0].setName("%2 K\xe4mpfer");
    const std::vector<Finding> found = checkMissionFindings(m);
    // Ten craft in the one group exceed the limit of 9, and nothing else in the mission is at
    // fault. The %2 in the name must come through as typed: filling the placeholders one after
    // another could replace it with a later argument.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(shownFinding(found[0]),
              QString::fromUtf8("WARNUNG: Die Fluggruppe X-Wing „%2 Kämpfer“ hat mehr als 9 "
                                "Schiffe. Die weiteren Schiffe werden im CMD nicht richtig "
                                "nummeriert."));
    const ShownReport shown = shownReport(found);
    // A translated finding is a single long line that the window must wrap. The English one keeps
    // its two lines, the second indented by 10 spaces, the length of "WARNING:" plus two, so the
    // text lines up.
    EXPECT_TRUE(shown.wrapped);
    EXPECT_EQ(shown.lines, QStringList{shownFinding(found[0])});

    // English: the library's lines, as korvane-cli prints them.
    ASSERT_TRUE(installTranslations("en"));
    const ShownReport english = shownReport(found);
    EXPECT_FALSE(english.wrapped);
    EXPECT_EQ(english.lines, (QStringList{QString::fromLatin1(
                                              "WARNING:  The flight group X-Wing \"%2 K\xe4mpfer\" "
                                              "has more than 9 ships.  The additional ships"),
                                          "          will not be numbered properly in the CMD."}));
    EXPECT_EQ(shownFinding(found[0]), english.lines.join('\n'));
}

// Adds to the editor fixture a way to put a ready-made mission into an open window and to read the
// report dialog.
class MissionReportWindow : public EditorTest {
protected:
    TTIEMissionWindow* openWith(const Mission& mission) {
        main->openPath(path("m.tie"));
        TTIEMissionWindow* w = activeMission();
        // The whole mission is swapped inside one edit, so the window and its document stay the
        // same and the change goes through the normal edit path.
        w->document().edit("Edit", [&](Mission& m) { m = mission; });
        // Dialogs shown while opening are forgotten, so a test sees only those its own command
        // brings up.
        dialogsShown.clear();
        return w;
    }
    // Looks up the one report dialog on each call, which is how a test can read the lines after
    // the dialog has closed.
    TEWHDlg* report() { return dialogs().get<TEWHDlg>(); }
    EnglishAfterwards english;
};

TEST_F(MissionReportWindow, VerifyAndTheSaveCheckSpeakGermanWrappedByTheWindow) {
    ASSERT_TRUE(installTranslations("de"));
    Mission m = korvane::test::referenceMission();
    // Takes the player away, which adds an error to the warning about group 9 that the reference
    // mission already gives.
    m.flightGroups[1].setPlayerPosition(0);
    openWith(m);
    QAction* verify = menuItem(*main, "VerifyMission1");
    ASSERT_NE(verify, nullptr);
    // Both start at the failing value, so the test cannot pass if the callback never runs.
    bool wrapsToItsWidth = false, scrollsSideways = true;
    // The dialog is really shown and events are processed first, because the scroll bar has no
    // meaningful range until the text has been laid out.
    onDialog = [&](QDialog& d) {
        d.show();
        QCoreApplication::processEvents();
        wrapsToItsWidth = report()->Data->lineWrapMode() == QPlainTextEdit::WidgetWidth;
        scrollsSideways = report()->Data->horizontalScrollBar()->maximum() > 0;
        d.hide();
        return int(QDialog::Accepted);
    };
    verify->trigger();
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"});
    EXPECT_EQ(
        report()->lines(),
        (QStringList{QString::fromUtf8("FEHLER: Für den Spieler ist keine Fluggruppe/Position "
                                       "angegeben."),
                     QString::fromUtf8("WARNUNG: Ankunftsbedingung 1 der Fluggruppe 0 "
                                       "„Alpha“ nennt Fluggruppe 9, die es nicht gibt.")}));
    EXPECT_TRUE(wrapsToItsWidth);
    EXPECT_FALSE(scrollsSideways);

    main->FileSaveItemClick();
    // Saving reports only the error; the warning that Verify listed for the same mission is
    // absent.
    EXPECT_EQ(report()->lines(),
              QStringList{QString::fromUtf8("FEHLER: Für den Spieler ist keine Fluggruppe/Position "
                                            "angegeben.")});

    // Back in English the same dialog lines up its columns again.
    ASSERT_TRUE(installTranslations("en"));
    main->FileSaveItemClick();
    EXPECT_EQ(report()->lines(),
              QStringList{"ERROR:  No flight group/position is specified for the player."});
    // The dialog is reused, so the wrapping set for German must be switched off again or the
    // English columns would break.
    EXPECT_EQ(report()->Data->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(MissionReportWindow, TestInGameAsksInGermanAndStopsOnAnError) {
    ASSERT_TRUE(installTranslations("de"));
    Mission m = groups(2);
    // 17 messages give a warning but no error, since group 0 is still the player's; that is what
    // leads to a question rather than a report.
    for (int i = 0; i < 17; ++i)
        m.messages.push_back(TMissionMessage::makeDefault());
    m.syncCounts();
    TTIEMissionWindow* w = openWith(m);
    // The scripted answer is No, so the command stops after asking and no game is started.
    prompts.yesNoAnswers = {false};
    testInGameCommand(*w);
    ASSERT_FALSE(prompts.shown.empty());
    const QString asked = prompts.shown.back().text;
    EXPECT_TRUE(asked.contains(QString::fromUtf8(
        "WARNUNG: Die Mission hat 17 Meldungen. Die DOS-Fassungen des Spiels stürzen bei mehr "
        "als 16 ab; verwenden Sie höchstens 16 Meldungen.\n")))
        << asked.toStdString();
    EXPECT_TRUE(dialogsShown.isEmpty());

    // An error is no question: the report shows it and nothing runs.
    w->document().edit("Edit", [](Mission& n) { n.flightGroups[0].setPlayerPosition(0); });
    // Emptied so that the last check proves the second run asked nothing.
    prompts.shown.clear();
    testInGameCommand(*w);
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"});
    EXPECT_TRUE(report()->lines().first().startsWith("FEHLER: "));
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
} // namespace korvane::ui::test
