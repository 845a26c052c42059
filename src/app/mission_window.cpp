#include "app/mission_window.h"

#include <QFileInfo>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "app/dialog_registry.h"
#include "app/ewh_dialog.h"
#include "app/idle_warmup.h"
#include "korvane/checks/mission_check.h"
#include "korvane/logic/arrival_times.h"
#include "korvane/mission/mission_text.h"
#include "ui/command_guard.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/library_texts.h"
#include "ui/logic_words.h"
#include "ui/modal.h"
#include "ui/preferences.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

constexpr int kBriefingIdleMs = 200;

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A list of one line per record, all of one size. QListView lays out and repaints the
// whole list for any changed line, as lines may differ in size; here a changed line
// repaints itself alone. Qt measures the one size on the last line, so a change of that
// line still goes the whole way.
class RecordList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        if (bottomRight.row() >= count() - 1)
            QListWidget::dataChanged(topLeft, bottomRight, roles);
        else
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }
};

// Plain pointers, free to copy: sheet is the Qt parent of the other widgets and deletes them with
// itself.
struct ListPage {
    QWidget* sheet;
    QLabel* count;
    QListWidget* list;
    QPushButton* newBtn;
    QPushButton* deleteBtn;
    QPushButton* dupBtn;
};

ListPage makeListPage(QWidget* parent, const char* sheetName, const QString& label,
                      const char* countName, const char* listName,
                      const std::array<const char*, 3>& buttonNames) {
    ListPage p;
    p.sheet = new QWidget(parent);
    p.sheet->setObjectName(sheetName);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(label, p.sheet));
    p.count = new QLabel("0", p.sheet);
    p.count->setObjectName(countName);
    p.count->setMinimumWidth(30);
    top->addWidget(p.count);
    top->addStretch();
    p.newBtn = namedButton(buttonNames[0], TTIEMissionWindow::tr("New"), p.sheet);
    p.deleteBtn = namedButton(buttonNames[1], TTIEMissionWindow::tr("Delete"), p.sheet);
    p.dupBtn = namedButton(buttonNames[2], TTIEMissionWindow::tr("Duplicate"), p.sheet);
    top->addWidget(p.newBtn);
    top->addWidget(p.deleteBtn);
    top->addWidget(p.dupBtn);
    p.list = new RecordList(p.sheet);
    p.list->setObjectName(listName);
    p.list->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(p.sheet);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(p.list);
    return p;
}

void fillList(QListWidget* list, const std::vector<std::string>& lines) {
    const int row = list->currentRow();
    QList<int> selected;
    for (const QListWidgetItem* item : list->selectedItems())
        selected << list->row(item);
    list->clear();
    for (const auto& line : lines)
        list->addItem(fromGameText(line));
    // An index past the end leaves no line selected.
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
    else
        list->setCurrentRow(-1);
    // Several lines selected (the Ship Editor on several groups) stay selected.
    for (const int r : selected)
        if (r != row && r >= 0 && r < list->count())
            list->item(r)->setSelected(true);
}

// The span's rows shown again, inserted or removed; fill(item, row) gives an item the
// text (and tip) of its row, changing only what differs, so nothing repaints a row that
// stays as it was.
template <class Fill> void updateRows(QListWidget* list, const RowSpan& span, Fill fill) {
    const int kept = span.kept();
    for (int i = 0; i < kept; ++i)
        fill(*list->item(span.first + i), span.first + i);
    for (int row = span.first + kept; row < span.first + span.after; ++row) {
        auto* item = new QListWidgetItem;
        fill(*item, row);
        list->insertItem(row, item);
    }
    if (span.before > kept)
        list->model()->removeRows(span.first + span.after, span.before - kept);
}

void showText(QListWidgetItem& item, const QString& text) {
    if (item.text() != text)
        item.setText(text);
}

void showTip(QListWidgetItem& item, const QString& tip) {
    if (item.toolTip() != tip)
        item.setToolTip(tip);
}

// When each group comes in, without opening it.
QString arrivalTip(const logic::ArrivalTimes& times, int row) {
    return TTIEMissionWindow::tr("Arrives: %1")
        .arg(fromGameText(times.flightGroups[static_cast<std::size_t>(row)].text(logicWording())));
}

} // namespace

