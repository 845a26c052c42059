#pragma once
// What one change of a mission touched and the selection it leaves: each view redraws
// only what it shows, and undo puts back the selection the edit found.
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane::ui {

// The selected lines of one list, ascending; current is the line the keyboard is on
// (-1: none).
struct RowSelection {
    std::vector<int> rows;
    int current = -1;

    // count lines from first on, first the current one; none when count < 1.
    static RowSelection range(int first, int count);
    // Without the lines at count or past it.
    RowSelection within(int count) const;
    bool operator==(const RowSelection&) const = default;
};

struct MissionSelection {
    RowSelection flightGroups;
    RowSelection messages;

    MissionSelection within(const Mission& m) const;
    bool operator==(const MissionSelection&) const = default;
};

// Rows [first, first + before) of a list became rows [first, first + after): the rows
// ahead of first are as they were, and so are the rows behind, moved by after - before.
// Nothing touched: before and after are 0.
struct RowSpan {
    int first = 0;
    int before = 0;
    int after = 0;

    bool any() const { return before > 0 || after > 0; }
    // Rows shown again (their content changed): the span's rows both lists have.
    int kept() const { return before < after ? before : after; }
    bool operator==(const RowSpan&) const = default;
};

enum class ChangeCause {
    Edit,
    Undo,
    Redo,
    Reset, // New or Open: another mission; everything is new
};

struct MissionChange {
    ChangeCause cause = ChangeCause::Edit;
    RowSpan flightGroups;
    RowSpan messages;
    bool goals = false;    // the global goals
    bool briefing = false; // the briefing: its events, tags, strings and questions
    bool header = false;   // the mission's settings, beyond the two counts the lists set
    bool trailing = false; // the bytes kept after the last record
    // What the change leaves selected: for undo the selection before the step, for redo
    // the one after it.
    MissionSelection selection;

    bool whole() const { return cause == ChangeCause::Reset; }
    bool any() const {
        return whole() || flightGroups.any() || messages.any() || goals || briefing || header ||
               trailing;
    }
};

// Compares the two record by record; cause Edit, no selection.
MissionChange describeChange(const Mission& before, const Mission& after);
// Everything of m is new.
MissionChange wholeChange(const Mission& before, const Mission& m);

} // namespace korvane::ui
