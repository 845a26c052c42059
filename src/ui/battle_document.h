#pragma once
// The battle a battle window edits, as its undo steps see it. The window's controls
// are the working copy; each finished change (a name typed and left, a mission
// added, a picture loaded, the galaxy square let go) is committed here as one step
// holding the whole battle before and after.
#include <QObject>
#include <QString>
#include <memory>

#include "korvane/battle/indexed_picture.h"
#include "korvane/battle/lfd_file.h"
#include "ui/snapshot_history.h"

class QUndoStack;

namespace korvane::ui {

struct BattleState {
    TBattleFile battle;     // texts, square and descriptions stored
    IndexedPicture picture; // as shown, decoded from battle.picture
    // The mission whose description shows; which one shows is no edit.
    int shownMission = -1;

    bool sameBattle(const BattleState& o) const {
        return battle == o.battle && picture == o.picture;
    }
};

class TBattleDocument : public QObject {
    Q_OBJECT
public:
    explicit TBattleDocument(QObject* parent = nullptr, HistoryLimits limits = {});
    ~TBattleDocument() override;

    const BattleState& state() const { return *state_; }
    QUndoStack& undoStack() const { return *stack_; }

    // New and Load: the battle as it is now counts as saved; nothing to undo.
    void reset(BattleState s);
    // One step named text, when s holds another battle than the document. Returns
    // whether it made one.
    bool commit(const QString& text, BattleState s);
    // What was written is the saved state.
    void markSaved();
    // No state counts as saved (the file changed under the window and the user kept
    // the window's version).
    void markUnsaved();

signals:
    // Every change of the battle held: a commit that made a step, undo, redo, New and
    // Load (not the shown mission alone, which is no edit).
    void changed();
    // Undo or redo put another state in; the window shows it.
    void restored();
    void cleanChanged(bool clean);

private:
    using Snapshot = std::shared_ptr<const BattleState>;
    void restore(const Snapshot& s);

    Snapshot state_;
    QUndoStack* stack_;
    SnapshotHistory<BattleState> history_;
};

} // namespace korvane::ui
