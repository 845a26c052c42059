#pragma once
// The briefing tab on a mission window's "Briefing" page, over the window's document,
// and the "&Briefing" menu commands that open the briefing dialogs.
namespace korvane::ui {

class BriefingTab;
class TTIEMissionWindow;

// The page for a new mission window. It follows the document: a load or New resets the
// time bar, any other change redraws the picture.
BriefingTab* makeBriefingTab(TTIEMissionWindow& window);
// The tab on the window's "Briefing" page, or nullptr.
BriefingTab* briefingTabOf(TTIEMissionWindow& window);

// Registers the page factory and the commands of the briefing's rows of the mission
// menus. Call once at start-up, before the first mission window is made.
void installBriefingCommands();

} // namespace korvane::ui
