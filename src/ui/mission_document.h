#pragma once
// One open mission: its records, its file's path and its undo stack. Every change
// goes through edit() (or the list commands built on it), so the window's caption,
// the modified mark, the lists and undo see every edit. Each change is told as a
// MissionChange: the records it touched and the selection it leaves; undo and redo put
// back the whole mission and the selection before or after the step.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "korvane/mission/mission.h"
#include "korvane/mission/record_block.h"
#include "ui/mission_change.h"
#include "ui/snapshot_history.h"

class QUndoStack;

namespace korvane::ui {

class MissionDocument : public QObject {
    Q_OBJECT
public:
    explicit MissionDocument(QObject* parent = nullptr, HistoryLimits limits = {});
    ~MissionDocument() override;

    const Mission& mission() const { return *mission_; }

    // Runs change on a working copy and keeps it only when change returns without
    // throwing, so a store that fails half-way leaves the mission as it was. A change
    // becomes one undo step named text ("Edit Ship 'Alpha'"). It leaves selected what
    // after says (lines past the new ends dropped), without after what was selected.
    // Returns whether the mission differs afterwards.
    bool edit(const QString& text, const std::function<void(Mission&)>& change,
              const std::optional<MissionSelection>& after = std::nullopt);

    // Where the selection of the mission's lists is read at each edit (the window).
    void setSelectionSource(std::function<MissionSelection()> source);
    MissionSelection selection() const;
    // The selection now, with only flight group (message) index selected.
    MissionSelection selectingShip(int index) const;
    MissionSelection selectingMessage(int index) const;

    // A gesture (a drag) edits many times and is undone as one step, made when it ends
    // and only when the mission differs from its start.
    void beginGesture(const QString& text);
    void endGesture();

    // Steps of this mission; the modified mark is the stack's clean state.
    QUndoStack& undoStack() const { return *stack_; }

    // The default mission of File New; not modified, nothing to undo.
    void makeNew();
    // Reads path whole or throws; on failure the document is unchanged.
    // Loading warnings (a briefing cut short) are returned for the user.
    std::vector<std::string> load(const QString& path);
    // Writes path all or nothing; afterwards path is the document's file.
    void save(const QString& path);

    QString path() const { return path_; }
    // This document among all the editor's (also in other copies of the program): a
    // paste tells by it whether records come from the very mission they go into.
    const MissionId& id() const { return id_; }
    // A caption path that is not (yet) a file the user chose: "NONAME1".
    bool isUntitled() const { return untitled_; }
    void setPath(const QString& path, bool untitled = false);
    bool isModified() const;
    // False: the mission as it is now counts as saved. True: no step counts as saved.
    void setModified(bool modified);

    // List commands; each leaves the new record, or the one after the deleted one,
    // selected. Each returns false when the limit of 255 records stops it.
    bool addFlightGroup();
    bool duplicateFlightGroup(int index);
    void deleteFlightGroup(int index);
    bool addMessage();
    bool duplicateMessage(int index);
    void deleteMessage(int index);

signals:
    // Every change of the mission: an edit (also each within a gesture), undo, redo, and
    // New or Open (cause Reset). Not for a save, which changes nothing shown.
    void changed(const korvane::ui::MissionChange& change);
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    using Snapshot = std::shared_ptr<const Mission>;
    void replace(Mission m);
    void restore(const Snapshot& s, const MissionSelection& selection, HistoryMove move);

    Snapshot mission_;
    QUndoStack* stack_;
    SnapshotHistory<Mission, MissionSelection> history_;
    std::function<MissionSelection()> selectionSource_;
    struct Gesture {
        QString text;
        Snapshot start;
        MissionSelection selection;
    };
    std::optional<Gesture> gesture_;
    QString path_;
    bool untitled_ = false;
    MissionId id_{};
};

// The texts of the steps, one place for all: "Edit Ship 'Alpha'", "Delete Message 3", in
// the language in use for the verbs Edit, Delete, Duplicate and Cut (others in English).
QString flightGroupStepText(const char* verb, const Mission& m, int index);
QString messageStepText(const char* verb, int index);

} // namespace korvane::ui
