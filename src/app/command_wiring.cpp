// The dialogs the mission window's menus open: one command per menu item.
#include "app/dialog_registry.h"
#include "app/ewh_dialog.h"
#include "app/logic_wiring.h"
#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/message_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/player_fg_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/mission/mission_check.h"
#include "korvane/mission/mission_text.h"
#include "maps/map_commands.h"
#include "ui/modal.h"

namespace korvane::ui {

namespace {

const char* const kNothingToVerify = "Verify Mission found nothing to report.";

// Runs an editor on the window's document: its store is kept only when it succeeds,
// as one undo step named by text.
template <class Dlg, class Text, class Edit>
MissionCommand editing(const char* className, Text text, Edit edit) {
    return [className, text, edit](TTIEMissionWindow& w) {
        if (auto* dlg = dialogs().get<Dlg>(className))
            w.document().edit(text(w), [&](Mission& m) { edit(*dlg, m, w); });
    };
}

auto named(const char* text) {
    return [text](TTIEMissionWindow&) { return QString(text); };
}

} // namespace

void installMissionCommands() {
    installLogicCommands();
    setMissionCommand("SuccessMessages1",
                      editing<TEndofMissionDlg>("TEndofMissionDlg",
                                                named("Edit End of Mission Messages"),
                                                [](auto& dlg, Mission& m, TTIEMissionWindow&) {
                                                    editEndOfMission(dlg, m);
                                                }));
    setMissionCommand("IFFCodes1", editing<TIFFCodesDlg>(
                                       "TIFFCodesDlg", named("Edit IFF Codes"),
                                       [](auto& dlg, Mission& m, auto&) { editIffCodes(dlg, m); }));
    setMissionCommand("PlayersFlightGroup1",
                      editing<TPlayerFGDialog>("TPlayerFGDialog",
                                               named("Change Player's Flight Group"),
                                               [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                                                   editPlayerFlightGroup(dlg, m, &w);
                                               }));
    setMissionCommand("EditShip1", editing<TShipDlg>(
                                       "TShipDlg",
                                       [](TTIEMissionWindow& w) {
                                           return flightGroupStepText("Edit",
                                                                      w.document().mission(),
                                                                      w.selectedFlightGroup());
                                       },
                                       [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                                           editShip(dlg, m, w.selectedFlightGroup());
                                       }));
    setMissionCommand("EditMessage1", editing<TMessageEditDlg>(
                                          "TMessageEditDlg",
                                          [](TTIEMissionWindow& w) {
                                              return messageStepText("Edit", w.selectedMessage());
                                          },
                                          [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                                              editMessage(dlg, m, w.selectedMessage());
                                          }));
    setMissionCommand(
        "GlobalGoals1",
        editing<TGlobalGoalsDlg>("TGlobalGoalsDlg", named("Edit Global Goals"),
                                 [](auto& dlg, Mission& m, auto&) { editGlobalGoals(dlg, m); }));
    setMissionCommand("MissionMap1", [](TTIEMissionWindow& w) {
        w.document().edit("Move Points",
                          [&](Mission& m) { showMissionMap(&w, m, mapSessionFor(&w)); });
    });
    setMissionCommand("BreifingMap1", [](TTIEMissionWindow& w) {
        w.document().edit("Move Briefing Positions", [&](Mission& m) { showBriefingMap(&w, m); });
    });
    setMissionCommand("VerifyMission1", [](TTIEMissionWindow& w) {
        if (auto* dlg = dialogs().get<TEWHDlg>("TEWHDlg")) {
            QStringList lines;
            for (const std::string& line : verifyMission(w.document().mission()))
                lines << QString::fromLatin1(line.data(), qsizetype(line.size()));
            if (lines.isEmpty())
                lines << kNothingToVerify;
            dlg->setReport("Verify Mission", lines);
            execDialog(*dlg);
        }
    });
    setMissionCommand("MissionGoals1", [](TTIEMissionWindow& w) {
        if (auto* dlg = dialogs().get<TMissionGoalsDlg>("TMissionGoalsDlg"))
            showMissionGoals(*dlg, w.document().mission());
    });
}

} // namespace korvane::ui
