#include "app/main_window.h"

#include <array>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/about_dialogs.h"
#include "app/menu_table.h"
#include "ui/command_guard.h"
#include "ui/document_window.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

using Handler = void (TTIEMainWindow::*)();

const std::vector<MenuDef>& menuTable() {
    static const std::vector<MenuDef> table{
        {"File1",
         "&File",
         "File related commands",
         {{"FileNewItem", "&New", "Create a new file"},
          {"FileOpenItem", "&Open", "Open an existing file"},
          {"FileSaveItem", "&Save", "Save current file"},
          {"FileSaveAsItem", "Save &As...", "Save current file as..."},
          {"FileCloseItem", "&Close", "Close current file"},
          {nullptr, nullptr, nullptr},
          {"Battles1", "&Battle Manager...", ""},
          {nullptr, nullptr, nullptr},
          {"Preferences1", "&Preferences...", ""},
          {nullptr, nullptr, nullptr},
          {"FileExitItem", "E&xit", "Exit the application"}}},
        // Undo and Redo act on the active document and take their captions from its
        // steps; Cut, Copy and Paste act on the active document window's selection.
        {"Edit1",
         "&Edit",
         "",
         {{"UndoItem", "&Undo", "Undo the last change"},
          {"RedoItem", "&Redo", "Redo the last change undone"},
          {nullptr, nullptr, nullptr},
          {"CutItem", "Cu&t", "Cut to clipboard"},
          {"CopyItem", "&Copy", "Copy to clipboard"},
          {"PasteItem", "&Paste", "Paste from clipboard"}}},
        {"Window1",
         "&Window",
         "Window related commands such as Tile and Cascade",
         {{"WindowCascadeItem", "&Cascade", "Arrange windows to overlap"},
          {"WindowTileItem", "&Tile", "Arrange windows without overlap"},
          {"WindowArrangeItem", "&Arrange Icons", "Arrange window icons at bottom of main window"},
          {"WindowMinimizeItem", "&Minimize All", "Minimize all windows"}}},
        {"Help1",
         "&Help",
         "Help topics",
         {{"HelpContents1", "Help &Contents...", ""},
          {nullptr, nullptr, nullptr},
          {"LicenseInformation1", "&License Information...", ""},
          {nullptr, nullptr, nullptr},
          {"HelpAboutItem", "&About...", ""}}},
    };
    return table;
}

Handler handlerOf(const QString& item) {
    using W = TTIEMainWindow;
    static const QHash<QString, Handler> handlers{
        {"FileNewItem", &W::FileNewItemClick},
        {"FileOpenItem", &W::FileOpenItemClick},
        {"FileSaveItem", &W::FileSaveItemClick},
        {"FileSaveAsItem", &W::FileSaveAsItemClick},
        {"FileCloseItem", &W::FileCloseItemClick},
        {"Battles1", &W::Battles1Click},
        {"Preferences1", &W::Preferences1Click},
        {"FileExitItem", &W::FileExitItemClick},
        {"WindowCascadeItem", &W::WindowCascadeItemClick},
        {"WindowTileItem", &W::WindowTileItemClick},
        {"WindowArrangeItem", &W::WindowArrangeItemClick},
        {"WindowMinimizeItem", &W::WindowMinimizeItemClick},
        {"HelpContents1", &W::HelpContents1Click},
        {"LicenseInformation1", &W::LicenseInformation1Click},
        {"HelpAboutItem", &W::HelpAboutItemClick},
    };
    return handlers.value(item, nullptr);
}

const std::array<std::pair<const char*, ClipboardCommand>, 3> kClipboardItems{
    {{"CutItem", ClipboardCommand::Cut},
     {"CopyItem", ClipboardCommand::Copy},
     {"PasteItem", ClipboardCommand::Paste}}};

