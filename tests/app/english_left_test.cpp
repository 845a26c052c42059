// Nothing shown in English where a translation exists: the editor started in each
// language, every window opened (registered dialogs, the mission window's pages with
// ships, messages and a briefing, the Battle Manager, the Logic Map, Find References,
// Help), every text of every widget, item, header, tab and menu compared with the English
// of the language's messages. Catches what per-file work misses: a table translated
// before the translator was installed, a text set around tr(), words built once.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

#include "app/document_kinds.h"
#include "app/recovery_dialog.h"
#include "app/stand_in_dialog.h"
#include "app_fixture.h"
#include "battle_windows/battle_window.h"
#include "editors/find_references_dialog.h"
#include "map_windows/logic_map_window.h"
#include "ui/deferred_build.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/mission_document.h"

namespace korvane::ui::test {
namespace {

struct Message {
    QString context, source;
    QStringList translations; // the numerus forms, or the one translation
};

std::vector<Message> readMessages(const QString& language) {
    QFile file(QStringLiteral(KORVANE_TS_DIR "/korvane_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}});
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"numerusform" && !messages.empty())
            messages.back().translations << xml.readElementText();
        else if (xml.name() == u"translation" && !messages.empty() &&
                 xml.attributes().value("numerus") != u"yes") {
            // A numerus translation holds its forms; a plain one is its text.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty() || messages.back().translations.isEmpty())
                messages.back().translations << text;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// What the English of language's messages shows as, where language shows something else:
// exact texts, and texts with their numbers and arguments still to fill in (as patterns).
// A text that some context leaves as in English ("Normal", a name) is no fault anywhere.
struct EnglishTexts {
    std::set<QString> exact;
    struct Pattern {
        QString english, longestLiteral;
        QRegularExpression whole;
        // The translations filled in: a translation may read like the English pattern
        // (French "mission %1 : %2" filled in matches "mission %1: %2").
        std::vector<QRegularExpression> translated;
    };
    std::vector<Pattern> patterns;

    bool contains(const QString& text, QString* english) const {
        if (exact.count(text))
            return *english = text, true;
        for (const Pattern& p : patterns)
            if (text.contains(p.longestLiteral) && p.whole.match(text).hasMatch() &&
                std::none_of(p.translated.begin(), p.translated.end(),
                             [&](const auto& t) { return t.match(text).hasMatch(); }))
                return *english = p.english, true;
        return false;
    }
};

const QRegularExpression& argument() {
    static const QRegularExpression a("%L?[1-9n]");
    return a;
}

// A text with arguments as it reads filled in: each argument any text.
QRegularExpression filledIn(const QString& format) {
    QStringList escaped;
    for (const QString& l : format.split(argument()))
        escaped << QRegularExpression::escape(l);
    return QRegularExpression(QRegularExpression::anchoredPattern(escaped.join("(.+?)")),
                              QRegularExpression::DotMatchesEverythingOption);
}

EnglishTexts englishOf(const QString& language) {
    // The English a numerus message shows is its English forms, not its source.
    std::map<std::pair<QString, QString>, QStringList> englishForms;
    for (const Message& m : readMessages("en"))
        if (m.translations.size() > 1)
            englishForms[{m.context, m.source}] = m.translations;
    std::map<QString, bool> differs; // English as shown -> shown otherwise in every context
    std::map<QString, QStringList> translatedAs;
    for (const Message& m : readMessages(language)) {
        const auto forms = englishForms.find({m.context, m.source});
        const QStringList shown =
            forms != englishForms.end() ? forms->second : QStringList{m.source};
        for (const QString& english : shown) {
            const bool other = !m.translations.isEmpty() && !m.translations.join("").isEmpty() &&
                               !m.translations.contains(english);
            translatedAs[english] << m.translations;
            auto [it, added] = differs.try_emplace(english, other);
            if (!added)
                it->second = it->second && other;
        }
    }
    EnglishTexts english;
    for (const auto& [text, other] : differs) {
        if (!other || text.trimmed().size() < 2)
            continue;
        const QStringList literals = text.split(argument());
        if (literals.size() == 1) {
            english.exact.insert(text);
            continue;
        }
        // Only patterns with words enough of their own to tell them apart.
        QString longest, all;
        for (const QString& l : literals) {
            all += l;
            if (l.size() > longest.size())
                longest = l;
        }
        if (all.count(QRegularExpression("[A-Za-z]")) < 6)
            continue;
        std::vector<QRegularExpression> translated;
        for (const QString& t : translatedAs[text])
            translated.push_back(filledIn(t));
        english.patterns.push_back({text, longest, filledIn(text), translated});
    }
    return english;
}

// Every text of root and what it holds that is one of english, with where it shows.
class EnglishFinder {
public:
    explicit EnglishFinder(const EnglishTexts& english) : english_(english) {}

    void walk(QWidget* root) {
        // Each walk reads anew what an earlier one saw: texts change with what is shown.
        seenActions_.clear();
        seenModels_.clear();
        visit(root, path(root));
        for (QWidget* w : root->findChildren<QWidget*>())
            visit(w, path(w));
    }
    QStringList found() const { return {found_.begin(), found_.end()}; }
    // How many texts were looked at: a walk that saw nothing proves nothing.
    int looked() const { return looked_; }

    static QString name(const QObject* o) {
        return o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName();
    }
    static QString path(const QWidget* w) {
        QStringList parts;
        for (const QWidget* p = w; p; p = p->parentWidget())
            parts.prepend(name(p));
        return parts.join('/');
    }
    // A text shown elsewhere (a message box): each of its lines as well as the whole.
    void checkShown(const QString& where, const QString& text) {
        check(where, "text", text);
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            if (line != text)
                check(where, "line", line.trimmed());
    }

private:
    void check(const QString& where, const char* what, const QString& text) {
        if (text.isEmpty())
            return;
        ++looked_;
        // KORVANE_WALK_DUMP=1 lists every text the walk looks at.
        if (qEnvironmentVariableIsSet("KORVANE_WALK_DUMP"))
            qInfo("%s %s \"%s\"", qPrintable(where), what, qPrintable(text));
        // A menu item's text may carry its shortcut after a tab.
        QString english;
        for (const QString& t : {text, text.section('\t', 0, 0)})
            if (english_.contains(t, &english)) {
                const QString of = english == t ? QString() : QString(" (\"%1\")").arg(english);
                found_.insert(QString("%1 %2 \"%3\"%4").arg(where, what, t, of));
                return;
            }
    }
    void visitAction(QAction* a, const QString& where) {
        if (!seenActions_.insert(a).second || a->isSeparator())
            return;
        const QString here =
            where + "/" + (a->objectName().isEmpty() ? a->text() : a->objectName());
        check(here, "text", a->text());
        check(here, "toolTip", a->toolTip());
        check(here, "statusTip", a->statusTip());
        check(here, "whatsThis", a->whatsThis());
        if (QMenu* m = a->menu()) {
            check(here, "title", m->title());
            for (QAction* sub : m->actions())
                visitAction(sub, here);
        }
    }
    void visitModel(QAbstractItemModel* model, const QModelIndex& parent, const QString& where,
                    int& budget) {
        for (int r = 0; r < model->rowCount(parent) && budget > 0; ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c, --budget) {
                const QModelIndex i = model->index(r, c, parent);
                check(where, "item", i.data(Qt::DisplayRole).toString());
                check(where, "item toolTip", i.data(Qt::ToolTipRole).toString());
                check(where, "item statusTip", i.data(Qt::StatusTipRole).toString());
                if (c == 0 && model->hasChildren(i))
                    visitModel(model, i, where, budget);
            }
        }
    }
    void visit(QWidget* w, const QString& where) {
        if (w->isWindow())
            check(where, "windowTitle", w->windowTitle());
        check(where, "toolTip", w->toolTip());
        check(where, "statusTip", w->statusTip());
        check(where, "whatsThis", w->whatsThis());
        for (QAction* a : w->actions())
            visitAction(a, where);
        if (auto* menu = qobject_cast<QMenu*>(w))
            check(where, "title", menu->title());
        if (auto* bar = qobject_cast<QStatusBar*>(w))
            check(where, "message", bar->currentMessage());
        if (auto* l = qobject_cast<QLabel*>(w))
            check(where, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(where, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check(where, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            check(where, "placeholderText", e->placeholderText());
        if (auto* e = qobject_cast<QTextEdit*>(w))
            check(where, "placeholderText", e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            check(where, "placeholderText", e->placeholderText());
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) {
                check(where, "tab", bar->tabText(i));
                check(where, "tab toolTip", bar->tabToolTip(i));
            }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(where, "combo item", combo->itemText(i));
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i) {
                check(where, "column", h->model()->headerData(i, h->orientation()).toString());
                check(where, "column toolTip",
                      h->model()->headerData(i, h->orientation(), Qt::ToolTipRole).toString());
            }
        if (auto* view = qobject_cast<QAbstractItemView*>(w);
            view && view->model() && !qobject_cast<QHeaderView*>(w) &&
            seenModels_.insert(view->model()).second) {
            int budget = 400; // a long list repeats its few words; its head shows them
            visitModel(view->model(), view->rootIndex(), where, budget);
        }
    }

    const EnglishTexts& english_;
    std::set<QString> found_;
    std::set<QAction*> seenActions_;
    std::set<QAbstractItemModel*> seenModels_;
    int looked_ = 0;
};

Mission missionWithEverything() {
    Mission m = Mission::makeNew();
    for (const char* name : {"Alpha", "Beta"}) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setArrival1(TTrigger::make(2, 1, 0, 0));
    TMissionMessage msg = TMissionMessage::makeDefault();
    msg.setText("1Alpha arrives");
    msg.setShortText("Arrives");
    m.messages = {msg};
    m.syncCounts();
    return m;
}

class EnglishLeft : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The editor once in English first: what is worded once and kept (a static list,
        // a cache) then shows English in the language installed after it.
        installTranslations("en");
        {
            EditorTest::SetUp();
            main->openFiles({writeMission("first.tie", missionWithEverything())});
            flushEvents();
            EditorTest::TearDown();
        }
        installTranslations(GetParam());
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        installTranslations("en");
    }
};

TEST_P(EnglishLeft, NoWindowShowsATextInEnglishThatHasATranslation) {
    const EnglishTexts english = englishOf(GetParam());
    ASSERT_GT(english.exact.size(), 500u);
    ASSERT_GT(english.patterns.size(), 100u);
    EnglishFinder finder(english);

    main->openFiles({writeMission("walk.tie", missionWithEverything())});
    TTIEMissionWindow* mission = activeMission();
    ASSERT_NE(mission, nullptr);
    flushEvents();
    finder.walk(main.get());
    for (int i = 0; i < mission->PageControl1->count(); ++i) {
        mission->PageControl1->setCurrentIndex(i);
        flushEvents();
        finder.walk(main.get());
    }
    mission->PageControl1->setCurrentIndex(0);

    // The mission's commands that open a window, with a ship and a message chosen: the
    // dialogs as they show a mission's own things (modal ones walked while they run).
    onDialog = [&](QDialog& d) {
        finder.walk(&d);
        return int(QDialog::Rejected);
    };
    mission->ListBox1->setCurrentRow(0);
    mission->ListBox2->setCurrentRow(0);
    for (const char* name : {"EditShip1", "EditMessage1", "SuccessMessages1", "IFFCodes1",
                             "GlobalGoals1", "PlayersFlightGroup1", "MissionGoals1", "MissionMap1",
                             "LogicMap1", "VerifyMission1", "Options1", "BreifingQuestions1",
                             "EditTags1", "EditStrings1", "BreifingMap1", "EventEditor1"}) {
        QAction* command = mission->findChild<QAction*>(name);
        ASSERT_NE(command, nullptr) << name;
        command->trigger();
        flushEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main.get() && top->isVisible())
                finder.walk(top);
        for (QDialog* d : main->findChildren<QDialog*>())
            if (d->isVisible())
                finder.walk(d), d->hide();
    }
    // An edit: the Edit menu's Undo names it, the status bar and lists show it.
    mission->PageControl1->setCurrentIndex(0);
    mission->NewShip1Click();
    flushEvents();
    finder.walk(main.get());
    for (const ScriptedPrompt::Shown& message : prompts.shown) {
        finder.checkShown("message box caption", message.caption);
        finder.checkShown("message box", message.text);
    }

    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type || dialogRegistry().isPlaceholder(slot.className))
            continue;
        QWidget* dlg = dialogRegistry().widget(*slot.type);
        ensureBuilt(dlg);
        dlg->show();
        flushEvents();
        finder.walk(dlg);
        for (QTabWidget* tabs : dlg->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                flushEvents();
                finder.walk(dlg);
            }
        dlg->hide();
    }

    TPreferences prefs;
    TBattleWindow battle(prefs);
    battle.show();
    flushEvents();
    finder.walk(&battle);
    battle.newDocument();
    if (auto* pages = battle.findChild<QTabWidget*>("PageControl"))
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            flushEvents();
            finder.walk(&battle);
        }

