// One window per file, and the file behind each window watched for changes made
// elsewhere: another program, another copy of the editor, a Battle Manager import.
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <utility>

#include "app/main_window.h"
#include "korvane/core/file_io.h"
#include "ui/command_guard.h"
#include "ui/document_window.h"

namespace korvane::ui {

namespace {

// What a reload loses is said only when the window has changes of its own.
QString changedQuestion(const DocumentWindow& doc, bool beforeSave) {
    // The answers this text promises must match the cases in checkFileOnDisk: Yes, No and Cancel
    // before a save, otherwise Yes and No.
    const bool changed = doc.isModified();
    QString text;
    if (beforeSave)
        text = changed ? TTIEMainWindow::tr("%1\nhas been changed by another program since this "
                                            "window read it.\n\nYes reloads it: this window's "
                                            "changes and its undo history are lost, and nothing "
                                            "is saved.\nNo saves this window's version over "
                                            "it.\nCancel saves nothing.")
                       : TTIEMainWindow::tr("%1\nhas been changed by another program since this "
                                            "window read it.\n\nYes reloads it (this window has "
                                            "no changes of its own) and saves nothing.\nNo saves "
                                            "this window's version over it.\nCancel saves "
                                            "nothing.");
    else
        text = changed ? TTIEMainWindow::tr("%1\nhas been changed by another program.\n\nReload "
                                            "it? This window's changes and its undo history are "
                                            "lost.\nNo keeps this window's version; Save then "
                                            "replaces the file.")
                       : TTIEMainWindow::tr("%1\nhas been changed by another program.\n\nReload "
                                            "it? This window has no changes of its own to "
                                            "lose.\nNo keeps this window's version; Save then "
                                            "replaces the file.");
    return text.arg(doc.documentPath());
}

QString removedText(const DocumentWindow& doc, bool beforeSave) {
    const QString text =
        beforeSave ? TTIEMainWindow::tr("%1\nhas been removed or renamed by another program "
                                        "since this window read it.\n\nSave this window's "
                                        "version there again?")
                   : TTIEMainWindow::tr("%1\nhas been removed or renamed by another "
                                        "program.\n\nThis window keeps its version; Save "
                                        "writes it there again.");
    return text.arg(doc.documentPath());
}

// Errors shown while several files open wait until the last one is open, then show in
// their order; everything else goes straight through to the prompt installed before.
class DeferredErrors : public Prompt {
public:
    // Installing itself returns the prompt it stands in for. That prompt must outlive this object,
    // which calls it in forward and puts it back in showAll.
    DeferredErrors() : previous_(setPrompt(this)) {}
    // Covers an early way out, such as an exception; after an explicit showAll it does nothing.
    ~DeferredErrors() override { showAll(); }

    void showAll() {
        if (!installed_)
            return;
        installed_ = false;
        // The earlier prompt has to be back before the loop, or prompt() would be this object and
        // each error would be appended to the list being walked.
        setPrompt(previous_);
        for (const auto& e : errors_)
            prompt().error(e.parent, e.text, e.caption);
        errors_.clear();
    }

    void error(QWidget* parent, const QString& text, const QString& caption) override {
        errors_.append({parent, text, caption});
    }
    void info(QWidget* parent, const QString& text, const QString& caption) override {
        forward([&](Prompt& p) { p.info(parent, text, caption); });
    }
    bool askYesNo(QWidget* parent, const QString& text, const QString& caption) override {
        return forward([&](Prompt& p) { return p.askYesNo(parent, text, caption); });
    }
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
        return forward([&](Prompt& p) { return p.askYesNoCancel(parent, text, caption); });
    }
    bool askYesNoSafely(QWidget* parent, const QString& text, const QString& caption) override {
        return forward([&](Prompt& p) { return p.askYesNoSafely(parent, text, caption); });
    }
    Answer askYesNoCancelSafely(QWidget* parent, const QString& text,
                                const QString& caption) override {
        return forward([&](Prompt& p) { return p.askYesNoCancelSafely(parent, text, caption); });
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selected) override {
        return forward(
            [&](Prompt& p) { return p.openFileName(parent, caption, dir, filter, selected); });
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selected) override {
        return forward(
            [&](Prompt& p) { return p.saveFileName(parent, caption, dir, filter, selected); });
    }
    QString existingFolder(QWidget* parent, const QString& caption, const QString& dir) override {
        return forward([&](Prompt& p) { return p.existingFolder(parent, caption, dir); });
    }
    QString saveFileNameUnconfirmed(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, const QString& selected) override {
        return forward([&](Prompt& p) {
            return p.saveFileNameUnconfirmed(parent, caption, dir, filter, selected);
        });
    }
    QString openOrNewFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& selected,
                              const QString& suffix) override {
        return forward([&](Prompt& p) {
            return p.openOrNewFileName(parent, caption, dir, filter, selected, suffix);
        });
    }

private:
    // The prompt before this one answers, with this one out of the way meanwhile.
    template <class F> auto forward(F&& f) -> decltype(f(std::declval<Prompt&>())) {
        // The earlier prompt is current while f runs, so an error raised meanwhile goes straight
        // to it and not into errors_.
        setPrompt(previous_);
        // The destructor puts this object back after the result has been computed, and also when f
        // throws, which a plain call after f would not do.
        struct Back {
            DeferredErrors* self;
            ~Back() { setPrompt(self); }
        } back{this};
        return f(prompt());
    }

    struct Error {
        // The parent may close before the error is shown; the QPointer then reads null instead of
        // pointing to a deleted widget.
        QPointer<QWidget> parent;
        QString text;
        QString caption;
    };
    Prompt* previous_;
    bool installed_ = true;
    QList<Error> errors_;
};

} // namespace

