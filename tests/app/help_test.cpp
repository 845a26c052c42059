/*
 * Checks the manual built into the program's resources and the ways a user reaches it. The first
 * tests read the HTML as text and hold it against the list of help contexts, so that each context
 * number has one anchor, a section of some length and a link. The others drive the help window by
 * context number, by key, by button and by menu, and read the topic shown from the fragment of the
 * browser's address. They share one help browser, so a test that opens it closes its window again.
 * The last tests cover the About and License dialogs and the Battle Manager's replaceable command.
 */
#include "app_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "app/about_dialogs.h"
#include "app/pref_dialog.h"
#include "ui/help.h"
#include "ui/resources.h"

namespace korvane::ui::test {
namespace {

// The resources are registered first, because a ":/" path is found only among registered ones. A
// failed open does not stop the caller: it gets an empty string, in which its own searches then
// fail.
QString manual() {
    initAppResources();
    QFile f(":/help/manual.html");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

TEST(Help, EveryContextHasItsOwnSectionWithText) {
    const QString html = manual();
    // A fatal check, since front() and back() below need a list that is not empty.
    ASSERT_EQ(helpContexts().size(), 40);
    EXPECT_EQ(helpContexts().front(), 100);
    EXPECT_EQ(helpContexts().back(), help_context::Last);
    for (int c : helpContexts()) {
        SCOPED_TRACE(c);
        // The closing quote is part of the search text, so that ctx100 would not also match a
        // longer number such as ctx1000.
        const QString anchor = QString("<a name=\"ctx%1\"></a>").arg(c);
        const qsizetype at = html.indexOf(anchor);
        ASSERT_GE(at, 0);
        EXPECT_EQ(html.indexOf(anchor, at + 1), -1) << "one section per context";
        // A real topic: a heading and at least a few hundred characters before the next one.
        const qsizetype next = html.indexOf("<a name=\"ctx", at + anchor.size());
        // The last topic has no anchor after it: next is then -1 and the section runs to the end
        // of the manual. The size counts markup as well as words.
        const QString section = html.mid(at, (next < 0 ? html.size() : next) - at);
        EXPECT_TRUE(section.contains("<h2>"));
        EXPECT_GT(section.size(), 400);
    }
}

TEST(Help, ContentsLinksEveryTopic) {
    const QString html = manual();
    for (int c : helpContexts())
        EXPECT_TRUE(html.contains(QString("href=\"#ctx%1\"").arg(c))) << c;
}

TEST(Help, ShowHelpOpensTheTopicOfTheContext) {
    showHelp(110);
    QTextBrowser* b = helpBrowser();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->window()->isVisible());
    EXPECT_EQ(b->source().fragment(), "ctx110");
    EXPECT_TRUE(b->toPlainText().contains("Korvane"));
    // Context 0 comes after a real topic on purpose: the fragment ctx110 has to go away. The
    // pointer b is kept through these calls, which relies on the same browser being used again.
    showHelp(0);
    EXPECT_FALSE(b->source().hasFragment());
    showHelp(999);
    EXPECT_FALSE(b->source().hasFragment()) << "an unknown context shows the contents";
    showHelpContents();
    EXPECT_EQ(b->source().adjusted(QUrl::RemoveFragment), QUrl("qrc:/help/manual.html"));
    b->window()->close();
}

TEST(Help, EscapeClosesTheHelpWindow) {
    showHelp(101);
    QWidget* w = helpBrowser()->window();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The key goes to the browser inside the window, so Escape has to work from there too.
    QTest::keyClick(helpBrowser(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

using HelpButtons = EditorTest;

TEST_F(HelpButtons, PreferencesHelpOpensContext100AndHelpContentsTheContents) {
    auto* dlg = dialogs().get<TPrefDialog>();
    auto* help = dlg->findChild<QPushButton*>("HelpBtn");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Help");
    help->click();
    ASSERT_NE(helpBrowser(), nullptr);
    EXPECT_EQ(helpBrowser()->source().fragment(), "ctx100");
    // The browser still stands at ctx100 from the button, so a missing fragment afterwards shows
    // that the menu item really moved it.
    main->findChild<QAction*>("HelpContents1")->trigger();
    EXPECT_FALSE(helpBrowser()->source().hasFragment());
    helpBrowser()->window()->close();
}

TEST_F(HelpButtons, AboutAndLicenseShowModally) {
    main->findChild<QAction*>("HelpAboutItem")->trigger();
    main->findChild<QAction*>("LicenseInformation1")->trigger();
    EXPECT_EQ(dialogsShown, (QStringList{"TAboutDlg", "TLicenseDlg"}));
    auto* license = dialogs().get<TLicenseDlg>();
    EXPECT_TRUE(license->Terms->toPlainText().startsWith("MIT License"));
    EXPECT_TRUE(license->Terms->toPlainText().contains("WITHOUT WARRANTY OF ANY KIND"));
    EXPECT_TRUE(license->Terms->isReadOnly());
    EXPECT_EQ(dialogs().get<TAboutDlg>()->windowTitle(), "About Korvane");
    // The version as the package names it.
    QStringList texts;
    // The label is not looked up by name: the texts of all the dialog's labels are joined and
    // searched. QLabel::text() gives rich text with its tags, hence the <p> in the match.
    for (QLabel* l : dialogs().get<TAboutDlg>()->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.join("\n").contains("<p>Version 2.0</p>")) << texts.join("\n").toStdString();
    EXPECT_FALSE(texts.join("\n").contains("beta"));
    EXPECT_EQ(programVersion(), "2.0");
}

TEST_F(HelpButtons, BattleManagerWithoutItsDialogSaysSo) {
    // The command is static and so outlives this test's window; it is kept here to be put back
    // below.
    const auto installed = TTIEMainWindow::battleManagerCommand();
    EXPECT_TRUE(installed) << "start-up plugs the Battle Manager in";
    TTIEMainWindow::setBattleManagerCommand(nullptr);
    main->Battles1Click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "\"Battle Manager\" is not available yet.");
    int runs = 0;
    // The lambda holds a reference to the local runs, so the command has to be replaced before the
    // test returns.
    TTIEMainWindow::setBattleManagerCommand([&](TTIEMainWindow&) { ++runs; });
    main->Battles1Click();
    TTIEMainWindow::setBattleManagerCommand(installed);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace korvane::ui::test
