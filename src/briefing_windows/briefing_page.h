#pragma once
// The briefing tab's view of a mission document.
#include "briefing_windows/briefing_host.h"

namespace korvane::ui {

class MissionDocument;
struct TPreferences;

// Edits go through the document (modified flag, lists); preferences are read live.
class DocumentBriefingHost : public BriefingHost {
public:
    DocumentBriefingHost(MissionDocument& document, const TPreferences& prefs)
        : document_(document), prefs_(prefs) {}

    const Mission& mission() const override;
    void editMission(const QString& text, const std::function<void(Mission&)>& change) override;
    void beginGesture(const QString& text) override;
    void endGesture() override;
    BriefingPreferences preferences() const override;

private:
    MissionDocument& document_;
    const TPreferences& prefs_;
};

} // namespace korvane::ui
