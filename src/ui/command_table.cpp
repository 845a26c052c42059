// Every command of the program, in the order its menus show them.
//
// To add a command:
//   1. give it an id in ui/command_ids.h (above Count);
//   2. give it its row here, in its menu: .item(id, object name, caption, hint, key, topic)
//      - the caption underlines a letter no other item of the menu has, and ends in "..."
//        when the command opens a dialog; the key is a QKeySequence::StandardKey, a
//        portable text ("Ctrl+Shift+F") or {} for none; the topic is one of ui/help.h;
//   3. give it its handler where its window's commands are: the main window's in
//      app/main_window.cpp (kMainHandlers), a mission window's in app/command_wiring.cpp,
//      a battle window's in battle/battle_window.cpp.
// Registration stops the program when a key or a letter clashes, naming both rows;
// tests/app/command_registry_test.cpp says the same without starting it.
#include "ui/command_registry.h"
#include "ui/help.h"

namespace korvane::ui {

CommandTable programCommandTable() {
    using C = CommandId;
    using K = QKeySequence;
    using X = CommandContext;
    namespace h = help_context;
    CommandTableBuilder t;
    t.menu(MenuId::File, "File1", "&File", "File related commands", X::Main)
        .item(C::FileNew, "FileNewItem", "&New...", "Create a new file", K::New, h::MainWindow)
        .item(C::FileOpen, "FileOpenItem", "&Open...", "Open an existing file", K::Open,
              h::MainWindow)
        .item(C::FileSave, "FileSaveItem", "&Save", "Save current file", K::Save, h::MainWindow)
        .item(C::FileSaveAs, "FileSaveAsItem", "Save &As...", "Save current file as...",
              "Ctrl+Shift+S", h::MainWindow)
        .item(C::FileClose, "FileCloseItem", "&Close", "Close current file", K::Close,
              h::MainWindow)
        .separator()
        .item(C::BattleManager, "Battles1", "&Battle Manager...",
              "Manage the battles in the game's twenty battle slots", {}, h::BattleDlg)
        .separator()
        .item(C::Preferences, "Preferences1", "&Preferences...",
              "Set the game's folders and the editor's options", {}, h::PrefDialog)
        .separator()
        .submenu(MenuId::RecentFiles, "RecentFiles", "&Recent Files",
                 "Open one of the files opened or saved last")
        .separator()
        .item(C::Exit, "FileExitItem", "E&xit", "Exit the application", K::Quit, h::MainWindow);
    // Undo and Redo act on the active document and take their captions from its steps;
    // Cut, Copy and Paste act on the active document window's selection.
    t.menu(MenuId::Edit, "Edit1", "&Edit", "", X::Main)
        .item(C::Undo, "UndoItem", "&Undo", "Undo the last change", K::Undo, h::MainWindow)
        .item(C::Redo, "RedoItem", "&Redo", "Redo the last change undone", K::Redo, h::MainWindow)
        .separator()
        .item(C::Cut, "CutItem", "Cu&t", "Cut to clipboard", K::Cut, h::MainWindow)
        .item(C::Copy, "CopyItem", "&Copy", "Copy to clipboard", K::Copy, h::MainWindow)
        .item(C::Paste, "PasteItem", "&Paste", "Paste from clipboard", K::Paste, h::MainWindow);
    t.menu(MenuId::Window, "Window1", "&Window", "Window related commands such as Tile and Cascade",
           X::Main)
        .item(C::WindowCascade, "WindowCascadeItem", "&Cascade", "Arrange windows to overlap", {},
              h::MainWindow)
        .item(C::WindowTile, "WindowTileItem", "&Tile", "Arrange windows without overlap", {},
              h::MainWindow)
        .item(C::WindowArrange, "WindowArrangeItem", "&Arrange Icons",
              "Arrange window icons at bottom of main window", {}, h::MainWindow)
        .item(C::WindowMinimize, "WindowMinimizeItem", "&Minimize All", "Minimize all windows", {},
              h::MainWindow)
        .separator()
        // Ctrl+F6 on every platform, as on Windows; the platform's other keys for it
        // (Ctrl+Tab) stay with the pages of the window (ui/keyboard.h).
        .item(C::WindowNext, "WindowNextItem", "&Next Window", "Activate the next window",
              "Ctrl+F6", h::MainWindow)
        .item(C::WindowPrevious, "WindowPreviousItem", "&Previous Window",
              "Activate the previous window", "Ctrl+Shift+F6", h::MainWindow);
    t.menu(MenuId::Help, "Help1", "&Help", "Help topics", X::Main)
        .item(C::HelpContents, "HelpContents1", "Help &Contents...", "Open the manual",
              K::HelpContents, h::MainWindow)
        .separator()
        .item(C::LicenseInformation, "LicenseInformation1", "&License Information...",
              "Show the terms under which Korvane may be used and shared", {}, h::AboutDlg)
        .separator()
        .item(C::About, "HelpAboutItem", "&About...", "Show Korvane's version", {}, h::AboutDlg);

    t.menu(MenuId::Mission, "Mission1", "M&ission", "Commands relating to the mission.", X::Mission)
        .item(C::EndOfMissionMessages, "SuccessMessages1", "&End of Mission Messages...",
              "Edits the messages displayed at the end of a mission.", {}, h::EndofMissionDlg)
        .item(C::IffCodes, "IFFCodes1", "&IFF Codes...",
              "Edits the IFF codes used for pirate/neutral groups in the mission.", {},
              h::IFFCodesDlg)
        .item(C::GlobalGoals, "GlobalGoals1", "&Global Goals...",
              "Edits global goals (50% of X-Wings destroyed) for the mission.", {},
              h::GlobalGoalsDlg)
        .item(C::PlayersFlightGroup, "PlayersFlightGroup1", "&Player's Flight Group...",
              "Changes which flight group the player flies with.", {}, h::PlayerFGDialog)
        .separator()
        .item(C::MissionGoals, "MissionGoals1", "&View Mission Goals...",
              "Displays a listing of mission goals.", {}, h::MissionGoalsDlg)
        .item(C::MissionMap, "MissionMap1", "Mission &Map...",
              "Displays the map of all flight groups.", {}, h::MapDialog)
        .item(C::LogicMap, "LogicMap1", "&Logic Map...",
              "Shows who arrives when and why: every condition, mothership and target.", {},
              h::LogicMap)
        .separator()
        .item(C::VerifyMission, "VerifyMission1", "Ve&rify Mission...",
              "Checks the mission, and lists every reference that names nothing.", {}, h::EWHDlg)
        .item(C::TestInGame, "TestInGame1", "&Test in Game...",
              "Tries the mission in the game in place of one of its own missions, which is put "
              "back when the game ends.",
              "F9", h::GameTest);
    t.menu(MenuId::Ships, "Ships1", "&Ships", "Commands on the mission's flight groups.",
           X::Mission)
        .item(C::NewShip, "NewShip1", "&New Ship", "Adds a flight group to the mission.", {},
              h::TIEMissionWindow)
        .item(C::EditShip, "EditShip1", "&Edit Ship...",
              "Edits the selected flight groups in the Ship Editor.", {}, h::ShipDlg)
        .item(C::DeleteShip, "DeleteShip1", "&Delete Ship", "Deletes the selected flight groups.",
              {}, h::TIEMissionWindow)
        .separator()
        .item(C::FindReferences, "FindReferences1", "&Find References...",
              "Lists every place that names the selected flight group.", "Ctrl+Shift+F",
              h::FindReferences)
        .onShipList();
    t.menu(MenuId::Messages, "Messages1", "&Messages", "Commands on the mission's messages.",
           X::Mission)
        .item(C::NewMessage, "NewMessage1", "&New Message",
              "Adds an in-flight message to the mission.", {}, h::TIEMissionWindow)
        .item(C::EditMessage, "EditMessage1", "&Edit Message...",
              "Edits the selected messages in the Message Editor.", {}, h::MessageEditDlg)
        .item(C::DeleteMessage, "DeleteMessage1", "&Delete Message",
              "Deletes the selected messages.", {}, h::TIEMissionWindow);
    t.menu(MenuId::Briefing, "Briefing1", "&Briefing", "Commands on the mission's briefing.",
           X::Mission)
        .item(C::BriefingOptions, "Options1", "&Options...",
              "Edits the briefing's length and the player's view of it.", {},
              h::BreifingOptionsDialog)
        .separator()
        .item(C::BriefingQuestions, "BreifingQuestions1", "Briefing &Questions...",
              "Edits the questions the player may ask before and after the mission.", {},
              h::QuestionDlg)
        .separator()
        .item(C::EditTags, "EditTags1", "Edit &Tags...", "Edits the briefing's tags.", {},
              h::TagStrEditDialog)
        .item(C::EditStrings, "EditStrings1", "Edit &Strings...", "Edits the briefing's strings.",
              {}, h::TagStrEditDialog)
        .separator()
        .item(C::BriefingMap, "BreifingMap1", "Briefing &Map...",
              "Places the flight groups on the briefing's map.", {}, h::BreifingMapDlg)
        .separator()
        .item(C::EventEditor, "EventEditor1", "&Event Editor...",
              "Lists the briefing's events and edits them.", {}, h::BrfEventDlg);

    t.buttons(X::Battle)
        .item(C::MoveMissionUp, "UpBtn", "Move Up", "Moves the selected mission up the list.", {},
              h::BattleWindow)
        .item(C::MoveMissionDown, "DnBtn", "Move Down", "Moves the selected mission down the list.",
              {}, h::BattleWindow)
        .item(C::AddMission, "AddBtn", "Add...", "Adds a mission file to the battle.", {},
              h::BattleWindow)
        .item(C::DeleteMission, "DelBtn", "Delete", "Takes the selected mission out of the battle.",
              {}, h::BattleWindow)
        .item(C::LoadPicture, "LoadBtn", "Load...", "Loads the battle's picture from a bitmap.", {},
              h::BattleWindow)
        .item(C::SavePicture, "SaveBtn", "Save...", "Saves the battle's picture as a bitmap.", {},
              h::BattleWindow)
        .item(C::ClearPicture, "ClearBtn", "Clear", "Clears the battle's picture.", {},
              h::BattleWindow);
    return t.take();
}

} // namespace korvane::ui
