/*
 * Runs the editor's MDI frame: builds the menus from the command table, sends commands to their
 * handlers, and keeps menus, title and status bar in step with the active document window. Changes
 * arrive as signals or as events on the subwindows, and lead to UpdateMenuItems, mergeMenus or
 * updateTitle, which read the state afresh through documents() and activeDocument(). Closing
 * depends on two properties set on a subwindow: one hides it from those two methods, the other
 * says its unsaved-changes question is settled. Menus and undo group must exist before the first
 * refresh.
 */
#include "app/main_window.h"

#include <array>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/about_dialogs.h"
#include "ui/command_guard.h"
#include "ui/document_window.h"
#include "ui/keyboard.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

using Handler = void (TTIEMainWindow::*)();
using W = TTIEMainWindow;
using C = CommandId;

// What the main window's commands run; their words, keys and menus are their rows in the
// command table (ui/command_table.cpp).
const std::pair<CommandId, Handler> kMainHandlers[]{
    {C::FileNew, &W::FileNewItemClick},
    {C::FileOpen, &W::FileOpenItemClick},
    {C::FileSave, &W::FileSaveItemClick},
    {C::FileSaveAs, &W::FileSaveAsItemClick},
    {C::FileClose, &W::FileCloseItemClick},
    {C::BattleManager, &W::Battles1Click},
    {C::Preferences, &W::Preferences1Click},
    {C::Exit, &W::FileExitItemClick},
    {C::Undo, &W::UndoItemClick},
    {C::Redo, &W::RedoItemClick},
    {C::Cut, &W::CutItemClick},
    {C::Copy, &W::CopyItemClick},
    {C::Paste, &W::PasteItemClick},
    {C::WindowCascade, &W::WindowCascadeItemClick},
    {C::WindowTile, &W::WindowTileItemClick},
    {C::WindowArrange, &W::WindowArrangeItemClick},
    {C::WindowMinimize, &W::WindowMinimizeItemClick},
    {C::WindowNext, &W::WindowNextItemClick},
    {C::WindowPrevious, &W::WindowPreviousItemClick},
    {C::HelpContents, &W::HelpContents1Click},
    {C::LicenseInformation, &W::LicenseInformation1Click},
    {C::About, &W::HelpAboutItemClick},
};

Handler handlerOf(CommandId id) {
    for (const auto& [command, handler] : kMainHandlers)
        if (command == id)
            return handler;
    return nullptr;
}

// The Edit items enabled while the active document window can run their command.
const std::array<std::pair<CommandId, ClipboardCommand>, 3> kClipboardItems{
    {{C::Cut, ClipboardCommand::Cut},
     {C::Copy, ClipboardCommand::Copy},
     {C::Paste, ClipboardCommand::Paste}}};

bool hasOwnHelpKey(QWidget& w) {
    return helpTopicFor(&w) >= 0;
}

// Both are names of dynamic properties on the QMdiSubWindow; one that was never set reads as an
// invalid QVariant, so toBool() gives false.
const char* kClosing = "korvaneClosing";     // a close that was agreed to is under way
const char* kConfirmed = "korvaneConfirmed"; // the unsaved-changes question was answered

// The comparison is exact, so fileExtension has to deliver capitals and the leading dot: ".TIE"
// passes, ".tie" or "TIE" would not.
bool droppable(const QString& path) {
    const QString ext = fileExtension(path);
    return ext == ".TIE" || ext == ".LFD";
}

} // namespace

// Order matters: the menus come first because Undo and Redo are two of their actions, then the
// undo group, which UpdateMenuItems goes through to follow the active stack. Stored preferences
// are loaded before geometry and recent files are restored.
TTIEMainWindow::TTIEMainWindow(std::unique_ptr<PreferencesStore> store, QWidget* parent)
    : QMainWindow(parent), store_(std::move(store)) {
    setObjectName("TIEMainWindow");
    setWindowTitle(kApplicationTitle);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setBackground(palette().brush(QPalette::Dark));
    // A window moved partly outside stays in reach.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // One simple panel; the status tips of the menu items land there.
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);
    buildMenus();
    setAcceptDrops(true);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        UpdateMenuItems();
        mergeMenus();
        showStatusMessage();
        if (sub)
            checkActiveFileLater();
    });
    // Back from another program, which may have changed the file the window shows.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (s == Qt::ApplicationActive)
                    checkActiveFileLater();
            });
    if (!store_)
        store_ = std::make_unique<PreferencesStore>();
    buildUndoItems();
    // prefs_ is assigned only when load() returns, so a load that throws leaves the default
    // preferences in place.
    runCommand(this, [&] { prefs_ = store_->load(); });
    resize(800, 600);
    restoreWindowState();
    refreshRecentMenu();
    UpdateMenuItems();
    // The lambda holds this, so the destructor has to take the source away again.
    setActiveDocumentSource([this] { return activeDocument(); });
}

