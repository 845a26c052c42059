/*
 * Connects the briefing code to the open document: reads and edits go through document_, and the
 * preferences are taken from prefs_ at each call.
 */
#include "briefing/briefing_page.h"

#include "ui/mission_document.h"
#include "ui/preferences.h"

namespace korvane::ui {

const Mission& DocumentBriefingHost::mission() const { return document_.mission(); }

void DocumentBriefingHost::editMission(const std::function<void(Mission&)>& change) {
    document_.edit(change);
}

BriefingPreferences DocumentBriefingHost::preferences() const {
    return {prefs_.showFGNames, prefs_.showFGTypes, prefs_.stopOnStopPoints};
}

} // namespace korvane::ui
