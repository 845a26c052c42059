/*
 * Connects the briefing tab to a mission document and the preferences by passing each call on. It
 * holds references only, so both must outlive it.
 */
#include "briefing_windows/briefing_page.h"

#include "ui/mission_document.h"
#include "ui/preferences.h"

namespace korvane::ui {

const Mission& DocumentBriefingHost::mission() const {
    return document_.mission();
}

void DocumentBriefingHost::editMission(const QString& text,
                                       const std::function<void(Mission&)>& change) {
    document_.edit(text, change);
}

void DocumentBriefingHost::beginGesture(const QString& text) {
    document_.beginGesture(text);
}

void DocumentBriefingHost::endGesture() {
    document_.endGesture();
}

// Built anew on each call, so a changed preference is seen the next time.
BriefingPreferences DocumentBriefingHost::preferences() const {
    return {prefs_.showFGNames, prefs_.showFGTypes, prefs_.stopOnStopPoints};
}

} // namespace korvane::ui
