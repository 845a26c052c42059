#pragma once
// How Test in Game starts the game (the "Testing" page of Preferences), and which of the
// game's missions each mission stands in for, kept in the preferences' settings.
#include <QString>
#include <QStringList>

class QSettings;

namespace korvane::ui {

enum class GameStart { None, DosBox, Windows, Command };

struct GameTestSettings {
    GameStart start = GameStart::None;
    QString dosbox;  // the DOSBox program
    QString program; // the game program: a file name in the game folder ("TIE.EXE")
    QString command; // a command line with {game}, {program} and {mission}
    bool operator==(const GameTestSettings&) const = default;
};

namespace game_test_keys {
inline constexpr const char* Start = "Test in Game/Start";
inline constexpr const char* DosBox = "Test in Game/DOSBox";
inline constexpr const char* Program = "Test in Game/Game Program";
inline constexpr const char* Command = "Test in Game/Command";
inline constexpr const char* StandIns = "Test in Game/Stand-ins";
} // namespace game_test_keys

GameTestSettings loadGameTestSettings(const QSettings& s);
void saveGameTestSettings(QSettings& s, const GameTestSettings& t);

// The game mission's file name a mission (by its file's path) stands in for; empty when
// none was chosen.
QString rememberedStandIn(const QSettings& s, const QString& missionPath);
void rememberStandIn(QSettings& s, const QString& missionPath, const QString& gameFile);

// The .exe files of the game folder, sorted, for the game program's list.
QStringList gamePrograms(const QString& gameDir);

// A program to run, its arguments and folder; or, when it cannot be, why (nothing run).
struct GameLaunch {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    QString error;
};

// The launch the settings describe for the game folder and the file written. windowsHost:
// the Windows release runs itself, else through wine (wineProgram, empty when not
// installed). The command line is split as the platform splits it and never given to a
// shell; {game}, {program} and {mission} are put into each argument after splitting, so
// a path with spaces or quotes stays one argument.
GameLaunch gameLaunch(const GameTestSettings& t, const QString& gameDir, const QString& mission,
                      bool windowsHost, const QString& wineProgram);
GameLaunch gameLaunch(const GameTestSettings& t, const QString& gameDir, const QString& mission);

// Why program cannot be run, with its path ("/usr/bin/dosbox: not found"); empty when it
// can. A name without a folder is looked for on PATH.
QString programProblem(const QString& program);

} // namespace korvane::ui