// Signals are cut before the subwindows are deleted, since a deletion can activate another window
// or change the undo group and so call back into a frame half taken down. Deleting directly sends
// no close event, so nothing is asked here.
TTIEMainWindow::~TTIEMainWindow() {
    // The document windows go first: they refer to the preferences held here.
    disconnect(mdi_, nullptr, this, nullptr);
    disconnect(undoGroup_, nullptr, this, nullptr);
    setActiveDocumentSource({});
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
}

// Each Main row of the command table is checked against kMainHandlers first. A row added without a
// handler thus ends the program at start-up, and the callback below can call what handlerOf
// returns without testing for nullptr.
void TTIEMainWindow::buildMenus() {
    for (const CommandRow& row : commandRegistry().rows())
        if (row.context == CommandContext::Main && !handlerOf(row.id))
            qFatal("The main window's item %s has no handler", row.name);
    commands_ = buildCommandMenus(CommandContext::Main, this, [this](CommandId id) {
        const Handler h = handlerOf(id);
        runCommand(this, [&] { (this->*h)(); });
    });
    for (QMenu* menu : commands_.bar)
        menuBar()->addMenu(menu);
    windowMenu_ = commands_.menu(MenuId::Window);
    recentMenu_ = commands_.menu(MenuId::RecentFiles);
    // Refreshing on opening the menu is not enough: a disabled action ignores its shortcut, so
    // Paste must also be enabled when the clipboard changes and the menu stays shut.
    connect(commands_.menu(MenuId::Edit), &QMenu::aboutToShow, this,
            &TTIEMainWindow::UpdateMenuItems);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TTIEMainWindow::UpdateMenuItems);
    connect(windowMenu_, &QMenu::aboutToShow, this, &TTIEMainWindow::buildWindowList);
}

void TTIEMainWindow::buildUndoItems() {
    undoGroup_ = new QUndoGroup(this);
    auto update = [this] { UpdateUndoItems(); };
    connect(undoGroup_, &QUndoGroup::canUndoChanged, this, update);
    connect(undoGroup_, &QUndoGroup::canRedoChanged, this, update);
    connect(undoGroup_, &QUndoGroup::undoTextChanged, this, update);
    connect(undoGroup_, &QUndoGroup::redoTextChanged, this, update);
    connect(undoGroup_, &QUndoGroup::activeStackChanged, this, update);
}

// finishEditing comes before the step, so whatever it adds to the stack is there before the group
// moves. The step acts on the group's active stack, which followActiveStack sets to the active
// document's.
void TTIEMainWindow::undoStep(bool forward) {
    if (DocumentWindow* doc = activeDocument())
        doc->finishEditing();
    if (forward)
        undoGroup_->redo();
    else
        undoGroup_->undo();
}

void TTIEMainWindow::UndoItemClick() {
    undoStep(false);
}

void TTIEMainWindow::RedoItemClick() {
    undoStep(true);
}

// canRun is asked again here because the item's enabled state dates from the last refresh and may
// be out of date.
void TTIEMainWindow::runClipboard(ClipboardCommand command) {
    if (DocumentWindow* doc = activeDocument(); doc && doc->canRun(command))
        doc->run(command);
}

void TTIEMainWindow::CutItemClick() {
    runClipboard(ClipboardCommand::Cut);
}

void TTIEMainWindow::CopyItemClick() {
    runClipboard(ClipboardCommand::Copy);
}

void TTIEMainWindow::PasteItemClick() {
    runClipboard(ClipboardCommand::Paste);
}

// A stack joins the group the first time its document is active. With no document, or one without
// a stack, the active stack becomes nullptr and both items go grey. The last call covers an
// unchanged stack, for which the group sends no signal.
void TTIEMainWindow::followActiveStack() {
    DocumentWindow* doc = activeDocument();
    QUndoStack* stack = doc ? doc->undoStack() : nullptr;
    if (stack && !undoGroup_->stacks().contains(stack))
        undoGroup_->addStack(stack);
    if (undoGroup_->activeStack() != stack)
        undoGroup_->setActiveStack(stack);
    UpdateUndoItems();
}

