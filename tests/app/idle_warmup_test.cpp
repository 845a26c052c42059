// The idle preparation after start-up: every dialog made ready for its first show, one
// per turn of the event loop and only after the main window painted, without changing
// what that first show shows.
#include "app_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <map>

#include "app/briefing_wiring.h"
#include "app/idle_warmup.h"
#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/briefing_tab.h"

namespace korvane::ui::test {
namespace {

// The dialogs of the registry that still hold off building their contents.
QStringList unbuilt() {
    // A dialog counts as unbuilt while it has a direct child named DeferredBuild. Only widgets
    // that exist are searched, so a slot whose dialog has not been created adds no name.
    QStringList names;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type)
            continue;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == slot.className && w->metaObject()->inherits(slot.type) &&
                w->findChild<QObject*>("DeferredBuild", Qt::FindDirectChildrenOnly))
                names << slot.className;
    }
    return names;
}

// The dialog registry is shared by the whole program, so it is reset before and after each test,
// and no dialog prepared in one is met in the next. The settings live in a temporary folder.
class IdleWarmupTest : public ::testing::Test {
protected:
    void SetUp() override { dialogRegistry().reset(); }
    void TearDown() override {
        // The window goes first and the events are flushed, so that deletions it left pending have
        // run before the registry is reset.
        main.reset();
        flushEvents();
        dialogRegistry().reset();
    }
    void start() {
        main = startEditor(storeAt(dir.filePath("p.ini")));
        main->resize(800, 600);
    }
    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    std::unique_ptr<TTIEMainWindow> main;
};

TEST_F(IdleWarmupTest, PreparesEveryDialogOnePerTurnOnceTheWindowPainted) {
    start();
    // Without this the check for an empty list at the end could pass with nothing having been
    // prepared.
    ASSERT_FALSE(unbuilt().isEmpty()) << "start-up leaves the contents for later";
    // As the program does: started right after show, before the window painted.
    main->show();
    IdleWarmup* warmup = startIdleWarmup(main.get());
    EXPECT_EQ(warmup->stepsDone(), 0u) << "the start does not wait for it";
    std::size_t before = 0, turns = 0, most = 0;
    // The limit of 200 turns makes a warm-up that never finishes fail the check below instead of
    // hanging the test.
    while (!warmup->finished() && turns < 200) {
        QCoreApplication::processEvents();
        ++turns;
        // Keeps the largest rise in one turn: going from 3 steps to 4 gives 1, while two dialogs
        // done in the same turn would give 2 and fail.
        most = std::max(most, warmup->stepsDone() - before);
        before = warmup->stepsDone();
    }
    EXPECT_TRUE(warmup->finished());
    EXPECT_LE(most, 1u) << "input waits for one dialog at most";
    // Guards against a warm-up that calls itself finished almost at once.
    EXPECT_GT(turns, 10u);
    flushEvents(); // what builds on first use goes as a deferred deletion
    EXPECT_EQ(unbuilt().join(' ').toStdString(), "");
    EXPECT_EQ(prompts.shown.size(), 0);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != main.get()) {
            EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName()) << " was shown";
        }
    }
}

// What each dialog looks like when first shown: its size and its controls' places.
std::map<QString, QString> firstShows(bool prepared) {
    // Each look is one line of text, so two runs compare as strings: a 300x200 dialog with a
    // visible button OkBtn at 10,20 gives "300x200 OkBtn@10,20 75x25". Places are relative to the
    // control's parent, and controls that are hidden or have no name are left out.
    std::map<QString, QString> shown;
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type)
            continue;
        QWidget* d = dialogRegistry().widget(*slot.type);
        // This has to come before show(), since prepareFirstShow leaves an open dialog as it is.
        if (prepared)
            prepareFirstShow(d);
        d->show();
        flushEvents();
        QString text = QString("%1x%2").arg(d->width()).arg(d->height());
        for (QWidget* c : d->findChildren<QWidget*>())
            if (c->isVisible() && !c->objectName().isEmpty())
                text += QString(" %1@%2,%3 %4x%5")
                            .arg(c->objectName())
                            .arg(c->x())
                            .arg(c->y())
                            .arg(c->width())
                            .arg(c->height());
        shown[slot.className] = text;
        d->hide();
    }
    return shown;
}

TEST_F(IdleWarmupTest, APreparedDialogShowsAsAnUnpreparedOne) {
    start();
    main->show();
    const auto plain = firstShows(false);
    // The dialogs have now been shown once, so the window and the registry are taken down and
    // started afresh; otherwise the second round would not measure a first show.
    main.reset();
    flushEvents();
    dialogRegistry().reset();
    start();
    main->show();
    const auto prepared = firstShows(true);
    // An almost empty map would let the loop below pass without comparing much.
    ASSERT_GT(plain.size(), 20u);
    for (const auto& [name, look] : plain)
        EXPECT_EQ(prepared.at(name), look) << qPrintable(name);
}

