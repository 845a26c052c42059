#pragma once
// The names the program gives its commands and menus. Every window and feature names
// a command by its id; its words, key, menu and help topic are its row in the table
// (ui/command_table.cpp). A misspelt id does not compile.
namespace korvane::ui {

enum class CommandId {
    // The main window
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileClose,
    BattleManager,
    Preferences,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    WindowCascade,
    WindowTile,
    WindowArrange,
    WindowMinimize,
    WindowNext,
    WindowPrevious,
    HelpContents,
    LicenseInformation,
    About,
    // A mission window
    EndOfMissionMessages,
    IffCodes,
    GlobalGoals,
    PlayersFlightGroup,
    MissionGoals,
    MissionMap,
    LogicMap,
    VerifyMission,
    TestInGame,
    NewShip,
    EditShip,
    DeleteShip,
    FindReferences,
    NewMessage,
    EditMessage,
    DeleteMessage,
    BriefingOptions,
    BriefingQuestions,
    EditTags,
    EditStrings,
    BriefingMap,
    EventEditor,
    // A battle window (its buttons)
    MoveMissionUp,
    MoveMissionDown,
    AddMission,
    DeleteMission,
    LoadPicture,
    SavePicture,
    ClearPicture,
    Count // not a command: new ids go above
};

enum class MenuId {
    None, // a command shown as a button, in no menu
    File,
    RecentFiles,
    Edit,
    Window,
    Help,
    Mission,
    Ships,
    Messages,
    Briefing,
};

// Where a command's key works. The main window's commands are active together with
// those of the active mission or battle window; a dialog's only while it has the focus.
enum class CommandContext { Main, Mission, Battle, Dialog };

} // namespace korvane::ui
