/*
 * Keeps the open mission as a shared pointer to a constant snapshot. An edit copies the mission,
 * changes the copy and swaps it in, so the states before and after can be kept for undo by holding
 * pointers. While a gesture is open, edits still announce themselves through changed(), but
 * recording waits for endGesture(). Undo and redo come back through restore(), while makeNew() and
 * load() go through replace(), which empties the undo stack; both drop an open gesture.
 */
#include "ui/mission_document.h"

#include <QDir>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <utility>

#include "korvane/core/error.h"
#include "korvane/mission/tie_file.h"
#include "ui/game_text.h"

namespace korvane::ui {

namespace {

// Passed as UTF-16, so a name the system's 8-bit code page cannot hold survives on Windows.
std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// With the limit at 255, a list of 254 still takes one more; a list of 255 stays as it is and the
// result is false.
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

// Handed to the history as its measure of a snapshot. It adds up capacity, not size, because spare
// room takes memory too.
std::size_t missionBytes(const Mission& m) {
    return sizeof(Mission) + m.flightGroups.capacity() * sizeof(TFlightGroup) +
           m.messages.capacity() * sizeof(TMissionMessage) + textBytes(m.tags) +
           textBytes(m.strings) + textBytes(m.preQuestions) + textBytes(m.postQuestions) +
           m.trailing.capacity();
}

} // namespace

// An index outside the list gives the text without a name, so deleteFlightGroup() may call this
// before the index is checked.
QString flightGroupStepText(const char* verb, const Mission& m, int index) {
    if (index < 0 || index >= m.flightGroupCount())
        return QString("%1 Ship").arg(verb);
    const std::string name = m.flightGroups[static_cast<std::size_t>(index)].Name();
    return QString("%1 Ship '%2'").arg(verb, fromGameText(name));
}

// The index appears as it is, counted from 0: the first message reads "Message 0".
QString messageStepText(const char* verb, int index) {
    return QString("%1 Message %2").arg(verb).arg(index);
}

// history_ is built from *stack_, so stack_ must stay declared before it in the class.
MissionDocument::MissionDocument(QObject* parent, HistoryLimits limits)
    : QObject(parent), mission_(std::make_shared<const Mission>()), stack_(new QUndoStack(this)),
      history_(
          *stack_, [this](const Snapshot& s) { restore(s); }, missionBytes, limits) {
    connect(stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    const QByteArray uuid = QUuid::createUuid().toRfc4122();
    // The shorter of the two lengths bounds the copy; bytes of id_ beyond it would stay zero.
    std::copy_n(uuid.begin(), std::min<qsizetype>(uuid.size(), qsizetype(id_.size())), id_.begin());
}

MissionDocument::~MissionDocument() = default;

// A reference taken from mission() must not be kept across this call: the old snapshot may be
// freed once nothing else holds it.
bool MissionDocument::edit(const QString& text, const std::function<void(Mission&)>& change) {
    Mission copy = *mission_;
    change(copy);
    // Done before the comparison, so that the counts compared and stored belong to the changed
    // lists.
    copy.syncCounts();
    if (copy == *mission_)
        return false;
    const Snapshot before = mission_;
    mission_ = std::make_shared<const Mission>(std::move(copy));
    if (!gesture_)
        history_.record(text, before, mission_);
    emit changed();
    return true;
}

void MissionDocument::beginGesture(const QString& text) {
    gesture_ = Gesture{text, mission_};
}

void MissionDocument::endGesture() {
    // Nothing is open when restore() or replace() dropped the gesture, say by an undo in the
    // middle of a drag.
    if (!gesture_)
        return;
    const Gesture g = std::move(*gesture_);
    gesture_.reset();
    // Compares contents, not pointers: a ship dragged from 3 to 5 and back to 3 has a new snapshot
    // but leaves no step.
    if (*g.start != *mission_)
        history_.record(g.text, g.start, mission_);
}

void MissionDocument::restore(const Snapshot& s) {
    gesture_.reset();
    // The local pointer keeps the old mission alive until restored() has run, since that signal
    // passes it by reference.
    const Snapshot previous = std::exchange(mission_, s);
    emit changed();
    emit restored(*previous);
}

void MissionDocument::replace(Mission m) {
    gesture_.reset();
    mission_ = std::make_shared<const Mission>(std::move(m));
    // The new mission is already in place here, so whoever hears the stack's signals reads the new
    // one.
    stack_->clear();
    stack_->setClean();
    // The stack reports only a change of its clean state; sent here, the mark also reaches
    // listeners when the document was clean before.
    emit modifiedChanged(false);
    emit documentReset();
    emit changed();
}

// path() stays as it was; a new caption has to come through setPath().
void MissionDocument::makeNew() {
    replace(Mission::makeNew());
}

std::vector<std::string> MissionDocument::load(const QString& path) {
    std::vector<std::string> warnings;
    // Reading comes first: if it throws, neither path nor mission has been touched. The path is
    // then set before replace(), so listeners to documentReset() find the new one.
    Mission m = loadMission(toPath(path), &warnings);
    setPath(path);
    replace(std::move(m));
    return warnings;
}

void MissionDocument::save(const QString& path) {
    // Packing the briefing rewrites only the stored form of what is already held, so
    // the document keeps the packed copy without a step.
    Mission packed = *mission_;
    // A throw here leaves the mission, the path and the modified mark as they were.
    saveMission(packed, toPath(path));
    if (packed != *mission_)
        mission_ = std::make_shared<const Mission>(std::move(packed));
    setPath(path);
    stack_->setClean();
}

void MissionDocument::setPath(const QString& path, bool untitled) {
    untitled_ = untitled;
    // Captions, the Window menu and every question show it: in the platform's own form.
    const QString native = QDir::toNativeSeparators(path);
    if (native == path_)
        return;
    path_ = native;
    emit pathChanged(path_);
}

// If the save came after step 4, undoing to step 3 makes this true and redoing step 4 makes it
// false again.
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

// At the limit the copy stays unchanged, so edit() records no step and added stays false.
bool MissionDocument::addFlightGroup() {
    bool added = false;
    edit("New Ship",
         [&](Mission& m) { added = appendRecord(m.flightGroups, TFlightGroup::makeDefault()); });
    return added;
}

bool MissionDocument::duplicateFlightGroup(int index) {
    // True, because false is kept for the record limit alone.
    if (index < 0 || index >= mission().flightGroupCount())
        return true;
    bool added = false;
    edit(flightGroupStepText("Duplicate", mission(), index), [&](Mission& m) {
        // The source lies in the very vector that grows; push_back copes with that even when it
        // reallocates. The copy goes to the end: of three ships, a duplicate of index 0 lands at
        // index 3.
        added = appendRecord(m.flightGroups, m.flightGroups[static_cast<std::size_t>(index)]);
    });
    return added;
}

// An index outside the list changes nothing, so no step appears.
void MissionDocument::deleteFlightGroup(int index) {
    edit(flightGroupStepText("Delete", mission(), index),
         [&](Mission& m) { removeRecord(m.flightGroups, index); });
}

bool MissionDocument::addMessage() {
    bool added = false;
    edit("New Message",
         [&](Mission& m) { added = appendRecord(m.messages, TMissionMessage::makeDefault()); });
    return added;
}

bool MissionDocument::duplicateMessage(int index) {
    if (index < 0 || index >= mission().messageCount())
        return true;
    bool added = false;
    edit(messageStepText("Duplicate", index), [&](Mission& m) {
        added = appendRecord(m.messages, m.messages[static_cast<std::size_t>(index)]);
    });
    return added;
}

void MissionDocument::deleteMessage(int index) {
    edit(messageStepText("Delete", index), [&](Mission& m) { removeRecord(m.messages, index); });
}

} // namespace korvane::ui