    TLogicMapWindow map(mission->document(), {}, {});
    map.show();
    flushEvents();
    finder.walk(&map);

    TFindReferencesDlg find(mission->document());
    for (int group : {0, 1}) {
        find.showGroup(group);
        find.show();
        flushEvents();
        finder.walk(&find);
    }

    // The shell's questions outside the registry: recovery and the stand-in list.
    RecoveryCopy copy;
    copy.info.path = "/missions/B1M1FW.TIE";
    copy.info.kind = kMissionKind;
    copy.info.kept = QDateTime::currentDateTimeUtc();
    TRecoveryDlg recovery(main.get(), {copy}, [](const RecoveryCopy&, RecoveryChoice) {});
    recovery.show();
    flushEvents();
    finder.walk(&recovery);
    GameMissionList list;
    GameMission game;
    game.slot = game.number = 1;
    game.battleName = "Imperial Tour";
    game.fileName = "B1M1FW.TIE";
    game.present = true;
    list.missions = {game};
    TStandInDlg standIn(main.get());
    standIn.fill(list, 0);
    standIn.show();
    flushEvents();
    finder.walk(&standIn);

    showHelpContents();
    flushEvents();
    ASSERT_NE(helpBrowser(), nullptr);
    finder.walk(helpBrowser()->window());
    helpBrowser()->window()->close();

