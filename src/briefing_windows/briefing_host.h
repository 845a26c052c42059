#pragma once
// What the briefing tab needs from the window it sits in: the mission, a way to change
// it that the window records, and the preferences that change the picture.
#include <QString>
#include <QStringList>
#include <functional>

#include "korvane/mission/mission.h"

namespace korvane::ui {

struct BriefingPreferences {
    bool showNames = true;         // "Display FG Names in Briefing"
    bool showTypes = false;        // "Display FG Types in Briefing"
    bool stopOnStopPoints = false; // "Stop Briefing Playback on Stop Points"
    bool operator==(const BriefingPreferences&) const = default;
};

class BriefingHost {
public:
    virtual ~BriefingHost() = default;
    virtual const Mission& mission() const = 0;
    // Runs change on the mission and records the edit as one undo step named text. A
    // korvane::Error thrown by change leaves the mission as it was and reaches the caller.
    virtual void editMission(const QString& text, const std::function<void(Mission&)>& change) = 0;
    // Edits between these two (a drag) are one step, recorded at the end.
    virtual void beginGesture(const QString& text) = 0;
    virtual void endGesture() = 0;
    // Read each time a value is needed, so a changed preference shows at once.
    virtual BriefingPreferences preferences() const = 0;
};

// A host over a plain Mission: for tests and for windows without a document object.
class MissionBriefingHost : public BriefingHost {
public:
    explicit MissionBriefingHost(Mission& mission, std::function<void()> changed = {})
        : mission_(mission), changed_(std::move(changed)) {}

    const Mission& mission() const override { return mission_; }
    void editMission(const QString& text, const std::function<void(Mission&)>& change) override;
    void beginGesture(const QString& text) override;
    void endGesture() override;
    BriefingPreferences preferences() const override { return prefs_; }

    void setPreferences(const BriefingPreferences& prefs) { prefs_ = prefs; }
    // Edits that changed the mission.
    int editCount() const { return edits_; }
    // The text of every step that changed the mission, a gesture once.
    const QStringList& steps() const { return steps_; }

private:
    Mission& mission_;
    std::function<void()> changed_;
    BriefingPreferences prefs_;
    int edits_ = 0;
    QStringList steps_;
    bool inGesture_ = false;
    QString gestureText_;
    int gestureEdits_ = 0;
};

} // namespace korvane::ui
