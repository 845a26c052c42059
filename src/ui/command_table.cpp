// Every command of the program, in the order its menus show them.
//
// To add a command:
//   1. give it an id in ui/command_ids.h (above Count);
//   2. give it its row here, in its menu: .item(id, object name, caption, hint, key, topic)
//      - the caption underlines a letter no other item of the menu has, and ends in "..."
//        when the command opens a dialog; the key is a QKeySequence::StandardKey, a
//        portable text ("Ctrl+Shift+F") or {} for none; the topic is one of ui/help.h;
//      - caption and hint are English, each in QT_TRANSLATE_NOOP("korvane::ui::Commands",
//        ...) so that lupdate finds them; the menus and buttons show them translated;
//   3. give it its handler where its window's commands are: the main window's in
//      app/main_window.cpp (kMainHandlers), a mission window's in app/command_wiring.cpp,
//      a battle window's in battle/battle_window.cpp;
//   4. translate both texts in translations/korvane_{de,fr,es}.ts, with an underlined
//      letter no other item of the menu has in that language.
// Registration stops the program when a key or a letter clashes, naming both rows;
// tests/ui/command_registry_test.cpp says the same without starting it, and
// tests/ui/command_translation_test.cpp checks the letters of each translation.
#include "ui/command_registry.h"
#include "ui/help.h"

