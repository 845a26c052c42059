// The mission window's selection of lines, and the commands on several of them at once:
// Delete (with its question about references) and Duplicate.
#include <algorithm>
#include <string_view>

#include <QApplication>
#include <QListWidget>

#include "app/mission_window.h"
#include "korvane/mission/fg_references.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

// Qt does not promise the order of selectedItems, so the rows are sorted. Callers depend on it:
// front() is taken as the lowest row, and restoreSelectionBeforeClick does a binary search.
std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A first line outside the list, which includes any first line of an empty list, leaves no current
// line and no selection.
void selectRows(QListWidget* list, int first, int count) {
    if (first < 0 || first >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    // This drops the old selection and makes first the current line. The loop below only adds to
    // the selection and leaves the current line alone.
    list->setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
    const int last = std::min(first + count, list->count()) - 1;
    for (int row = first + 1; row <= last; ++row)
        list->item(row)->setSelected(true);
    // The lines are shown, the first of them above all.
    list->scrollToItem(list->item(last));
    // Comes second so that it wins when the range is taller than the view.
    list->scrollToItem(list->item(first));
}

// The current line is kept apart from the selected rows because it need not be one of them; it is
// -1 when there is none.
RowSelection rowSelectionOf(const QListWidget* list) {
    return {selectedRows(list), list->currentRow()};
}

// Exactly these lines, in one selection change; the current line too, selected or not.
void applyRows(QListWidget* list, const RowSelection& s) {
    const QAbstractItemModel* model = list->model();
    QItemSelection chosen;
    // Joins neighbouring rows into one range each: rows 2, 3, 4 and 7 become the ranges 2 to 4 and
    // 7 to 7.
    for (std::size_t i = 0; i < s.rows.size();) {
        std::size_t j = i;
        while (j + 1 < s.rows.size() && s.rows[j + 1] == s.rows[j] + 1)
            ++j;
        chosen.select(model->index(s.rows[i], 0), model->index(s.rows[j], 0));
        i = j + 1;
    }
    QItemSelectionModel* selection = list->selectionModel();
    // NoUpdate moves the current line without touching the selection, which leaves the whole
    // change to the single select() below. When no rows are chosen, that call simply clears the
    // selection.
    selection->setCurrentIndex(s.current >= 0 ? model->index(s.current, 0) : QModelIndex(),
                               QItemSelectionModel::NoUpdate);
    selection->select(chosen, QItemSelectionModel::ClearAndSelect);
    // The lines are shown, the first of them above all.
    if (!s.rows.empty()) {
        list->scrollToItem(list->item(s.rows.back()));
        list->scrollToItem(list->item(s.rows.front()));
    } else if (s.current >= 0) {
        list->scrollToItem(list->item(s.current));
    }
}

// Undo's name for the step: "Delete Ship 'Alpha'" for one, "Delete 3 Ships" for several.
QString shipsStep(const char* verb, const Mission& m, const std::vector<int>& rows) {
    // A single flight group is named from the mission, so the text has to be made while the group
    // still exists.
    if (rows.size() == 1)
        return flightGroupStepText(verb, m, rows.front());
    const int n = static_cast<int>(rows.size());
    // A string_view compares the text of the verb and not the address of the literal. A verb other
    // than Cut or Delete is worded as Duplicate.
    const std::string_view v(verb);
    if (v == "Cut")
        return TTIEMissionWindow::tr("Cut %n Ship(s)", nullptr, n);
    if (v == "Delete")
        return TTIEMissionWindow::tr("Delete %n Ship(s)", nullptr, n);
    return TTIEMissionWindow::tr("Duplicate %n Ship(s)", nullptr, n);
}

// The same scheme as shipsStep, but a single message is named by its row alone, without looking
// into the mission.
QString messagesStep(const char* verb, const std::vector<int>& rows) {
    if (rows.size() == 1)
        return messageStepText(verb, rows.front());
    const int n = static_cast<int>(rows.size());
    const std::string_view v(verb);
    if (v == "Cut")
        return TTIEMissionWindow::tr("Cut %n Message(s)", nullptr, n);
    if (v == "Delete")
        return TTIEMissionWindow::tr("Delete %n Message(s)", nullptr, n);
    return TTIEMissionWindow::tr("Duplicate %n Message(s)", nullptr, n);
}

// Says what each answer does to the references, in those words.
QString deleteQuestion(const DeleteImpact& impact, std::size_t count) {
    const QString deleted =
        TTIEMissionWindow::tr("the %n deleted flight group(s)", nullptr, int(count));
    // Only the kinds of reference that occur are mentioned. For 2 deleted groups with 3 references
    // to them and 1 to a later group, the untranslated text is "3 reference(s) name(s) the 2
    // deleted flight group(s); 1 reference(s) name(s) flight groups after the 2 deleted flight
    // group(s)".
    QStringList named;
    if (impact.deleted > 0)
        named << TTIEMissionWindow::tr("%n reference(s) name(s) %1", nullptr, impact.deleted)
                     .arg(deleted);
    if (impact.later > 0)
        named << TTIEMissionWindow::tr("%n reference(s) name(s) flight groups after %1", nullptr,
                                       impact.later)
                     .arg(deleted);
    // Yes promises only what applies: renumbering when just later groups are named, 255 when just
    // deleted ones are, and both when both occur.
    QString yes;
    if (impact.deleted == 0)
        yes = TTIEMissionWindow::tr(
                  "Renumber those that name flight groups after %1, so each keeps naming its "
                  "flight group")
                  .arg(deleted);
    else if (impact.later == 0)
        yes = TTIEMissionWindow::tr("Point them at no flight group (255)");
    else
        yes = TTIEMissionWindow::tr(
                  "Point them at no flight group (255); renumber those that name flight groups "
                  "after %1, so each keeps naming its flight group")
                  .arg(deleted);
    return TTIEMissionWindow::tr(
               "%1.\n\nYes: %2.\nNo: Leave them as they are: each keeps its number and then "
               "names whatever flight group moves into its place.\nCancel: Delete nothing.")
        .arg(named.join(TTIEMissionWindow::tr("; ")), yes);
}

} // namespace

