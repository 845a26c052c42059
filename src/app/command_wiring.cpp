// The mission window's menus, one row per item with the command behind it.
#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/ewh_dialog.h"
#include "app/game_test_session.h"
#include "app/logic_wiring.h"
#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing/briefing_tab.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/message_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/orders_editor.h"
#include "editors/player_fg_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/checks/verify_mission.h"
#include "korvane/mission/mission_text.h"
#include "maps/map_commands.h"
#include "ui/modal.h"

namespace korvane::ui {

namespace {

const char* const kNothingToVerify = "Verify Mission found nothing to report.";

// Runs an editor on the window's document: its store is kept only when it succeeds,
// as one undo step named by text.
template <class Dlg, class Text, class Edit> MissionCommand editing(Text text, Edit edit) {
    return [text, edit](TTIEMissionWindow& w) {
        if (auto* dlg = dialogs().get<Dlg>())
            w.document().edit(text(w), [&](Mission& m) { edit(*dlg, m, w); });
    };
}

auto named(const char* text) {
    return [text](TTIEMissionWindow&) { return QString(text); };
}

// A briefing dialog, opened by the tab on the window's "Briefing" page.
MissionCommand onTab(void (BriefingTab::*handler)()) {
    return [handler](TTIEMissionWindow& w) {
        if (BriefingTab* tab = briefingTabOf(w))
            (tab->*handler)();
    };
}

void verifyMissionCommand(TTIEMissionWindow& w) {
    std::vector<std::string> report = verifyMission(w.document().mission());
    if (report.empty())
        report.emplace_back(kNothingToVerify);
    showReport("Verify Mission", report);
}

using R = CommandRoom;
using W = TTIEMissionWindow;
const MissionCommandRow kSeparator{};

std::vector<MissionMenu> menus() {
    return {
        {"Mission1",
         "M&ission",
         "Commands relating to the mission.",
         {
             {"SuccessMessages1", "&End of Mission Messages...",
              "Edits the messages displayed at the end of a mission.", "", R::Editors,
              editing<TEndofMissionDlg>(
                  named("Edit End of Mission Messages"),
                  [](auto& dlg, Mission& m, TTIEMissionWindow&) { editEndOfMission(dlg, m); })},
             {"IFFCodes1", "&IFF Codes...",
              "Edits the IFF codes used for pirate/neutral groups in the mission.", "", R::Editors,
              editing<TIFFCodesDlg>(named("Edit IFF Codes"),
                                    [](auto& dlg, Mission& m, auto&) { editIffCodes(dlg, m); })},
             {"GlobalGoals1", "&Global Goals...",
              "Edits global goals (50% of X-Wings destroyed) for the mission.", "", R::Editors,
              editing<TGlobalGoalsDlg>(
                  named("Edit Global Goals"),
                  [](auto& dlg, Mission& m, auto&) { editGlobalGoals(dlg, m); })},
             {"PlayersFlightGroup1", "&Player's Flight Group...",
              "Changes which flight group the player flies with.", "", R::Editors,
              editing<TPlayerFGDialog>(named("Change Player's Flight Group"),
                                       [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                                           editPlayerFlightGroup(dlg, m, &w);
                                       })},
             kSeparator,
             {"MissionGoals1", "&View Mission Goals...", "Displayes a listing of mission goals.",
              "", R::Editors,
              [](TTIEMissionWindow& w) {
                  if (auto* dlg = dialogs().get<TMissionGoalsDlg>())
                      showMissionGoals(*dlg, w.document().mission());
              }},
             {"MissionMap1", "Mission &Map...", "Displayes the map of all flight groups.", "",
              R::Editors,
              [](TTIEMissionWindow& w) {
                  w.document().edit("Move Points",
                                    [&](Mission& m) { showMissionMap(&w, m, mapSessionFor(&w)); });
              }},
             {"LogicMap1", "&Logic Map...",
              "Shows who arrives when and why: every condition, mothership and target.", "",
              R::Editors, logicMapCommand},
             kSeparator,
             {"VerifyMission1", "&Verify Mission...",
              "Checks the mission, and lists every reference that names nothing.", "", R::Editors,
              verifyMissionCommand},
             // F1: help_context::GameTest.
             {"TestInGame1", "&Test in Game",
              "Tries the mission in the game in place of one of its own missions, which is put "
              "back when the game ends.",
              "F9", R::Editors, testInGameCommand},
         }},
        {"Ships1",
         "&Ships",
         "",
         {
             {"NewShip1", "&New Ship", "", "", R::Window, {}, &W::NewShip1Click},
             // The window's guard on the selection runs the command.
             {"EditShip1", "&Edit Ship...", "", "", R::Editors,
              editing<TShipDlg>(
                  [](TTIEMissionWindow& w) {
                      const std::vector<int> rows = w.selectedFlightGroups();
                      if (rows.size() > 1)
                          return QString("Edit %1 Ships").arg(rows.size());
                      return flightGroupStepText("Edit", w.document().mission(),
                                                 w.selectedFlightGroup());
                  },
                  [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                      dlg.ordersEditor()->setMissionId(w.document().id());
                      const std::vector<int> rows = w.selectedFlightGroups();
                      if (rows.size() > 1)
                          editShips(dlg, m, rows);
                      else
                          editShip(dlg, m, w.selectedFlightGroup());
                  }),
              &W::DblClickHandle},
             {"DeleteShip1", "&Delete Ship", "", "", R::Window, {}, &W::DeleteShip1Click},
             kSeparator,
             {"FindReferences1", "&Find References...",
              "Lists every place that names the selected flight group.", "Ctrl+Shift+F", R::Editors,
              findReferencesCommand},
         }},
        {"Messages1",
         "&Messages",
         "",
         {
             {"NewMessage1", "&New Message", "", "", R::Window, {}, &W::NewMessage1Click},
             {"EditMessage1", "&Edit Message...", "", "", R::Editors,
              editing<TMessageEditDlg>(
                  [](TTIEMissionWindow& w) {
                      const std::vector<int> rows = w.selectedMessages();
                      if (rows.size() > 1)
                          return QString("Edit %1 Messages").arg(rows.size());
                      return messageStepText("Edit", w.selectedMessage());
                  },
                  [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                      const std::vector<int> rows = w.selectedMessages();
                      if (rows.size() > 1)
                          editMessages(dlg, m, rows);
                      else
                          editMessage(dlg, m, w.selectedMessage());
                  }),
              &W::MsgDblClick},
             {"DeleteMessage1", "&Delete Message", "", "", R::Window, {}, &W::DeleteMessage1Click},
         }},
        {"Briefing1",
         "&Briefing",
         "",
         {
             {"Options1", "&Options...", "", "", R::Briefing, onTab(&BriefingTab::Options1Click)},
             kSeparator,
             {"BreifingQuestions1", "Briefing &Questions...", "", "", R::Briefing,
              onTab(&BriefingTab::BreifingQuestions1Click)},
             kSeparator,
             {"EditTags1", "Edit &Tags...", "", "", R::Briefing,
              onTab(&BriefingTab::EditTags1Click)},
             {"EditStrings1", "Edit &Strings...", "", "", R::Briefing,
              onTab(&BriefingTab::EditStrings1Click)},
             kSeparator,
             {"BreifingMap1", "Briefing &Map...", "", "", R::Editors,
              [](TTIEMissionWindow& w) {
                  w.document().edit("Move Briefing Positions",
                                    [&](Mission& m) { showBriefingMap(&w, m); });
              }},
             kSeparator,
             {"EventEditor1", "&Event Editor...", "", "", R::Briefing,
              onTab(&BriefingTab::EventEditor1Click)},
         }},
    };
}

} // namespace

const std::vector<MissionMenu>& missionMenus() {
    static const std::vector<MissionMenu> table = menus();
    return table;
}

void installMissionCommands() {
    installCommandsOf(CommandRoom::Editors);
}

} // namespace korvane::ui
