#pragma once
// The kinds of document the editor opens and makes. The mission kind is built in;
// the battle window plugs in with one line at start-up:
//
//   registerDocumentKind({"TIE Battle", ".LFD",
//                         [](TPreferences& p) { return new TBattleWindow(p); }});
//
// Until a kind is registered, choosing it in "New TIE Object" or opening a file with
// its extension says that it is not available yet.
#include "ui/document_window.h"

namespace korvane::ui {

inline constexpr const char* kMissionKind = "TIE Mission";
inline constexpr const char* kBattleKind = "TIE Battle";

// Adds kind, or replaces the kind with the same id.
void registerDocumentKind(DocumentKind kind);
// nullptr when no kind has that id / extension (compared in upper case).
const DocumentKind* documentKindById(const QString& id);
const DocumentKind* documentKindByExtension(const QString& extension);

// Makes a window of kind and remembers its kind on it, for documentKindOf.
DocumentWindow* createDocument(const DocumentKind& kind, TPreferences& prefs);
// The kind a window was made as by createDocument; nullptr for any other window.
const DocumentKind* documentKindOf(DocumentWindow& doc);

// path as a file of kind: its extension added when it has none. With replaceOther, the
// extension of another registered kind is replaced as well (a battle is never a .tie file).
QString withKindExtension(const QString& path, const DocumentKind& kind, bool replaceOther);

} // namespace korvane::ui