// Keeps two states: what was the selection becomes before, and the list's present rows become now.
// It has to run once per selection change, or before would no longer be the state just ahead of
// the last one.
void TTIEMissionWindow::rememberSelection(const QListWidget* list, SelectionMemory& memory) {
    memory.before = std::move(memory.now);
    memory.now = selectedRows(list);
    memory.changedAt = std::chrono::steady_clock::now();
}

// Acts only if the last change left the current line alone, that line was one of at least two
// selected before, and the change is no older than the double-click interval. With 1, 3 and 5
// selected, the first click on 3 leaves 3 alone, and the double-click selects 1 and 5 again. An
// older change is taken as a selection the user meant to make.
void TTIEMissionWindow::restoreSelectionBeforeClick(QListWidget* list,
                                                    const SelectionMemory& memory) {
    const int row = list->currentRow();
    const auto since = std::chrono::steady_clock::now() - memory.changedAt;
    if (memory.now != std::vector<int>{row} || memory.before.size() < 2 ||
        !std::binary_search(memory.before.begin(), memory.before.end(), row) ||
        since > std::chrono::milliseconds(QApplication::doubleClickInterval()))
        return;
    // Each selection changes the memory, so walk a copy.
    const std::vector<int> rows = memory.before;
    // If the list has become shorter since, item() gives null for a row past the end and that row
    // is skipped.
    for (int r : rows)
        if (QListWidgetItem* item = list->item(r))
            item->setSelected(true);
}

std::vector<int> TTIEMissionWindow::selectedFlightGroups() const {
    return selectedRows(ListBox1);
}
std::vector<int> TTIEMissionWindow::selectedMessages() const {
    return selectedRows(ListBox2);
}
void TTIEMissionWindow::selectFlightGroups(int first, int count) {
    selectRows(ListBox1, first, count);
}
void TTIEMissionWindow::selectMessages(int first, int count) {
    selectRows(ListBox2, first, count);
}

MissionSelection TTIEMissionWindow::currentSelection() const {
    return {rowSelectionOf(ListBox1), rowSelectionOf(ListBox2)};
}

