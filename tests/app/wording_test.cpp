// The words users read: no misspelling in any dialog, list, message or the manual, and
// the Preferences speak of the platform the editor runs on.
#include "app_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

#include "app/document_kinds.h"
#include "app/pref_dialog.h"
#include "korvane/briefing/texts.h"
#include "korvane/mission/code_tables.h"
#include "ui/command_registry.h"
#include "ui/counted.h"
#include "ui/deferred_build.h"
#include "ui/resources.h"

namespace korvane::ui::test {
namespace {

// Misspellings once shipped, and what must never come back.
const QStringList kMisspelt{"breifing", "effect the", "one(s)", "displayes"};

// Every text a user can read on w and its children.
QStringList textsOf(QWidget* w) {
    // findChildren leaves out w itself, so its own texts go in first.
    QStringList out{w->windowTitle(), w->toolTip(), w->statusTip()};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        out << c->toolTip() << c->statusTip() << c->whatsThis();
        // The casts are separate ifs and not a chain, so a widget gives the texts of each type it
        // matches. Items of lists and combo boxes are read in full, also those not on view.
        if (auto* l = qobject_cast<QLabel*>(c))
            out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c))
            out << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            out << e->placeholderText();
        if (auto* combo = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        if (auto* list = qobject_cast<QListWidget*>(c))
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
        if (auto* tabs = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto* table = qobject_cast<QTableWidget*>(c)) {
            for (int r = 0; r < table->rowCount(); ++r)
                if (auto* h = table->verticalHeaderItem(r))
                    out << h->text();
            for (int k = 0; k < table->columnCount(); ++k)
                if (auto* h = table->horizontalHeaderItem(k))
                    out << h->text();
        }
    }
    // Actions are not widgets, so the loop above does not meet them.
    for (QAction* a : w->findChildren<QAction*>())
        out << a->text() << a->toolTip() << a->statusTip();
    return out;
}

// Looks for parts of texts without regard to case, so "Breifing Options" is found by "breifing".
// where names the place in the failure message.
void expectSpeltRight(const QStringList& texts, const std::string& where) {
    for (const QString& t : texts)
        for (const QString& bad : kMisspelt)
            EXPECT_FALSE(t.contains(bad, Qt::CaseInsensitive))
                << where << ": \"" << t.toStdString() << "\" has \"" << bad.toStdString() << "\"";
}

// The hints a user reads (tooltips, status tips) on w and its children.
QStringList hintsOf(QWidget* w) {
    // Narrower than textsOf(): labels, titles and list items are left out, because those would
    // bring in names and codes that a word list does not know.
    QStringList out{w->toolTip(), w->statusTip(), w->whatsThis()};
    for (QWidget* c : w->findChildren<QWidget*>())
        out << c->toolTip() << c->statusTip() << c->whatsThis();
    for (QAction* a : w->findChildren<QAction*>())
        out << a->toolTip() << a->statusTip();
    return out;
}

// Words of the game and of the program that no English word list has.
const QStringList kOwnWords{"iff", "korvane", "tie", "fg", "fgs", "mothership", "breakpoint"};

// The words of texts no word list knows: Debian's wamerican (/usr/share/dict/words,
// installed by scripts/setup.sh test) and kOwnWords.
QStringList unknownWords(const QStringList& texts) {
    // Read once, at the first call, and kept for the later ones. The words are stored in lower
    // case, as the lookups below are.
    static const QSet<QString> known = [] {
        QSet<QString> words;
        QFile list("/usr/share/dict/words");
        if (list.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& line : list.readAll().split('\n'))
                words.insert(QString::fromUtf8(line).trimmed().toLower());
        for (const QString& w : kOwnWords)
            words.insert(w);
        return words;
    }();
    QStringList out;
    // A run of letters with at most one part after an apostrophe: "group's" is one word, while
    // digits and hyphens separate words.
    static const QRegularExpression word("[A-Za-z]+('[A-Za-z]+)?");
    for (const QString& t : texts) {
        QString plain = t;
        // The shortcut mark has to go first, or "Ve&rify" would be read as "Ve" and "rify".
        plain.remove('&');
        for (const QRegularExpressionMatch& m : word.globalMatch(plain)) {
            QString w = m.captured(0).toLower();
            // A possessive passes if its stem is known: "mission's" is looked up as "mission".
            if (w.endsWith("'s") && known.contains(w.chopped(2)))
                continue;
            // Single letters are not judged, and a word that occurs several times is listed once.
            if (w.size() > 1 && !known.contains(w) && !out.contains(w))
                out << w;
        }
    }
    return out;
}

using Wording = EditorTest;

TEST_F(Wording, EveryDialogAndTheMissionWindowAreSpeltRight) {
    int dialogsRead = 0;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        // Such a slot has no real dialog to build and read.
        if (!slot.type || dialogRegistry().isPlaceholder(slot.className))
            continue;
        QWidget* dlg = dialogRegistry().widget(*slot.type);
        // Dialogs may put off building their contents, so this comes before the texts are
        // collected.
        ensureBuilt(dlg);
        const QStringList texts = textsOf(dlg);
        if (slot.className != "TProgressWin") { // a bar, no words
            // A dialog that gave no texts would pass the spelling check without having been read.
            EXPECT_GT(texts.join("").size(), 0) << slot.className.toStdString();
        }
        expectSpeltRight(texts, slot.className.toStdString());
        ++dialogsRead;
    }
    // A floor for the loop: if the registry came up short, the test would otherwise pass on few
    // dialogs or none.
    EXPECT_GE(dialogsRead, 28);
    main->FileNewItemClick();
    ASSERT_NE(activeMission(), nullptr);
    const QStringList window = textsOf(activeMission()) + textsOf(main.get());
    // This and the next check prove that textsOf() reaches the page hints and the menu actions; a
    // search that missed them would find no misspelling either.
    EXPECT_TRUE(window.contains("Briefing Options")) << "the Briefing page's hint is read";
    EXPECT_TRUE(window.contains(commandRegistry().row(CommandId::MissionMap).hint))
        << "the menus' hints are read";
    expectSpeltRight(window, "mission window");
    DocumentWindow* battle = main->newDocument(kBattleKind);
    ASSERT_NE(battle, nullptr);
    expectSpeltRight(textsOf(battle->widget()), "battle window");
}

