// The mission window's commands on several lines at once: Delete (with its question
// about references), Duplicate, and the Edit menu's Cut, Copy and Paste.
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>

#include "app/mission_window.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/record_block.h"
#include "ui/counted.h"
#include "ui/game_text.h"
#include "ui/prompt.h"
#include "ui/record_clipboard.h"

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

RowSelection rowSelectionOf(const QListWidget* list) {
    return {selectedRows(list), list->currentRow()};
}

// Exactly these lines, in one selection change; the current line too, selected or not.
void applyRows(QListWidget* list, const RowSelection& s) {
    const QAbstractItemModel* model = list->model();
    QItemSelection chosen;
    for (std::size_t i = 0; i < s.rows.size();) {
        std::size_t j = i;
        while (j + 1 < s.rows.size() && s.rows[j + 1] == s.rows[j] + 1)
            ++j;
        chosen.select(model->index(s.rows[i], 0), model->index(s.rows[j], 0));
        i = j + 1;
    }
    QItemSelectionModel* selection = list->selectionModel();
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

QStringList linesOf(const QListWidget* list, const std::vector<int>& rows) {
    QStringList lines;
    for (int row : rows)
        lines << list->item(row)->text();
    return lines;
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

QString pasteStep(const RecordBlock& block) {
    if (block.kind == RecordKind::Messages)
        return block.count() == 1 ? QString("Paste Message")
                                  : QString("Paste %1 Messages").arg(block.count());
    if (block.count() == 1) {
        const std::string name = block.flightGroups.front().Name();
        return QString("Paste Ship '%1'").arg(fromGameText(name));
    }
    return QString("Paste %1 Ships").arg(block.count());
}

QString pasteQuestion(const OutsideReferences& outside, bool ships) {
    return QString("The pasted %1 hold %2 to %3 of the mission they were copied from that "
                   "were not copied with them.\n\n"
                   "Yes: each names this mission's flight group of the same name, craft and IFF "
                   "where there is exactly one, and no flight group otherwise.\n"
                   "No: they keep their numbers, which here may name other flight groups.\n"
                   "Cancel: nothing is pasted.")
        .arg(ships ? "flight groups" : "messages")
        .arg(counted(outside.references, "reference", "references"))
        .arg(counted(outside.groups, "flight group", "flight groups"));
}

// What the paste changed beyond adding the records, for the status bar; empty when
// nothing.
QString pasteNews(const PasteReport& r, OutsideRule rule) {
    QStringList parts;
    if (rule == OutsideRule::SameGroup)
        parts << sameNameNews(r.matched, r.unmatched, "reference", "references") +
                     " (Verify Mission lists them).";
    if (r.playerMarksDropped > 0)
        parts << QString("This mission has a player's flight group already: the pasted one is "
                         "not the player's.");
    return parts.join("  ");
}

// Says what each answer does to the references, in those words.
QString deleteQuestion(const DeleteImpact& impact, std::size_t count) {
    const QString deleted = count == 1 ? QString("the deleted flight group")
                                       : QString("the %1 deleted flight groups").arg(count);
    auto references = [](int n) {
        return n == 1 ? QString("1 reference names") : QString("%1 references name").arg(n);
    };
    QStringList named;
    if (impact.deleted > 0)
        named << references(impact.deleted) + " " + deleted;
    if (impact.later > 0)
        named << references(impact.later) + " flight groups after " + deleted;
    const QString renumbered = "renumber those that name flight groups after " + deleted +
                               ", so each keeps naming its flight group";
    const QString yes = impact.deleted > 0 ? "Point them at no flight group (255)" +
                                                 (impact.later > 0 ? "; " + renumbered : QString())
                                           : renumbered.left(1).toUpper() + renumbered.mid(1);
    return named.join("; ") + ".\n\nYes: " + yes +
           ".\nNo: Leave them as they are: each keeps its number and then names whatever "
           "flight group moves into its place.\nCancel: Delete nothing.";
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

MissionSelection TTIEMissionWindow::currentSelection() const {
    return {rowSelectionOf(ListBox1), rowSelectionOf(ListBox2)};
}

void TTIEMissionWindow::applySelection(const MissionSelection& selection) {
    applyRows(ListBox1, selection.flightGroups);
    applyRows(ListBox2, selection.messages);
}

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
    doc_->edit(
        shipsStep(verb, doc_->mission(), rows),
        [&](Mission& m) { deleteFlightGroups(m, rows, keep); }, selectingShips(rows.front(), 1));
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
    doc_->edit(
        messagesStep(verb, rows), [&](Mission& m) { deleteMessages(m, rows); },
        selectingMessages(rows.front(), 1));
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
    doc_->edit(
        shipsStep("Duplicate", doc_->mission(), rows),
        [&](Mission& m) { added = duplicateRecords(m, RecordKind::FlightGroups, rows); },
        selectingShips(first, static_cast<int>(rows.size())));
    if (!added)
        prompt().error(this, kTooManyShips);
}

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
        prompt().error(this, kTooManyMessages);
}

void TTIEMissionWindow::CopyItemClick() {
    const Mission& m = doc_->mission();
    if (shipsPageShowing() && !selectedFlightGroups().empty()) {
        const std::vector<int> rows = selectedFlightGroups();
        RecordBlock block = copyFlightGroups(m, rows);
        block.source = doc_->id();
        copyToClipboard(block, linesOf(ListBox1, rows));
    } else if (messagesPageShowing() && !selectedMessages().empty()) {
        const std::vector<int> rows = selectedMessages();
        RecordBlock block = copyMessages(m, rows);
        block.source = doc_->id();
        copyToClipboard(block, linesOf(ListBox2, rows));
    }
}

void TTIEMissionWindow::CutItemClick() {
    CopyItemClick();
    if (shipsPageShowing())
        deleteShips(selectedFlightGroups(), "Cut");
    else
        removeMessages("Cut");
}

void TTIEMissionWindow::PasteItemClick() {
    const std::optional<RecordBlock> block = recordsOnClipboard();
    // An order pastes in the Ship Editor only.
    if (!block || block->kind == RecordKind::Orders)
        return;
    const bool ships = block->kind == RecordKind::FlightGroups;
    const Mission& m = doc_->mission();
    const int first = ships ? m.flightGroupCount() : m.messageCount();
    // Within the mission copied from, a group not copied is still the group it was.
    OutsideRule rule = OutsideRule::Keep;
    if (const OutsideReferences outside = outsideReferences(*block);
        block->source != doc_->id() && outside.any()) {
        switch (prompt().askYesNoCancel(this, pasteQuestion(outside, ships))) {
        case Prompt::Answer::Yes: rule = OutsideRule::SameGroup; break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel: return;
        }
    }
    bool pasted = false;
    PasteReport report;
    doc_->edit(
        pasteStep(*block),
        [&](Mission& mission) { pasted = pasteBlock(mission, *block, rule, &report); },
        ships ? selectingShips(first, block->count()) : selectingMessages(first, block->count()));
    if (!pasted) {
        prompt().error(this, ships ? kTooManyShips : kTooManyMessages);
        return;
    }
    if (const QString news = pasteNews(report, rule); !news.isEmpty())
        setStatusMessage(news);
    PageControl1->setCurrentWidget(ships ? ShipSheet : MessageSheet);
}

bool TTIEMissionWindow::canRun(ClipboardCommand command) const {
    if (command == ClipboardCommand::Paste) {
        const std::optional<RecordBlock> block = recordsOnClipboard();
        return block && block->kind != RecordKind::Orders;
    }
    return (shipsPageShowing() && !selectedFlightGroups().empty()) ||
           (messagesPageShowing() && !selectedMessages().empty());
}

void TTIEMissionWindow::run(ClipboardCommand command) {
    switch (command) {
    case ClipboardCommand::Cut: CutItemClick(); return;
    case ClipboardCommand::Copy: CopyItemClick(); return;
    case ClipboardCommand::Paste: PasteItemClick(); return;
    }
}

void TTIEMissionWindow::watchClipboardState(std::function<void()> notify) {
    clipboardWatcher_ = std::move(notify);
}

void TTIEMissionWindow::clipboardStateChanged() {
    if (clipboardWatcher_)
        clipboardWatcher_();
}

namespace {

const std::array<std::pair<QKeySequence::StandardKey, ClipboardCommand>, 3> kClipboardKeys{
    {{QKeySequence::Cut, ClipboardCommand::Cut},
     {QKeySequence::Copy, ClipboardCommand::Copy},
     {QKeySequence::Paste, ClipboardCommand::Paste}}};

} // namespace

bool isClipboardKey(const QKeyEvent& key) {
    return std::any_of(kClipboardKeys.begin(), kClipboardKeys.end(),
                       [&](const auto& k) { return key.matches(k.first); });
}

bool TTIEMissionWindow::clipboardKey(const QKeyEvent& key) {
    for (const auto& [sequence, command] : kClipboardKeys)
        if (key.matches(sequence)) {
            if (canRun(command))
                run(command);
            return true;
        }
    return false;
}

} // namespace korvane::ui
