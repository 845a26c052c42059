// Titles name what they show: the mission window by its file's name, the dialogs opened
// from it after it.
#include "app_fixture.h"

#include <QHelpEvent>
#include <QToolTip>

#include "map_windows/map_commands.h"
#include "map_windows/map_dialog.h"

namespace korvane::ui::test {
namespace {

using Titles = EditorTest;

TEST_F(Titles, AMissionWindowIsCaptionedByItsFileNameWithItsPathInTheTooltipAndWindowMenu) {
    // The file sits two folders down, so its path and its bare name differ and a caption built
    // from the wrong one shows.
    QDir(dir.path()).mkpath("deep/folder");
    const QString p = writeMission("deep/folder/B2M1FW.TIE");
    DocumentWindow* doc = main->openPath(p);
    ASSERT_NE(doc, nullptr);
    // windowTitle() returns Qt's "[*]" placeholder as it was set, so it stands here though the
    // mission is unmodified.
    EXPECT_EQ(doc->widget()->windowTitle(), "B2M1FW.TIE[*]");
    EXPECT_EQ(main->windowTitle(), "B2M1FW.TIE[*] - Korvane");

    QMdiSubWindow* sub = main->mdiArea()->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    // Half the height above the inner widget: with its top at 24 the point has y 12, on the title
    // bar and not on the mission page.
    const QPoint titleBar(sub->width() / 2, sub->widget()->geometry().top() / 2);
    QHelpEvent tip(QEvent::ToolTip, titleBar, sub->mapToGlobal(titleBar));
    QCoreApplication::sendEvent(sub, &tip);
    EXPECT_EQ(QToolTip::text(), QDir::toNativeSeparators(p));
    QToolTip::hideText();

    QMenu* windowMenu = nullptr;
    for (QAction* a : main->menuBar()->actions())
        if (a->text() == "&Window")
            windowMenu = a->menu();
    ASSERT_NE(windowMenu, nullptr);
    // Stands in for the user opening the menu, so entries made at that moment can be read without
    // a popup.
    emit windowMenu->aboutToShow();
    QStringList listed;
    for (QAction* a : windowMenu->actions())
        if (a->property("windowListItem").toBool() && !a->isSeparator())
            listed << a->text();
    EXPECT_EQ(listed, QStringList{"&1 " + QDir::toNativeSeparators(p)});
}

TEST_F(Titles, TheMapIsTitledAfterTheMissionItShows) {
    main->openPath(writeMission("B2M1FW.TIE"));
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    QString title;
    onDialog = [&](QDialog& d) {
        title = d.windowTitle();
        return int(QDialog::Rejected);
    };
    Mission m = w->document().mission();
    // The handler must be set by now, as the dialog runs inside this call.
    showMissionMap(w, m, mapSessionFor(w));
    EXPECT_EQ(title, "Map - B2M1FW.TIE");
    EXPECT_EQ(titleFor("Map", nullptr), "Map");
}

} // namespace
} // namespace korvane::ui::test
