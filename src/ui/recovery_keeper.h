#pragma once
// Keeps one document's recovery copy up to date: a few seconds after its changes settle
// (and at least every 30 seconds while they go on) the document is laid out as its file
// would be, on the UI thread, and written by the store's writer thread; a document with
// nothing unsaved (saved, reverted, undone back) has no copy, and closing it takes the copy
// away. Lives as long as the document window's widget.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "ui/recovery_store.h"

class QUndoStack;

namespace korvane::ui {

class DocumentWindow;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // bytes: what Save would write now. The document's changes are its undo stack's steps
    // (each edit, undo and redo) and its saved mark.
    RecoveryKeeper(DocumentWindow& doc, RecoveryStore& store, QString kind,
                   std::function<QByteArray()> bytes);
    ~RecoveryKeeper() override; // a closed document keeps no copy

    QString key() const { return key_; }
    // The file as the document read or last saved it (the main window's stamp).
    void setSeen(const FileStamp& seen) { seen_ = seen; }
    // Writes the copy now, or drops it when nothing is unsaved (tests, recovery).
    void keepNow();
    // The time the last copy took to lay out, on the UI thread.
    qint64 lastLayoutNs() const { return layoutNs_; }

private:
    void changed();

    DocumentWindow& doc_;
    QPointer<RecoveryStore> store_;
    QString kind_, key_;
    std::function<QByteArray()> bytes_;
    QTimer look_, settle_, longest_;
    FileStamp seen_;
    bool kept_ = false;
    int cleanIndex_ = -1;
    qint64 layoutNs_ = 0;
};

} // namespace korvane::ui
