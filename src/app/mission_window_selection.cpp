// The mission window's lists: which lines are selected (and the selection a double-click
// keeps), and the commands on several lines at once, Delete (with its question about
// references) and Duplicate.
#include <algorithm>

#include <QApplication>
#include <QListWidget>

#include "app/mission_window.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/record_block.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void selectRows(QListWidget* list, int first, int count) {
    if (first < 0 || first >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
    const int last = std::min(first + count, list->count()) - 1;
    for (int row = first + 1; row <= last; ++row)
        list->item(row)->setSelected(true);
    // The lines are shown, the first of them above all.
    list->scrollToItem(list->item(last));
    list->scrollToItem(list->item(first));
}

// Undo's name for the step: "Delete Ship 'Alpha'" for one, "Delete 3 Ships" for several.
QString shipsStep(const char* verb, const Mission& m, const std::vector<int>& rows) {
    if (rows.size() == 1)
        return flightGroupStepText(verb, m, rows.front());
    return QString("%1 %2 Ships").arg(verb).arg(rows.size());
}

QString messagesStep(const char* verb, const std::vector<int>& rows) {
    if (rows.size() == 1)
        return messageStepText(verb, rows.front());
    return QString("%1 %2 Messages").arg(verb).arg(rows.size());
}

QString deleteQuestion(const DeleteImpact& impact, std::size_t count) {
    const QString deleted = count == 1 ? QString("the deleted flight group")
                                       : QString("the %1 deleted flight groups").arg(count);
    auto references = [](int n) {
        return n == 1 ? QString("1 reference names") : QString("%1 references name").arg(n);
    };
    return QString("%1 flight groups after %2; %3 %2. Keep every reference on the flight group "
                   "it names?")
        .arg(references(impact.later), deleted, references(impact.deleted));
}

} // namespace

void TTIEMissionWindow::rememberSelection(const QListWidget* list, SelectionMemory& memory) {
    memory.before = std::move(memory.now);
    memory.now = selectedRows(list);
    memory.changedAt = std::chrono::steady_clock::now();
}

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

bool TTIEMissionWindow::deleteShips(const std::vector<int>& rows, const char* verb) {
    if (rows.empty())
        return true;
    bool keep = false;
    const DeleteImpact impact = deleteImpact(doc_->mission(), rows);
    if (impact.any()) {
        switch (prompt().askYesNoCancelSafely(this, deleteQuestion(impact, rows.size()))) {
        case Prompt::Answer::Yes: keep = true; break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel: return false;
        }
    }
    doc_->edit(shipsStep(verb, doc_->mission(), rows),
               [&](Mission& m) { deleteFlightGroups(m, rows, keep); });
    selectFlightGroups(rows.front(), 1);
    return true;
}

void TTIEMissionWindow::DeleteShip1Click() {
    if (shipsPageShowing())
        deleteShips(selectedFlightGroups(), "Delete");
}

void TTIEMissionWindow::removeMessages(const char* verb) {
    const std::vector<int> rows = selectedMessages();
    if (!messagesPageShowing() || rows.empty())
        return;
    doc_->edit(messagesStep(verb, rows), [&](Mission& m) { deleteMessages(m, rows); });
    selectMessages(rows.front(), 1);
}

void TTIEMissionWindow::DeleteMessage1Click() {
    removeMessages("Delete");
}

void TTIEMissionWindow::DupShip1Click() {
    const std::vector<int> rows = selectedFlightGroups();
    if (!shipsPageShowing() || rows.empty())
        return;
    bool added = false;
    const int first = doc_->mission().flightGroupCount();
    doc_->edit(shipsStep("Duplicate", doc_->mission(), rows),
               [&](Mission& m) { added = duplicateRecords(m, RecordKind::FlightGroups, rows); });
    if (!added)
        prompt().error(this, kTooManyShips);
    else
        selectFlightGroups(first, static_cast<int>(rows.size()));
}

void TTIEMissionWindow::DupMessage1Click() {
    const std::vector<int> rows = selectedMessages();
    if (!messagesPageShowing() || rows.empty())
        return;
    bool added = false;
    const int first = doc_->mission().messageCount();
    doc_->edit(messagesStep("Duplicate", rows),
               [&](Mission& m) { added = duplicateRecords(m, RecordKind::Messages, rows); });
    if (!added)
        prompt().error(this, kTooManyMessages);
    else
        selectMessages(first, static_cast<int>(rows.size()));
}

} // namespace korvane::ui
