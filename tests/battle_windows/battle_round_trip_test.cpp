// A battle opened and saved without an edit comes back byte for byte, whatever
// its descriptions, texts and square hold; an edited description is stored as
// the memo shows it.
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "battle_ui_fixture.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"

namespace korvane::ui::test {
namespace {

using Lines = std::vector<std::string>;

// The text repeats in units of five characters and is then cut, so the length decides how it ends:
// 255 and 120 are multiples of five and end in a space, while 254 drops that last space and ends
// in "wide".
std::string words(std::size_t length) {
    std::string s;
    while (s.size() < length)
        s += "wide ";
    s.resize(length);
    return s;
}

struct RoundTripCase {
    const char* name;
    std::vector<MissionFixture> missions;
    BattleTexts texts;
    const char* square;
};

// A mission holding one empty line (m2) and one holding no lines (m3) are separate cases, since
// turning either into the other would change the file. The last two squares would change if they
// were rebuilt from the box: "7 x 30 40" would become "7 50 30 40", and the leading zeros and
// fifth number of the other would go.
const RoundTripCase kRoundTrips[] = {
    {"LinesWiderThanTheMemo",
     {{"m1", {words(255), std::string(255, 'x'), "short"}}, {"m2", {words(120)}}},
     {},
     "60 60 80 75"},
    {"EmptyLinesAndATrailingEmptyLine",
     {{"m1", {"", "a", "", ""}}, {"m2", {""}}, {"m3", {}}},
     {},
     "60 60 80 75"},
    {"LineBreaksAndHardSpacesInsideLines",
     {{"m1", {"cr\rinside", "lf\ninside", "hard\xa0space", "tab\tand  two  spaces "}}},
     {},
     "60 60 80 75"},
    {"OddCharactersInTheTexts",
     {},
     {"  lead and trail  ", "\x01\x7f", "caf\xe9", "a\nb", "\t", "\xa0", "sys\rname"},
     "60 60 80 75"},
    {"ASquareTextThatIsNotInItsOwnForm", {{"m1", {"one"}}}, {}, "7 x 30 40"},
    {"ASquareTextWithLeadingZerosAndMore", {}, {}, "060 060 080 075 9"},
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleRoundTripTest : public BattleUiTest,
                            public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(BattleRoundTripTest, OpeningAndSavingWithoutAnEditKeepsTheBytes) {
    const RoundTripCase& c = GetParam();
    TBattleFile b = makeBattle("Tour", c.missions);
    // Cases without texts skip this call and so keep the name "Tour" that makeBattle set.
    if (c.texts != BattleTexts{})
        SetBattleTexts(b, c.texts);
    SetBattleString(b, 2, 2, c.square);
    auto w = openWindow(b);
    const fs::path file = root() / "tour.lfd";
    // Must be read before the save below, which overwrites this same file.
    const Bytes before = readFile(file);
    w->show();
    // Every tab laid out and every mission shown, as a look through the battle would.
    for (int tab = 0; tab < w->PageControl->count(); ++tab) {
        w->PageControl->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
    w->PageControl->setCurrentIndex(1);
    // Walking from the last row to the first makes the window leave and refill missions, including
    // the first one again. With no missions the loop starts at -1 and does not run.
    for (int row = w->MsnBox->count() - 1; row >= 0; --row)
        w->MsnBox->setCurrentRow(row);
    w->save(qpath(file));
    EXPECT_EQ(readFile(file), before);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleUiTest, AnEditedDescriptionIsStoredAsTheMemoShowsIt) {
    const Lines loaded{words(254), "short"};
    auto w = openWindow(makeBattle("Tour", {{"m1", loaded}}));
    w->show();
    w->PageControl->setCurrentIndex(1);
    EXPECT_EQ(w->MsnDesc->lines(), loaded);

    QTextCursor end = w->MsnDesc->textCursor();
    end.movePosition(QTextCursor::End);
    w->MsnDesc->setTextCursor(end);
    QTest::keyClicks(w->MsnDesc, " more");
    const Lines shown = w->MsnDesc->lines();
    // The wide line now breaks where the memo breaks it; the edited line follows.
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown.back(), "short more");
    std::string rejoined;
    // The last line is left out because it is the edited one. Each break takes the place of one
    // space, so joining with single spaces must give all 254 characters back.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        rejoined += (i ? " " : "") + shown[i];
    EXPECT_EQ(rejoined, words(254));
    EXPECT_EQ(MissionDescription(w->storedBattle(), 0), shown);

    // Typing the change away again leaves the description as it was read.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w->MsnDesc, Qt::Key_Backspace);
    EXPECT_EQ(MissionDescription(w->storedBattle(), 0), loaded);
}

// The box first shows {14, 100, 60, 80}, because the unreadable "x" counts as 50 and is doubled.
// Until the square is set the text stays as read; afterwards all four numbers are written out
// halved, so "x" turns into a real 50.
TEST_F(BattleUiTest, MovingTheSquareWritesItInItsOwnForm) {
    TBattleFile b = NewBattle();
    SetBattleString(b, 2, 2, "7 x 30 40");
    auto w = openWindow(b);
    EXPECT_EQ(BattleString(w->storedBattle(), 2, 2), "7 x 30 40");
    w->GalaxyBox->setSquare({20, 100, 60, 80});
    EXPECT_EQ(BattleString(w->storedBattle(), 2, 2), "10 50 30 40");
}

} // namespace
} // namespace korvane::ui::test