// Reads the group only: it also runs while a closing document's stack goes away.
void TTIEMainWindow::UpdateUndoItems() {
    const QString undoText = undoGroup_->undoText(), redoText = undoGroup_->redoText();
    QAction* undo = action(CommandId::Undo);
    QAction* redo = action(CommandId::Redo);
    undo->setText(undoText.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoText));
    redo->setText(redoText.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redoText));
    undo->setEnabled(undoGroup_->canUndo());
    redo->setEnabled(undoGroup_->canRedo());
}

QAction* TTIEMainWindow::action(CommandId id) const {
    return commands_.action(id);
}

QList<DocumentWindow*> TTIEMainWindow::documents() const {
    QList<DocumentWindow*> out;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (!sub->property(kClosing).toBool())
            if (auto* d = dynamic_cast<DocumentWindow*>(sub->widget()))
                out << d;
    return out;
}

// currentSubWindow() rather than activeSubWindow(): the latter is null while the frame is not the
// active window, so a refresh in the background would clear the title and grey the menus.
DocumentWindow* TTIEMainWindow::activeDocument() const {
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (!sub || sub->property(kClosing).toBool())
        return nullptr;
    return dynamic_cast<DocumentWindow*>(sub->widget());
}

// The File items depend on documents(), the Edit items on the active document alone. Many signals
// lead here in no fixed order, so each call sets the states afresh.
void TTIEMainWindow::UpdateMenuItems() {
    const bool any = !documents().isEmpty();
    for (CommandId id : {C::FileSave, C::FileSaveAs, C::FileClose})
        if (QAction* a = action(id))
            a->setEnabled(any);
    DocumentWindow* doc = activeDocument();
    for (const auto& [id, command] : kClipboardItems)
        if (QAction* a = action(id))
            a->setEnabled(doc && doc->canRun(command));
    followActiveStack();
    updateTitle();
    // A document window with a topic of its own keeps F1 for it; two owners of one key
    // would leave it to neither.
    if (QAction* help = action(C::HelpContents)) {
        help->setShortcuts(doc && hasOwnHelpKey(*doc->widget())
                               ? QList<QKeySequence>{}
                               : commandKeys(commandRegistry().row(C::HelpContents)));
    }
}

void TTIEMainWindow::showStatusMessage() {
    const DocumentWindow* doc = activeDocument();
    statusBar()->showMessage(doc ? doc->statusMessage() : QString());
}

// The last document's menus are taken out before the active one's go in. merged_ holds QPointers
// because a menu action may be deleted along with its document; such an entry then reads null.
void TTIEMainWindow::mergeMenus() {
    for (const QPointer<QAction>& a : merged_)
        if (a)
            menuBar()->removeAction(a);
    merged_.clear();
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return;
    for (QMenu* menu : doc->mergedMenus()) {
        // Each goes directly before Window, so they keep their order: A, then B, gives A, B,
        // Window.
        menuBar()->insertAction(windowMenu_->menuAction(), menu->menuAction());
        merged_ << menu->menuAction();
    }
}

// Rebuilt each time the Window menu opens. Just the actions marked windowListItem are deleted, so
// the fixed commands stay; deleting an action also removes it from the menu.
void TTIEMainWindow::buildWindowList() {
    for (QAction* a : windowMenu_->actions())
        if (a->property("windowListItem").toBool())
            delete a;
    const QList<DocumentWindow*> docs = documents();
    if (docs.isEmpty())
        return;
    QAction* sep = windowMenu_->addSeparator();
    sep->setProperty("windowListItem", true);
    DocumentWindow* active = activeDocument();
    int n = 0;
    for (DocumentWindow* d : docs) {
        ++n;
        const QString title = shownPath(d->documentPath()) + (d->isModified() ? " *" : "");
        // The first nine get a digit as mnemonic: the ninth starts with "&9", the tenth is just
        // its title.
        QAction* a = windowMenu_->addAction(n < 10 ? QString("&%1 %2").arg(n).arg(title) : title);
        a->setProperty("windowListItem", true);
        a->setCheckable(true);
        a->setChecked(d == active);
        // The lambda uses the widget's address only to compare it with the open subwindows, so an
        // entry whose window has gone does nothing.
        QWidget* w = d->widget();
        connect(a, &QAction::triggered, this, [this, w] {
            for (QMdiSubWindow* sub : mdi_->subWindowList())
                if (sub->widget() == w)
                    mdi_->setActiveSubWindow(sub);
        });
    }
}

