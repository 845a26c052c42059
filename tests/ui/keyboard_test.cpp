// The keys every window shares: F1 opens the topic of the window or dialog the focus is
// in (every dialog of the program, walked through its registry), and the page keys turn
// the pages of the mission window, the Ship Editor and the battle window without
// changing the control that has the focus.
#include "app/app_fixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "ui/deferred_build.h"
#include "ui/help.h"
#include "ui/keyboard.h"

namespace korvane::ui::test {
namespace {

// One key stroke and the page turn it asks for. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    PageKey expected;
};

// Shift+Tab stands here both as Key_Tab with Shift and as Key_Backtab, the form in which Qt
// usually delivers it. The keypad flag must not matter, while an added Alt, or Shift on a page
// key, makes the stroke no page key at all.
const KeyCase kKeys[] = {
    {"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, PageKey::Next},
    {"CtrlShiftTab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, PageKey::Previous},
    {"CtrlShiftBacktab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
     PageKey::Previous},
    {"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, PageKey::Next},
    {"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, PageKey::Previous},
    {"KeypadCtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier | Qt::KeypadModifier,
     PageKey::Next},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, PageKey::None},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, PageKey::None},
    {"ShiftPageDown", Qt::Key_PageDown, Qt::ShiftModifier, PageKey::None},
    {"CtrlShiftPageDown", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, PageKey::None},
    {"CtrlAltTab", Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, PageKey::None},
    {"CtrlDown", Qt::Key_Down, Qt::ControlModifier, PageKey::None},
};

class PageKeys : public ::testing::TestWithParam<KeyCase> {};

// The event is built by hand and given straight to pageKey(), so no window, focus or event filter
// plays a part in the result.
TEST_P(PageKeys, ReadAsThePageTheyAskFor) {
    const KeyCase& c = GetParam();
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
    EXPECT_EQ(pageKey(e), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// A value the focused control shows, to see that a page key left it alone.
QString valueOf(QWidget* w) {
    // Index and text are both taken, so a move between two entries of the same wording still
    // shows.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString::number(c->currentIndex()) + ":" + c->currentText();
    if (auto* l = qobject_cast<QListWidget*>(w))
        return QString::number(l->currentRow());
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    // The cursor position is included because a key can move it and leave the text as it was:
    // "abc" with the cursor at its end gives "abc@3".
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text() + "@" + QString::number(e->cursorPosition());
    // Other widgets, such as the tab bar, give only their name, so a before and after comparison
    // says nothing about their state.
    return w->objectName();
}

// Turns the pages of tabs with every page key from a control of each page in turn,
// forward through every page and back, checking the page and the control each time.
void walkPages(QTabWidget* tabs, const std::function<QWidget*(QWidget* page)>& controlOf) {
    const int n = tabs->count();
    // With a single page every step would lead back to the same page and a dead key would pass.
    ASSERT_GT(n, 1);
    struct PageStroke {
        int key;
        Qt::KeyboardModifiers mods;
        bool ahead;
    };
    const PageStroke strokes[] = {{Qt::Key_Tab, Qt::ControlModifier, true},
                                  {Qt::Key_PageDown, Qt::ControlModifier, true},
                                  {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
                                  {Qt::Key_PageUp, Qt::ControlModifier, false}};
    {
        for (const auto& [key, mods, ahead] : strokes) {
            // Each stroke starts from the first page. With three pages a forward key visits 1, 2,
            // 0, 1, 2, 0 and a backward key 2, 1, 0, 2, 1, 0, so both pass the wrap-around twice.
            tabs->setCurrentIndex(0);
            // Twice round: a key that moved once and then stuck shows on the second turn.
            for (int step = 0; step < 2 * n; ++step) {
                const int from = tabs->currentIndex();
                QWidget* control = controlOf(tabs->widget(from));
                // A page without a suitable control is still walked, with the key sent to the tab
                // bar instead.
                if (!control)
                    control = tabs->tabBar();
                control->setFocus();
                // Read after setFocus(), so that a change caused by gaining the focus is not
                // blamed on the key.
                const QString before = valueOf(control);
                QTest::keyClick(control, Qt::Key(key), mods);
                // The added n keeps the result in range, since the C++ remainder takes the sign of
                // its left side: from page 0 back with n = 3, -1 % 3 is -1, plus 3 is 2, the last
                // page.
                const int expected = ((from + (ahead ? 1 : -1)) % n + n) % n;
                // A wrong page ends the walk here, whereas a changed value or a stray focus is
                // only recorded and the walk goes on.
                ASSERT_EQ(tabs->currentIndex(), expected)
                    << "from page " << from << " with " << control->metaObject()->className() << " "
                    << control->objectName().toStdString() << ", key " << key;
                EXPECT_EQ(valueOf(control), before)
                    << control->objectName().toStdString() << " changed on a page key";
                // focusWidget() is null when no window of the program is active, so that case is
                // let through. Otherwise the focus must be inside the new page or on the tab bar;
                // focus left behind on the old page fails.
                EXPECT_TRUE(QApplication::focusWidget() == nullptr ||
                            tabs->widget(expected)->isAncestorOf(QApplication::focusWidget()) ||
                            QApplication::focusWidget() == tabs->tabBar())
                    << "the focus follows the page";
            }
        }
    }
}

// The first list, combo box or box of a page: the controls a page key would move in.
QWidget* firstValueControl(QWidget* page) {
    // The search follows the object tree, not the layout on screen. isVisibleTo(page) asks whether
    // the control would show if the page did, so pages in the background and dialogs not yet shown
    // give a control too. A line edit directly inside a combo box is passed over, as it is part of
    // the combo box.
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w)) &&
            w->isVisibleTo(page) && w->isEnabled() && !qobject_cast<QComboBox*>(w->parent()))
            return w;
    // Callers have to handle null; they fall back to the tab bar, to another child of the page or
    // to the dialog itself, or give up.
    return nullptr;
}

// Adds to the editor fixture the steps these tests share: choosing a menu command by its object
// name, opening a mission, and reading or closing the help window.
class Keyboard : public EditorTest {
protected:
    void choose(const QString& name) {
        QAction* a = menuItem(*main, name);
        // A missing command fails the test but returns only from this helper, so the caller
        // carries on with its next line.
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
    }
    TTIEMissionWindow* newMission() {
        choose("FileNewItem");
        // Relies on the new window becoming the active one; the result is whatever mission window
        // is active after the command.
        return activeMission();
    }
    static QString shownTopic() {
        // Visibility is checked because a closed help window may still hold the source of an
        // earlier topic. "(none)" matches no anchor, so a key that opened nothing cannot pass.
        return helpBrowser() && helpBrowser()->window()->isVisible()
                   ? helpBrowser()->source().fragment()
                   : QString("(none)");
    }
    static void closeHelp() {
        // There may be no browser yet if no help was shown before.
        if (helpBrowser())
            helpBrowser()->window()->close();
    }
};

TEST_F(Keyboard, PageKeysTurnTheMissionWindowsPagesFromAnyControl) {
    TTIEMissionWindow* w = newMission();
    ASSERT_NE(w, nullptr);
    choose("NewShip1");
    main->activateWindow();
    // setFocus() gives a widget the real keyboard focus only in the active window, and the walk
    // depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    ASSERT_EQ(w->PageControl1->count(), 3);
    walkPages(w->PageControl1, firstValueControl);
}

TEST_F(Keyboard, PageKeysTurnTheShipEditorsEightPagesAndLeaveTheGoalListAlone) {
    TTIEMissionWindow* w = newMission();
    ASSERT_NE(w, nullptr);
    choose("NewShip1");
    w->selectFlightGroup(0);
    // Set at the end of the handler. Without it the test would pass even if the command opened no
    // dialog.
    bool walked = false;
    // The handler runs while EditShip1 is being carried out and its return value stands for the
    // dialog's result. It returns an int, so it uses EXPECT and explicit tests for null where a
    // void test body would use ASSERT.
    onDialog = [&](QDialog& d) {
        // The dialog is shown by hand so that its controls can take the focus during the walk.
        d.show();
        auto* pages = d.findChild<QTabWidget*>("PageControl");
        EXPECT_NE(pages, nullptr);
        if (pages) {
            EXPECT_EQ(pages->count(), 8);
            walkPages(pages, firstValueControl);
            // The goal lists of Win Conditions: Ctrl+PageDown in one turns the page and
            // keeps its choice.
            pages->setCurrentIndex(1);
            auto* goal = firstValueControl(pages->widget(1));
            EXPECT_NE(goal, nullptr);
            if (!goal)
                return int(QDialog::Rejected);
            goal->setFocus();
            const QString before = valueOf(goal);
            QTest::keyClick(goal, Qt::Key_PageDown, Qt::ControlModifier);
            // From page 1 the key must lead to page 2, and the comparison after it shows that the
            // list did not also act on the key.
            EXPECT_EQ(pages->currentIndex(), 2);
            EXPECT_EQ(valueOf(goal), before);
            walked = true;
        }
        d.hide();
        return int(QDialog::Rejected);
    };
    choose("EditShip1");
    EXPECT_TRUE(walked);
}

TEST_F(Keyboard, CtrlF6SwitchesMissionWindows) {
    TTIEMissionWindow* first = newMission();
    TTIEMissionWindow* second = newMission();
    ASSERT_NE(first, second);
    // The window opened last is the active one, so the first Ctrl+F6 has to lead back to the
    // earlier mission.
    ASSERT_EQ(activeMission(), second);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The key is sent to a focused list rather than to the main window, to show that the list does
    // not keep it for itself.
    second->ListBox1->setFocus();
    QTest::keyClick(second->ListBox1, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(activeMission(), first);
    // After the switch the focus lies in some widget of the first window, or nowhere, in which
    // case the main window gets the key. With two windows a step back reaches the other one again.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(),
                    Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(activeMission(), second);
}

TEST_F(Keyboard, F1OnTheBriefingPageOpensItsTopic) {
    TTIEMissionWindow* w = newMission();
    ASSERT_NE(w, nullptr);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w->PageControl1->setCurrentIndex(2);
    QWidget* control = firstValueControl(w->PageControl1->widget(2));
    if (!control)
        control = w->PageControl1->widget(2)->findChildren<QWidget*>().value(0);
    ASSERT_NE(control, nullptr);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), helpAnchor(help_context::BriefingPage));
    closeHelp();
}

// Every dialog of the program with the topic F1 opens in it.
const std::map<QString, int> kDialogTopics{
    {"TBrfEventDlg", help_context::BrfEventDlg},
    {"TEventEditDlg", help_context::EventEditDlg},
    {"TBrfStringPropsDlg", help_context::BrfStringPropsDlg},
    {"TShipDlg", help_context::ShipGeneral}, // the page showing: General
    {"TPlayerFGDialog", help_context::PlayerFGDialog},
    {"TEndofMissionDlg", help_context::EndofMissionDlg},
    {"TIFFCodesDlg", help_context::IFFCodesDlg},
    {"TMissionGoalsDlg", help_context::MissionGoalsDlg},
    {"TGlobalGoalsDlg", help_context::GlobalGoalsDlg},
    {"TMessageEditDlg", help_context::MessageEditDlg},
    {"TBreifingOptionsDialog", help_context::BreifingOptionsDialog},
    {"TTagStrEditDialog", help_context::TagStrEditDialog},
    {"TMapDialog", help_context::MapDialog},
    {"TVisiblePointsDialog", help_context::VisiblePointsDialog},
    {"TEditPointSetDialog", help_context::EditPointSetDialog},
    {"TCopyPointsDlg", help_context::CopyPointsDlg},
    {"TEWHDlg", help_context::EWHDlg},
    {"TBreifingMapDlg", help_context::BreifingMapDlg},
    {"TCaptionTitleDlg", help_context::CaptionTitleDlg},
    {"TBrfChangeZoomDialog", help_context::BrfChangeZoomDialog},
    {"TTagShipDlg", help_context::TagShipDlg},
    {"TAddTextDlg", help_context::AddTextDlg},
    {"TAboutDlg", help_context::AboutDlg},
    {"TLicenseDlg", help_context::AboutDlg},
    {"TQuestionDlg", help_context::QuestionDlg},
    {"TPrefDialog", help_context::PrefDialog},
    {"TBattleDlg", help_context::BattleDlg},
    {"TNewTIEObjectDlg", help_context::NewTIEObjectDlg},
};
// The splash's progress window takes no input, and a placeholder has no controls.
const QStringList kWithoutTopic{"TProgressWin"};

TEST_F(Keyboard, F1InEveryRegisteredDialogOpensItsOwnTopicAsItsHelpButtonDoes) {
    int walked = 0;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        SCOPED_TRACE(slot.className.toStdString());
        if (!slot.type || dialogRegistry().isPlaceholder(slot.className) ||
            kWithoutTopic.contains(slot.className))
            continue;
        // A newly registered dialog stops the test here until it has a line in kDialogTopics or is
        // listed in kWithoutTopic.
        const auto expected = kDialogTopics.find(slot.className);
        ASSERT_NE(expected, kDialogTopics.end()) << "a dialog without its line in kDialogTopics";
        QWidget* dlg = dialogRegistry().widget(*slot.type);
        ASSERT_NE(dlg, nullptr);
        // Done before looking for a control or the Help button, both of which are searched among
        // the dialog's children.
        ensureBuilt(dlg);
        // From the dialog itself and from a control inside it.
        QWidget* control = firstValueControl(dlg);
        // A dialog without a suitable control is simply tried twice.
        for (QWidget* target : {dlg, control ? control : dlg}) {
            // Help is closed before each key, so a topic left open by the previous target or
            // dialog cannot pass for this one's.
            closeHelp();
            QTest::keyClick(target, Qt::Key_F1);
            EXPECT_EQ(shownTopic(), helpAnchor(expected->second))
                << "F1 on " << target->objectName().toStdString();
        }
        if (auto* help = dlg->findChild<QPushButton*>("HelpBtn")) {
            closeHelp();
            help->click();
            if (slot.className != "TShipDlg") { // its button names the page showing
                EXPECT_EQ(shownTopic(), helpAnchor(expected->second)) << "its Help button";
            }
        }
        ++walked;
    }
    // Checks the other direction: a line in kDialogTopics whose dialog is unregistered or still a
    // placeholder is never walked. With 28 lines and one such dialog the count is 27 and the test
    // fails.
    EXPECT_EQ(walked, static_cast<int>(kDialogTopics.size()));
    closeHelp();
}

} // namespace
} // namespace korvane::ui::test
