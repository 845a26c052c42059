#pragma once
// Copies of documents with unsaved changes, kept against a crash in the user's data
// folder ("recovery" in AppLocalDataLocation): one folder per running editor, locked by
// it for as long as it runs, so another running editor never offers its copies. Each
// copy is the document's bytes ("KEY.copy") and a note ("KEY.json": its path, its kind,
// when it was kept, what its file was when read). Written off the UI thread, in order.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>

#include "korvane/core/file_io.h"
#include "ui/file_stamp.h"

namespace korvane::ui {

struct RecoveryNote {
    QString path; // the document's file, or its caption ("NONAME1") when untitled
    QString kind; // "TIE Mission", "TIE Battle"
    bool untitled = false;
    QDateTime kept; // UTC
    FileStamp seen; // the file as the document read or last saved it
};

// A copy a gone editor left, found at start-up.
struct RecoveryCopy {
    QString note, copy; // the files
    RecoveryNote info;
    QString problem; // why it does not read; empty when it does
};

class RecoveryStore : public QObject {
    Q_OBJECT
public:
    // root: where the folders of all editors are; the user's data folder's "recovery" by
    // default. Without a folder of its own (the data folder not writable) it keeps nothing.
    explicit RecoveryStore(const QString& root = {}, QObject* parent = nullptr);
    ~RecoveryStore() override; // waits for its writes; a normal end leaves no folder

    static QString defaultRoot();
    QString root() const { return root_; }
    QString folder() const { return folder_; } // empty when it keeps nothing
    bool keeping() const { return lock_.held(); }

    // How long a change settles before its copy is written, and the most a copy may wait
    // while changes go on.
    int settleMs() const { return settleMs_; }
    int longestWaitMs() const { return longestMs_; }
    void setDelays(int settleMs, int longestMs);

    // Queued for the writer thread: a copy replaced whole, or taken away.
    void keep(const QString& key, const QByteArray& bytes, const RecoveryNote& note);
    void drop(const QString& key);
    void waitForWrites();

    // The copies of editors that are gone, newest first. The folders they are in stay
    // claimed by this editor (no other offers them) until release().
    QList<RecoveryCopy> claimLeftovers();
    void releaseLeftovers(); // removes the folders left empty
    static bool remove(const RecoveryCopy& c);
    // Moves a copy that does not read into root's "damaged" folder; that folder.
    QString moveAside(const RecoveryCopy& c) const;

private:
    void run(std::function<void()> task);

    QString root_, folder_;
    ProcessLock lock_;
    QThreadPool writer_;
    int settleMs_ = 2000, longestMs_ = 30000;
    struct Claim;
    QList<std::shared_ptr<Claim>> claims_;
};

} // namespace korvane::ui
