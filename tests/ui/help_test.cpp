/*
 * Holds the HTML manual, the help window and the program's own topic numbers to one another.
 * Several tests read the manual as text and match its anchors and links against helpContexts() and
 * against the topics that commands, windows and dialogs name. Others drive the help window and
 * read the fragment of the browser's source to see which topic it shows. Because the browser is
 * reached through helpBrowser() and outlives a single call, the tests that open it also close its
 * window. The fixture tests also cover the About and License dialogs and the replaceable Battle
 * Manager command.
 */
#include "app/app_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include "app/about_dialogs.h"
#include "app/document_kinds.h"
#include "app/pref_dialog.h"
#include "ui/command_registry.h"
#include "ui/deferred_build.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/resources.h"

namespace korvane::ui::test {
namespace {

// The resources are initialised first, since a ":/" path opens only once its data is registered.
// The check is an EXPECT because an ASSERT cannot return from a function with a value; after a
// failed open the caller gets an empty string.
QString manual() {
    initAppResources();
    QFile f(":/help/manual.html");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

TEST(Help, EveryContextHasItsOwnSectionWithText) {
    const QString html = manual();
    // Without this an empty manual and an empty context list would agree and the loop below would
    // check nothing.
    ASSERT_FALSE(helpContexts().isEmpty());
    // Every topic of the manual has its number, and no number lacks its topic.
    const QRegularExpression anchor("<a name=\"ctx(\\d+)\"></a>");
    QList<int> inManual;
    for (const QRegularExpressionMatch& m : anchor.globalMatch(html))
        inManual << m.captured(1).toInt();
    // Sorting leaves the order of topics in the manual free, but helpContexts() has to be
    // ascending for the lists to be equal. A number anchored twice stays twice in the list and
    // breaks the match.
    std::sort(inManual.begin(), inManual.end());
    EXPECT_EQ(inManual, helpContexts());
    for (int c : helpContexts()) {
        SCOPED_TRACE(c);
        // The closing quote is part of the search text, so looking for ctx10 does not stop at
        // ctx100.
        const QString anchor = QString("<a name=\"ctx%1\"></a>").arg(c);
        const qsizetype at = html.indexOf(anchor);
        ASSERT_GE(at, 0);
        EXPECT_EQ(html.indexOf(anchor, at + 1), -1) << "one section per context";
        // A real topic: a heading and at least a few hundred characters before the next one.
        const qsizetype next = html.indexOf("<a name=\"ctx", at + anchor.size());
        // The last topic has no anchor after it, so next is -1 and the section runs to the end of
        // the manual.
        const QString section = html.mid(at, (next < 0 ? html.size() : next) - at);
        EXPECT_TRUE(section.contains("<h2>"));
        // The length counts the markup as well as the words.
        EXPECT_GT(section.size(), 400);
    }
}

TEST(Help, ContentsLinksEveryTopic) {
    const QString html = manual();
    for (int c : helpContexts())
        EXPECT_TRUE(html.contains(QString("href=\"#ctx%1\"").arg(c))) << c;
}

// The topics the program names: each command's, each window's and dialog's (and each of
// their parts'), and each link of the manual.
TEST(Help, EveryLinkOfTheManualLeadsToAPlaceInIt) {
    const QString html = manual();
    const QRegularExpression link("href=\"#([^\"]+)\"");
    int links = 0;
    for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
        ++links;
        EXPECT_TRUE(html.contains(QString("<a name=\"%1\"></a>").arg(m.captured(1))))
            << m.captured(1).toStdString();
    }
    // Proves that the pattern matched something; with no match the loop would pass without a
    // single check.
    EXPECT_GT(links, 0);
}

TEST(Help, EveryCommandsTopicIsInTheManual) {
    const QString html = manual();
    // The empty anchor is tested separately, so a topic without an anchor name fails whatever the
    // manual contains.
    for (const CommandRow& row : commandRegistry().rows())
        EXPECT_TRUE(html.contains(QString("<a name=\"%1\"></a>").arg(helpAnchor(row.helpTopic))) &&
                    !helpAnchor(row.helpTopic).isEmpty())
            << row.name << " names topic " << row.helpTopic;
}

TEST(Help, ShowHelpOpensTheTopicOfTheContext) {
    showHelp(110);
    QTextBrowser* b = helpBrowser();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->window()->isVisible());
    EXPECT_EQ(b->source().fragment(), "ctx110");
    EXPECT_TRUE(b->toPlainText().contains("Korvane"));
    // The same browser is used again, so this also shows that the fragment left by topic 110 is
    // cleared.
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
    // Shortcuts are matched only in the active window, so the key waits until the help window has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(helpBrowser(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

using HelpButtons = EditorTest;

TEST_F(HelpButtons, EveryTopicAWindowOrDialogNamesIsInTheManual) {
    const QString html = manual();
    // A mission and a battle window are opened before the walk, because only widgets that exist
    // under the main window can be asked for their topic.
    main->FileNewItemClick();
    main->newDocument(kBattleKind);
    QList<QWidget*> roots{main.get()};
    for (const DialogSlot& slot : dialogRegistry().table())
        if (slot.type && !dialogRegistry().isPlaceholder(slot.className)) {
            QWidget* dlg = dialogRegistry().widget(*slot.type);
            // The controls have to be in place before findChildren() runs, or their topics would
            // be left out without notice.
            ensureBuilt(dlg);
            roots << dlg;
        }
    QSet<int> named;
    for (QWidget* root : roots) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        // findChildren() does not return the widget it is called on, so the root is added by hand.
        widgets << root;
        for (QWidget* w : widgets)
            if (const int topic = helpTopicFor(w); topic >= 0)
                named << topic;
    }
    // These known topics show that the walk reached both document windows and at least one dialog.
    // An empty set would otherwise satisfy the loop below.
    EXPECT_TRUE(named.contains(help_context::TIEMissionWindow)) << "windows are read";
    EXPECT_TRUE(named.contains(help_context::BattleWindow));
    EXPECT_TRUE(named.contains(help_context::PrefDialog)) << "dialogs are read";
    for (int topic : named) {
        const QString anchor = helpAnchor(topic);
        EXPECT_FALSE(anchor.isEmpty()) << topic;
        EXPECT_TRUE(html.contains(QString("<a name=\"%1\"></a>").arg(anchor))) << topic;
    }
}

TEST_F(HelpButtons, PreferencesHelpOpensContext100AndHelpContentsTheContents) {
    auto* dlg = dialogs().get<TPrefDialog>();
    auto* help = dlg->findChild<QPushButton*>("HelpBtn");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Help");
    help->click();
    ASSERT_NE(helpBrowser(), nullptr);
    EXPECT_EQ(helpBrowser()->source().fragment(), "ctx100");
    // Triggered while the browser still shows ctx100, so the missing fragment can only come from
    // this command.
    main->findChild<QAction*>("HelpContents1")->trigger();
    EXPECT_FALSE(helpBrowser()->source().hasFragment());
    helpBrowser()->window()->close();
}

TEST_F(HelpButtons, AboutAndLicenseShowModally) {
    main->findChild<QAction*>("HelpAboutItem")->trigger();
    main->findChild<QAction*>("LicenseInformation1")->trigger();
    // Comparing the whole list checks the order too, and that no further dialog came up.
    EXPECT_EQ(dialogsShown, (QStringList{"TAboutDlg", "TLicenseDlg"}));
    auto* license = dialogs().get<TLicenseDlg>();
    EXPECT_TRUE(license->Terms->toPlainText().startsWith("MIT License"));
    EXPECT_TRUE(license->Terms->toPlainText().contains("WITHOUT WARRANTY OF ANY KIND"));
    EXPECT_TRUE(license->Terms->isReadOnly());
    EXPECT_EQ(dialogs().get<TAboutDlg>()->windowTitle(), "About Korvane");
    // The version as the package names it.
    QStringList texts;
    for (QLabel* l : dialogs().get<TAboutDlg>()->findChildren<QLabel*>())
        texts << l->text();
    // The tags are part of the text looked for, so a longer version such as 2.0.1 would not match.
    EXPECT_TRUE(texts.join("\n").contains("<p>Version 2.0</p>")) << texts.join("\n").toStdString();
    EXPECT_FALSE(texts.join("\n").contains("beta"));
    EXPECT_EQ(programVersion(), "2.0");
}

TEST_F(HelpButtons, BattleManagerWithoutItsDialogSaysSo) {
    // The command is static and so shared by all main windows; it is kept here to be put back
    // after the substitutes.
    const auto installed = TTIEMainWindow::battleManagerCommand();
    EXPECT_TRUE(installed) << "start-up plugs the Battle Manager in";
    TTIEMainWindow::setBattleManagerCommand(nullptr);
    main->Battles1Click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "\"Battle Manager\" is not available yet.");
    int runs = 0;
    TTIEMainWindow::setBattleManagerCommand([&](TTIEMainWindow&) { ++runs; });
    main->Battles1Click();
    // The counting lambda refers to the local runs, so it must be replaced before this test
    // returns.
    TTIEMainWindow::setBattleManagerCommand(installed);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace korvane::ui::test
