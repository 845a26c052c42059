#pragma once
// TTIEMainWindow: the MDI frame. Owns the preferences, hosts the document windows
// and routes the File menu to the active one according to its kind.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/command_registry.h"
#include "ui/file_stamp.h"
#include "ui/preferences.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QUndoGroup;

namespace korvane::ui {

class DocumentWindow;
enum class ClipboardCommand;

// Where the index-th document window (counting from 0) of size window opens in a workspace
// of size area: cascaded step by step from the top left, starting over at the top left
// before it would reach past the workspace's edge.
QPoint cascadePosition(int index, QSize window, QSize area, int step);

class TTIEMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the preferences from store (the user's settings when none is given).
    explicit TTIEMainWindow(std::unique_ptr<PreferencesStore> store = {},
                            QWidget* parent = nullptr);
    ~TTIEMainWindow() override;

    TPreferences& preferences() { return prefs_; }
    PreferencesStore& preferencesStore() { return *store_; }
    QMdiArea* mdiArea() const { return mdi_; }

    // The active document window (the last active while the program is in the
    // background), or nullptr.
    DocumentWindow* activeDocument() const;
    QList<DocumentWindow*> documents() const;

    // File commands, named after their menu items.
    void FileNewItemClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileCloseItemClick();
    void FileExitItemClick();
    void Battles1Click();
    void Preferences1Click();
    void HelpContents1Click();
    void LicenseInformation1Click();
    void HelpAboutItemClick();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void WindowNextItemClick();
    void WindowPreviousItemClick();
    // The Edit menu: Undo and Redo on the active document, Cut, Copy and Paste on the
    // selection of the active document window.
    void UndoItemClick();
    void RedoItemClick();
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();

    // Opens path as File Open does once a name is chosen: a name where no file is makes
    // a new document that Save writes there. A file that is open already brings its
    // window to the front instead. Returns the window, or nullptr.
    DocumentWindow* openPath(const QString& path);
    // Opens a file that must be there (the command line, Recent Files, a drop): a
    // missing one throws "NAME: File not found".
    DocumentWindow* openFile(const QString& path);
    // The window that shows the file at path (through links, and on Windows in any
    // case), or nullptr.
    DocumentWindow* documentOf(const QString& path) const;
    // Brings the document's window to the front.
    void activateDocument(DocumentWindow& doc);
    // File New for a kind ("TIE Mission", "TIE Battle"); nullptr when none was made.
    DocumentWindow* newDocument(const QString& kindId);
    // Save, or Save As when the document has no file yet. False when nothing was saved.
    bool saveDocument(DocumentWindow& doc);
    bool saveDocumentAs(DocumentWindow& doc);

    // Opens each file (openFile), in order; a file that fails does not stop the rest,
    // and the errors show in order once every window that could open is open (the
    // command line, a drop of several files).
    void openFiles(const QStringList& paths);

    // Looks whether the document's file has changed on disk or gone since it was read or
    // saved, and if so asks: reload it (the window's changes and undo history are lost)
    // or keep the window's version. beforeSave: the save's own question, whose No saves
    // over the file and whose Cancel saves nothing. Returns whether a save may go on.
    bool checkFileOnDisk(DocumentWindow& doc, bool beforeSave = false);
    // "Recent Files" in the File menu: the last files opened or saved, newest first.
    QMenu* recentFilesMenu() const { return recentMenu_; }
    // Opens a recent file; one that no longer exists leaves the list with a message.
    void openRecentFile(const QString& path);

    // Enables Save, Save As and Close exactly when a document exists; Cut, Copy and Paste
    // when the active document window has something for them.
    void UpdateMenuItems();
    // "&Undo <step>" and "&Redo <step>" of the active document, enabled when it has one.
    void UpdateUndoItems();

    // Where the Open and Save As dialogs start: where each was last used in this run, else
    // the game's mission folder (then its TIE folder) once Preferences name one, else the
    // folder a dialog was last used in before, else the user's Documents folder.
    QString openDirectory() const;
    QString saveDirectory() const;

    // What "&Battle Manager..." runs; until set, it says it is not available yet.
    static void setBattleManagerCommand(std::function<void(TTIEMainWindow&)> command);
    static const std::function<void(TTIEMainWindow&)>& battleManagerCommand();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildWindowList();
    void buildUndoItems();
    void undoStep(bool forward);
    void runClipboard(ClipboardCommand command);
    // The undo group follows the active document's stack.
    void followActiveStack();
    void mergeMenus();
    // The active document window's own status message; none when it has none.
    void showStatusMessage();
    // "B2M1FW.TIE - Korvane", with the mark of unsaved changes; "Korvane" with no document.
    void updateTitle();
    QMdiSubWindow* addDocument(DocumentWindow* doc);
    // Asks about unsaved changes; false when the user cancelled (or the save failed).
    bool confirmClose(DocumentWindow& doc);
    QAction* action(CommandId id) const;
    // Recent files and the window's geometry, in the preferences' settings.
    void refreshRecentMenu();
    void rememberFile(const QString& path);
    void restoreWindowState();
    void saveWindowState();

public:
    // The sizes the resizable dialogs had when the program last ended (after start-up made
    // them).
    void restoreDialogSizes();

private:
    // A new document window opens large enough for what it shows.
    void sizeDocument(QMdiSubWindow& sub);
    // What the document's file held when it was read or saved: seen, or the file now.
    void stampFile(DocumentWindow& doc, const FileStamp* seen = nullptr);
    // The file read again into the same window.
    void reloadDocument(DocumentWindow& doc);
    // When a window comes to the front or the program is switched back to.
    void checkActiveFileLater();

    TPreferences prefs_;
    std::unique_ptr<PreferencesStore> store_;
    QMdiArea* mdi_;
    CommandMenus commands_;
    QMenu* windowMenu_ = nullptr;
    QUndoGroup* undoGroup_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QList<QPointer<QAction>> merged_;
    QString startFolder(const QString& usedThisRun) const;
    // Since start-up or the last Preferences: the folders the dialogs were used in.
    QString openDir_;
    QString saveDir_;
    QHash<const QWidget*, FileStamp> stamps_;
    bool checkingFile_ = false;
};

} // namespace korvane::ui