// Watchers and event filter are in place before the window is shown and activated, so its first
// changes already reach the menus and a close request meets eventFilter.
QMdiSubWindow* TTIEMainWindow::addDocument(DocumentWindow* doc) {
    doc->watchClipboardState([this] { UpdateMenuItems(); });
    doc->watchStatusMessage([this] { showStatusMessage(); });
    QMdiSubWindow* sub = mdi_->addSubWindow(doc->widget());
    // The workspace watches the whole application for Ctrl+Tab; the pages come first.
    installKeyboard();
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(this);
    // Queued, so the refresh runs after the subwindow's destructor has finished and the workspace
    // no longer lists it.
    connect(
        sub, &QObject::destroyed, this,
        [this] {
            UpdateMenuItems();
            mergeMenus();
        },
        Qt::QueuedConnection);
    sub->show();
    sizeDocument(*sub);
    mdi_->setActiveSubWindow(sub);
    UpdateMenuItems();
    mergeMenus();
    emit documentAdded(doc);
    return sub;
}

// Yes hands on the result of saveDocument, so a save that failed or was cancelled keeps the window
// open, as Cancel does.
bool TTIEMainWindow::confirmClose(DocumentWindow& doc) {
    if (!doc.isModified())
        return true;
    switch (prompt().askYesNoCancel(doc.widget(),
                                    tr("Save changes to %1?").arg(shownPath(doc.documentPath())))) {
    case Prompt::Answer::Yes: return saveDocument(doc);
    case Prompt::Answer::No: return true;
    case Prompt::Answer::Cancel: break;
    }
    return false;
}

void TTIEMainWindow::updateTitle() {
    // The active document first, as desktop programs do, so window lists tell missions
    // apart; "[*]" is where the platform puts its mark for unsaved changes.
    DocumentWindow* doc = activeDocument();
    if (!doc) {
        setWindowTitle(kApplicationTitle);
        setWindowModified(false);
        return;
    }
    // The title with its "[*]" has to be set before the flag, as Qt warns when a window is marked
    // modified without that placeholder.
    setWindowTitle(QFileInfo(doc->documentPath()).fileName() + "[*] - " + kApplicationTitle);
    setWindowModified(doc->isModified());
}

// Returns true only for what is fully dealt with here, a tooltip shown or a close refused, and
// otherwise lets the event go on. An accepted close returns false, so the subwindow handles it and
// deletes itself.
bool TTIEMainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (sub &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange))
        updateTitle();
    // The caption names the file; its title bar's tooltip says where it is.
    if (sub && event->type() == QEvent::ToolTip && sub->widget()) {
        auto* help = static_cast<QHelpEvent*>(event);
        auto* doc = dynamic_cast<DocumentWindow*>(sub->widget());
        // Points above the top of the inner widget belong to the caption: with the widget starting
        // at y 30, y 12 gets the path and y 30 does not.
        if (doc && !doc->isUntitled() && help->pos().y() < sub->widget()->geometry().top()) {
            QToolTip::showText(help->globalPos(), shownPath(doc->documentPath()), sub);
            return true;
        }
    }
    if (!sub || event->type() != QEvent::Close)
        return QMainWindow::eventFilter(watched, event);
    auto* doc = dynamic_cast<DocumentWindow*>(sub->widget());
    if (doc && !sub->property(kConfirmed).toBool() && !confirmClose(*doc)) {
        event->ignore();
        return true;
    }
    sub->setProperty(kClosing, true);
    // The window is gone from the lists at once; the menus follow.
    QTimer::singleShot(0, this, [this] {
        UpdateMenuItems();
        mergeMenus();
    });
    return false;
}

// The questions for all documents come before any window closes, so a Cancel at the third leaves
// all of them open; what was saved for the first two stays saved. kConfirmed then keeps
// eventFilter from asking again.
void TTIEMainWindow::closeEvent(QCloseEvent* event) {
    const QList<DocumentWindow*> docs = documents();
    for (DocumentWindow* d : docs)
        if (!confirmClose(*d)) {
            event->ignore();
            return;
        }
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        sub->setProperty(kConfirmed, true);
    mdi_->closeAllSubWindows();
    saveWindowState();
    event->accept();
}

// One acceptable file is enough to accept the drag; dropEvent leaves out the others.
void TTIEMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && droppable(url.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
}

void TTIEMainWindow::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && droppable(url.toLocalFile()))
            files << url.toLocalFile();
    event->acceptProposedAction();
    openFiles(files);
}

} // namespace korvane::ui