TTIEMissionWindow::TTIEMissionWindow(TPreferences& prefs, QWidget* parent)
    : QWidget(parent), prefs_(prefs), doc_(new MissionDocument(this)) {
    setObjectName("TTIEMissionWindow");
    resize(405, 353);
    setMinimumSize(403, 275);
    buildPages();
    buildMenus();
    doc_->setSelectionSource([this] { return currentSelection(); });
    connect(doc_, &MissionDocument::changed, this, &TTIEMissionWindow::showChange);
    connect(doc_, &MissionDocument::pathChanged, this, &TTIEMissionWindow::updateCaption);
    connect(doc_, &MissionDocument::modifiedChanged, this, &TTIEMissionWindow::updateCaption);
    setHelpTopic(this, help_context::TIEMissionWindow);
    if (const auto& factory = briefingPageFactory())
        if (QWidget* page = factory(*this))
            installBriefingWidget(page);
    // The Briefing page's first showing would draw its picture and its controls for the
    // first time; that is done while the user looks at the opened mission, a moment
    // after it painted, so a click right after the opening does not wait for it.
    (new IdleWarmup(this, {[this] { preparePageFirstShow(BreifingSheet); }}))
        ->start(kBriefingIdleMs);
}

// The lists go after this; their last signals must not reach the main window.
TTIEMissionWindow::~TTIEMissionWindow() {
    clipboardWatcher_ = nullptr;
}

void TTIEMissionWindow::buildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    ListPage ships = makeListPage(PageControl1, "ShipSheet", tr("Flight Groups:"), "NumFGs",
                                  "ListBox1", {"BitBtn3", "BitBtn2", "BitBtn1"});
    ListPage msgs = makeListPage(PageControl1, "MessageSheet", tr("Messages:"), "NumMsgs",
                                 "ListBox2", {"BitBtn6", "BitBtn5", "BitBtn4"});
    ShipSheet = ships.sheet;
    MessageSheet = msgs.sheet;
    NumFGs = ships.count;
    NumMsgs = msgs.count;
    ListBox1 = ships.list;
    ListBox2 = msgs.list;
    BreifingSheet = new QWidget(PageControl1);
    BreifingSheet->setObjectName("BreifingSheet");
    auto* brfLayout = new QVBoxLayout(BreifingSheet);
    brfLayout->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(ShipSheet, tr("Ships"));
    PageControl1->addTab(MessageSheet, tr("Messages"));
    PageControl1->addTab(BreifingSheet, tr("Briefing"));
    PageControl1->setCurrentWidget(ShipSheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    auto guarded = [this](void (TTIEMissionWindow::*handler)()) {
        return [this, handler] { runCommand(this, [&] { (this->*handler)(); }); };
    };
    connect(ships.newBtn, &QPushButton::clicked, this, guarded(&TTIEMissionWindow::NewShip1Click));
    connect(ships.deleteBtn, &QPushButton::clicked, this,
            guarded(&TTIEMissionWindow::DeleteShip1Click));
    connect(ships.dupBtn, &QPushButton::clicked, this, guarded(&TTIEMissionWindow::DupShip1Click));
    connect(msgs.newBtn, &QPushButton::clicked, this,
            guarded(&TTIEMissionWindow::NewMessage1Click));
    connect(msgs.deleteBtn, &QPushButton::clicked, this,
            guarded(&TTIEMissionWindow::DeleteMessage1Click));
    connect(msgs.dupBtn, &QPushButton::clicked, this,
            guarded(&TTIEMissionWindow::DupMessage1Click));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            [this, edit = guarded(&TTIEMissionWindow::DblClickHandle)] {
                restoreSelectionBeforeClick(ListBox1, shipLines_);
                edit();
            });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this,
            [this, edit = guarded(&TTIEMissionWindow::MsgDblClick)] {
                restoreSelectionBeforeClick(ListBox2, messageLines_);
                edit();
            });
    ListBox1->installEventFilter(this);
    ListBox2->installEventFilter(this);
    for (QListWidget* list : {ListBox1, ListBox2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(list, &QListWidget::itemSelectionChanged, this,
                &TTIEMissionWindow::clipboardStateChanged);
        SelectionMemory* memory = list == ListBox1 ? &shipLines_ : &messageLines_;
        connect(list, &QListWidget::itemSelectionChanged, this,
                [list, memory] { rememberSelection(list, *memory); });
    }
    connect(PageControl1, &QTabWidget::currentChanged, this,
            &TTIEMissionWindow::clipboardStateChanged);
}

