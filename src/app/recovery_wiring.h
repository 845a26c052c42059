#pragma once
// Recovery after a crash: every document window the main window opens keeps a copy of its
// unsaved changes (ui/recovery_keeper.h), and the next start offers what a gone editor
// kept ("Recover Unsaved Work").
#include <QString>

#include "ui/recovery_keeper.h"
#include "ui/recovery_store.h"

namespace korvane::ui {

class DocumentWindow;
class TTIEMainWindow;

// Keeps copies of main's documents from now on, in root's folder of this editor (the
// user's data folder's "recovery" by default). The store is main's child.
RecoveryStore* startRecovery(TTIEMainWindow& main, const QString& root = {});
// Offers the copies of editors that are gone, once main shows.
void offerRecovery(TTIEMainWindow& main, RecoveryStore& store);
// The keeper of a document window, or nullptr.
RecoveryKeeper* keeperOf(DocumentWindow& doc);

} // namespace korvane::ui
