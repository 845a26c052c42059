#include "app/briefing_wiring.h"

#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing/briefing_page.h"
#include "briefing/briefing_tab.h"
#include "ui/mission_document.h"

namespace korvane::ui {

BriefingTab* makeBriefingTab(TTIEMissionWindow& window) {
    MissionDocument& doc = window.document();
    auto* tab = new BriefingTab(std::make_unique<DocumentBriefingHost>(doc, window.preferences()));
    // A load or New replaces the whole briefing; any other change (an edit, undo,
    // redo) is redrawn at the time shown.
    QObject::connect(&doc, &MissionDocument::documentReset, tab, &BriefingTab::missionReset);
    QObject::connect(&doc, &MissionDocument::changed, tab, &BriefingTab::missionChanged);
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
