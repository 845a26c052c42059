// The main window's commands: File, Preferences, Battle Manager, Window and Help.
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "app/about_dialogs.h"
#include "app/dialog_folders.h"
#include "app/dialog_registry.h"
#include "app/document_kinds.h"
#include "app/main_window.h"
#include "app/new_object_dialog.h"
#include "app/pref_dialog.h"
#include "ui/command_guard.h"
#include "ui/help.h"
#include "ui/modal.h"

namespace korvane::ui {

namespace {

// Asked for each time: the words are those of the language installed at start.
QString allFilesFilter() {
    return TTIEMainWindow::tr("All files (*.*)");
}
QString tieFilter() {
    return TTIEMainWindow::tr("TIE files (*.tie *.lfd)");
}
const QString kUntitled = "NONAME1";

// A kind's own filter, shown first: the save dialog takes its default suffix from it, so a
// battle named without extension is written as .lfd, a mission as .tie. Both cases, or Qt's
// dialog rewrites the proposed "B2M1FW.TIE" as "B2M1FW.tie" when it selects the filter.
QString kindFilter(const DocumentKind& kind) {
    const QString patterns = "*" + kind.extension.toLower() + " *" + kind.extension;
    return kind.id == kBattleKind ? TTIEMainWindow::tr("TIE battles (%1)").arg(patterns)
                                  : TTIEMainWindow::tr("TIE missions (%1)").arg(patterns);
}

std::function<void(TTIEMainWindow&)>& battleManager() {
    static std::function<void(TTIEMainWindow&)> command;
    return command;
}

void notAvailable(QWidget* parent, const QString& what) {
    prompt().info(parent, TTIEMainWindow::tr("\"%1\" is not available yet.").arg(what), "Korvane");
}

QString fullPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

template <class T> void showModal() {
    if (auto* dlg = dialogs().get<T>())
        execDialog(*dlg);
}

} // namespace

void TTIEMainWindow::setBattleManagerCommand(std::function<void(TTIEMainWindow&)> command) {
    battleManager() = std::move(command);
}

const std::function<void(TTIEMainWindow&)>& TTIEMainWindow::battleManagerCommand() {
    return battleManager();
}

DocumentWindow* TTIEMainWindow::newDocument(const QString& kindId) {
    const DocumentKind* kind = documentKindById(kindId);
    if (!kind) {
        notAvailable(this, kindId);
        return nullptr;
    }
    DocumentWindow* doc = createDocument(*kind, prefs_);
    doc->setDocumentPath(kUntitled, true);
    try {
        doc->newDocument();
    } catch (...) {
        delete doc->widget();
        throw;
    }
    addDocument(doc);
    return doc;
}

void TTIEMainWindow::FileNewItemClick() {
    auto* dlg = dialogs().get<TNewTIEObjectDlg>();
    if (!dlg)
        return;
    // A mission is the preselected choice every time.
    dlg->MsnBtn->setChecked(true);
    if (execDialog(*dlg) != QDialog::Accepted)
        return;
    runCommand(this, [&] { newDocument(dlg->MsnBtn->isChecked() ? kMissionKind : kBattleKind); });
}

DocumentWindow* TTIEMainWindow::openPath(const QString& path) {
    // One window per file: two would overwrite each other's edits.
    if (DocumentWindow* open = documentOf(path)) {
        activateDocument(*open);
        if (QFileInfo::exists(path))
            rememberFile(path);
        return open;
    }
    if (!QFileInfo::exists(path)) {
        // A typed name that does not exist: a new document that Save writes there.
        const int before = static_cast<int>(documents().size());
        FileNewItemClick();
        if (static_cast<int>(documents().size()) == before)
            return nullptr;
        DocumentWindow* doc = activeDocument();
        // The dialog adds ".tie" to a bare name, whatever kind is then chosen.
        QString target = path;
        if (const DocumentKind* kind = documentKindOf(*doc))
            target = withKindExtension(path, *kind, true);
        // A name changed that way may be a file already there: Save then asks for a name.
        doc->setDocumentPath(fullPath(target), target != path && QFileInfo::exists(target));
        // Nothing there yet: a file that appears before the first save is a change.
        stampFile(*doc);
        return doc;
    }
    const QString ext = fileExtension(path);
    const DocumentKind* kind = documentKindByExtension(ext);
    if (!kind) {
        if (ext == ".LFD")
            notAvailable(this, kBattleKind);
        else
            prompt().error(this, tr("Unknown File Type!"));
        return nullptr;
    }
    DocumentWindow* doc = createDocument(*kind, prefs_);
    doc->setDocumentPath(fullPath(path), false);
    // Taken before reading, so a change made while the file is read is seen as one.
    const FileStamp stamp = FileStamp::of(path);
    QStringList warnings;
    try {
        warnings = doc->load(path);
    } catch (...) {
        // Reading is all or nothing: a file that fails to read makes no window.
        delete doc->widget();
        throw;
    }
    addDocument(doc);
    stampFile(*doc, &stamp);
    rememberFile(path);
    if (!warnings.isEmpty())
        prompt().info(this, warnings.join('\n'), "Korvane");
    return doc;
}

QString TTIEMainWindow::startFolder(const QString& usedThisRun) const {
    return firstFolder({usedThisRun, prefs_.missionDirectory, prefs_.tieDirectory,
                        rememberedFolder(store_->settings())});
}

QString TTIEMainWindow::openDirectory() const {
    return startFolder(openDir_);
}

QString TTIEMainWindow::saveDirectory() const {
    return startFolder(saveDir_);
}

void TTIEMainWindow::FileOpenItemClick() {
    const QString name =
        prompt().openOrNewFileName(this, tr("Open"), openDirectory(),
                                   allFilesFilter() + ";;" + tieFilter(), tieFilter(), "tie");
    if (name.isEmpty())
        return;
    // From now on the dialog starts where it was last used, in later runs too.
    openDir_ = QFileInfo(name).absolutePath();
    rememberFolder(store_->settings(), openDir_);
    runCommand(this, [&] { openPath(name); });
}

bool TTIEMainWindow::saveDocument(DocumentWindow& doc) {
    // A document never saved has no file yet; writing "NONAME1" somewhere is no save.
    if (doc.isUntitled())
        return saveDocumentAs(doc);
    // Never over a file changed since it was read without asking.
    if (!checkFileOnDisk(doc, true))
        return false;
    if (!runCommand(this, [&] { doc.save(doc.documentPath()); }))
        return false;
    stampFile(doc);
    rememberFile(doc.documentPath());
    return true;
}

bool TTIEMainWindow::saveDocumentAs(DocumentWindow& doc) {
    // The dialog proposes the document's name, as it is spelt, in the folder it starts in
    // (the folder Save As last used in this run, else the document's own, else where a
    // new file's dialog starts).
    const QFileInfo current(doc.documentPath());
    const QString folder =
        saveDir_.isEmpty() && !doc.isUntitled() ? current.absolutePath() : saveDirectory();
    const QString proposed = QDir(folder).filePath(current.fileName());
    const DocumentKind* kind = documentKindOf(doc);
    if (!kind)
        kind = documentKindById(kMissionKind);
    const QString filter = kind ? kindFilter(*kind) : tieFilter();
    // The dialog asks nothing about a file there: a file open in another window is refused
    // first, and only then is replacing one asked.
    QString typed = prompt().saveFileNameUnconfirmed(this, tr("Save As"), proposed,
                                                     filter + ";;" + allFilesFilter(), filter);
    if (typed.isEmpty())
        return false;
    if (!doc.isUntitled())
        typed = keepNameCase(typed, doc.documentPath());
    // A name typed without extension gets the one of its kind, so it reopens as that kind.
    const QString name = kind ? withKindExtension(typed, *kind, false) : typed;
    // Two windows on one file would overwrite each other's edits.
    if (DocumentWindow* other = documentOf(name); other && other != &doc) {
        prompt().error(this,
                       tr("%1\nis open in another window. Close that window first, or save "
                          "under another name.")
                           .arg(other->documentPath()),
                       kApplicationTitle);
        return false;
    }
    const bool ownFile = !doc.isUntitled() && sameFile(doc.documentPath(), name);
    if (!ownFile && QFileInfo::exists(name) &&
        !prompt().askYesNoSafely(this,
                                 tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(name)),
                                 kApplicationTitle))
        return false;
    saveDir_ = QFileInfo(name).absolutePath();
    rememberFolder(store_->settings(), saveDir_);
    // The caption changes only when the file was written.
    if (!runCommand(this, [&] { doc.save(fullPath(name)); }))
        return false;
    stampFile(doc);
    rememberFile(name);
    return true;
}

