#pragma once
// The mission window's hooks for the dialogs it opens.
//
// Every item of the mission window's menus that opens a dialog runs the command
// registered under the item's name; until one is registered the item says that
// it is not available yet. To plug a dialog in, add one line to
// installMissionCommands() (command_wiring.cpp), for example
//
//   setMissionCommand("IFFCodes1", [](TTIEMissionWindow& w) {
//       w.document().edit("Edit IFF Codes",
//                         [&](Mission& m) { editIffCodes(*dialogs().get<TIFFCodesDlg>(), m); });
//   });
//
// Changes made through w.document().edit() refresh the lists, mark the window
// modified, are all-or-nothing and are one undo step each. Names (the menu items):
//   "EditShip1"           Ship Editor for w.selectedFlightGroup(); also double-click and
//                         Enter in the flight group list (only while "Ships" shows and a
//                         line is selected)
//   "EditMessage1"        message editor for w.selectedMessage(); also double-click and
//                         Enter in the message list
//   "SuccessMessages1" "IFFCodes1" "GlobalGoals1" "PlayersFlightGroup1" "MissionGoals1"
//   "MissionMap1" "Options1" "BreifingQuestions1" "EditTags1" "EditStrings1"
//   "BreifingMap1" "EventEditor1" "VerifyMission1" "FindReferences1" "LogicMap1"
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace korvane::ui {

class TTIEMissionWindow;

using MissionCommand = std::function<void(TTIEMissionWindow&)>;

// Process-wide commands every mission window made afterwards starts with.
void setMissionCommand(const QString& itemName, MissionCommand command);
MissionCommand missionCommand(const QString& itemName);
// Every item name that takes a command.
const QStringList& missionCommandNames();

// Makes the contents of a new window's "Briefing" page (the briefing canvas,
// its tools and playback bar). Without one the page stays empty.
using BriefingPageFactory = std::function<QWidget*(TTIEMissionWindow&)>;
void setBriefingPageFactory(BriefingPageFactory factory);
const BriefingPageFactory& briefingPageFactory();

// Registers the commands of every dialog that exists; run once at start-up.
void installMissionCommands();

} // namespace korvane::ui
