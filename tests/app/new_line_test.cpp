// After New, New Message, Duplicate and Paste the new lines are selected and scrolled into
// view, even at the end of a long list.
#include "app_fixture.h"

#include <QTabWidget>

#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

struct NewLineCase {
    const char* name;
    bool ships;
    void (TTIEMissionWindow::*command)();
    bool selectLast; // the command acts on the selected line: select the last one first
    bool copyFirst;  // Paste: copy the last line first
};

class NewLines : public ::testing::TestWithParam<NewLineCase> {
protected:
    NewLines() : window(prefs) {
        window.newDocument();
        window.resize(405, 353);
        window.show();
    }
    ScopedScriptedPrompt prompts;
    TPreferences prefs;
    TTIEMissionWindow window;
};

TEST_P(NewLines, AreSelectedAndShown) {
    const NewLineCase& c = GetParam();
    QListWidget* list = c.ships ? window.ListBox1 : window.ListBox2;
    window.PageControl1->setCurrentWidget(c.ships ? window.ShipSheet : window.MessageSheet);
    // More lines than the list shows at once; the top one selected and shown.
    for (int i = 0; i < 40; ++i)
        c.ships ? window.NewShip1Click() : window.NewMessage1Click();
    ASSERT_EQ(list->count(), 40);
    list->setCurrentRow(0);
    list->scrollToTop();
    if (c.selectLast || c.copyFirst)
        list->setCurrentRow(list->count() - 1);
    if (c.copyFirst) {
        window.CopyItemClick();
        list->setCurrentRow(0);
        list->scrollToTop();
    }
    (window.*c.command)();
    ASSERT_EQ(list->count(), 41) << "one line added";
    EXPECT_EQ(list->currentRow(), 40);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems()[0], list->item(40));
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(40))))
        << "the new line is scrolled into view";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NewLines,
    ::testing::Values(
        NewLineCase{"NewShip", true, &TTIEMissionWindow::NewShip1Click, false, false},
        NewLineCase{"NewMessage", false, &TTIEMissionWindow::NewMessage1Click, false, false},
        NewLineCase{"DuplicateShip", true, &TTIEMissionWindow::DupShip1Click, true, false},
        NewLineCase{"DuplicateMessage", false, &TTIEMissionWindow::DupMessage1Click, true, false},
        NewLineCase{"PasteShip", true, &TTIEMissionWindow::PasteItemClick, false, true},
        NewLineCase{"PasteMessage", false, &TTIEMissionWindow::PasteItemClick, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test