    EXPECT_GT(finder.looked(), 8000) << "the walk missed windows it used to see";
    const QStringList found = finder.found();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " shown in English in " << GetParam() << ":\n  "
                                 << found.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishLeft, ::testing::Values("de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

// The walk itself finds an English text in each kind of place it looks: a label, a
// button's tooltip, a tab, a combo item, a column, a list item, a submenu's item and a
// window title; a text that is the same in both languages, or none of them, is let be.
TEST(EnglishLeftCheck, FindsEachKindOfPlace) {
    const QStringList texts{"Label words",  "Tip words",  "Tab words",  "Combo words",
                            "Column words", "Item words", "Menu words", "Title words"};
    EnglishTexts english;
    english.exact = {texts.begin(), texts.end()};
    english.patterns.push_back({"Status of %1", "Status of ", filledIn("Status of %1"), {}});
    english.patterns.push_back(
        {"Mission %1: %2", "Mission ", filledIn("Mission %1: %2"), {filledIn("Mission %1 : %2")}});
    QWidget w;
    w.setWindowTitle("Title words");
    new QLabel("Label words", &w);
    new QLabel("Alpha", &w);
    new QLabel("Status of Alpha", &w);
    new QLabel("Mission 1 : B1M1FW.TIE", &w); // the translation, which reads like the English
    auto* button = new QPushButton("Fine", &w);
    button->setToolTip("Tip words");
    auto* tabs = new QTabBar(&w);
    tabs->addTab("Tab words");
    auto* combo = new QComboBox(&w);
    combo->addItems({"Normal", "Combo words"});
    auto* list = new QListWidget(&w);
    list->addItem("Item words");
    auto* table = new QTableWidget(1, 1, &w);
    table->setHorizontalHeaderLabels({"Column words"});
    QMenu menu("Top");
    QMenu* sub = menu.addMenu("Sub");
    sub->addAction("Menu words\tCtrl+M");
    w.addAction(menu.menuAction());
    EnglishFinder finder(english);
    finder.walk(&w);
    const QString found = finder.found().join("\n");
    for (const QString& text : texts + QStringList{"Status of Alpha"})
        EXPECT_TRUE(found.contains('"' + text + '"')) << text.toStdString() << "\n"
                                                      << found.toStdString();
    EXPECT_FALSE(found.contains("\"Alpha\"")) << found.toStdString();
    EXPECT_FALSE(found.contains("Normal")) << found.toStdString();
    EXPECT_FALSE(found.contains("B1M1FW")) << found.toStdString();
}

} // namespace
} // namespace korvane::ui::test