// The platform's standard keys of the commands every editor has, shown in the menus.
const QHash<QString, QKeySequence::StandardKey>& shortcutTable() {
    static const QHash<QString, QKeySequence::StandardKey> keys{
        {"FileNewItem", QKeySequence::New},     {"FileOpenItem", QKeySequence::Open},
        {"FileSaveItem", QKeySequence::Save},   {"FileSaveAsItem", QKeySequence::SaveAs},
        {"FileCloseItem", QKeySequence::Close}, {"FileExitItem", QKeySequence::Quit},
        {"UndoItem", QKeySequence::Undo},       {"RedoItem", QKeySequence::Redo},
        {"CutItem", QKeySequence::Cut},         {"CopyItem", QKeySequence::Copy},
        {"PasteItem", QKeySequence::Paste},     {"HelpContents1", QKeySequence::HelpContents},
    };
    return keys;
}

bool hasOwnHelpKey(QWidget& w) {
    for (QShortcut* s : w.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        if (QKeySequence::keyBindings(QKeySequence::HelpContents).contains(s->key()))
            return true;
    return false;
}

const char* kClosing = "korvaneClosing";     // a close that was agreed to is under way
const char* kConfirmed = "korvaneConfirmed"; // the unsaved-changes question was answered

bool droppable(const QString& path) {
    const QString ext = fileExtension(path);
    return ext == ".TIE" || ext == ".LFD";
}

} // namespace

TTIEMainWindow::TTIEMainWindow(std::unique_ptr<PreferencesStore> store, QWidget* parent)
    : QMainWindow(parent), store_(std::move(store)) {
    setObjectName("TIEMainWindow");
    setWindowTitle(kProgramCaption);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdi_);
    // One simple panel; the status tips of the menu items land there.
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(true);
    buildMenus();
    setAcceptDrops(true);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
        UpdateMenuItems();
        mergeMenus();
    });
    if (!store_)
        store_ = std::make_unique<PreferencesStore>();
    buildUndoItems();
    runCommand(this, [&] { prefs_ = store_->load(); });
    openDir_ = saveDir_ = prefs_.tieDirectory;
    resize(800, 600);
    restoreWindowState();
    refreshRecentMenu();
    UpdateMenuItems();
    setActiveDocumentSource([this] { return activeDocument(); });
}

TTIEMainWindow::~TTIEMainWindow() {
    // The document windows go first: they refer to the preferences held here.
    disconnect(mdi_, nullptr, this, nullptr);
    disconnect(undoGroup_, nullptr, this, nullptr);
    setActiveDocumentSource({});
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
}

void TTIEMainWindow::buildMenus() {
    for (const MenuDef& def : menuTable()) {
        QMenu* menu = menuBar()->addMenu(def.caption);
        for (QAction* a : fillMenu(*menu, def)) {
            const auto key = shortcutTable().find(a->objectName());
            if (key != shortcutTable().end())
                a->setShortcuts(*key);
            if (Handler h = handlerOf(a->objectName()))
                connect(a, &QAction::triggered, this,
                        [this, h] { runCommand(this, [&] { (this->*h)(); }); });
        }
        if (QString(def.name) == "Window1")
            windowMenu_ = menu;
        if (QString(def.name) == "File1")
            buildRecentMenu(*menu);
        if (QString(def.name) == "Edit1")
            connect(menu, &QMenu::aboutToShow, this, &TTIEMainWindow::UpdateMenuItems);
    }
    for (const auto& [name, command] : kClipboardItems)
        connect(action(name), &QAction::triggered, this, [this, command = command] {
            runCommand(this, [&] {
                if (DocumentWindow* doc = activeDocument(); doc && doc->canRun(command))
                    doc->run(command);
            });
        });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TTIEMainWindow::UpdateMenuItems);
    connect(windowMenu_, &QMenu::aboutToShow, this, &TTIEMainWindow::buildWindowList);
}

