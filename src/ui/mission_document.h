#pragma once
// One open mission: its records, its file's path and whether it has unsaved edits.
// Every change goes through edit() (or the list commands built on it), so the
// window's caption, the modified flag and the lists see every edit.
#include <QObject>
#include <QString>
#include <functional>

#include "korvane/mission/mission.h"

namespace korvane::ui {

class MissionDocument : public QObject {
    Q_OBJECT
public:
    explicit MissionDocument(QObject* parent = nullptr);

    const Mission& mission() const { return mission_; }

    // Runs change on a working copy and keeps it only when change returns without
    // throwing, so a store that fails half-way leaves the mission as it was.
    // Returns whether the mission differs afterwards.
    bool edit(const std::function<void(Mission&)>& change);

    // The default mission of File New; not modified.
    void makeNew();
    // Reads path whole or throws; on failure the document is unchanged.
    // Loading warnings (a briefing cut short) are returned for the user.
    std::vector<std::string> load(const QString& path);
    // Writes path all or nothing; afterwards path is the document's file.
    void save(const QString& path);

    QString path() const { return path_; }
    // A caption path that is not (yet) a file the user chose: "NONAME1".
    bool isUntitled() const { return untitled_; }
    void setPath(const QString& path, bool untitled = false);
    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // List commands. Each returns false when the limit of 255 records stops it.
    bool addFlightGroup();
    bool duplicateFlightGroup(int index);
    void deleteFlightGroup(int index);
    bool addMessage();
    bool duplicateMessage(int index);
    void deleteMessage(int index);

signals:
    // A new mission or a loaded one replaced everything (before changed()).
    void documentReset();
    void changed();
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    Mission mission_;
    QString path_;
    bool untitled_ = false;
    bool modified_ = false;
};

} // namespace korvane::ui