void TTIEMissionWindow::installBriefingWidget(QWidget* w) {
    // The sheet owns the widget from here on and deletes it with itself.
    w->setParent(BreifingSheet);
    BreifingSheet->layout()->addWidget(w);
}

void TTIEMissionWindow::newDocument() {
    doc_->makeNew();
    updateCaption();
}

QStringList TTIEMissionWindow::load(const QString& path) {
    QStringList out;
    for (const auto& w : doc_->load(path))
        out << libraryText(fromGameText(w));
    updateCaption();
    return out;
}

void TTIEMissionWindow::save(const QString& path) {
    doc_->save(path);
    if (!prefs_.checkMissionAtSave)
        return;
    const std::vector<Finding> report = checkMissionFindings(doc_->mission());
    if (report.empty())
        return;
    showReport(tr("Save Mission Results"), report);
}

void TTIEMissionWindow::setDocumentPath(const QString& path, bool untitled) {
    doc_->setPath(path, untitled);
    updateCaption();
}

void TTIEMissionWindow::updateCaption() {
    // The file's name, wherever it was opened from: the full path is in the title bar's
    // tooltip and the Window menu. "[*]" is where the platform marks unsaved changes.
    setWindowTitle(shownPath(QFileInfo(doc_->path()).fileName()) + "[*]");
    setWindowModified(doc_->isModified());
}

void TTIEMissionWindow::RefreshLists() {
    const Mission& m = doc_->mission();
    fillList(ListBox1, flightGroupLines(m, true));
    fillList(ListBox2, messageLines(m, prefs_.messageShortIDs));
    messageShortIds_ = prefs_.messageShortIDs;
    updateArrivalTips(logic::arrivalTimes(m, logicWording()));
    updateCounts();
}

void TTIEMissionWindow::updateArrivalTips(const logic::ArrivalTimes& times) {
    // One group's arrival moves the groups that wait for it, so every tip is looked at.
    for (int i = 0; i < ListBox1->count(); ++i)
        showTip(*ListBox1->item(i), arrivalTip(times, i));
}

void TTIEMissionWindow::updateCounts() {
    NumFGs->setText(QString::number(doc_->mission().flightGroupCount()));
    NumMsgs->setText(QString::number(doc_->mission().messageCount()));
}

void TTIEMissionWindow::showChange(const MissionChange& change) {
    const Mission& m = doc_->mission();
    // Rows taken out or put in move the current line on the way; who follows the lists
    // hears only where it ends up.
    const int shipBefore = ListBox1->currentRow(), messageBefore = ListBox2->currentRow();
    auto blockShips = std::make_optional<QSignalBlocker>(ListBox1);
    auto blockMessages = std::make_optional<QSignalBlocker>(ListBox2);
    if (change.whole()) {
        RefreshLists();
    } else {
        // A flight group's line shows the mission's names for its IFF too.
        const RowSpan ships = change.header ? RowSpan{0, ListBox1->count(), m.flightGroupCount()}
                                            : change.flightGroups;
        // Arrivals wait for flight groups and messages.
        const bool arrivals = ships.any() || change.messages.any();
        const logic::ArrivalTimes times =
            arrivals ? logic::arrivalTimes(m, logicWording()) : logic::ArrivalTimes{};
        updateRows(ListBox1, ships, [&](QListWidgetItem& item, int row) {
            showText(item, fromGameText(flightGroupLine(
                               m.flightGroups[static_cast<std::size_t>(row)], m.header, true)));
            showTip(item, arrivalTip(times, row));
        });
        // The Preferences may show messages by their short texts since the lines were made.
        const RowSpan messages = messageShortIds_ != prefs_.messageShortIDs
                                     ? RowSpan{0, ListBox2->count(), m.messageCount()}
                                     : change.messages;
        messageShortIds_ = prefs_.messageShortIDs;
        updateRows(ListBox2, messages, [&](QListWidgetItem& item, int row) {
            showText(item, fromGameText(messageLine(m.messages[static_cast<std::size_t>(row)],
                                                    prefs_.messageShortIDs)));
        });
        if (arrivals)
            updateArrivalTips(times);
        updateCounts();
    }
    blockShips.reset();
    blockMessages.reset();
    const int shipMoved = ListBox1->currentRow(), messageMoved = ListBox2->currentRow();
    // An edit that leaves the selection as it was does not move the lists; undo and redo
    // always show what they put back.
    if (change.cause == ChangeCause::Undo || change.cause == ChangeCause::Redo ||
        change.selection != currentSelection())
        applySelection(change.selection);
    if (ListBox1->currentRow() == shipMoved && shipMoved != shipBefore) {
        emit ListBox1->currentRowChanged(shipMoved);
        emit ListBox1->itemSelectionChanged();
    }
    if (ListBox2->currentRow() == messageMoved && messageMoved != messageBefore) {
        emit ListBox2->currentRowChanged(messageMoved);
        emit ListBox2->itemSelectionChanged();
    }
}

