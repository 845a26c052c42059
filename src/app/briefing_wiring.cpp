#include "app/briefing_wiring.h"

#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing_windows/briefing_page.h"
#include "briefing_windows/briefing_tab.h"
#include "ui/mission_document.h"

namespace korvane::ui {

BriefingTab* makeBriefingTab(TTIEMissionWindow& window) {
    MissionDocument& doc = window.document();
    auto* tab = new BriefingTab(std::make_unique<DocumentBriefingHost>(doc, window.preferences()));
    // A load or New replaces the whole briefing; a change of what the briefing shows
    // (its own records, the flight groups it draws, the officers) is redrawn at the time
    // shown; messages and goals are not on it.
    QObject::connect(&doc, &MissionDocument::changed, tab, [tab](const MissionChange& c) {
        if (c.whole())
            tab->missionReset();
        else if (c.briefing || c.flightGroups.any() || c.header)
            tab->missionChanged();
    });
    tab->followWindowWidth(&window);
    return tab;
}

BriefingTab* briefingTabOf(TTIEMissionWindow& window) {
    return window.briefingSheet()->findChild<BriefingTab*>();
}

void installBriefingCommands() {
    setBriefingPageFactory([](TTIEMissionWindow& w) -> QWidget* { return makeBriefingTab(w); });
    installCommandsOf(CommandRoom::Briefing);
}

} // namespace korvane::ui
