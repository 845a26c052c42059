// The battle window's General tab, the square's text and Save.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "battle_ui_fixture.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"
#include "case_name.h"
#include "korvane/battle/galaxy_square.h"

namespace korvane::ui::test {
namespace {

// Ties a control to the place of its text in the battle. The control is held as a pointer to
// member, so one constant table serves whichever window a test opens, through w.get()->*f.edit.
struct TextField {
    QLineEdit* TBattleWindow::*edit;
    const char* objectName;
    std::size_t section;
    std::size_t index;
};

void PrintTo(const TextField& f, std::ostream* os) {
    *os << f.objectName;
}

// Seven places across three sections. Index 2 of section 2 is left out because it holds the
// square's text, which is shown in the galaxy box and not in a line edit.
const TextField kFields[] = {
    {&TBattleWindow::Name, "Name", 0, 0},     {&TBattleWindow::CutName, "CutName", 0, 1},
    {&TBattleWindow::Title1, "Title1", 1, 0}, {&TBattleWindow::Title2, "Title2", 1, 1},
    {&TBattleWindow::Cut1, "Cut1", 1, 2},     {&TBattleWindow::Cut2, "Cut2", 1, 3},
    {&TBattleWindow::System, "System", 2, 1},
};

// Puts the place into the text itself, as in "text 1.2" for section 1, index 2, so two fields that
// were swapped cannot pass unnoticed.
std::string placeText(std::size_t section, std::size_t index) {
    return "text " + std::to_string(section) + "." + std::to_string(index);
}

TBattleFile battleWithDistinctTexts() {
    TBattleFile b = NewBattle();
    for (const auto& f : kFields)
        SetBattleString(b, f.section, f.index, placeText(f.section, f.index));
    return b;
}

class BattleFieldTest : public BattleUiTest, public ::testing::WithParamInterface<TextField> {};

// Checks both directions for one field and makes sure that storing it disturbs none of the others.
// setText does not emit textEdited, so storedBattle has to read the control itself and cannot
// depend on having been told of an edit.
TEST_P(BattleFieldTest, FillShowsTheTextOfItsPlaceAndStoreWritesItBack) {
    const TextField f = GetParam();
    auto w = openWindow(battleWithDistinctTexts());
    QLineEdit* edit = w.get()->*f.edit;
    ASSERT_EQ(w->findChild<QLineEdit*>(f.objectName), edit);
    EXPECT_EQ(edit->text().toStdString(), placeText(f.section, f.index));
    EXPECT_EQ(edit->maxLength(), 255);

    edit->setText("changed");
    const TBattleFile stored = w->storedBattle();
    EXPECT_EQ(BattleString(stored, f.section, f.index), "changed");
    // Every other place keeps its text.
    for (const auto& other : kFields) {
        if (other.edit != f.edit) {
            EXPECT_EQ(BattleString(stored, other.section, other.index),
                      placeText(other.section, other.index));
        }
    }
    // The window's battle changes only when it is written.
    EXPECT_EQ(BattleString(w->battle(), f.section, f.index), placeText(f.section, f.index));
}

INSTANTIATE_TEST_SUITE_P(GeneralTab, BattleFieldTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.objectName); });

// The box shows the new battle's "60 60 80 75" doubled. A shown mission of -1 stands for none. The
// "[*]" in the title is Qt's placeholder for the modified mark, and windowTitle returns it whether
// or not the mark is visible. The last check shows that storing untouched controls adds nothing to
// a new battle.
TEST_F(BattleUiTest, NewBattleShowsEmptyControlsAndTheDefaultSquare) {
    auto w = newWindow();
    for (const auto& f : kFields)
        EXPECT_TRUE((w.get()->*f.edit)->text().isEmpty()) << f.objectName;
    EXPECT_EQ(w->MsnBox->count(), 0);
    EXPECT_TRUE(w->MsnDesc->toPlainText().isEmpty());
    EXPECT_EQ(w->GalaxyBox->square(), (GalaxySquare{120, 120, 160, 150}));
    EXPECT_EQ(w->shownMission(), -1);
    EXPECT_FALSE(w->isModified());
    EXPECT_EQ(w->windowTitle(), "NONAME1[*]");
    EXPECT_EQ(w->storedBattle().sections, NewBattle().sections);
}

struct SquareCase {
    const char* text;
    GalaxySquare box;
};

class SquareTextTest : public BattleUiTest, public ::testing::WithParamInterface<SquareCase> {};

