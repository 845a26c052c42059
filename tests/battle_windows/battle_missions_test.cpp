// The Missions tab: adding, deleting and moving missions with their
// descriptions, keys in the list, and the memo's lines.
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "battle_ui_fixture.h"
#include "battle_windows/description_memo.h"
#include "case_name.h"

namespace korvane::ui::test {
namespace {

using Lines = std::vector<std::string>;

// Works the Missions tab through its real buttons, list and memo, and checks the outcome in
// storedBattle() or in a saved file. The memo shows one mission at a time, so its text has to be
// stored before another mission is shown; most tests here probe that hand-over by different
// routes. In the stored battle, section 3 lists the mission names, closed by an empty string, and
// one description section per mission follows from section 4 on. Files to add are queued in
// prompts.fileNames before the button is clicked.
class BattleMissionsTest : public BattleUiTest {
protected:
    void add(TBattleWindow& w, const std::string& file) {
        prompts.fileNames << qpath(root() / file);
        w.AddBtn->click();
    }
    QStringList listed(const TBattleWindow& w) const {
        QStringList out;
        for (int i = 0; i < w.MsnBox->count(); ++i)
            out << w.MsnBox->item(i)->text();
        return out;
    }
    // Selects a line the way a click does.
    void click(TBattleWindow& w, int row) {
        QListWidgetItem* item = w.MsnBox->item(row);
        // The click goes to the viewport because visualItemRect() is given in the viewport's
        // coordinates. The row must exist, and the window should be shown so that the list is laid
        // out.
        QTest::mouseClick(w.MsnBox->viewport(), Qt::LeftButton, {},
                          w.MsnBox->visualItemRect(item).center());
    }
    // The three missions have one, two and no description lines, so a description that ends up at
    // the wrong mission is noticed.
    std::unique_ptr<TBattleWindow> threeMissions() {
        auto w = openWindow(
            makeBattle("Tour", {{"a", {"a one"}}, {"b", {"b one", "b two"}}, {"c", {}}}));
        w->show();
        w->PageControl->setCurrentIndex(1);
        return w;
    }
};

TEST_F(BattleMissionsTest, AddingThreeMissionsListsThemWithEmptyDescriptions) {
    auto w = newWindow();
    for (const char* file : {"a.tie", "b.tie", "c.tie"}) {
        add(*w, file);
        // The selection stays on the first mission however many are added after it.
        EXPECT_EQ(w->MsnBox->currentRow(), 0) << file;
        EXPECT_EQ(w->shownMission(), 0);
    }
    EXPECT_EQ(listed(*w), (QStringList{"a", "b", "c"}));
    const TBattleFile b = w->storedBattle();
    // Four fixed sections plus one description for each of the three missions.
    ASSERT_EQ(b.sections.size(), 7u);
    EXPECT_EQ(b.sections[3].strings, (Lines{"a", "b", "c", ""}));
    for (std::size_t s = 4; s < 7; ++s)
        EXPECT_EQ(b.sections[s].strings, Lines{""});
    EXPECT_TRUE(w->isModified());
}

TEST_F(BattleMissionsTest, AddKeepsTheCaseOfTheFileNameAndStoresTheShownDescription) {
    auto w = openWindow(makeBattle("Tour", {{"a", {}}}));
    w->MsnDesc->setPlainText("typed for a");
    add(*w, "B1M1FW.TIE");
    EXPECT_EQ(listed(*w), (QStringList{"a", "B1M1FW"}));
    // The typed text was never confirmed by selecting another mission, yet it has to be in the
    // stored battle after the add.
    EXPECT_EQ(MissionDescription(w->storedBattle(), 0), Lines{"typed for a"});
    EXPECT_EQ(w->MsnDesc->toPlainText(), "typed for a");
}

TEST_F(BattleMissionsTest, CancellingTheAddDialogChangesNothing) {
    auto w = openWindow(makeBattle("Tour", {{"a", {}}}));
    // No file name is queued, so the dialog counts as cancelled.
    w->AddBtn->click();
    EXPECT_EQ(listed(*w), QStringList{"a"});
    EXPECT_FALSE(w->isModified());
}

TEST_F(BattleMissionsTest, AMissionNameThatCannotNameAFileIsRefusedWithItsName) {
    for (const char* file : {"toolongname.tie", "a..b.tie", ".tie"}) {
        // A fresh window for each name, so that one refusal cannot affect the next.
        auto w = openWindow(makeBattle("Tour", {{"a", {"kept"}}}));
        prompts.shown.clear();
        add(*w, file);
        ASSERT_EQ(shownOfKind("error").size(), 1) << file;
        const std::string name = MissionNameFromFile(file);
        EXPECT_TRUE(shownOfKind("error")[0].contains(QString::fromStdString("\"" + name + "\"")))
            << shownOfKind("error")[0].toStdString();
        EXPECT_EQ(listed(*w), QStringList{"a"});
        // The list and the stored battle are checked separately, since a refused name could
        // otherwise be missing from one and present in the other.
        EXPECT_EQ(BattleMissionNames(w->storedBattle()), Lines{"a"});
        EXPECT_FALSE(w->isModified());
    }
}

TEST_F(BattleMissionsTest, ADescriptionTypedForOneMissionIsKeptWhenAnotherIsSelected) {
    auto w = threeMissions();
    click(*w, 1);
    EXPECT_EQ(w->MsnDesc->toPlainText(), "b one\nb two");
    w->MsnDesc->setPlainText("new b");
    // Leaving mission 1 is the step that stores "new b"; the memo then loads the text of mission
    // 0.
    click(*w, 0);
    EXPECT_EQ(w->shownMission(), 0);
    EXPECT_EQ(w->MsnDesc->toPlainText(), "a one");
    const fs::path p = root() / "saved.lfd";
    w->save(qpath(p));
    const TBattleFile back = ReadBattleFile(p);
    EXPECT_EQ(MissionDescription(back, 0), Lines{"a one"});
    EXPECT_EQ(MissionDescription(back, 1), Lines{"new b"});
}

TEST_F(BattleMissionsTest, MovingAMissionMovesItsDescriptionAndKeepsItSelected) {
    auto w = threeMissions();
    click(*w, 1);
    // Edited but not yet stored when the button is pressed, so the move has to take the memo's
    // text along.
    w->MsnDesc->setPlainText("edited b");
    w->UpBtn->click();
    EXPECT_EQ(listed(*w), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(w->MsnBox->currentRow(), 0);
    EXPECT_EQ(w->MsnDesc->toPlainText(), "edited b");
    w->UpBtn->click(); // already first
    EXPECT_EQ(listed(*w), (QStringList{"b", "a", "c"}));
    w->DnBtn->click();
    // The two moves lead from b, a, c through a, b, c to a, c, b.
    w->DnBtn->click();
    EXPECT_EQ(listed(*w), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(w->MsnBox->currentRow(), 2);
    w->DnBtn->click(); // already last
    const TBattleFile b = w->storedBattle();
    EXPECT_EQ(BattleMissionNames(b), (Lines{"a", "c", "b"}));
    EXPECT_EQ(MissionDescription(b, 0), Lines{"a one"});
    // Mission c came without a description, and its empty one has moved up with it.
    EXPECT_EQ(MissionDescription(b, 1), Lines{});
    EXPECT_EQ(MissionDescription(b, 2), Lines{"edited b"});
}

TEST_F(BattleMissionsTest, DeleteRemovesTheSelectedMissionAndShowsTheFirst) {
    auto w = threeMissions();
    click(*w, 1);
    w->DelBtn->click();
    EXPECT_EQ(listed(*w), (QStringList{"a", "c"}));
    // After a deletion the selection returns to row 0 and not to the neighbour of the deleted row.
    EXPECT_EQ(w->MsnBox->currentRow(), 0);
    EXPECT_EQ(w->MsnDesc->toPlainText(), "a one");
    EXPECT_TRUE(prompts.shown.isEmpty());
    w->DelBtn->click();
    w->DelBtn->click();
    EXPECT_EQ(w->MsnBox->count(), 0);
    EXPECT_TRUE(w->MsnDesc->toPlainText().isEmpty());
    const TBattleFile b = w->storedBattle();
    // Each deletion also removes the mission's description section, so the 7 sections are back to
    // 4, and the name list holds nothing but its closing empty string.
    EXPECT_EQ(b.sections.size(), 4u);
    EXPECT_EQ(b.sections[3].strings, Lines{""});
    w->DelBtn->click(); // nothing left to delete
    EXPECT_EQ(w->storedBattle().sections.size(), 4u);
}

// A key, the row selected before it is pressed and the row expected afterwards.
struct KeyCase {
    Qt::Key key;
    int from;
    int to;
};

class MissionKeyTest : public BattleMissionsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MissionKeyTest, KeysThatMoveTheSelectionStoreAndShowDescriptions) {
    const KeyCase k = GetParam();
    auto w = threeMissions();
    click(*w, k.from);
    w->MsnDesc->setPlainText("typed");
    w->MsnBox->setFocus();
    QTest::keyClick(w->MsnBox, k.key);
    ASSERT_EQ(w->MsnBox->currentRow(), k.to);
    EXPECT_EQ(w->shownMission(), k.to);
    const TBattleFile b = w->storedBattle();
    EXPECT_EQ(MissionDescription(b, k.from), Lines{"typed"});
    // The expected text follows the row arrived at. Down from row 0 leads to row 1 and shows both
    // lines of b; End leads to row 2, whose description is empty.
    EXPECT_EQ(w->MsnDesc->toPlainText().toStdString(), k.to == 0   ? "a one"
                                                       : k.to == 1 ? "b one\nb two"
                                                                   : "");
}

INSTANTIATE_TEST_SUITE_P(Keys, MissionKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Down, 0, 1}, KeyCase{Qt::Key_Up, 1, 0},
                                           KeyCase{Qt::Key_End, 0, 2}, KeyCase{Qt::Key_Home, 2, 0}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Down and End both start from row 0, so the starting row alone would
                             // not give the unique names GoogleTest requires.
                             return caseName("Key", i, "From", p.from);
                         }));

