// A battle window opened on battles holding what files hold (full-length texts,
// 8-bit and control characters, square texts in forms the editor does not write, long
// description lines) and saved untouched writes the battle's bytes back; an edit of one
// place changes that place only.
#include <QLineEdit>
#include <functional>

#include "battle_ui_fixture.h"
#include "korvane/battle/battle_text.h"

namespace korvane::ui::test {
namespace {

struct OddBattle {
    const char* name;
    std::function<void(TBattleFile&)> make;
};

const OddBattle kOddBattles[] = {
    {"TextsOf255Characters",
     [](TBattleFile& b) {
         b.sections[0].strings[0] = std::string(255, 'n');
         b.sections[1].strings[3] = std::string(255, 't');
     }},
    {"EightBitAndControlCharacters",
     [](TBattleFile& b) {
         b.sections[0].strings[1] = "Cut\xE9\x01\x7F";
         b.sections[1].strings[0] = "  spaced  ";
         b.sections[2].strings[1] = "Sys\ttab\xFF";
     }},
    {"SquareWithLettersAndDoubleSpaces",
     [](TBattleFile& b) { b.sections[2].strings[2] = "7 x 30  40"; }},
    {"SquarePastTheBox", [](TBattleFile& b) { b.sections[2].strings[2] = "-4 -4 500 300"; }},
    {"SquareWithTrailingText",
     [](TBattleFile& b) { b.sections[2].strings[2] = "60 60 80 75 extra"; }},
    {"ExtraStringsAndSections",
     [](TBattleFile& b) {
         b.sections[0].strings.push_back("third");
         b.sections[2].strings.push_back("kept");
     }},
};

class UntouchedBattle : public BattleUiTest, public ::testing::WithParamInterface<OddBattle> {
protected:
    TBattleFile odd() const {
        TBattleFile b = makeBattle("Tour", {{"m1", {std::string(200, 'w') + " words", "line"}}});
        GetParam().make(b);
        return b;
    }
};

TEST_P(UntouchedBattle, SavedUntouchedWritesTheSameBytes) {
    const TBattleFile b = odd();
    auto w = openWindow(b);
    const TBattleFile read = w->battle();
    EXPECT_EQ(WriteBattleBytes(w->storedBattle(), "tour"), WriteBattleBytes(read, "tour"));
}

TEST_P(UntouchedBattle, AnEditChangesOnlyItsPlace) {
    auto w = openWindow(odd());
    const TBattleFile read = w->battle();
    w->Title2->setText("edited");
    TBattleFile expected = read;
    SetBattleString(expected, 1, 1, "edited");
    EXPECT_EQ(WriteBattleBytes(w->storedBattle(), "tour"), WriteBattleBytes(expected, "tour"));
}

INSTANTIATE_TEST_SUITE_P(Battles, UntouchedBattle, ::testing::ValuesIn(kOddBattles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test
