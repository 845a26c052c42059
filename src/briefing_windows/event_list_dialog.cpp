/*
 * Shows a briefing's events as a list and lets the user add, delete and edit them on a private
 * copy of the table. Each change alters the copy, rebuilds the list and then restores a selection,
 * because rows are tied to table positions that shift. Events stay ordered by time, so an edited
 * event is taken out and inserted anew. The caller passes a table to fill and, after OK, collects
 * the outcome from resultTable.
 */
#include "briefing_windows/event_list_dialog.h"

#include "ui/deferred_build.h"
#include "ui/library_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "briefing_windows/brf_common.h"
#include "briefing_windows/briefing_messages.h"
#include "briefing_windows/event_edit_dialog.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QPushButton* makeButton(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // New or Delete in place of OK.
    b->setAutoDefault(false);
    return b;
}

// The line stands for its event: removal is by table index, not by time and type.
void removeEventAt(TBriefingEventTable& table, int index) {
    // The count is a stored field and is clamped before use, so that a negative or too large one
    // cannot lead past the array.
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    if (index < 0 || index >= count)
        return;
    auto first = table.Events.begin();
    // With five events and index 2, the events at 3 and 4 move down to 2 and 3, slot 4 is emptied
    // and the count becomes 4. The order of the rest is kept.
    std::move(first + index + 1, first + count, first + index);
    table.Events[static_cast<std::size_t>(count - 1)] = TBriefingEvent{};
    table.EventCount = static_cast<std::int16_t>(count - 1);
}

// Where InsertBriefingEvent puts an event of this time: after every event of the same
// or an earlier time.
int placeByTime(const TBriefingEventTable& table, int time) {
    // For times 0, 10, 10, 20 an event at 10 goes to index 3, behind its equals, and one at 30 to
    // index 4, the end.
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i)
        if (table.Events[static_cast<std::size_t>(i)].Time > time)
            return i;
    return count;
}

} // namespace

TBrfEventDlg::TBrfEventDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBrfEventDlg>());
    setWindowTitle(tr("Briefing Event Editor"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        auto* body = new QHBoxLayout;
        ListBox1 = new QListWidget(this);
        ListBox1->setObjectName("ListBox1");
        ListBox1->setMinimumSize(420, 300);
        body->addWidget(ListBox1);

        auto* side = new QVBoxLayout;
        NewBtn = makeButton("NewBtn", tr("New"), this);
        DelBtn = makeButton("DelBtn", tr("Delete"), this);
        EditBtn = makeButton("EditBtn", tr("Edit"), this);
        side->addWidget(NewBtn);
        side->addWidget(DelBtn);
        side->addWidget(EditBtn);
        side->addStretch();
        auto* count = new QHBoxLayout;
        auto* label4 = new QLabel(tr("Events:"), this);
        label4->setObjectName("Label4");
        NumEvents = new QLabel("0", this);
        NumEvents->setObjectName("NumEvents");
        count->addWidget(label4);
        count->addWidget(NumEvents);
        side->addLayout(count);
        body->addLayout(side);
        layout->addLayout(body);
        layout->addWidget(makeDialogButtons(this, help_context::BrfEventDlg));

        // A fallback for EditBtnClick when the program has no event editor of its own. As a child
        // widget it is deleted along with this dialog.
        editor_ = new TEventEditDlg(this);
        connect(NewBtn, &QPushButton::clicked, this, &TBrfEventDlg::NewBtnClick);
        connect(DelBtn, &QPushButton::clicked, this, &TBrfEventDlg::DeleteEvent);
        connect(EditBtn, &QPushButton::clicked, this, &TBrfEventDlg::EditBtnClick);
        connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TBrfEventDlg::EditBtnClick);
    });
}

void TBrfEventDlg::fill(const TBriefingEventTable& table) {
    ensureBuilt(this);
    table_ = table;
    fillList();
}

// Rebuilds the rows from table_. It has to run after each change to the table and before
// selectEvent, since entries_ maps rows to table indexes and would otherwise point at the wrong
// events.
void TBrfEventDlg::fillList() {
    entries_ = eventListEntries(table_);
    ListBox1->clear();
    for (const auto& e : entries_)
        ListBox1->addItem(
            briefingMessage(eventListLineText(table_.Events[static_cast<std::size_t>(e.index)])));
    NumEvents->setText(QString::number(eventListCount(table_)));
}

// Gives the table index of the selected row, or -1. A list can have a current row that is not
// selected, so both are checked; otherwise Delete could act on a line the user sees as unselected.
int TBrfEventDlg::selectedEvent() const {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= static_cast<int>(entries_.size()) || !ListBox1->currentItem() ||
        !ListBox1->currentItem()->isSelected())
        return -1;
    return entries_[static_cast<std::size_t>(row)].index;
}

// Takes a table index, not a row. If no row stands for that index the selection stays as it is.
void TBrfEventDlg::selectEvent(int index) {
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].index == index) {
            ListBox1->setCurrentRow(static_cast<int>(row));
            return;
        }
}

int TBrfEventDlg::insertEvent(TBriefingEventTable& table, const TBriefingEvent& event) {
    // Worked out before the insertion, while the table does not yet hold the event. It must follow
    // the same rule as InsertBriefingEvent, or the caller would select a different event.
    const int place = placeByTime(table, event.Time);
    if (!InsertBriefingEvent(table, event, false)) {
        prompt().error(this, libraryText(kTooManyEvents), tr("Error"));
        return -1;
    }
    return place;
}

void TBrfEventDlg::NewBtnClick() {
    // The new event starts at time 0 and lands behind any others of that time. It is in the table
    // before the editor opens, so Cancel there keeps it with these initial values.
    const int index = insertEvent(table_, TBriefingEvent{0, EvStopPoint, 0, 0, 0, 0});
    if (index >= 0) {
        fillList();
        selectEvent(index);
    }
    EditBtnClick();
}

void TBrfEventDlg::DeleteEvent() {
    const int index = selectedEvent();
    if (index < 0)
        return;
    removeEventAt(table_, index);
    fillList();
    // The rebuilt list has no selection; choosing the first row lets Delete or Edit be used again
    // at once.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TBrfEventDlg::EditBtnClick() {
    const int index = selectedEvent();
    if (index < 0)
        return;
    // The program's event editor when start-up made one.
    TEventEditDlg* editor = dialogs().get<TEventEditDlg>();
    if (!editor)
        editor = editor_;
    editor->fill(table_.Events[static_cast<std::size_t>(index)]);
    // OK with nothing changed leaves the event where it is.
    if (execDialog(*editor) != QDialog::Accepted ||
        editor->storedEvent() == table_.Events[static_cast<std::size_t>(index)])
        return;
    // On a copy: an edit the table cannot take leaves the event as it was.
    TBriefingEventTable edited = table_;
    // Removing first frees a slot, so even a full table can take the edited event back. With times
    // 0, 10, 20, 50, changing 10 to 50 leaves 0, 20, 50 and puts the event at index 3, which is
    // why the selection uses the new index.
    removeEventAt(edited, index);
    const int newIndex = insertEvent(edited, editor->storedEvent());
    if (newIndex < 0)
        return;
    table_ = edited;
    fillList();
    selectEvent(newIndex);
}

// Duplicates are dropped from a copy, so the table being edited and its list stay as shown, and
// the result can hold fewer events than the dialog counts.
TBriefingEventTable TBrfEventDlg::resultTable() const {
    TBriefingEventTable out = table_;
    RemoveDuplicateEvents(out);
    return out;
}

} // namespace korvane::ui
