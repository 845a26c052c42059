// Nothing cut, in any language: every registered dialog laid out as the user first sees
// it, each page of its tabs in turn, and every label, button, group title, tab and list
// column at least as wide as its text.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "app/document_kinds.h"
#include "app/recovery_dialog.h"
#include "app/stand_in_dialog.h"
#include "app_fixture.h"
#include "battle_windows/battle_window.h"
#include "editors/find_references_dialog.h"
#include "map_windows/logic_map_window.h"
#include "ui/deferred_build.h"
#include "ui/language.h"
#include "ui/mission_document.h"

namespace korvane::ui::test {
namespace {

// The text as drawn: no mnemonic marks, the longest line.
QString shown(const QString& text) {
    QString t = text;
    t.replace("&&", "\x01").remove('&').replace('\x01', '&');
    QString longest;
    for (const QString& line : t.split('\n'))
        if (line.size() > longest.size())
            longest = line;
    return longest;
}

int textWidth(const QWidget* w, const QString& text) {
    return w->fontMetrics().horizontalAdvance(shown(text));
}

QString where(const QWidget* w, const QString& text) {
    QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    return QString("%1 \"%2\"").arg(name, text);
}

// What of root's visible widgets is narrower than its text.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    auto narrower = [&](const QWidget* w, const QString& text, int needed, int has) {
        if (needed > has)
            cut << QString("%1 needs %2 px, has %3").arg(where(w, text)).arg(needed).arg(has);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString t = l->text();
            if (t.isEmpty() || l->wordWrap() || Qt::mightBeRichText(t) || !l->pixmap().isNull())
                continue;
            const int margins = 2 * l->margin() + std::max(0, l->indent());
            narrower(l, t, textWidth(l, t) + margins, l->contentsRect().width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            if (auto* tb = qobject_cast<QToolButton*>(b);
                tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // A push button's hint has the style's least width, which no text needs: its
            // text is measured against the place the style draws it in.
            if (auto* push = qobject_cast<QPushButton*>(b)) {
                QStyleOptionButton option;
                option.initFrom(push);
                option.text = push->text();
                option.icon = push->icon();
                option.iconSize = push->iconSize();
                const QRect inside =
                    push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
                int needed = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width();
                if (!push->icon().isNull())
                    needed += push->iconSize().width() + 4;
                narrower(b, b->text(), needed, inside.width());
            } else {
                narrower(b, b->text(), b->sizeHint().width(), b->width());
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty())
                narrower(g, g->title(), textWidth(g, g->title()) + 2 * g->fontMetrics().height(),
                         g->width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            // A tab's text and the space the style puts around it; tabs that scroll are
            // tabs out of sight.
            const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            int all = 0;
            for (int i = 0; i < bar->count(); ++i) {
                const int needed = textWidth(bar, bar->tabText(i)) + space;
                narrower(bar, bar->tabText(i), needed, bar->tabRect(i).width());
                all += needed;
            }
            narrower(bar, "all tabs", all, bar->width());
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->orientation() != Qt::Horizontal || !h->model())
                continue;
            const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
                narrower(h, t, textWidth(h, t) + margin, h->sectionSize(i));
            }
        }
    }
    return cut;
}

class DialogsFit : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        installTranslations(GetParam());
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        installTranslations("en");
    }
};

TEST_P(DialogsFit, NoTextIsWiderThanItsControl) {
    int dialogsLaidOut = 0;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type || dialogRegistry().isPlaceholder(slot.className))
            continue;
        QWidget* dlg = dialogRegistry().widget(*slot.type);
        ensureBuilt(dlg);
        dlg->show();
        flushEvents();
        QStringList cut = cutTexts(dlg);
        for (QTabWidget* tabs : dlg->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                flushEvents();
                cut << cutTexts(dlg);
            }
            tabs->setCurrentIndex(0);
        }
        cut.removeDuplicates();
        EXPECT_TRUE(cut.isEmpty()) << slot.className.toStdString() << " in " << GetParam()
                                   << ":\n  " << cut.join("\n  ").toStdString();
        dlg->hide();
        ++dialogsLaidOut;
    }
    EXPECT_GE(dialogsLaidOut, 28);
}

// The Battle Manager's window keeps one size: its four pages fit it in every language.
TEST_P(DialogsFit, TheBattleWindowsPagesFitItsFixedSize) {
    TPreferences prefs;
    TBattleWindow window(prefs);
    window.show();
    flushEvents();
    auto* tabs = window.findChild<QTabWidget*>("PageControl");
    ASSERT_NE(tabs, nullptr);
    QStringList cut;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        flushEvents();
        cut << cutTexts(&window);
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ":\n  " << cut.join("\n  ").toStdString();
}