TEST_F(IdleWarmupTest, LeavesAnOpenDialogAndStopsWithItsWindow) {
    start();
    main->show();
    // The place in the table is fixed here and the name is checked next, so reordering the
    // registry stops the test instead of trying another dialog.
    QWidget* ship = dialogRegistry().widget(*dialogRegistry().table()[5].type);
    ASSERT_EQ(ship->objectName(), "TShipDlg");
    ship->resize(333, 222);
    ship->show();
    flushEvents();
    // The size is read back after the events rather than taken as 333x222, because a layout or a
    // minimum size may have adjusted it.
    const QSize size = ship->size();
    prepareFirstShow(ship);
    EXPECT_EQ(ship->size(), size);
    EXPECT_TRUE(ship->isVisible());
    ship->hide();
    // The window goes half-way: the steps go with it.
    IdleWarmup* warmup = startIdleWarmup(main.get());
    // The window painted before this warm-up was started, so another paint is asked for, as the
    // steps wait for one.
    main->update();
    // With one dialog per turn, five turns cannot get through a registry of more than twenty, so
    // the window is closed with steps still to do.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(warmup->finished());
    // A QPointer turns null when its object is destroyed, so it can be asked after the window is
    // gone, when the plain pointer may dangle.
    QPointer<IdleWarmup> alive(warmup);
    main.reset();
    flushEvents();
    EXPECT_TRUE(alive.isNull());
}

// Each opened mission prepares its Briefing page while the user looks at the window.
class BriefingPageWarmupTest : public IdleWarmupTest {
protected:
    // Writes a mission with one flight group to the temporary folder and opens it from there by
    // its path. The result is null when no document opened or it is not a mission window, so
    // callers check it first.
    TTIEMissionWindow* open(const QString& name) {
        Mission m = Mission::makeNew();
        m.flightGroups.push_back(TFlightGroup::makeDefault());
        m.flightGroups[0].setName("Alpha");
        m.syncCounts();
        const QString file = dir.filePath(name);
        saveMission(m, std::filesystem::path(file.toStdString()));
        DocumentWindow* doc = main->openPath(file);
        return doc ? dynamic_cast<TTIEMissionWindow*>(doc->widget()) : nullptr;
    }
    // Until the window's preparation ran; false when it never did.
    static bool idleUntilPrepared(TTIEMissionWindow& w) {
        // The empty name matches any IdleWarmup, and the search stays with the window's direct
        // children, so one belonging to something deeper inside is not taken by mistake.
        auto* prep = w.findChild<IdleWarmup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!prep)
            return false;
        QElapsedTimer waited;
        waited.start();
        // Ten seconds is the limit; after that finished() is still false and the caller's
        // assertion fails.
        while (!prep->finished() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return prep->finished();
    }
    static QImage briefingAsShown(TTIEMissionWindow& w) {
        w.PageControl1->setCurrentWidget(w.BreifingSheet);
        flushEvents();
        return w.BreifingSheet->grab().toImage();
    }
};

TEST_F(BriefingPageWarmupTest, FirstShowFindsThePageLaidOutAndItsPictureDrawn) {
    start();
    main->show();
    TTIEMissionWindow* w = open("PREPARED.TIE");
    ASSERT_TRUE(w);
    BriefingTab* tab = briefingTabOf(*w);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(idleUntilPrepared(*w));
    EXPECT_FALSE(w->BreifingSheet->isVisible()) << "prepared without being shown";
    EXPECT_EQ(w->BreifingSheet->geometry(), w->ShipSheet->geometry())
        << "where the tab's first show puts it";
    const QImage& frame = tab->BrfPaintBox->frame();
    ASSERT_FALSE(frame.isNull()) << "the picture is drawn";
    EXPECT_EQ(frame.size(), tab->BrfPaintBox->size());
    // The key is copied before the page is shown, because frame is a reference into the paint box.
    // QImage gives changed contents a new key, so an equal one means the picture was not drawn
    // again, even with the same pixels.
    const qint64 drawn = frame.cacheKey();
    briefingAsShown(*w);
    EXPECT_EQ(tab->BrfPaintBox->frame().cacheKey(), drawn) << "the first show drew it again";
}

TEST_F(BriefingPageWarmupTest, APreparedPageShowsAsAnUnpreparedOne) {
    start();
    main->show();
    // Both missions are opened in a window of this one size, as the two pictures are compared
    // whole.
    main->resize(900, 700);
    flushEvents();
    // Shown before its preparation came: the step then leaves it alone.
    TTIEMissionWindow* plain = open("PLAIN.TIE");
    ASSERT_TRUE(plain);
    const QImage unprepared = briefingAsShown(*plain);
    // The first mission is closed so that the second opens with no other window beside it, as the
    // first did.
    main->mdiArea()->closeAllSubWindows();
    flushEvents();
    TTIEMissionWindow* prepared = open("PREPARED.TIE");
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(idleUntilPrepared(*prepared));
    // QImage compares size and pixels here, not cache keys, so two separately drawn pictures can
    // be equal.
    EXPECT_EQ(briefingAsShown(*prepared), unprepared);
}

} // namespace
} // namespace korvane::ui::test
