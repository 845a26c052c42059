#pragma once
// What the main window needs of every kind of document window (mission, battle).
// A new kind implements DocumentWindow on its QWidget and registers a DocumentKind.
#include <QList>
#include <QString>
#include <functional>

class QMenu;
class QUndoStack;
class QWidget;

namespace korvane::ui {

struct TPreferences;

// The Edit menu's commands that work on what a document window shows.
enum class ClipboardCommand { Cut, Copy, Paste };

// "Map - B2M1FW.TIE": the caption of a dialog that shows what documentWindow holds, after
// the window's own caption (its file's name); what alone without a window.
QString titleFor(const QString& what, const QWidget* documentWindow);

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    virtual QWidget* widget() = 0;
    // Fill the window with a new, default document (not modified).
    virtual void newDocument() = 0;
    // Read path whole or throw korvane::Error; the window then shows it. Returns
    // warnings for the user (shown in one information box).
    virtual QStringList load(const QString& path) = 0;
    // Write the document to path all or nothing, or throw; path becomes the caption.
    virtual void save(const QString& path) = 0;

    // The caption: the file's full path, or "NONAME1" for a document never saved.
    virtual QString documentPath() const = 0;
    virtual void setDocumentPath(const QString& path, bool untitled) = 0;
    // True for a caption that names no file the user chose; Save then asks for one.
    virtual bool isUntitled() const = 0;
    virtual bool isModified() const = 0;
    // The window's version no longer is what its file holds (the user kept it over a
    // file another program changed): closing then asks about saving.
    virtual void markModified() {}

    // The document's steps for "&Undo" and "&Redo"; nullptr for a kind without undo.
    virtual QUndoStack* undoStack() const { return nullptr; }
    // Commits what the controls hold but the document does not yet (a name being
    // typed), so that undo starts from it.
    virtual void finishEditing() {}

    // Menus merged into the main menu between "&Edit" and "&Window" while active.
    virtual QList<QMenu*> mergedMenus() const { return {}; }

    // Whether the command has something to act on now (a selection, records on the
    // clipboard), and the command itself. A kind without a clipboard has neither.
    virtual bool canRun(ClipboardCommand) const { return false; }
    virtual void run(ClipboardCommand) {}
    // notify is called whenever what canRun says may have changed.
    virtual void watchClipboardState(std::function<void()> notify) { (void)notify; }

    // The window's own line for the status bar (what a paste did). The main window shows
    // it while this window is active, and another window's never in its place.
    void setStatusMessage(const QString& text);
    const QString& statusMessage() const { return statusMessage_; }
    // notify is called at each new message.
    void watchStatusMessage(std::function<void()> notify) { statusWatcher_ = std::move(notify); }

private:
    QString statusMessage_;
    std::function<void()> statusWatcher_;
};

// One kind of document: its name in "New TIE Object", its file extension and how
// to make its window.
struct DocumentKind {
    QString id;        // "TIE Mission", "TIE Battle"
    QString extension; // upper case, with the full stop: ".TIE"
    std::function<DocumentWindow*(TPreferences& prefs)> create;
};

// The extension of path as File Open judges it: from the last full stop that comes
// after the last backslash, slash and colon, full stop included, in upper case; empty
// when there is none.
QString fileExtension(const QString& path);

} // namespace korvane::ui