// Covers complete texts and faulty ones. A number that is missing or unreadable falls back to 50
// in the first two places and to 60 in the last two, before doubling: "1 2" is read as 1 2 60 60
// and shown as {2, 4, 120, 120}.
TEST_P(SquareTextTest, TheSquareTextIsShownDoubledInTheBox) {
    TBattleFile b = NewBattle();
    SetBattleString(b, 2, 2, GetParam().text);
    auto w = openWindow(b);
    EXPECT_EQ(w->GalaxyBox->square(), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Texts, SquareTextTest,
                         ::testing::Values(SquareCase{"60 60 80 75", {120, 120, 160, 150}},
                                           SquareCase{"7 x 30 40", {14, 100, 60, 80}},
                                           SquareCase{"", {100, 100, 120, 120}},
                                           SquareCase{"1 2", {2, 4, 120, 120}}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // A name of digits alone would read as the case's number.
                             return caseName("Square", p.text);
                         }));

// The box works at twice the stored scale, so an odd pixel has no exact stored value: 121 becomes
// 60, 161 becomes 80 and 151 becomes 75.
TEST_F(BattleUiTest, StoringOddBoxCoordinatesHalvesThemDownward) {
    auto w = newWindow();
    w->GalaxyBox->setSquare({121, 121, 161, 151});
    EXPECT_EQ(BattleString(w->storedBattle(), 2, 2), "60 60 80 75");
}

// The window starts untitled, so this save also gives it its path. The values are set from code,
// with no edit signal, and must still reach the file. The box {20, 30, 60, 70} is stored as "10 15
// 30 35", and the picture, which nobody touched, has to come through unchanged.
TEST_F(BattleUiTest, SaveWritesTheControlsAndCaptionsTheWindowWithThePath) {
    auto w = newWindow();
    w->Name->setText("Tour of Duty");
    w->System->setText("Sector");
    w->GalaxyBox->setSquare({20, 30, 60, 70});
    const fs::path p = root() / "battle7.lfd";
    w->save(qpath(p));
    // In the platform's own form: "\\" on Windows.
    EXPECT_EQ(w->windowTitle(), QDir::toNativeSeparators(qpath(p)) + "[*]");
    EXPECT_FALSE(w->isUntitled());
    EXPECT_FALSE(w->isModified());

    const TBattleFile back = ReadBattleFile(p);
    EXPECT_EQ(BattleName(back), "Tour of Duty");
    EXPECT_EQ(BattleString(back, 2, 1), "Sector");
    EXPECT_EQ(BattleString(back, 2, 2), "10 15 30 35");
    EXPECT_EQ(back.picture, NewBattle().picture);
    // Saving again what was read gives the same bytes.
    const auto bytes = readFile(p);
    w->save(qpath(p));
    EXPECT_EQ(readFile(p), bytes);
}

TEST_F(BattleUiTest, SaveUnderANameTheGameCannotReadIsRefusedBeforeWriting) {
    auto w = openWindow(makeBattle("Old"));
    w->Name->setText("New");
    // setText does not emit this signal, so it is raised by hand to make the change count as the
    // user's.
    w->Name->textEdited("New");
    const fs::path p = root() / "toolongname.lfd";
    // The refusal must come before anything changes: no file appears, the window's battle keeps
    // the old name, and the typed name stays in its control, still marked as modified, so the user
    // can save under another name.
    EXPECT_THROW(w->save(qpath(p)), Error);
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(BattleName(w->battle()), "Old");
    EXPECT_EQ(w->Name->text(), "New");
}

TEST_F(BattleUiTest, AFailedWriteLeavesTheBattleAndTheCaption) {
    auto w = openWindow(makeBattle("Old"));
    // The parent directories do not exist, so the write itself fails. The new path and the new
    // battle may be taken over only after a write succeeds.
    const fs::path p = root() / "missing" / "dir" / "b.lfd";
    w->Name->setText("New");
    EXPECT_THROW(w->save(qpath(p)), Error);
    EXPECT_FALSE(fs::exists(p));
    EXPECT_EQ(BattleName(w->battle()), "Old");
    EXPECT_EQ(w->documentPath(), QDir::toNativeSeparators(qpath(root() / "tour.lfd")));
}

// After a failed load the window has no battle at all, so a later save must throw and leave no
// file behind, not write an empty battle.
TEST_F(BattleUiTest, LoadingAFileThatIsNoBattleThrowsAndTheWindowHoldsNoBattle) {
    const fs::path p = root() / "bad.lfd";
    writeText(p, std::string(40, 'x'));
    TBattleWindow w(prefs);
    EXPECT_THROW(w.load(qpath(p)), Error);
    EXPECT_FALSE(w.hasBattle());
    EXPECT_THROW(w.save(qpath(root() / "out.lfd")), Error);
    EXPECT_FALSE(fs::exists(root() / "out.lfd"));
}

