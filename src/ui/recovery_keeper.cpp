#include "ui/recovery_keeper.h"

#include <QRandomGenerator>
#include <QUndoStack>
#include <QWidget>

#include "ui/document_window.h"

namespace korvane::ui {

RecoveryKeeper::RecoveryKeeper(DocumentWindow& doc, RecoveryStore& store, QString kind,
                               std::function<QByteArray()> bytes)
    : QObject(doc.widget()), doc_(doc), store_(&store), kind_(std::move(kind)),
      key_(QString::number(QRandomGenerator::global()->generate64(), 16)),
      bytes_(std::move(bytes)) {
    settle_.setSingleShot(true);
    longest_.setSingleShot(true);
    // A change is looked at once the signal is over: a stack emits them also while the
    // window is being destroyed, when the document must not be asked anything.
    look_.setSingleShot(true);
    look_.setInterval(0);
    connect(&look_, &QTimer::timeout, this, &RecoveryKeeper::changed);
    connect(&settle_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    connect(&longest_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    // Today's documents tell of a change through their undo stack: every edit, undo and
    // redo moves its index, and saving or reverting sets its saved mark.
    if (!doc.isUntitled())
        seen_ = FileStamp::of(doc.documentPath());
    if (QUndoStack* stack = doc.undoStack()) {
        cleanIndex_ = stack->cleanIndex();
        connect(stack, &QUndoStack::indexChanged, &look_, qOverload<>(&QTimer::start));
        connect(stack, &QUndoStack::cleanChanged, &look_, qOverload<>(&QTimer::start));
    }
}

RecoveryKeeper::~RecoveryKeeper() {
    if (kept_ && store_)
        store_->drop(key_);
}

void RecoveryKeeper::changed() {
    if (!doc_.isModified()) {
        // Saved, reverted, undone back: no copy. A save or a revert set a new saved mark:
        // the file as it is now is what a later copy's note tells.
        const QUndoStack* stack = doc_.undoStack();
        const int clean = stack ? stack->cleanIndex() : -1;
        if (clean != cleanIndex_ && !doc_.isUntitled())
            seen_ = FileStamp::of(doc_.documentPath());
        cleanIndex_ = clean;
        keepNow();
        return;
    }
    settle_.start(store_ ? store_->settleMs() : 2000);
    if (!longest_.isActive())
        longest_.start(store_ ? store_->longestWaitMs() : 30000);
}

void RecoveryKeeper::keepNow() {
    settle_.stop();
    longest_.stop();
    if (!store_)
        return;
    if (!doc_.isModified()) {
        if (kept_)
            store_->drop(key_);
        kept_ = false;
        return;
    }
    QElapsedTimer t;
    t.start();
    QByteArray bytes;
    try {
        bytes = bytes_();
    } catch (const std::exception&) {
        return; // what cannot be laid out now (a name too long) is tried at the next change
    }
    layoutNs_ = t.nsecsElapsed();
    RecoveryNote note{doc_.documentPath(), kind_, doc_.isUntitled(),
                      QDateTime::currentDateTimeUtc(), seen_};
    store_->keep(key_, bytes, note);
    kept_ = true;
}

} // namespace korvane::ui
