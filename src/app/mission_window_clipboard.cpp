// The Edit menu's Cut, Copy and Paste on the mission window's lists, and their keys.
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>

#include "app/mission_window.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/record_block.h"
#include "ui/game_text.h"
#include "ui/prompt.h"
#include "ui/record_clipboard.h"

namespace korvane::ui {

namespace {

// Each row must be a valid index into the list, since the item is used unchecked. The callers pass
// the rows the list itself reports as selected, and the lines come back in that same order.
QStringList linesOf(const QListWidget* list, const std::vector<int>& rows) {
    QStringList lines;
    for (int row : rows)
        lines << list->item(row)->text();
    return lines;
}

// Gives the paste its undo name. One flight group is named by its own name, several by their
// count. Any kind other than messages is worded as ships, so the caller has to turn away a block
// of orders first.
QString pasteStep(const RecordBlock& block) {
    if (block.kind == RecordKind::Messages)
        return block.count() == 1
                   ? TTIEMissionWindow::tr("Paste Message")
                   : TTIEMissionWindow::tr("Paste %n Message(s)", nullptr, int(block.count()));
    if (block.count() == 1) {
        const std::string name = block.flightGroups.front().Name();
        return TTIEMissionWindow::tr("Paste Ship '%1'").arg(fromGameText(name));
    }
    return TTIEMissionWindow::tr("Paste %n Ship(s)", nullptr, int(block.count()));
}

// A translated text carries only one plural count, so the two counts are worded separately and
// then put into the question. With 3 references to 2 groups it opens "hold 3 reference(s) to 2
// flight group(s)" when no translation is loaded.
QString pasteQuestion(const OutsideReferences& outside, bool ships) {
    const QString references =
        TTIEMissionWindow::tr("%n reference(s)", "held by pasted records", int(outside.references));
    const QString groups =
        TTIEMissionWindow::tr("%n flight group(s)", "named by references", int(outside.groups));
    const QString question =
        ships ? TTIEMissionWindow::tr(
                    "The pasted flight groups hold %1 to %2 of the mission they were copied from "
                    "that were not copied with them.\n\n"
                    "Yes: each names this mission's flight group of the same name, craft and IFF "
                    "where there is exactly one, and no flight group otherwise.\n"
                    "No: they keep their numbers, which here may name other flight groups.\n"
                    "Cancel: nothing is pasted.")
              : TTIEMissionWindow::tr(
                    "The pasted messages hold %1 to %2 of the mission they were copied from "
                    "that were not copied with them.\n\n"
                    "Yes: each names this mission's flight group of the same name, craft and IFF "
                    "where there is exactly one, and no flight group otherwise.\n"
                    "No: they keep their numbers, which here may name other flight groups.\n"
                    "Cancel: nothing is pasted.");
    return question.arg(references, groups);
}

// What the paste changed beyond adding the records, for the status bar; empty when
// nothing.
QString pasteNews(const PasteReport& r, OutsideRule rule) {
    // The matched and unmatched counts mean something only under SameGroup, and there both are
    // shown even when one is 0. Under Keep the text can hold at most the note about the player's
    // mark, and with no parts the join gives an empty string, which the caller takes as no news.
    QStringList parts;
    if (rule == OutsideRule::SameGroup)
        parts << TTIEMissionWindow::tr("%1; %2 (Verify Mission lists them).")
                     .arg(TTIEMissionWindow::tr("%n reference(s) now name(s) this mission's "
                                                "flight group of the same name",
                                                nullptr, int(r.matched)),
                          TTIEMissionWindow::tr("%n name(s) no flight group", nullptr,
                                                int(r.unmatched)));
    if (r.playerMarksDropped > 0)
        parts << TTIEMissionWindow::tr("This mission has a player's flight group already: the "
                                       "pasted one is not the player's.");
    return parts.join("  ");
}

} // namespace

// With nothing selected on the page showing, or with the briefing page in front, neither branch
// runs and the clipboard keeps what it held.
void TTIEMissionWindow::CopyItemClick() {
    const Mission& m = doc_->mission();
    if (shipsPageShowing() && !selectedFlightGroups().empty()) {
        const std::vector<int> rows = selectedFlightGroups();
        RecordBlock block = copyFlightGroups(m, rows);
        // The document's id travels with the block, so PasteItemClick can tell a paste into the
        // same mission from one into another and ask about references only for the latter.
        block.source = doc_->id();
        copyToClipboard(block, linesOf(ListBox1, rows));
    } else if (messagesPageShowing() && !selectedMessages().empty()) {
        const std::vector<int> rows = selectedMessages();
        RecordBlock block = copyMessages(m, rows);
        block.source = doc_->id();
        copyToClipboard(block, linesOf(ListBox2, rows));
    }
}

// The copy has to come first, because the deletion removes the selected rows it reads. If the user
// cancels the question in deleteShips, the mission is unchanged but the records are already on the
// clipboard. On the briefing page both steps do nothing, as removeMessages checks the page itself.
void TTIEMissionWindow::CutItemClick() {
    CopyItemClick();
    if (shipsPageShowing())
        deleteShips(selectedFlightGroups(), "Cut");
    else
        removeMessages("Cut");
}

// Works from whichever page is showing, since the kind of record comes from the clipboard. The
// steps are: settle what outside references become, make the edit, then report the outcome and
// show the page.
void TTIEMissionWindow::PasteItemClick() {
    const std::optional<RecordBlock> block = recordsOnClipboard();
    // An order pastes in the Ship Editor only.
    if (!block || block->kind == RecordKind::Orders)
        return;
    const bool ships = block->kind == RecordKind::FlightGroups;
    const Mission& m = doc_->mission();
    // The count before the paste is the index the first new record will get. With 5 flight groups
    // here and 2 in the block, rows 5 and 6 are selected afterwards.
    const int first = ships ? m.flightGroupCount() : m.messageCount();
    // Within the mission copied from, a group not copied is still the group it was.
    OutsideRule rule = OutsideRule::Keep;
    // The question needs both conditions: the block comes from another document, and it refers to
    // flight groups that were not copied along. Otherwise the rule stays Keep and the numbers go
    // in as they are.
    if (const OutsideReferences outside = outsideReferences(*block);
        block->source != doc_->id() && outside.any()) {
        // No needs no assignment, because Keep is already set. Cancel returns before the edit, so
        // no undo step is made.
        switch (prompt().askYesNoCancel(this, pasteQuestion(outside, ships))) {
        case Prompt::Answer::Yes: rule = OutsideRule::SameGroup; break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel: return;
        }
    }
    // Both are filled in by the change passed to edit and read right after it, so the change must
    // have run by the time edit returns.
    bool pasted = false;
    PasteReport report;
    doc_->edit(
        pasteStep(*block),
        [&](Mission& mission) { pasted = pasteBlock(mission, *block, rule, &report); },
        ships ? selectingShips(first, block->count()) : selectingMessages(first, block->count()));
    // A refused paste is reported as too many records of the kind pasted. It returns before the
    // news and the page switch, so the user stays on the page they were on.
    if (!pasted) {
        prompt().error(this, tr(ships ? kTooManyShips : kTooManyMessages));
        return;
    }
    if (const QString news = pasteNews(report, rule); !news.isEmpty())
        setStatusMessage(news);
    // The records may have gone to a page other than the one showing, so their page is brought to
    // the front.
    PageControl1->setCurrentWidget(ships ? ShipSheet : MessageSheet);
}

// Paste depends on the clipboard alone, whatever page is showing, and refuses orders just as
// PasteItemClick does. Cut and Copy need a selection on the page in front, the same test
// CopyItemClick makes. Keep these tests in step, or a command will be offered that then does
// nothing.
bool TTIEMissionWindow::canRun(ClipboardCommand command) const {
    if (command == ClipboardCommand::Paste) {
        const std::optional<RecordBlock> block = recordsOnClipboard();
        return block && block->kind != RecordKind::Orders;
    }
    return (shipsPageShowing() && !selectedFlightGroups().empty()) ||
           (messagesPageShowing() && !selectedMessages().empty());
}

// Does not ask canRun itself; each handler makes its own checks and does nothing when they fail.
void TTIEMissionWindow::run(ClipboardCommand command) {
    switch (command) {
    case ClipboardCommand::Cut: CutItemClick(); return;
    case ClipboardCommand::Copy: CopyItemClick(); return;
    case ClipboardCommand::Paste: PasteItemClick(); return;
    }
}

// There is room for one watcher: a second call replaces the first, and an empty function ends the
// watching.
void TTIEMissionWindow::watchClipboardState(std::function<void()> notify) {
    clipboardWatcher_ = std::move(notify);
}

// Until a watcher is set the function is empty, and calling an empty std::function throws, hence
// the test.
void TTIEMissionWindow::clipboardStateChanged() {
    if (clipboardWatcher_)
        clipboardWatcher_();
}

namespace {

// Both isClipboardKey and clipboardKey read this table, so they agree on which keys count. A
// standard key can stand for several key combinations on a platform, and matches() accepts each of
// them.
const std::array<std::pair<QKeySequence::StandardKey, ClipboardCommand>, 3> kClipboardKeys{
    {{QKeySequence::Cut, ClipboardCommand::Cut},
     {QKeySequence::Copy, ClipboardCommand::Copy},
     {QKeySequence::Paste, ClipboardCommand::Paste}}};

} // namespace

bool isClipboardKey(const QKeyEvent& key) {
    return std::any_of(kClipboardKeys.begin(), kClipboardKeys.end(),
                       [&](const auto& k) { return key.matches(k.first); });
}

// The result says whether the key was a clipboard key, not whether anything was done. Ctrl+C with
// no line selected still gives true, though canRun stops the copy.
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