namespace korvane::ui {

// Writes the whole table as chains of builder calls and returns it by value, built afresh at each
// call. QT_TRANSLATE_NOOP gives back its second argument unchanged, so the rows hold the English
// text, and that text is also the key its translation is looked up by: change one character and
// the windows show English until the .ts files follow. The context is spelled out in each macro
// because lupdate reads the source without evaluating constants; it has to stay equal to
// kCommandTextContext.
CommandTable programCommandTable() {
    using C = CommandId;
    using K = QKeySequence;
    using X = CommandContext;
    namespace h = help_context;
    // The builder carries the open menu and its context from one call to the next, so an item's
    // menu follows from its place in the chain and not from its own arguments. An item() moved
    // below the next menu() changes menu, and with it perhaps the context its key works in. The
    // rows keep bare const char pointers, which holds because string literals live as long as the
    // program; a text put together at run time would need storage that outlives the table.
    CommandTableBuilder t;
    // The letters in use here are N, O, S, A, C, B, P, R and X. Save has the S, so Save As
    // underlines its A, and the Recent Files submenu needs a free letter just as an item does. A
    // K:: key can stand for different keys on different platforms, while "Ctrl+Shift+S" is one
    // fixed text; CommandKey's two converting constructors let both be written in the same place.
    // Exit still belongs to File, since submenu() only adds an entry to the open menu.
    t.menu(MenuId::File, "File1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&File"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "File related commands"), X::Main)
        .item(C::FileNew, "FileNewItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&New..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Create a new file"), K::New,
              h::MainWindow)
        .item(C::FileOpen, "FileOpenItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Open..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Open an existing file"), K::Open,
              h::MainWindow)
        .item(C::FileSave, "FileSaveItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Save"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Save current file"), K::Save,
              h::MainWindow)
        .item(C::FileSaveAs, "FileSaveAsItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Save &As..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Save current file as..."), "Ctrl+Shift+S",
              h::MainWindow)
        .item(C::FileClose, "FileCloseItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Close"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Close current file"), K::Close,
              h::MainWindow)
        .separator()
        .item(C::BattleManager, "Battles1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Battle Manager..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Manage the battles in the game's twenty battle slots"),
              {}, h::BattleDlg)
        .separator()
        .item(C::Preferences, "Preferences1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Preferences..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Set the game's folders and the editor's options"),
              {}, h::PrefDialog)
        .separator()
        .submenu(MenuId::RecentFiles, "RecentFiles",
                 QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Recent Files"),
                 QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                   "Open one of the files opened or saved last"))
        .separator()
        .item(C::Exit, "FileExitItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "E&xit"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Exit the application"), K::Quit,
              h::MainWindow);
    // Undo and Redo act on the active document and take their captions from its steps;
    // Cut, Copy and Paste act on the active document window's selection.
    t.menu(MenuId::Edit, "Edit1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Edit"), "", X::Main)
        .item(C::Undo, "UndoItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Undo"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Undo the last change"), K::Undo,
              h::MainWindow)
        .item(C::Redo, "RedoItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Redo"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Redo the last change undone"), K::Redo,
              h::MainWindow)
        .separator()
        .item(C::Cut, "CutItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Cu&t"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Cut to clipboard"), K::Cut, h::MainWindow)
        .item(C::Copy, "CopyItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Copy"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Copy to clipboard"), K::Copy,
              h::MainWindow)
        .item(C::Paste, "PasteItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Paste"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Paste from clipboard"), K::Paste,
              h::MainWindow);
    // Letters have to differ only within one menu, so C, T, A, M, N and P are free to appear here
    // although Edit also underlines a C, a T and a P. The four arranging commands have no key and
    // are reached through the menu. Previous Window has the key of Next Window with Shift added,
    // so a change to one key calls for the same change to the other.
    t.menu(MenuId::Window, "Window1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Window"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands",
                             "Window related commands such as Tile and Cascade"),
           X::Main)
        .item(C::WindowCascade, "WindowCascadeItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Cascade"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Arrange windows to overlap"), {},
              h::MainWindow)
        .item(C::WindowTile, "WindowTileItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Tile"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Arrange windows without overlap"), {},
              h::MainWindow)
        .item(C::WindowArrange, "WindowArrangeItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Arrange Icons"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Arrange window icons at bottom of main window"),
              {}, h::MainWindow)
        .item(C::WindowMinimize, "WindowMinimizeItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Minimize All"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Minimize all windows"), {}, h::MainWindow)
        .separator()
        // Ctrl+F6 on every platform, as on Windows; the platform's other keys for it
        // (Ctrl+Tab) stay with the pages of the window (ui/keyboard.h).
        .item(C::WindowNext, "WindowNextItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Next Window"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Activate the next window"), "Ctrl+F6",
              h::MainWindow)
        .item(C::WindowPrevious, "WindowPreviousItem",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Previous Window"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Activate the previous window"),
              "Ctrl+Shift+F6", h::MainWindow);
    // This is the last of the menus in the Main context, and the menu bar takes its menus in table
    // order, so a new Main menu written below it would stand to the right of Help. The Mission
    // menus that follow are not affected, because buildCommandMenus() works on one context at a
    // time. License Information and About share the topic AboutDlg: ids, object names, keys and
    // letters must not be shared, but a help topic may be.
    t.menu(MenuId::Help, "Help1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Help"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "Help topics"), X::Main)
        .item(C::HelpContents, "HelpContents1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Help &Contents..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Open the manual"), K::HelpContents,
              h::MainWindow)
        .separator()
        .item(C::LicenseInformation, "LicenseInformation1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&License Information..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Show the terms under which Korvane may be used and shared"),
              {}, h::AboutDlg)
        .separator()
        .item(C::About, "HelpAboutItem", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&About..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Show Korvane's version"), {},
              h::AboutDlg);

    t.menu(MenuId::Mission, "Mission1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "M&ission"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "Commands relating to the mission."),
           X::Mission)
        .item(C::EndOfMissionMessages, "SuccessMessages1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&End of Mission Messages..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Edits the messages displayed at the end of a mission."),
              {}, h::EndofMissionDlg)
        .item(
            C::IffCodes, "IFFCodes1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&IFF Codes..."),
            QT_TRANSLATE_NOOP("korvane::ui::Commands",
                              "Edits the IFF codes used for pirate/neutral groups in the mission."),
            {}, h::IFFCodesDlg)
        .item(C::GlobalGoals, "GlobalGoals1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Global Goals..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Edits global goals (50% of X-Wings destroyed) for the mission."),
              {}, h::GlobalGoalsDlg)
        .item(C::PlayersFlightGroup, "PlayersFlightGroup1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Player's Flight Group..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Changes which flight group the player flies with."),
              {}, h::PlayerFGDialog)
        .separator()
        .item(C::MissionGoals, "MissionGoals1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&View Mission Goals..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Displays a listing of mission goals."),
              {}, h::MissionGoalsDlg)
        .item(C::MissionMap, "MissionMap1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Mission &Map..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Displays the map of all flight groups."),
              {}, h::MapDialog)
        .item(C::LogicMap, "LogicMap1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Logic Map..."),
              QT_TRANSLATE_NOOP(
                  "korvane::ui::Commands",
                  "Shows who arrives when and why: every condition, mothership and target."),
              {}, h::LogicMap)
        .separator()
        .item(
            C::VerifyMission, "VerifyMission1",
            QT_TRANSLATE_NOOP("korvane::ui::Commands", "Ve&rify Mission..."),
            QT_TRANSLATE_NOOP("korvane::ui::Commands",
                              "Checks the mission, and lists every reference that names nothing."),
            {}, h::EWHDlg)
        .item(C::TestInGame, "TestInGame1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Test in Game..."),
              QT_TRANSLATE_NOOP(
                  "korvane::ui::Commands",
                  "Tries the mission in the game in place of one of its own missions, which is put "
                  "back when the game ends."),
              "F9", h::GameTest);
    // onShipList() marks the item added just before it, so here only Find References also appears
    // in the flight group list's context menu. It has to stay directly behind that item: placed
    // after Delete Ship it would mark Delete Ship instead, and a new item put between the two
    // would take the mark over. New Ship and Delete Ship have no "..." and point help at the
    // mission window, while Edit Ship and Find References have topics of their own.
    t.menu(MenuId::Ships, "Ships1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Ships"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "Commands on the mission's flight groups."),
           X::Mission)
        .item(C::NewShip, "NewShip1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&New Ship"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Adds a flight group to the mission."), {},
              h::TIEMissionWindow)
        .item(C::EditShip, "EditShip1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Edit Ship..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Edits the selected flight groups in the Ship Editor."),
              {}, h::ShipDlg)
        .item(C::DeleteShip, "DeleteShip1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Delete Ship"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Deletes the selected flight groups."), {},
              h::TIEMissionWindow)
        .separator()
        .item(C::FindReferences, "FindReferences1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Find References..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Lists every place that names the selected flight group."),
              "Ctrl+Shift+F", h::FindReferences)
        .onShipList();
    // The rows run parallel to those of Ships and reuse its letters N, E and D, which is allowed
    // because these are two menus. The ids and object names may not be reused in that way: they
    // have to be unique over the whole table, so a row copied from Ships needs both changed before
    // registration accepts it. No item here has a key or goes into the flight group list's context
    // menu.
    t.menu(MenuId::Messages, "Messages1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Messages"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "Commands on the mission's messages."),
           X::Mission)
        .item(
            C::NewMessage, "NewMessage1",
            QT_TRANSLATE_NOOP("korvane::ui::Commands", "&New Message"),
            QT_TRANSLATE_NOOP("korvane::ui::Commands", "Adds an in-flight message to the mission."),
            {}, h::TIEMissionWindow)
        .item(C::EditMessage, "EditMessage1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Edit Message..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Edits the selected messages in the Message Editor."),
              {}, h::MessageEditDlg)
        .item(C::DeleteMessage, "DeleteMessage1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Delete Message"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Deletes the selected messages."), {},
              h::TIEMissionWindow);
    // Event Editor has the E, so Edit Tags and Edit Strings underline the first letter of their
    // second word; with O, Q and M that makes six letters, all different. Edit Tags and Edit
    // Strings are two commands with one help topic. Object names such as BreifingMap1 are never
    // shown as captions, but Qt's findChild compares them letter for letter, so a lookup has to
    // use exactly the spelling written here.
    t.menu(MenuId::Briefing, "Briefing1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Briefing"),
           QT_TRANSLATE_NOOP("korvane::ui::Commands", "Commands on the mission's briefing."),
           X::Mission)
        .item(C::BriefingOptions, "Options1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Options..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Edits the briefing's length and the player's view of it."),
              {}, h::BreifingOptionsDialog)
        .separator()
        .item(C::BriefingQuestions, "BreifingQuestions1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Briefing &Questions..."),
              QT_TRANSLATE_NOOP(
                  "korvane::ui::Commands",
                  "Edits the questions the player may ask before and after the mission."),
              {}, h::QuestionDlg)
        .separator()
        .item(C::EditTags, "EditTags1", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Edit &Tags..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Edits the briefing's tags."), {},
              h::TagStrEditDialog)
        .item(C::EditStrings, "EditStrings1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Edit &Strings..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Edits the briefing's strings."), {},
              h::TagStrEditDialog)
        .separator()
        .item(C::BriefingMap, "BreifingMap1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Briefing &Map..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Places the flight groups on the briefing's map."),
              {}, h::BreifingMapDlg)
        .separator()
        .item(C::EventEditor, "EventEditor1",
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "&Event Editor..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Lists the briefing's events and edits them."),
              {}, h::BrfEventDlg);

    // From here on the rows belong to no menu: their menu is MenuId::None, which makes each one a
    // button of the battle window. A mission item added below this call would therefore become a
    // battle button, so new menus go above it. The captions have no "&", so mnemonicOf() finds no
    // letter in them; in Qt, an "&" in a button's text would give the button an Alt shortcut. Add,
    // Load and Save end in "..." as commands that open a dialog, and the other four do not.
    t.buttons(X::Battle)
        .item(C::MoveMissionUp, "UpBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Move Up"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Moves the selected mission up the list."),
              {}, h::BattleWindow)
        .item(
            C::MoveMissionDown, "DnBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Move Down"),
            QT_TRANSLATE_NOOP("korvane::ui::Commands", "Moves the selected mission down the list."),
            {}, h::BattleWindow)
        .item(C::AddMission, "AddBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Add..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Adds a mission file to the battle."), {},
              h::BattleWindow)
        .item(C::DeleteMission, "DelBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Delete"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands",
                                "Takes the selected mission out of the battle."),
              {}, h::BattleWindow)
        .item(
            C::LoadPicture, "LoadBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Load..."),
            QT_TRANSLATE_NOOP("korvane::ui::Commands", "Loads the battle's picture from a bitmap."),
            {}, h::BattleWindow)
        .item(C::SavePicture, "SaveBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Save..."),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Saves the battle's picture as a bitmap."),
              {}, h::BattleWindow)
        .item(C::ClearPicture, "ClearBtn", QT_TRANSLATE_NOOP("korvane::ui::Commands", "Clear"),
              QT_TRANSLATE_NOOP("korvane::ui::Commands", "Clears the battle's picture."), {},
              h::BattleWindow);
    // take() moves the table out and leaves the builder's own lists empty, so it has to be the
    // last call on t; an item added after it would not be in the table returned. By this point
    // each id below Count needs its row, because registration also refuses an id that has none.
    return t.take();
}

} // namespace korvane::ui
