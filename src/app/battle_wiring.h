#pragma once
// Plugs the battle window and the Battle Manager into the main window: File New
// "TIE Battle", File Open of ".LFD" files, and "&Battle Manager...".
namespace korvane::ui {

// Run once at start-up; running it again changes nothing.
void installBattleCommands();

} // namespace korvane::ui
