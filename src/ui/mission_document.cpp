#include "ui/mission_document.h"

#include "korvane/core/error.h"
#include "korvane/mission/tie_file.h"

namespace korvane::ui {

namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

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

} // namespace

MissionDocument::MissionDocument(QObject* parent) : QObject(parent) {}

bool MissionDocument::edit(const std::function<void(Mission&)>& change) {
    Mission copy = mission_;
    change(copy);
    copy.syncCounts();
    if (copy == mission_)
        return false;
    mission_ = std::move(copy);
    setModified(true);
    emit changed();
    return true;
}

void MissionDocument::makeNew() {
    mission_ = Mission::makeNew();
    setModified(false);
    emit documentReset();
    emit changed();
}

std::vector<std::string> MissionDocument::load(const QString& path) {
    std::vector<std::string> warnings;
    Mission m = loadMission(toPath(path), &warnings);
    mission_ = std::move(m);
    setPath(path);
    setModified(false);
    emit documentReset();
    emit changed();
    return warnings;
}

void MissionDocument::save(const QString& path) {
    // Packing the briefing rewrites only the stored form of what is already held.
    saveMission(mission_, toPath(path));
    setPath(path);
    setModified(false);
}

void MissionDocument::setPath(const QString& path, bool untitled) {
    untitled_ = untitled;
    if (path == path_)
        return;
    path_ = path;
    emit pathChanged(path_);
}

void MissionDocument::setModified(bool modified) {
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

bool MissionDocument::addFlightGroup() {
    bool added = false;
    edit([&](Mission& m) { added = appendRecord(m.flightGroups, TFlightGroup::makeDefault()); });
    return added;
}

bool MissionDocument::duplicateFlightGroup(int index) {
    if (index < 0 || index >= mission_.flightGroupCount())
        return true;
    bool added = false;
    edit([&](Mission& m) {
        added = appendRecord(m.flightGroups, m.flightGroups[static_cast<std::size_t>(index)]);
    });
    return added;
}

void MissionDocument::deleteFlightGroup(int index) {
    edit([&](Mission& m) { removeRecord(m.flightGroups, index); });
}

bool MissionDocument::addMessage() {
    bool added = false;
    edit([&](Mission& m) { added = appendRecord(m.messages, TMissionMessage::makeDefault()); });
    return added;
}

bool MissionDocument::duplicateMessage(int index) {
    if (index < 0 || index >= mission_.messageCount())
        return true;
    bool added = false;
    edit([&](Mission& m) {
        added = appendRecord(m.messages, m.messages[static_cast<std::size_t>(index)]);
    });
    return added;
}

void MissionDocument::deleteMessage(int index) {
    edit([&](Mission& m) { removeRecord(m.messages, index); });
}

} // namespace korvane::ui
