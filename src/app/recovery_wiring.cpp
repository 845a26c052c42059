/*
 * Connects the main window's documents to the recovery store and carries out the user's choices
 * for copies left behind. startRecovery creates a keeper for an added document when its kind is
 * known and bytesOf has a writer for it. offerRecovery claims the leftovers, moves unreadable ones
 * aside, offers the rest in the dialog and then releases the claim. Recovering opens the copy as a
 * document, has its keeper write a new copy, and removes the old one last.
 */
#include "app/recovery_wiring.h"

#include <QDir>
#include <QFileInfo>

#include "app/document_kinds.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/recovery_dialog.h"
#include "battle_windows/battle_window.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/mission/tie_file.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/modal.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

QByteArray asBytes(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// What Save would write now, for each kind that keeps copies.
std::function<QByteArray()> bytesOf(DocumentWindow& doc) {
    if (auto* m = dynamic_cast<TTIEMissionWindow*>(doc.widget()))
        return [m] {
            // writeMission works on a copy, not on the open document's own mission.
            Mission copy = m->document().mission();
            return asBytes(writeMission(copy));
        };
    if (auto* b = dynamic_cast<TBattleWindow*>(doc.widget()))
        return [b] {
            if (!b->hasBattle())
                throw Error(TRecoveryDlg::tr("no battle").toStdString());
            const std::string name = QFileInfo(b->documentPath()).fileName().toStdString();
            return asBytes(WriteBattleBytes(b->storedBattle(), BattleTextName(pathFromUtf8(name))));
        };
    // An empty function marks a window that keeps no copies; startRecovery tests for it.
    return {};
}

QString nameOf(const RecoveryCopy& c) {
    const QString name = QFileInfo(c.info.path).fileName();
    return name.isEmpty() ? TRecoveryDlg::tr("a document") : name; // a damaged note may not tell
}

QString keptOn(const RecoveryCopy& c) {
    return wordsLocale().toString(c.info.kept.toLocalTime(), QLocale::ShortFormat);
}

QString movedText(const RecoveryCopy& c, const QString& why, const QString& aside) {
    return TRecoveryDlg::tr("The unsaved changes to %1 kept %2 could not be read back (%3).\nThe "
                            "copy was moved to %4, where it stays until you remove it.")
        .arg(nameOf(c), keptOn(c), why, QDir::toNativeSeparators(aside));
}

void recover(TTIEMainWindow& main, RecoveryStore& store, const RecoveryCopy& c) {
    try {
        DocumentWindow* doc =
            main.openRecovered(c.info.kind, c.copy, c.info.path, c.info.untitled, c.info.seen);
        // Kept again by this editor before the gone one's copy goes.
        if (RecoveryKeeper* k = keeperOf(*doc)) {
            k->setSeen(c.info.seen);
            k->keepNow();
            // The removal below must stay after this wait: if the program ends before then, the
            // old copy is still there for the next start.
            store.waitForWrites();
        }
        RecoveryStore::remove(c);
    } catch (const std::exception& e) {
        // An exception while opening or keeping again arrives here with the old copy not yet
        // removed. moveAside runs while the message is put together, so the message can name the
        // new place.
        prompt().error(&main,
                       movedText(c, libraryText(QString::fromUtf8(e.what())), store.moveAside(c)),
                       kApplicationTitle);
    }
}

} // namespace

RecoveryKeeper* keeperOf(DocumentWindow& doc) {
    // Searches only the direct children of the document's widget, so a keeper deeper in the tree
    // is not returned.
    return doc.widget()->findChild<RecoveryKeeper*>(QString(), Qt::FindDirectChildrenOnly);
}

RecoveryStore* startRecovery(TTIEMainWindow& main, const QString& root) {
    auto* store = new RecoveryStore(root, &main);
    // store is the connection's context object, so the connection ends when store is destroyed.
    QObject::connect(&main, &TTIEMainWindow::documentAdded, store, [store](DocumentWindow* doc) {
        const DocumentKind* kind = documentKindOf(*doc);
        if (auto bytes = bytesOf(*doc); kind && bytes)
            new RecoveryKeeper(*doc, *store, kind->id, std::move(bytes));
    });
    return store;
}

void offerRecovery(TTIEMainWindow& main, RecoveryStore& store) {
    QList<RecoveryCopy> readable;
    QStringList told;
    for (const RecoveryCopy& c : store.claimLeftovers()) {
        if (c.problem.isEmpty())
            readable << c;
        else
            told << movedText(c, c.problem, store.moveAside(c));
    }
    if (!told.isEmpty())
        prompt().info(&main, told.join("\n\n"), kApplicationTitle);
    if (!readable.isEmpty()) {
        // Later has no branch: its row leaves the dialog and the copy is left as it is. Capturing
        // by reference works because dlg ends with this block, before main and store go.
        TRecoveryDlg dlg(&main, readable, [&](const RecoveryCopy& c, RecoveryChoice choice) {
            if (choice == RecoveryChoice::Recover)
                recover(main, store, c);
            else if (choice == RecoveryChoice::Discard)
                RecoveryStore::remove(c);
        });
        execDialog(dlg);
    }
    store.releaseLeftovers();
}

} // namespace korvane::ui