// Sections may be shorter than the controls expect, and may be missing. Reading treats an absent
// string as empty, and the absent square as 50 50 60 60. Storing pads the sections to 2, 4 and 3
// strings and adds a fourth section with one empty string, the mission list of a battle without
// missions.
TEST_F(BattleUiTest, ABattleWithoutItsMissionListShowsEmptyPlacesAndGainsTheListOnStore) {
    TBattleFile b = NewBattle();
    b.sections = {TTextSection{{"Short"}}, TTextSection{}, TTextSection{{"batlbmp"}}};
    auto w = openWindow(b);
    EXPECT_EQ(w->Name->text(), "Short");
    EXPECT_TRUE(w->CutName->text().isEmpty());
    EXPECT_TRUE(w->Title2->text().isEmpty());
    EXPECT_EQ(w->MsnBox->count(), 0);
    EXPECT_EQ(w->GalaxyBox->square(), (GalaxySquare{100, 100, 120, 120}));
    const TBattleFile stored = w->storedBattle();
    // Stops the test if the section was not added, since the checks below index up to 3.
    ASSERT_EQ(stored.sections.size(), 4u);
    EXPECT_EQ(stored.sections[0].strings, (std::vector<std::string>{"Short", ""}));
    EXPECT_EQ(stored.sections[1].strings.size(), 4u);
    EXPECT_EQ(stored.sections[2].strings, (std::vector<std::string>{"batlbmp", "", "50 50 60 60"}));
    EXPECT_EQ(stored.sections[3].strings, std::vector<std::string>{""});
}

TEST_F(BattleUiTest, UserEditsMarkTheWindowModifiedButFillingDoesNot) {
    auto w = openWindow(makeBattle("Tour", {{"a", {"one"}}}));
    EXPECT_FALSE(w->isModified());
    EXPECT_FALSE(w->isWindowModified());
    // Filling sets the same controls a user would edit, so it must not be mistaken for typing.
    w->FillControls();
    EXPECT_FALSE(w->isModified());
    w->Title1->textEdited("x");
    EXPECT_TRUE(w->isModified());
    EXPECT_TRUE(w->isWindowModified());

    // The second window gets its own file name, so the file of the first, still open, is not
    // overwritten.
    auto w2 = openWindow(makeBattle("Tour", {{"a", {"one"}}}), "two.lfd");
    w2->MsnDesc->setPlainText("typed");
    EXPECT_TRUE(w2->isModified());
}

// Sizes are real only once the window is shown and the page's pending layout events have run, so
// each tab is chosen and processed before it is measured. A wrapped label needs the height for its
// actual width and has no minimum width here; any other label needs its full size hint.
TEST_F(BattleUiTest, EveryPageGivesItsTextsTheRoomTheyNeed) {
    auto w = newWindow();
    w->show();
    for (int tab = 0; tab < w->PageControl->count(); ++tab) {
        w->PageControl->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QWidget* page = w->PageControl->currentWidget();
        for (const QLabel* l : page->findChildren<QLabel*>()) {
            if (l->isHidden())
                continue;
            EXPECT_GE(l->height(),
                      l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height())
                << l->text().toStdString();
            EXPECT_GE(l->width(), l->wordWrap() ? 0 : l->sizeHint().width())
                << l->text().toStdString();
            // A label's geometry is relative to its parent, which may be a nested box, so it is
            // moved into page coordinates before the comparison.
            EXPECT_TRUE(page->rect().contains(
                l->geometry().translated(l->parentWidget()->mapTo(page, QPoint(0, 0)))))
                << l->text().toStdString();
        }
    }
}

TEST_F(BattleUiTest, TabWalksTheControlsOfEachPageInOrder) {
    auto w = openWindow(makeBattle("Tour", {{"a", {"one"}}}));
    w->show();
    w->activateWindow();
    // Keyboard focus needs an active window; without this focusWidget could be null and the key
    // presses would have no target.
    QApplication::setActiveWindow(w.get());
    const std::vector<std::vector<QWidget*>> pages = {
        {w->Name, w->CutName, w->Title1, w->Title2, w->Cut1, w->Cut2, w->System},
        {w->MsnBox, w->MsnDesc, w->UpBtn, w->DnBtn, w->AddBtn, w->DelBtn},
        {w->LoadBtn, w->SaveBtn, w->ClearBtn}};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        w->PageControl->setCurrentIndex(static_cast<int>(page));
        const auto& order = pages[page];
        order.front()->setFocus();
        for (std::size_t i = 1; i < order.size(); ++i) {
            // Each Tab goes to the control that has the focus now, so one wrong stop also shows up
            // in the steps after it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), order[i]) << "page " << page << " step " << i;
        }
    }
    // Tab left the memo without typing into the description.
    EXPECT_EQ(w->MsnDesc->lines(), std::vector<std::string>{"one"});
}

} // namespace
} // namespace korvane::ui::test