DocumentWindow* TTIEMainWindow::documentOf(const QString& path) const {
    for (DocumentWindow* d : documents())
        if (!d->isUntitled() && sameFile(d->documentPath(), path))
            return d;
    return nullptr;
}

// A minimized window is restored before it is activated; a document whose widget is in no
// subwindow changes nothing.
void TTIEMainWindow::activateDocument(DocumentWindow& doc) {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() == doc.widget()) {
            if (sub->isMinimized())
                sub->showNormal();
            mdi_->setActiveSubWindow(sub);
        }
}

DocumentWindow* TTIEMainWindow::openFile(const QString& path) {
    // The check throws before openPath is reached, because openPath would take a missing name as a
    // new document.
    requireFile(pathFromUtf8(QFileInfo(path).absoluteFilePath().toStdString()));
    return openPath(path);
}

// Each file has a runCommand of its own: with a, b and c given and b missing, a and c still open,
// and the error for b shows after c.
void TTIEMainWindow::openFiles(const QStringList& paths) {
    DeferredErrors errors;
    for (const QString& p : paths)
        runCommand(this, [&] { openFile(p); });
    errors.showAll();
}

// The entry is keyed by the widget's address, so it has to go when the widget does, or a later
// widget at the same address would inherit it. The contains test avoids a second such connection
// when a window is stamped again.
void TTIEMainWindow::stampFile(DocumentWindow& doc, const FileStamp* seen) {
    QWidget* w = doc.widget();
    if (!stamps_.contains(w))
        connect(w, &QObject::destroyed, this, [this, w] { stamps_.remove(w); });
    stamps_.insert(w, seen ? *seen : FileStamp::of(doc.documentPath()));
}

void TTIEMainWindow::reloadDocument(DocumentWindow& doc) {
    // Taken before the read: if the file changes while it is being loaded, the stored stamp is the
    // older one and the next check notices.
    const FileStamp before = FileStamp::of(doc.documentPath());
    QStringList warnings;
    const bool read = runCommand(this, [&] { warnings = doc.load(doc.documentPath()); });
    // A file that no longer reads leaves the window as it was, not saved.
    stamps_.insert(doc.widget(), before);
    // After a failed read the window does not match the file, so it is marked modified. The new
    // stamp is kept all the same, so the same unreadable file does not raise the question at each
    // activation.
    if (!read) {
        doc.markModified();
        return;
    }
    UpdateMenuItems();
    if (!warnings.isEmpty())
        prompt().info(this, warnings.join('\n'), "Korvane");
}

// Compares the file with its entry in stamps_ and turns the answer into whether a save may go on.
// With stamp A and a file now at B, No leaves B stored and the next check is quiet; Cancel before
// a save puts A back.
bool TTIEMainWindow::checkFileOnDisk(DocumentWindow& doc, bool beforeSave) {
    auto stamp = stamps_.find(doc.widget());
    // With nothing to compare there is nothing to ask, so a save goes on. checkingFile_ stops a
    // second question: a prompt runs an event loop, in which another check can come due.
    if (doc.isUntitled() || stamp == stamps_.end() || checkingFile_)
        return true;
    const DiskChange change = diskChange(doc.documentPath(), *stamp);
    if (change == DiskChange::None)
        return true;
    checkingFile_ = true;
    // Asked once: once answered, the file as it is now is the one the window knows. A
    // save cancelled leaves the question open for the next one.
    const FileStamp seen = *stamp;
    *stamp = FileStamp::of(doc.documentPath());
    // The iterator is not used from here on: windows may close while a prompt is open, which
    // changes stamps_, so later writes go through insert.
    bool goOn = true;
    if (change == DiskChange::Removed) {
        if (beforeSave)
            goOn = prompt().askYesNo(doc.widget(), removedText(doc, true));
        else
            prompt().info(doc.widget(), removedText(doc, false), kApplicationTitle);
        // Marked whatever the answer, as the window may now hold the only copy and closing it has
        // to ask.
        doc.markModified();
    } else if (beforeSave) {
        // Cancel the default: Yes loses the window's changes, No the other program's.
        switch (prompt().askYesNoCancelSafely(doc.widget(), changedQuestion(doc, true))) {
        // The reload replaces what was to be saved, so the save stops here although the answer was
        // Yes.
        case Prompt::Answer::Yes:
            reloadDocument(doc);
            goOn = false;
            break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel:
            stamps_.insert(doc.widget(), seen);
            goOn = false;
            break;
        }
    } else if (doc.isModified() ? prompt().askYesNoSafely(doc.widget(), changedQuestion(doc, false))
                                : prompt().askYesNo(doc.widget(), changedQuestion(doc, false))) {
        // With changes, No (keep them) is the default; without, reloading loses nothing.
        reloadDocument(doc);
    } else {
        // The version kept differs from the file, so it counts as unsaved even if the user had
        // changed nothing.
        doc.markModified();
    }
    // The flag is cleared in this one place, so the code since it was set must not return early;
    // otherwise later checks would be skipped.
    checkingFile_ = false;
    return goOn;
}

void TTIEMainWindow::checkActiveFileLater() {
    // After the activation is over, so the question does not interrupt it.
    QTimer::singleShot(0, this, [this] {
        // While a modal dialog is open the check is dropped, not put off; the next activation of a
        // window or of the program brings another.
        if (QApplication::activeModalWidget())
            return;
        // The document is looked up when the timer fires, so a window closed since the activation
        // is not touched.
        if (DocumentWindow* doc = activeDocument())
            checkFileOnDisk(*doc);
    });
}

} // namespace korvane::ui
