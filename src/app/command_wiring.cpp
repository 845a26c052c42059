// What the mission window's commands do, by id; their words and menus are in the
// command table (ui/command_table.cpp).
#include <QCoreApplication>

#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/ewh_dialog.h"
#include "app/game_test_session.h"
#include "app/logic_wiring.h"
#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing_windows/briefing_tab.h"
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
#include "map_windows/map_commands.h"
#include "ui/game_text.h"
#include "ui/modal.h"

namespace korvane::ui {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP calls below; with a different one
// the lookup in named() would miss and give the untranslated text.
constexpr const char* kContext = "korvane::ui::TTIEMissionWindow";

// Runs an editor on the window's document: its store is kept only when it succeeds,
// as one undo step named by text.
template <class Dlg, class Text, class Edit> MissionCommand editing(Text text, Edit edit) {
    // text and edit are copied into the command because it is kept in the table and run later.
    // Without a dialog the document is not touched. The step's text is worked out before the edit
    // starts, from the selection as it is then. The inner lambda holds references to locals, so it
    // must not be kept beyond this call.
    return [text, edit](TTIEMissionWindow& w) {
        if (auto* dlg = dialogs().get<Dlg>())
            w.document().edit(text(w), [&](Mission& m) { edit(*dlg, m, w); });
    };
}

// The undo step's name, in the language installed when the step is made.
auto named(const char* text) {
    // Only the pointer is captured, so text must outlive the command, as a string literal does.
    return [text](TTIEMissionWindow&) { return QCoreApplication::translate(kContext, text); };
}

// A briefing dialog, opened by the tab on the window's "Briefing" page.
MissionCommand onTab(void (BriefingTab::*handler)()) {
    // The tab is looked up at each run instead of being captured, so one command serves every
    // mission window. A window without a briefing tab ignores the command.
    return [handler](TTIEMissionWindow& w) {
        if (BriefingTab* tab = briefingTabOf(w))
            (tab->*handler)();
    };
}

// Reads the mission outside document().edit, so checking makes no undo step here. An empty report
// is replaced by one line of text, so the user still gets an answer.
void verifyMissionCommand(TTIEMissionWindow& w) {
    const std::vector<Finding> report = verifyMissionFindings(w.document().mission());
    if (report.empty())
        showReport(TTIEMissionWindow::tr("Verify Mission"),
                   std::vector<std::string>{toGameText(
                       TTIEMissionWindow::tr("Verify Mission found nothing to report."))});
    else
        showReport(TTIEMissionWindow::tr("Verify Mission"), report);
}

using R = CommandRoom;
using W = TTIEMissionWindow;
using C = CommandId;

// Each row gives a command's id, its room, what it runs and, for some, a method of the window.
// Rows of room Window leave the command empty and name only the method; EditShip and EditMessage
// have both. The room decides which install function asks for the row: Editors in
// installMissionCommands, Briefing in installBriefingCommands.
std::vector<MissionHandler> handlers() {
    return {
        {C::EndOfMissionMessages, R::Editors,
         editing<TEndofMissionDlg>(
             named(QT_TRANSLATE_NOOP("korvane::ui::TTIEMissionWindow",
                                     "Edit End of Mission Messages")),
             [](auto& dlg, Mission& m, TTIEMissionWindow&) { editEndOfMission(dlg, m); })},
        {C::IffCodes, R::Editors,
         editing<TIFFCodesDlg>(
             named(QT_TRANSLATE_NOOP("korvane::ui::TTIEMissionWindow", "Edit IFF Codes")),
             [](auto& dlg, Mission& m, auto&) { editIffCodes(dlg, m); })},
        {C::GlobalGoals, R::Editors,
         editing<TGlobalGoalsDlg>(
             named(QT_TRANSLATE_NOOP("korvane::ui::TTIEMissionWindow", "Edit Global Goals")),
             [](auto& dlg, Mission& m, auto&) { editGlobalGoals(dlg, m); })},
        {C::PlayersFlightGroup, R::Editors,
         editing<TPlayerFGDialog>(named(QT_TRANSLATE_NOOP("korvane::ui::TTIEMissionWindow",
                                                          "Change Player's Flight Group")),
                                  [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                                      editPlayerFlightGroup(dlg, m, &w);
                                  })},
        {C::MissionGoals, R::Editors,
         [](TTIEMissionWindow& w) {
             // Passes the mission directly instead of going through editing(), so opening the
             // goals makes no undo step here.
             if (auto* dlg = dialogs().get<TMissionGoalsDlg>())
                 showMissionGoals(*dlg, w.document().mission());
         }},
        {C::MissionMap, R::Editors,
         [](TTIEMissionWindow& w) {
             // The whole showing of the map runs inside one edit, so all points moved before it
             // closes form a single undo step.
             w.document().edit(TTIEMissionWindow::tr("Move Points"),
                               [&](Mission& m) { showMissionMap(&w, m, mapSessionFor(&w)); });
         }},
        {C::LogicMap, R::Editors, logicMapCommand},
        {C::VerifyMission, R::Editors, verifyMissionCommand},
        {C::TestInGame, R::Editors, testInGameCommand},
        {C::NewShip, R::Window, {}, &W::NewShip1Click},
        // The window's guard on the selection runs the command.
        {C::EditShip, R::Editors,
         editing<TShipDlg>(
             [](TTIEMissionWindow& w) {
                 // Names the step by the selection: with three rows %n becomes 3, giving "Edit 3
                 // Ship(s)" before translation, while one row or none uses the text for the single
                 // flight group. Both returns must have the same type, because the lambda's return
                 // type is deduced.
                 const std::vector<int> rows = w.selectedFlightGroups();
                 if (rows.size() > 1)
                     return TTIEMissionWindow::tr("Edit %n Ship(s)", nullptr,
                                                  static_cast<int>(rows.size()));
                 return flightGroupStepText("Edit", w.document().mission(),
                                            w.selectedFlightGroup());
             },
             [](auto& dlg, Mission& m, TTIEMissionWindow& w) {
                 // The registry keeps one ship dialog for all mission windows, so its orders
                 // editor must be given this document's id before every edit; otherwise it would
                 // keep the one set for an earlier window.
                 dlg.ordersEditor()->setMissionId(w.document().id());
                 // The same test as in the step's text above. Change both together, or the undo
                 // step will name a different edit from the one made.
                 const std::vector<int> rows = w.selectedFlightGroups();
                 if (rows.size() > 1)
                     editShips(dlg, m, rows);
                 else
                     editShip(dlg, m, w.selectedFlightGroup());
             }),
         &W::DblClickHandle},
        {C::DeleteShip, R::Window, {}, &W::DeleteShip1Click},
        {C::FindReferences, R::Editors, findReferencesCommand},
        {C::NewMessage, R::Window, {}, &W::NewMessage1Click},
        {C::EditMessage, R::Editors,
         editing<TMessageEditDlg>(
             [](TTIEMissionWindow& w) {
                 // Follows the ship rows: two or more selected messages are counted in the step's
                 // name, and otherwise the single selected message names it. The editing lambda
                 // below must branch the same way.
                 const std::vector<int> rows = w.selectedMessages();
                 if (rows.size() > 1)
                     return TTIEMissionWindow::tr("Edit %n Message(s)", nullptr,
                                                  static_cast<int>(rows.size()));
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
        {C::DeleteMessage, R::Window, {}, &W::DeleteMessage1Click},
        {C::BriefingOptions, R::Briefing, onTab(&BriefingTab::Options1Click)},
        {C::BriefingQuestions, R::Briefing, onTab(&BriefingTab::BreifingQuestions1Click)},
        {C::EditTags, R::Briefing, onTab(&BriefingTab::EditTags1Click)},
        {C::EditStrings, R::Briefing, onTab(&BriefingTab::EditStrings1Click)},
        {C::BriefingMap, R::Editors,
         [](TTIEMissionWindow& w) {
             // Listed under Editors although it belongs to the briefing, as it edits the document
             // directly and needs no briefing tab. One showing of the map is one undo step.
             w.document().edit(TTIEMissionWindow::tr("Move Briefing Positions"),
                               [&](Mission& m) { showBriefingMap(&w, m); });
         }},
        {C::EventEditor, R::Briefing, onTab(&BriefingTab::EventEditor1Click)},
    };
}

} // namespace

// The table is built on the first call and kept until the program ends, so the reference and
// pointers to its rows stay valid.
const std::vector<MissionHandler>& missionHandlers() {
    static const std::vector<MissionHandler> table = handlers();
    return table;
}

// Asks for the Editors rows only; the Briefing rows are installed by installBriefingCommands,
// together with the page factory.
void installMissionCommands() {
    installCommandsOf(CommandRoom::Editors);
}

} // namespace korvane::ui