TEST_F(BattleMissionsTest, TheMemoBreaksALongParagraphIntoTheLinesItShows) {
    auto w = threeMissions();
    QString paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += QString("word%1 ").arg(i);
    // The trailing space is removed because the text rejoined from the lines below has none.
    paragraph = paragraph.trimmed();
    w->MsnDesc->setPlainText("short\n" + paragraph + "\n\nlast");
    const Lines lines = w->MsnDesc->lines();
    // More than four lines means that the long paragraph was really broken at least once.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "short");
    EXPECT_EQ(lines.back(), "last");
    EXPECT_EQ(lines[lines.size() - 2], "");
    const QFontMetrics metrics(w->MsnDesc->document()->defaultFont());
    std::string rejoined;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(lines[i])),
                  w->MsnDesc->wrapWidth());
        // The space at a break belongs to neither line, so joining with single spaces has to give
        // the paragraph back exactly.
        EXPECT_FALSE(lines[i].ends_with(' '));
        rejoined += (rejoined.empty() ? "" : " ") + lines[i];
    }
    EXPECT_EQ(rejoined, paragraph.toStdString());
    // The memo itself, laid out on screen, breaks the paragraph in the same places.
    QCoreApplication::processEvents();
    const QTextBlock shown = w->MsnDesc->document()->findBlockByNumber(1);
    ASSERT_TRUE(shown.layout());
    // Three of the lines belong to the other paragraphs; the rest must match the line count of
    // this one on screen.
    EXPECT_EQ(static_cast<std::size_t>(shown.layout()->lineCount()), lines.size() - 3);
    // The lines as stored are the lines as shown.
    EXPECT_EQ(MissionDescription(w->storedBattle(), 0), lines);
}