// Find References is a window of its own, not a registered dialog: laid out here with a
// reference in its list, and with none.
TEST_P(DialogsFit, FindReferencesFits) {
    Mission m = Mission::makeNew();
    for (const char* name : {"Alpha", "Beta"}) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setArrival1(TTrigger::make(2, 1, 0, 0));
    m.syncCounts();
    MissionDocument doc;
    doc.edit("Fill", [&](Mission& into) { into = m; });
    TFindReferencesDlg find(doc);
    QStringList cut;
    for (int group : {0, 1, 5}) {
        find.showGroup(group);
        find.show();
        flushEvents();
        cut << cutTexts(&find);
    }
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ":\n  " << cut.join("\n  ").toStdString();
}

// The shell's windows that are not in the registry: the mission window's pages, the
// recovery question and the stand-in list.
TEST_P(DialogsFit, TheShellsOwnWindowsFit) {
    QStringList cut;
    DocumentWindow* doc = main->newDocument(kMissionKind);
    ASSERT_NE(doc, nullptr);
    auto* mission = dynamic_cast<TTIEMissionWindow*>(doc->widget());
    ASSERT_NE(mission, nullptr);
    flushEvents();
    for (int i = 0; i < mission->PageControl1->count(); ++i) {
        mission->PageControl1->setCurrentIndex(i);
        flushEvents();
        cut << cutTexts(mission);
    }
    RecoveryCopy copy;
    copy.info.path = "/missions/B1M1FW.TIE";
    copy.info.kind = kMissionKind;
    copy.info.kept = QDateTime::currentDateTimeUtc();
    RecoveryCopy untitled = copy;
    untitled.info.path = "NONAME1";
    untitled.info.untitled = true;
    TRecoveryDlg recovery(main.get(), {copy, untitled}, [](const RecoveryCopy&, RecoveryChoice) {});
    recovery.show();
    flushEvents();
    cut << cutTexts(&recovery);
    GameMissionList list;
    GameMission m;
    m.slot = m.number = 1;
    m.battleName = "Imperial Tour";
    m.fileName = "B1M1FW.TIE";
    m.present = true;
    list.missions = {m};
    TStandInDlg standIn(main.get());
    standIn.fill(list, 0);
    standIn.show();
    flushEvents();
    cut << cutTexts(&standIn);
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ":\n  " << cut.join("\n  ").toStdString();
}

// The Logic Map window at the size it opens at: its controls fit their words, and what
// they need still fits a 1366 by 768 screen at 200 per cent (683 pixels, a tenth kept).
TEST_P(DialogsFit, TheLogicMapWindowFits) {
    main->openFiles({writeMission("fit.tie")});
    TTIEMissionWindow* mission = activeMission();
    ASSERT_NE(mission, nullptr);
    TLogicMapWindow window(mission->document(), {}, {});
    window.show();
    flushEvents();
    const QStringList cut = cutTexts(&window);
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ":\n  " << cut.join("\n  ").toStdString();
    EXPECT_LE(window.minimumSizeHint().width(), 683 * 0.9);
}

// The check itself finds a cut text: a button narrower than its caption, a label, a
// column and a tab.
TEST(DialogFitCheck, FindsEachKindOfCutText) {
    QWidget w;
    w.resize(400, 300);
    auto* button = new QPushButton("A caption far too long for its button", &w);
    button->setGeometry(0, 0, 40, 24);
    auto* label = new QLabel("A label far too long for its place", &w);
    label->setGeometry(0, 30, 30, 20);
    auto* fits = new QLabel("Fits", &w);
    fits->setGeometry(0, 60, 200, 20);
    auto* tabs = new QTabBar(&w);
    tabs->addTab("A very long first tab");
    tabs->addTab("Another very long tab");
    tabs->setGeometry(0, 90, 60, 24);
    auto* table = new QTableWidget(1, 1, &w);
    table->setHorizontalHeaderLabels({"A column title wider than the column"});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, 30);
    table->setGeometry(0, 120, 200, 100);
    w.show();
    flushEvents();
    const QString cut = cutTexts(&w).join("\n");
    for (const char* text :
         {"A caption far too long", "A label far too long", "all tabs", "A column title wider"})
        EXPECT_TRUE(cut.contains(text)) << text << "\n" << cut.toStdString();
    EXPECT_FALSE(cut.contains("\"Fits\"")) << cut.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsFit, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace korvane::ui::test