void TTIEMissionWindow::applySelection(const MissionSelection& selection) {
    applyRows(ListBox1, selection.flightGroups);
    applyRows(ListBox2, selection.messages);
}

// Takes the messages' part from the list as it stands, so a change to the flight groups leaves the
// message selection alone. The range is not checked against the list here, because it may name
// rows that the edit has yet to add.
MissionSelection TTIEMissionWindow::selectingShips(int first, int count) const {
    MissionSelection s = currentSelection();
    s.flightGroups = RowSelection::range(first, count);
    return s;
}

MissionSelection TTIEMissionWindow::selectingMessages(int first, int count) const {
    MissionSelection s = currentSelection();
    s.messages = RowSelection::range(first, count);
    return s;
}

// An empty set of rows counts as success, with no question and no undo step. The rows must be in
// ascending order, as selectedFlightGroups gives them, because front() is used as the lowest.
bool TTIEMissionWindow::deleteShips(const std::vector<int>& rows, const char* verb) {
    if (rows.empty())
        return true;
    bool keep = false;
    // Measured before the edit, while the rows still stand for the groups to be deleted. Without
    // any affected reference the user is not asked.
    const DeleteImpact impact = deleteImpact(doc_->mission(), rows);
    if (impact.any()) {
        switch (prompt().askYesNoCancelSafely(this, deleteQuestion(impact, rows.size()))) {
        case Prompt::Answer::Yes: keep = true; break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel: return false;
        }
    }
    // The selection goes to the lowest deleted index, where the next remaining group moves in.
    // After deleting rows 2 and 4, row 2 holds what used to be row 3.
    doc_->edit(
        shipsStep(verb, doc_->mission(), rows),
        [&](Mission& m) { deleteFlightGroups(m, rows, keep); }, selectingShips(rows.front(), 1));
    return true;
}

void TTIEMissionWindow::DeleteShip1Click() {
    if (shipsPageShowing())
        deleteShips(selectedFlightGroups(), "Delete");
}

// Checks the page itself, so Cut and Delete do nothing from another page even if messages are
// still selected there. Unlike deleteShips it asks no question.
void TTIEMissionWindow::removeMessages(const char* verb) {
    const std::vector<int> rows = selectedMessages();
    if (!messagesPageShowing() || rows.empty())
        return;
    doc_->edit(
        messagesStep(verb, rows), [&](Mission& m) { deleteMessages(m, rows); },
        selectingMessages(rows.front(), 1));
}

void TTIEMissionWindow::DeleteMessage1Click() {
    removeMessages("Delete");
}

// Selects the copies, not the originals. The count before the edit is the first copy's index: with
// 10 flight groups and 3 selected, rows 10 to 12 are selected.
void TTIEMissionWindow::DupShip1Click() {
    const std::vector<int> rows = selectedFlightGroups();
    if (!shipsPageShowing() || rows.empty())
        return;
    bool added = false;
    const int first = doc_->mission().flightGroupCount();
    doc_->edit(
        shipsStep("Duplicate", doc_->mission(), rows),
        [&](Mission& m) { added = duplicateRecords(m, RecordKind::FlightGroups, rows); },
        selectingShips(first, static_cast<int>(rows.size())));
    // The flag is set inside the change, so it can be tested only after edit has run it. False is
    // reported as too many ships.
    if (!added)
        prompt().error(this, tr(kTooManyShips));
}

// The counterpart of DupShip1Click for messages, with the same use of the old count as the first
// new row.
void TTIEMissionWindow::DupMessage1Click() {
    const std::vector<int> rows = selectedMessages();
    if (!messagesPageShowing() || rows.empty())
        return;
    bool added = false;
    const int first = doc_->mission().messageCount();
    doc_->edit(
        messagesStep("Duplicate", rows),
        [&](Mission& m) { added = duplicateRecords(m, RecordKind::Messages, rows); },
        selectingMessages(first, static_cast<int>(rows.size())));
    if (!added)
        prompt().error(this, tr(kTooManyMessages));
}
} // namespace korvane::ui
