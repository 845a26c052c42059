// What the main window remembers between runs (its geometry, the recent files) and
// the files it is given on the command line.
#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <algorithm>

#include "app/main_window.h"
#include "app/main_window_recent.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_dialog.h"
#include "ui/command_guard.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

const char* kGeometry = "Main Window Geometry";
const char* kState = "Main Window State";
constexpr QSize kBriefingPicture(384, 283);

// The dialogs the user may resize, with the size they had when the program last ended.
// Found among the window's children by their class, so that neither look-up builds one.
template <class T> QWidget* childOf(const QObject& owner) {
    return owner.findChild<T*>();
}
struct SizedDialog {
    const char* key;
    QWidget* (*find)(const QObject& owner);
};
const SizedDialog kSizedDialogs[] = {
    {"Tag/Str Editor Size", childOf<TTagStrEditDialog>},
    {"Briefing Event Editor Size", childOf<TBrfEventDlg>},
    {"Map Size", childOf<TMapDialog>},
    {"Briefing Map Size", childOf<TBreifingMapDlg>},
};

QString menuText(int n, const QString& path) {
    QString escaped = shownPath(path);
    escaped.replace('&', "&&");
    return QString("&%1 %2").arg(n).arg(escaped);
}

} // namespace

void TTIEMainWindow::refreshRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = RecentFiles(store_->settings()).paths();
    int n = 0;
    for (const QString& p : paths) {
        QAction* a = recentMenu_->addAction(menuText(++n, p));
        a->setData(p);
        a->setStatusTip(p);
        connect(a, &QAction::triggered, this, [this, p] { openRecentFile(p); });
    }
    recentMenu_->menuAction()->setEnabled(!paths.isEmpty());
}

void TTIEMainWindow::rememberFile(const QString& path) {
    store_->used();
    RecentFiles(store_->settings()).add(path);
    refreshRecentMenu();
}

void TTIEMainWindow::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        RecentFiles(store_->settings()).remove(path);
        refreshRecentMenu();
        // The error every other way of opening it gives, and what became of the entry.
        try {
            openFile(path);
        } catch (const std::exception& e) {
            prompt().error(this,
                           tr("%1\nIt has been removed from Recent Files.")
                               .arg(libraryText(QString::fromUtf8(e.what()))),
                           kApplicationTitle);
        }
        return;
    }
    runCommand(this, [&] { openFile(path); });
}

void TTIEMainWindow::restoreWindowState() {
    const QSettings& s = store_->settings();
    // A value that is not what this window saved restores nothing and hurts nothing.
    restoreGeometry(s.value(kGeometry).toByteArray());
    restoreState(s.value(kState).toByteArray());
}

void TTIEMainWindow::restoreDialogSizes() {
    const QSettings& s = store_->settings();
    for (const SizedDialog& d : kSizedDialogs) {
        const QSize size = s.value(d.key).toSize();
        if (QWidget* w = d.find(*this); w && size.isValid())
            w->resize(size);
    }
}

void TTIEMainWindow::saveWindowState() {
    // The user deleted the program's settings and has had nothing recorded since.
    if (store_->removed())
        return;
    QSettings& s = store_->settings();
    // One never sized (not opened, nothing restored) has no size of the user's to keep.
    for (const SizedDialog& d : kSizedDialogs)
        if (QWidget* w = d.find(*this); w && w->testAttribute(Qt::WA_Resized))
            s.setValue(d.key, w->size());
    s.setValue(kGeometry, saveGeometry());
    s.setValue(kState, saveState());
    s.sync();
}

QPoint cascadePosition(int index, QSize window, QSize area, int step) {
    const int room = std::min(area.width() - window.width(), area.height() - window.height());
    if (room < 0 || step <= 0)
        return {0, 0};
    const int k = std::max(index, 0) % (room / step + 1);
    return {k * step, k * step};
}

void TTIEMainWindow::sizeDocument(QMdiSubWindow& sub) {
    // Every page whole, and the briefing picture (drawn at its box's size) at least as
    // large as the Briefing Map shows it; within the frame's area.
    QSize wanted = sub.size().expandedTo(sub.sizeHint());
    if (const auto* box = sub.widget()->findChild<QWidget*>("BrfPaintBox"))
        wanted += (kBriefingPicture - box->minimumSize()).expandedTo(QSize(0, 0));
    sub.resize(wanted.boundedTo(mdi_->viewport()->size()).expandedTo(sub.minimumSize()));
    // Cascaded from the top left, one title bar apart, inside the workspace.
    const int step =
        std::max(1, sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub));
    const auto others = static_cast<int>(mdi_->subWindowList().size()) - 1;
    sub.move(cascadePosition(others, sub.size(), mdi_->viewport()->size(), step));
    // The window's own menu closes with Ctrl+F4 as File Close does; one owner per key,
    // or the key does nothing.
    if (QMenu* system = sub.systemMenu())
        for (QAction* a : system->actions())
            for (const auto& [id, mine] : commands_.actions)
                if (!a->shortcut().isEmpty() && mine->shortcuts().contains(a->shortcut()))
                    a->setShortcut({});
}

} // namespace korvane::ui
