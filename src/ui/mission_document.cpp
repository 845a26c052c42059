/*
 * Keeps the mission as an immutable shared snapshot and swaps in a new one for each change, so
 * undo only has to put an older snapshot back. An edit alters a copy, compares it with the current
 * mission, records a step and then emits changed; undo and redo come in through restore, New and
 * Open through replace. mission_ is set before changed goes out, so listeners read the new state.
 * While a gesture is open, edits skip the history and endGesture records them as one step.
 */
#include "ui/mission_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <utility>

#include "korvane/core/error.h"
#include "korvane/mission/tie_file.h"
#include "ui/game_text.h"

namespace korvane::ui {

namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Refuses at the limit and leaves the list alone: edit() then sees no difference and makes no
// step.
template <class Record> bool appendRecord(std::vector<Record>& records, const Record& r) {
    if (static_cast<int>(records.size()) >= kMaxEditorRecords)
        return false;
    records.push_back(r);
    return true;
}

// Later records move up one place; nothing that names a record by its index is renumbered.
template <class Record> void removeRecord(std::vector<Record>& records, int index) {
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    records.erase(records.begin() + index);
}

template <class Entries> std::size_t textBytes(const Entries& entries) {
    std::size_t n = 0;
    for (const auto& e : entries)
        n += e.Text.capacity();
    return n;
}

std::size_t missionBytes(const Mission& m) {
    return sizeof(Mission) + m.flightGroups.capacity() * sizeof(TFlightGroup) +
           m.messages.capacity() * sizeof(TMissionMessage) + textBytes(m.tags) +
           textBytes(m.strings) + textBytes(m.preQuestions) + textBytes(m.postQuestions) +
           m.trailing.capacity();
}

constexpr const char* kContext = "korvane::ui::MissionDocument";

// A step's whole text for each verb the windows use, so a translation puts the verb
// where its language wants it ("Schiff „Alpha“ bearbeiten").
struct StepTexts {
    const char* verb;
    const char* ship;      // no such flight group
    const char* namedShip; // %1: the flight group's name
    const char* message;   // %1: the message's number
};
const StepTexts kSteps[] = {
    {"Edit", QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Edit Ship"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Edit Ship '%1'"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Edit Message %1")},
    {"Delete", QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Delete Ship"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Delete Ship '%1'"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Delete Message %1")},
    {"Duplicate", QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Duplicate Ship"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Duplicate Ship '%1'"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Duplicate Message %1")},
    {"Cut", QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Cut Ship"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Cut Ship '%1'"),
     QT_TRANSLATE_NOOP("korvane::ui::MissionDocument", "Cut Message %1")},
};

// Compares the letters, not the pointers, since equal literals may lie at different addresses.
// Null for a verb not in kSteps; callers then build the English text.
const StepTexts* stepsOf(const char* verb) {
    for (const StepTexts& s : kSteps)
        if (std::strcmp(s.verb, verb) == 0)
            return &s;
    return nullptr;
}

QString translated(const char* english) {
    return QCoreApplication::translate(kContext, english);
}

} // namespace

// An index without a flight group gives the text without a name. Call it before a delete:
// afterwards the index stands for another record.
QString flightGroupStepText(const char* verb, const Mission& m, int index) {
    const StepTexts* steps = stepsOf(verb);
    if (index < 0 || index >= m.flightGroupCount())
        return steps ? translated(steps->ship) : QString("%1 Ship").arg(verb);
    const QString name = fromGameText(m.flightGroups[static_cast<std::size_t>(index)].Name());
    // The two-argument arg() fills both marks in one pass, so a "%1" within a ship's name stays as
    // typed.
    return steps ? translated(steps->namedShip).arg(name) : QString("%1 Ship '%2'").arg(verb, name);
}

QString messageStepText(const char* verb, int index) {
    const StepTexts* steps = stepsOf(verb);
    return steps ? translated(steps->message).arg(index)
                 : QString("%1 Message %2").arg(verb).arg(index);
}

// Members are built in the order the header declares them: mission_ first, so mission() can be
// dereferenced from the start, and stack_ ahead of history_, which is given a reference to it.
MissionDocument::MissionDocument(QObject* parent, HistoryLimits limits)
    : QObject(parent), mission_(std::make_shared<const Mission>()), stack_(new QUndoStack(this)),
      history_(
          *stack_,
          [this](const Snapshot& s, const MissionSelection& selection, HistoryMove move) {
              restore(s, selection, move);
          },
          missionBytes, limits) {
    connect(stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    const QByteArray uuid = QUuid::createUuid().toRfc4122();
    std::copy_n(uuid.begin(), std::min<qsizetype>(uuid.size(), qsizetype(id_.size())), id_.begin());
}

MissionDocument::~MissionDocument() = default;

bool MissionDocument::edit(const QString& text, const std::function<void(Mission&)>& change,
                           const std::optional<MissionSelection>& after) {
    Mission copy = *mission_;
    change(copy);
    copy.syncCounts();
    MissionChange described = describeChange(*mission_, copy);
    if (!described.any())
        return false;
    // Read while mission_ is still the old one: this is the selection that undoing the step puts
    // back.
    const MissionSelection before = selection();
    described.selection = after.value_or(before).within(copy);
    const Snapshot was = mission_;
    mission_ = std::make_shared<const Mission>(std::move(copy));
    // Within a gesture the step waits for endGesture(), but changed still goes out for each edit,
    // so views can follow the drag.
    if (!gesture_)
        history_.record(text, was, mission_, before, described.selection);
    emit changed(described);
    return true;
}

void MissionDocument::setSelectionSource(std::function<MissionSelection()> source) {
    selectionSource_ = std::move(source);
}

MissionSelection MissionDocument::selection() const {
    return selectionSource_ ? selectionSource_() : MissionSelection{};
}

void MissionDocument::beginGesture(const QString& text) {
    gesture_ = Gesture{text, mission_, selection()};
}

void MissionDocument::endGesture() {
    if (!gesture_)
        return;
    // Closed before the history is called, so gesture_ is already empty then. A drag that ends
    // where it began compares equal by content and leaves no step.
    const Gesture g = std::move(*gesture_);
    gesture_.reset();
    if (*g.start != *mission_)
        history_.record(g.text, g.start, mission_, g.selection, selection());
}

// Called back by the history on undo and redo. Drops an open gesture, whose start belongs to the
// state being left; a later endGesture() then does nothing.
void MissionDocument::restore(const Snapshot& s, const MissionSelection& selection,
                              HistoryMove move) {
    gesture_.reset();
    const Snapshot previous = std::exchange(mission_, s);
    MissionChange described = describeChange(*previous, *mission_);
    described.cause = move == HistoryMove::Undo ? ChangeCause::Undo : ChangeCause::Redo;
    described.selection = selection;
    emit changed(described);
}

void MissionDocument::replace(Mission m) {
    gesture_.reset();
    const Snapshot previous =
        std::exchange(mission_, std::make_shared<const Mission>(std::move(m)));
    // The old steps hold snapshots of the previous mission, so none may stay.
    stack_->clear();
    stack_->setClean();
    // cleanChanged comes only when the clean state flips; this tells listeners even if the old
    // mission was unmodified.
    emit modifiedChanged(false);
    emit changed(wholeChange(*previous, *mission_));
}

void MissionDocument::makeNew() {
    replace(Mission::makeNew());
}

std::vector<std::string> MissionDocument::load(const QString& path) {
    std::vector<std::string> warnings;
    // Reading comes first: if it throws, path, mission and history are still the old ones.
    Mission m = loadMission(toPath(path), &warnings);
    setPath(path);
    replace(std::move(m));
    return warnings;
}

void MissionDocument::save(const QString& path) {
    // Packing the briefing rewrites only the stored form of what is already held, so
    // the document keeps the packed copy without a step.
    Mission packed = *mission_;
    saveMission(packed, toPath(path));
    if (packed != *mission_)
        mission_ = std::make_shared<const Mission>(std::move(packed));
    // Reached only when the write didn't throw, so a failed save leaves the path and the modified
    // mark as they were.
    setPath(path);
    stack_->setClean();
}

void MissionDocument::setPath(const QString& path, bool untitled) {
    // Set ahead of the early return: saving an untitled document under the path it already shows
    // still clears the mark, without a pathChanged.
    untitled_ = untitled;
    // Captions, the Window menu and every question show it: in the platform's own form.
    const QString native = QDir::toNativeSeparators(path);
    if (native == path_)
        return;
    path_ = native;
    emit pathChanged(path_);
}

bool MissionDocument::isModified() const {
    return !stack_->isClean();
}

void MissionDocument::setModified(bool modified) {
    if (modified == isModified())
        return;
    if (modified)
        stack_->resetClean();
    else
        stack_->setClean();
}

MissionSelection MissionDocument::selectingShip(int index) const {
    MissionSelection s = selection();
    s.flightGroups = RowSelection::range(index, 1);
    return s;
}

MissionSelection MissionDocument::selectingMessage(int index) const {
    MissionSelection s = selection();
    s.messages = RowSelection::range(index, 1);
    return s;
}

// The count before the edit is the index the new record gets: with 4 ships, 0 to 3, the new one is
// 4, and that line is selected.
bool MissionDocument::addFlightGroup() {
    bool added = false;
    edit(
        tr("New Ship"),
        [&](Mission& m) { added = appendRecord(m.flightGroups, TFlightGroup::makeDefault()); },
        selectingShip(mission().flightGroupCount()));
    return added;
}

bool MissionDocument::duplicateFlightGroup(int index) {
    if (index < 0 || index >= mission().flightGroupCount())
        return true;
    bool added = false;
    edit(
        flightGroupStepText("Duplicate", mission(), index),
        [&](Mission& m) {
            // Goes to the end of the list, not behind the original. push_back copes with a
            // reference into its own vector even when it has to grow.
            added = appendRecord(m.flightGroups, m.flightGroups[static_cast<std::size_t>(index)]);
        },
        selectingShip(mission().flightGroupCount()));
    return added;
}

void MissionDocument::deleteFlightGroup(int index) {
    edit(
        flightGroupStepText("Delete", mission(), index),
        [&](Mission& m) { removeRecord(m.flightGroups, index); }, selectingShip(index));
}

bool MissionDocument::addMessage() {
    bool added = false;
    edit(
        tr("New Message"),
        [&](Mission& m) { added = appendRecord(m.messages, TMissionMessage::makeDefault()); },
        selectingMessage(mission().messageCount()));
    return added;
}

bool MissionDocument::duplicateMessage(int index) {
    if (index < 0 || index >= mission().messageCount())
        return true;
    bool added = false;
    edit(
        messageStepText("Duplicate", index),
        [&](Mission& m) {
            added = appendRecord(m.messages, m.messages[static_cast<std::size_t>(index)]);
        },
        selectingMessage(mission().messageCount()));
    return added;
}

// An index outside the list removes nothing, so edit() finds no difference and the step text is
// never used.
void MissionDocument::deleteMessage(int index) {
    edit(
        messageStepText("Delete", index), [&](Mission& m) { removeRecord(m.messages, index); },
        selectingMessage(index));
}

} // namespace korvane::ui