// Gives -1 when no row is current; test for that before using it as an index.
int TTIEMissionWindow::selectedFlightGroup() const {
    return ListBox1->currentRow();
}
int TTIEMissionWindow::selectedMessage() const {
    return ListBox2->currentRow();
}
void TTIEMissionWindow::selectFlightGroup(int index) {
    ListBox1->setCurrentRow(index);
}
void TTIEMissionWindow::selectMessage(int index) {
    ListBox2->setCurrentRow(index);
}
bool TTIEMissionWindow::shipsPageShowing() const {
    return PageControl1->currentWidget() == ShipSheet;
}
bool TTIEMissionWindow::messagesPageShowing() const {
    return PageControl1->currentWidget() == MessageSheet;
}

// The new line is selected and shown, ready for Edit.
void TTIEMissionWindow::NewShip1Click() {
    if (!shipsPageShowing())
        return;
    if (!doc_->addFlightGroup())
        prompt().error(this, tr(kTooManyShips));
}

void TTIEMissionWindow::NewMessage1Click() {
    if (!messagesPageShowing())
        return;
    if (!doc_->addMessage())
        prompt().error(this, tr(kTooManyMessages));
}

void TTIEMissionWindow::DblClickHandle() {
    if (shipsPageShowing() && selectedFlightGroup() >= 0)
        runMissionCommand(CommandId::EditShip);
}

void TTIEMissionWindow::MsgDblClick() {
    if (messagesPageShowing() && selectedMessage() >= 0)
        runMissionCommand(CommandId::EditMessage);
}

// Returning true keeps an event from the list. Clipboard keys are tried first, then a release left
// over from one is dropped, then Enter edits, then Insert and Delete act. The order matters: a
// release must be tested against swallowedRelease_ before it can count as a Delete.
bool TTIEMissionWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool ships = watched == ListBox1;
    if (!ships && watched != ListBox2)
        return QWidget::eventFilter(watched, event);
    // The lists take their clipboard keys before the Edit menu's shortcuts do, so the
    // release of a Shift+Delete that cut is known for what it was.
    if (event->type() == QEvent::ShortcutOverride &&
        isClipboardKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key to the list as an ordinary press instead
        // of firing a shortcut.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    // The cast is valid only because other event types have already left.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool insDel = key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete;
    if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        // handled is set inside the guard and stays false if clipboardKey() does not finish, in
        // which case the press goes on as an ordinary key.
        runCommand(this, [&] { handled = clipboardKey(*key); });
        // Shift+Delete cuts on some platforms; letting go of Delete must not delete again.
        if (handled && insDel)
            swallowedRelease_ = key->key();
        if (handled)
            return true;
    }
    // After a Shift+Delete that cut, the press stored Key_Delete; its release matches here, clears
    // the mark and goes no further. Letting go of Shift first does not match and leaves the mark
    // in place.
    if (event->type() == QEvent::KeyRelease && key->key() == swallowedRelease_) {
        swallowedRelease_ = 0;
        return true;
    }
    // Enter is consumed even when no row is current and nothing opens.
    if (enter && event->type() == QEvent::KeyPress) {
        runCommand(this, [&] { ships ? DblClickHandle() : MsgDblClick(); });
        return true;
    }
    // Insert and Delete act when the key is let go, once per press.
    if (insDel && event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        // A held key sends press and release pairs marked as auto-repeat; only the final, unmarked
        // release gets this far, so holding Delete runs the command once.
        const bool ins = key->key() == Qt::Key_Insert;
        runCommand(this, [&] {
            if (ships)
                ins ? NewShip1Click() : DeleteShip1Click();
            else
                ins ? NewMessage1Click() : DeleteMessage1Click();
        });
        return true;
    }
    // The rest reaches the list as usual, arrow keys included, and so do Insert and Delete presses
    // that were not clipboard keys.
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane::ui
