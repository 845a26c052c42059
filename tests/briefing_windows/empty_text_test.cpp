// OK with an empty text in the title, caption, add-text and text properties dialogs is
// refused: an empty text would name the last free entry, which the next new text takes,
// so the empty title or map text would turn into that text.
#include <QComboBox>
#include <QToolButton>

#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/texts.h"
#include "tab_fixture.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;
using korvane::ui::test::TabTest;

namespace {

enum class Tool { Title, Caption, AddText, TextProperties };

struct EmptyCase {
    const char* name;
    Tool tool;
};

class TabEmptyText : public TabTest, public ::testing::WithParamInterface<EmptyCase> {
protected:
    void SetUp() override {
        TabTest::SetUp();
        // Every entry but the last in use, so "" matches only the free entry 31.
        for (int i = 0; i < 31; ++i) {
            setBriefingText(mission.tags[static_cast<std::size_t>(i)], "tag " + std::to_string(i));
            setBriefingText(mission.strings[static_cast<std::size_t>(i)],
                            "str " + std::to_string(i));
        }
        ASSERT_TRUE(InsertBriefingEvent(mission.events, {50, EvTextTag1, 0, 1000, 500, 3}));
        at(200);
    }

    // Runs the tool with the dialog's OK pressed on an empty text.
    void runWithEmptyText(Tool tool) {
        auto empty = [](auto& d) { d.StringBox->setEditText(QString()); };
        const QPoint onText = pixelOf(1000, 500) + QPoint(3, 0);
        switch (tool) {
        case Tool::Title:
        case Tool::Caption:
            script.ok<TCaptionTitleDlg>(empty);
            (tool == Tool::Title ? tab->TitleTextBtn : tab->CaptionTextBtn)->click();
            break;
        case Tool::AddText:
            script.ok<TAddTextDlg>(empty);
            tab->AddTextBtn->click();
            press({200, 150});
            release({200, 150});
            break;
        case Tool::TextProperties:
            script.ok<TBrfStringPropsDlg>([](TBrfStringPropsDlg& d) {
                d.StringBox->setEditText(QString());
                d.Color->setCurrentIndex(6);
            });
            doubleClick(onText);
            break;
        }
    }

    ScopedScriptedPrompt prompt;
    DialogScript script;
};

TEST_P(TabEmptyText, IsRefusedWithAMessageAndNothingChanges) {
    const Mission before = mission;
    runWithEmptyText(GetParam().tool);
    EXPECT_EQ(prompt.texts(), QStringList({kEmptyBriefingText}));
    EXPECT_EQ(prompt.shown.value(0).caption, "Error");
    EXPECT_EQ(mission, before);
    EXPECT_EQ(host->editCount(), 0);
    EXPECT_FALSE(tab->addTextArmed());
}

TEST_P(TabEmptyText, TheFreeEntryStaysForTheNextNewText) {
    runWithEmptyText(GetParam().tool);
    script.ok<TCaptionTitleDlg>([](TCaptionTitleDlg& d) { d.StringBox->setEditText("Later"); });
    tab->TitleTextBtn->click();
    EXPECT_EQ(mission.strings[31].Text, "Later");
    // Only the new title names entry 31, among strings and tags alike.
    int naming = 0;
    for (const TBriefingEvent& e : events())
        naming += e.Tag == 31;
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(tab->scene().title, "Later");
    EXPECT_EQ(tab->scene().textTags[0].text, "tag 0");
}

INSTANTIATE_TEST_SUITE_P(Tools, TabEmptyText,
                         ::testing::Values(EmptyCase{"Title", Tool::Title},
                                           EmptyCase{"Caption", Tool::Caption},
                                           EmptyCase{"AddText", Tool::AddText},
                                           EmptyCase{"TextProperties", Tool::TextProperties}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyTextDialogs, OkStaysOpenUntilATextIsTyped) {
    ScopedScriptedPrompt prompt;
    TCaptionTitleDlg dlg;
    dlg.fill("Title Text", QStringList(32, QString()));
    dlg.show();
    dlg.setResult(QDialog::Rejected);
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.StringBox->hasFocus() || !dlg.isActiveWindow());
    dlg.StringBox->setEditText(" ");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << "a space is a text";
    EXPECT_EQ(prompt.texts(), QStringList({kEmptyBriefingText}));
}

} // namespace