TEST_F(Wording, EveryHintAndTooltipIsMadeOfWords) {
    if (!QFile::exists("/usr/share/dict/words"))
        GTEST_SKIP() << "no word list: install wamerican (scripts/setup.sh test)";
    QStringList hints;
    for (const CommandRow& row : commandRegistry().rows())
        hints << row.caption << row.hint;
    for (const MenuRow& menu : commandRegistry().menus())
        hints << menu.caption << menu.hint;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type || dialogRegistry().isPlaceholder(slot.className))
            continue;
        QWidget* dlg = dialogRegistry().widget(*slot.type);
        ensureBuilt(dlg);
        hints << hintsOf(dlg);
    }
    // Both kinds of window are opened first, so that hintsOf(main) takes in their hints as well.
    main->FileNewItemClick();
    main->newDocument(kBattleKind);
    hints << hintsOf(main.get());
    // The unknown words are joined into one string, so a failure prints them all at once.
    EXPECT_EQ(unknownWords(hints).join(' ').toStdString(), "");
    // A fault once shipped is found.
    EXPECT_EQ(unknownWords({"Displayes the map of all flight groups."}).join(' ').toStdString(),
              "displayes");
}

// Every command's caption and hint, also of a window not open now.
TEST(WordingTexts, CommandsAreSpeltRight) {
    // Taken from the registry's tables, so no window is needed.
    QStringList texts;
    for (const CommandRow& row : commandRegistry().rows())
        texts << row.caption << row.hint;
    for (const MenuRow& menu : commandRegistry().menus())
        texts << menu.caption << menu.hint;
    expectSpeltRight(texts, "command table");
}

TEST(WordingTexts, CountsTakeTheirNounInTheRightNumber) {
    // No "reference(s)": one is singular, none and many plural.
    EXPECT_EQ(counted(1, "reference", "references"), "1 reference");
    EXPECT_EQ(counted(0, "reference", "references"), "0 references");
    EXPECT_EQ(counted(7, "flight group", "flight groups"), "7 flight groups");
}

TEST(WordingTexts, ListsMessagesAndTheManualAreSpeltRight) {
    QStringList texts;
    for (int p = 0; p < 15; ++p)
        texts << QString::fromStdString(codes::pointName.text(p));
    // Fifteen names have the numbers 0 to 14. The last one is checked to show that the loop
    // reached the end of the table.
    EXPECT_EQ(texts.last(), "Briefing Point");
    texts << kStringDatabaseFull << kTagDatabaseFull;
    expectSpeltRight(texts, "library texts");
    // The resources must be registered before a ":/" path can be opened.
    initAppResources();
    QFile manual(":/help/manual.html");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    // Split into lines, so that a failure quotes the line at fault and not the whole manual.
    expectSpeltRight(QString::fromUtf8(manual.readAll()).split('\n'), "manual");
}

struct PlatformWords {
    const char* name;
    // Handed to preferencesWording(), so both wordings are tested whatever system the test runs
    // on.
    bool windows;
    const char* tieDir;
    const char* deleteButton;
    // A part of the question is enough here, while the two texts above are compared in full.
    const char* questionHas;
};

class PreferencesWords : public ::testing::TestWithParam<PlatformWords> {};

TEST_P(PreferencesWords, NameThePlatformsPathsAndWhereSettingsLive) {
    const PlatformWords& c = GetParam();
    const PreferencesWording w = preferencesWording(c.windows);
    EXPECT_EQ(w.tieDir, c.tieDir);
    EXPECT_EQ(w.deleteButton, c.deleteButton);
    EXPECT_TRUE(w.deleteQuestion.contains(c.questionHas)) << w.deleteQuestion.toStdString();
    // Paths of the other platform have no place here.
    const QString all = w.tieDir + w.resourceDir + w.missionDir;
    // Each kind of slash must appear exactly on its own platform: "c:\tie" has a backslash and no
    // slash, "~/tie" the reverse. Joining the three texts lets one check cover them.
    EXPECT_EQ(all.contains('\\'), c.windows);
    EXPECT_EQ(all.contains('/'), !c.windows);
    // The word must be there on Windows and absent elsewhere, so the comparison with the flag
    // tests both directions.
    EXPECT_EQ(w.deleteNote.contains("registry"), c.windows);
    EXPECT_EQ(w.deleteQuestion.contains("registry"), c.windows);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PreferencesWords,
    ::testing::Values(PlatformWords{"Windows", true, "TIE Fighter (c:\\tie)",
                                    "Delete Preferences From Registry", "registry entries"},
                      PlatformWords{"Elsewhere", false, "TIE Fighter (~/tie)", "Delete Preferences",
                                    "stored preferences"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wording, ThePreferencesDialogSpeaksOfThisPlatform) {
    auto* dlg = dialogs().get<TPrefDialog>();
    ensureBuilt(dlg);
    // The wording of this build, compared with what the dialog really shows; the cases above test
    // the function alone.
    const PreferencesWording w = preferencesWording(kWindowsWording);
    EXPECT_EQ(dlg->Button1->text(), w.deleteButton);
    EXPECT_TRUE(textsOf(dlg).contains(w.tieDir));
}

} // namespace
} // namespace korvane::ui::test