void TTIEMainWindow::buildUndoItems() {
    undoGroup_ = new QUndoGroup(this);
    QAction* undo = action("UndoItem");
    QAction* redo = action("RedoItem");
    auto step = [this](bool forward) {
        return [this, forward] {
            runCommand(this, [this, forward] {
                if (DocumentWindow* doc = activeDocument())
                    doc->finishEditing();
                if (forward)
                    undoGroup_->redo();
                else
                    undoGroup_->undo();
            });
        };
    };
    connect(undo, &QAction::triggered, this, step(false));
    connect(redo, &QAction::triggered, this, step(true));
    auto update = [this] { UpdateUndoItems(); };
    connect(undoGroup_, &QUndoGroup::canUndoChanged, this, update);
    connect(undoGroup_, &QUndoGroup::canRedoChanged, this, update);
    connect(undoGroup_, &QUndoGroup::undoTextChanged, this, update);
    connect(undoGroup_, &QUndoGroup::redoTextChanged, this, update);
    connect(undoGroup_, &QUndoGroup::activeStackChanged, this, update);
}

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
    const auto caption = [](const char* verb, const QString& text) {
        return text.isEmpty() ? QString(verb) : QString("%1 %2").arg(verb, text);
    };
    QAction* undo = action("UndoItem");
    QAction* redo = action("RedoItem");
    undo->setText(caption("&Undo", undoGroup_->undoText()));
    redo->setText(caption("&Redo", undoGroup_->redoText()));
    undo->setEnabled(undoGroup_->canUndo());
    redo->setEnabled(undoGroup_->canRedo());
}

QAction* TTIEMainWindow::action(const char* name) const {
    return findChild<QAction*>(name);
}

QList<DocumentWindow*> TTIEMainWindow::documents() const {
    QList<DocumentWindow*> out;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (!sub->property(kClosing).toBool())
            if (auto* d = dynamic_cast<DocumentWindow*>(sub->widget()))
                out << d;
    return out;
}

DocumentWindow* TTIEMainWindow::activeDocument() const {
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (!sub || sub->property(kClosing).toBool())
        return nullptr;
    return dynamic_cast<DocumentWindow*>(sub->widget());
}

void TTIEMainWindow::UpdateMenuItems() {
    const bool any = !documents().isEmpty();
    for (const char* name : {"FileSaveItem", "FileSaveAsItem", "FileCloseItem"})
        if (QAction* a = action(name))
            a->setEnabled(any);
    DocumentWindow* doc = activeDocument();
    for (const auto& [name, command] : kClipboardItems)
        if (QAction* a = action(name))
            a->setEnabled(doc && doc->canRun(command));
    followActiveStack();
    // A document window with a topic of its own keeps F1 for it; two owners of one key
    // would leave it to neither.
    if (QAction* help = action("HelpContents1")) {
        help->setShortcuts(doc && hasOwnHelpKey(*doc->widget())
                               ? QList<QKeySequence>{}
                               : QKeySequence::keyBindings(QKeySequence::HelpContents));
    }
}

void TTIEMainWindow::mergeMenus() {
    for (const QPointer<QAction>& a : merged_)
        if (a)
            menuBar()->removeAction(a);
    merged_.clear();
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return;
    for (QMenu* menu : doc->mergedMenus()) {
        menuBar()->insertAction(windowMenu_->menuAction(), menu->menuAction());
        merged_ << menu->menuAction();
    }
}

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
        QAction* a = windowMenu_->addAction(n < 10 ? QString("&%1 %2").arg(n).arg(title) : title);
        a->setProperty("windowListItem", true);
        a->setCheckable(true);
        a->setChecked(d == active);
        QWidget* w = d->widget();
        connect(a, &QAction::triggered, this, [this, w] {
            for (QMdiSubWindow* sub : mdi_->subWindowList())
                if (sub->widget() == w)
                    mdi_->setActiveSubWindow(sub);
        });
    }
}

QMdiSubWindow* TTIEMainWindow::addDocument(DocumentWindow* doc) {
    doc->watchClipboardState([this] { UpdateMenuItems(); });
    QMdiSubWindow* sub = mdi_->addSubWindow(doc->widget());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(this);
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
    return sub;
}

bool TTIEMainWindow::confirmClose(DocumentWindow& doc) {
    if (!doc.isModified())
        return true;
    switch (prompt().askYesNoCancel(doc.widget(),
                                    "Save changes to " + shownPath(doc.documentPath()) + "?")) {
    case Prompt::Answer::Yes: return saveDocument(doc);
    case Prompt::Answer::No: return true;
    case Prompt::Answer::Cancel: break;
    }
    return false;
}

bool TTIEMainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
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

void TTIEMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && droppable(url.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
}

void TTIEMainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && droppable(url.toLocalFile()))
            runCommand(this, [&] { openPath(url.toLocalFile()); });
    event->acceptProposedAction();
}

} // namespace korvane::ui
