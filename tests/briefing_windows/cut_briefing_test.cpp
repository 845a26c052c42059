// A briefing stored with an event code this editor does not know: the tab shows the events
// before it, and the first edit of the events asks before the rest is given up.
#include <QLineEdit>
#include <QToolButton>

#include "briefing_windows/briefing_options_dialog.h"

#include "english_afterwards.h"
#include "korvane/mission/tie_file.h"
#include "tab_fixture.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"

namespace korvane::ui::test {
namespace {

// Move Map, then code 26 with words the editor cannot place, then a stop point.
Mission cutBriefingMission() {
    Mission m = briefingMission();
    TBriefing& b = m.briefing;
    const std::int16_t words[] = {0, EvMoveMap, 5, 6, 10, 26, 1, 2, 20, EvStopPoint};
    for (int i = 0; i < 10; ++i)
        b.setEventWord(i, words[i]);
    b.setEventWordCount(10);
    b.setBriefingLength(300);
    EXPECT_TRUE(UnpackBriefing(b, m.events).has_value());
    return m;
}

class CutBriefingTab : public TabTest {
protected:
    void SetUp() override { makeTab(cutBriefingMission()); }
};

TEST_F(CutBriefingTab, AnEventEditAsksFirstAndNoKeepsTheStoredBytes) {
    const Mission before = mission;
    const QString loss = QString::fromStdString(*BriefingEditLoss(before.briefing, before.events));
    at(250);
    ScopedScriptedPrompt prompt;
    prompt.yesNoAnswers = {true, false, true, true};
    tab->SetBreakBtn->click();
    EXPECT_EQ(mission, before) << "No to dropping the events changes nothing";
    EXPECT_EQ(host->editCount(), 0);
    EXPECT_EQ(writeMission(mission), writeMission(const_cast<Mission&>(before)));

    tab->SetBreakBtn->click();
    EXPECT_EQ(countOf(EvStopPoint), 1);
    EXPECT_EQ(events().back(), (TBriefingEvent{250, EvStopPoint}));
    const QString insert = "Insert a break point here?";
    EXPECT_EQ(prompt.texts(), QStringList({insert, loss, insert, loss}));
    EXPECT_EQ(prompt.shown[1].caption, "Korvane");

    // Once edited, the table is what is saved, and nothing more is asked.
    std::vector<std::string> warnings;
    const Mission saved = readMission(writeMission(mission), &warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(saved.events.EventCount, 2);
    prompt.shown.clear();
    prompt.yesNoAnswers = {true};
    tab->SetBreakBtn->click(); // the stop point at 250 is there: asks to delete it
    EXPECT_EQ(prompt.texts(), QStringList{"Delete break point in current frame?"});
}

// The length is no event: it changes without a question, and the rest stays as read.
TEST_F(CutBriefingTab, ANewLengthAsksNothingAndKeepsTheStoredEvents) {
    const Bytes before = writeMission(mission);
    ScopedScriptedPrompt prompt;
    DialogScript script;
    script.ok<TBreifingOptionsDialog>([](TBreifingOptionsDialog& d) {
        d.BrfLenMin->setText("1");
        d.BrfLenSec->setText("0");
        d.BrfLenHSec->setText("50");
    });
    tab->OptionsBtn->click();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(mission.events.BriefingLength, 726);
    std::vector<std::string> warnings;
    const Mission saved = readMission(writeMission(mission), &warnings);
    EXPECT_EQ(warnings.size(), 1u) << "still cut where it was";
    EXPECT_EQ(saved.briefing.BriefingLength(), 726);
    Bytes lengthAside = writeMission(mission);
    const std::size_t brf =
        tie_layout::HeaderSize + 3 * TFlightGroup::Size + tie_layout::GlobalGoalsSize;
    putU16(lengthAside, brf, 300);
    EXPECT_EQ(lengthAside, before);
}

TEST_F(CutBriefingTab, ClearBriefingAsksOnlyItsOwnQuestion) {
    ScopedScriptedPrompt prompt;
    prompt.yesNoAnswers = {true};
    tab->ClearBrfBtn->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Clear entire briefing?"});
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown[0].safeDefault) << "Return must not clear the briefing";
    EXPECT_EQ(mission.events, DefaultBriefingTable());
}

TEST_F(CutBriefingTab, TheQuestionIsAskedInTheEditorsLanguage) {
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations("de"));
    const Mission before = mission;
    TBriefingEventTable read;
    const std::string cut = UnpackBriefing(before.briefing, read).value();
    at(250);
    ScopedScriptedPrompt prompt;
    prompt.yesNoAnswers = {true, false};
    tab->SetBreakBtn->click();
    EXPECT_EQ(mission, before);
    ASSERT_EQ(prompt.shown.size(), 2);
    // Why it was cut is the library's own message, translated where the editor has it.
    EXPECT_EQ(prompt.shown[1].text,
              libraryText(cut) +
                  QString::fromUtf8(" Wenn Sie sie bearbeiten, fallen beim Speichern "
                                    "der Mission die Ereignisse ab der "
                                    "Abbruchstelle weg. Einsatzbesprechung "
                                    "bearbeiten?"));
}

} // namespace
} // namespace korvane::ui::test