void TTIEMainWindow::FileSaveItemClick() {
    if (DocumentWindow* doc = activeDocument())
        saveDocument(*doc);
}

void TTIEMainWindow::FileSaveAsItemClick() {
    if (DocumentWindow* doc = activeDocument())
        saveDocumentAs(*doc);
}

void TTIEMainWindow::FileCloseItemClick() {
    if (QMdiSubWindow* sub = mdi_->currentSubWindow())
        sub->close();
}

void TTIEMainWindow::FileExitItemClick() {
    close();
}

void TTIEMainWindow::Battles1Click() {
    if (!battleManager()) {
        notAvailable(this, tr("Battle Manager"));
        return;
    }
    battleManager()(*this);
    // An import may have replaced the file of the window that is still in front.
    checkActiveFileLater();
}

void TTIEMainWindow::Preferences1Click() {
    auto* dlg = dialogs().get<TPrefDialog>();
    if (!dlg)
        return;
    const TPreferences before = prefs_;
    bool confirmed = false;
    runCommand(this, [&] { confirmed = editPreferences(*dlg, prefs_, *store_); });
    // The dialogs start in the game's folders again.
    if (confirmed || prefs_ != before)
        openDir_ = saveDir_ = QString();
}

void TTIEMainWindow::HelpContents1Click() {
    showHelpContents();
}

void TTIEMainWindow::LicenseInformation1Click() {
    showModal<TLicenseDlg>();
}

void TTIEMainWindow::HelpAboutItemClick() {
    showModal<TAboutDlg>();
}

void TTIEMainWindow::WindowCascadeItemClick() {
    mdi_->cascadeSubWindows();
}

void TTIEMainWindow::WindowTileItemClick() {
    mdi_->tileSubWindows();
}

void TTIEMainWindow::WindowArrangeItemClick() {
    // Minimised windows in a row along the bottom, wrapping upwards.
    const QSize area = mdi_->viewport()->size();
    int x = 0, y = area.height();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize s = sub->size();
        if (x > 0 && x + s.width() > area.width()) {
            x = 0;
            y -= s.height();
        }
        sub->move(x, y - s.height());
        x += s.width();
    }
}

void TTIEMainWindow::WindowNextItemClick() {
    mdi_->activateNextSubWindow();
}

void TTIEMainWindow::WindowPreviousItemClick() {
    mdi_->activatePreviousSubWindow();
}

void TTIEMainWindow::WindowMinimizeItemClick() {
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        (*it)->showMinimized();
}

} // namespace korvane::ui