TEST_F(BattleMissionsTest, AFinalLineBreakMakesNoEmptyLine) {
    auto w = threeMissions();
    w->MsnDesc->setPlainText("one\n");
    EXPECT_EQ(w->MsnDesc->lines(), Lines{"one"});
    w->MsnDesc->setPlainText("");
    EXPECT_EQ(w->MsnDesc->lines(), Lines{});
}

TEST_F(BattleMissionsTest, ADescriptionTooLongToStoreKeepsItsMissionSelected) {
    auto w = threeMissions();
    QStringList many;
    for (int i = 0; i < 255; ++i)
        many << "x";
    // join() puts breaks between the entries and none at the end, so 255 entries make exactly 255
    // lines.
    w->MsnDesc->setPlainText(many.join('\n'));
    click(*w, 1);
    EXPECT_EQ(shownOfKind("error"), QStringList{"Range check error"});
    // The click asked for row 1, but the selection has to return to row 0, or the memo's text
    // would stand beside the wrong mission.
    EXPECT_EQ(w->MsnBox->currentRow(), 0);
    EXPECT_EQ(w->shownMission(), 0);
    EXPECT_EQ(w->MsnDesc->lines().size(), 255u);
    // storedBattle() takes in the memo's current text, so battle() is used here to see that the
    // old description is still in place.
    EXPECT_EQ(MissionDescription(w->battle(), 0), Lines{"a one"});
}

} // namespace
} // namespace korvane::ui::test
