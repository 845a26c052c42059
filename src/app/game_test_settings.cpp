#include "app/game_test_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantMap>

namespace korvane::ui {

namespace {

// What goes wrong in starting the game, said in the Testing page's and Test in Game's words.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(korvane::ui::GameTestSettings)
};

// Indexed by the value of GameStart, so the order must match the enum. These names are what the
// settings store: renaming one makes saved settings read as None.
const char* const kStartNames[] = {"", "DOSBox", "Windows", "Command"};

QString startName(GameStart s) {
    return kStartNames[static_cast<int>(s)];
}

GameStart startFrom(const QString& name) {
    // Begins at 1 because the empty name stands for None, which is also the result for a missing
    // or unknown name. "Windows" matches at index 2.
    for (int i = 1; i < 4; ++i)
        if (name == kStartNames[i])
            return static_cast<GameStart>(i);
    return GameStart::None;
}

// The key of a mission's path: the platform's own form, so one file has one key.
QString pathKey(const QString& path) {
    // Made absolute first, so that a relative and a full path to one file give the same key.
    const QString clean = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
    // File names on Windows ignore case by default, so two spellings of one path must not become
    // two entries.
    return clean.toLower();
#else
    return clean;
#endif
}

// The game program as a plain file name in the game folder, or why not.
QString programInGame(const GameTestSettings& t, const QString& gameDir, QString& error) {
    if (t.program.isEmpty()) {
        error = Words::tr("Choose the game program on the Testing page of File > Preferences.");
        return {};
    }
    // A separator could lead out of the game folder, and DOSBox gets the name as a bare command,
    // where a space would split it.
    if (t.program.contains('/') || t.program.contains('\\') || t.program.contains('"') ||
        t.program.contains(' ')) {
        error = Words::tr("The game program \"%1\" is not a file name of the game folder.")
                    .arg(t.program);
        return {};
    }
    const QString path = QDir::toNativeSeparators(QDir(gameDir).filePath(t.program));
    if (!QFileInfo(path).isFile()) {
        error = Words::tr("%1: the game program is not in the game folder.").arg(path);
        return {};
    }
    return path;
}

} // namespace

GameTestSettings loadGameTestSettings(const QSettings& s) {
    using namespace game_test_keys;
    GameTestSettings t;
    t.start = startFrom(s.value(Start).toString());
    t.dosbox = s.value(DosBox).toString();
    t.program = s.value(Program).toString();
    t.command = s.value(Command).toString();
    return t;
}

void saveGameTestSettings(QSettings& s, const GameTestSettings& t) {
    using namespace game_test_keys;
    s.setValue(Start, startName(t.start));
    s.setValue(DosBox, t.dosbox);
    s.setValue(Program, t.program);
    s.setValue(Command, t.command);
    // Writes the settings out now instead of at some later time.
    s.sync();
}

QString rememberedStandIn(const QSettings& s, const QString& missionPath) {
    // A mission without an entry gives an empty string, which start takes as no choice made yet.
    return s.value(game_test_keys::StandIns).toMap().value(pathKey(missionPath)).toString();
}

void rememberStandIn(QSettings& s, const QString& missionPath, const QString& gameFile) {
    // The map is stored as one value, so it is read whole, changed and written back; the entries
    // of other missions stay, and one for the same path is replaced.
    QVariantMap map = s.value(game_test_keys::StandIns).toMap();
    map.insert(pathKey(missionPath), gameFile);
    s.setValue(game_test_keys::StandIns, map);
    s.sync();
}

QStringList gamePrograms(const QString& gameDir) {
    if (gameDir.isEmpty())
        return {};
    QStringList names;
    for (const QFileInfo& f :
         QDir(gameDir).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.suffix().compare("exe", Qt::CaseInsensitive) == 0)
            names << f.fileName();
    return names;
}

QString programProblem(const QString& program) {
    if (program.isEmpty())
        return Words::tr("No program is set.");
    QString path = program;
    // A bare name such as dosbox is searched for on PATH; one with a separator is taken as a path
    // as it stands. An empty result means that the program can be started.
    if (!program.contains('/') && !program.contains('\\')) {
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return Words::tr("%1: not found on PATH.").arg(program);
    }
    const QFileInfo f(path);
    const QString shown = QDir::toNativeSeparators(f.absoluteFilePath());
    if (!f.exists())
        return Words::tr("%1: no such file.").arg(shown);
    // Comes before the test for executable, since folders commonly carry that permission on Unix
    // and would pass it.
    if (f.isDir())
        return Words::tr("%1: a folder, not a program.").arg(shown);
    if (!f.isExecutable())
        return Words::tr("%1: not executable.").arg(shown);
    return {};
}

// Host and wine program come in as arguments, so the launch for either platform can be worked out
// on both.
GameLaunch gameLaunch(const GameTestSettings& t, const QString& gameDir, const QString& mission,
                      bool windowsHost, const QString& wineProgram) {
    GameLaunch l;
    l.workingDirectory = gameDir;
    const QString game = QDir::toNativeSeparators(gameDir);
    switch (t.start) {
    case GameStart::None:
        l.error =
            Words::tr("Choose how to start the game on the Testing page of File > Preferences.");
        return l;
    case GameStart::DosBox: {
        // The full path only proves that the program is there; DOSBox is given the bare name,
        // which it finds in the mounted folder.
        const QString path = programInGame(t, gameDir, l.error);
        if (path.isEmpty())
            return l;
        // DOSBox reads its -c words as its own commands: a quote would end the folder's.
        if (game.contains('"')) {
            l.error =
                Words::tr("DOSBox cannot mount a folder whose name holds a quote: %1").arg(game);
            return l;
        }
        l.program = t.dosbox.isEmpty() ? QString("dosbox") : t.dosbox;
        // Each -c carries one DOSBox command. For /games/tie and TIE.EXE they are MOUNT C
        // "/games/tie", C:, TIE.EXE and EXIT. The last closes DOSBox when the game ends; without
        // it the process would go on and the test would not end by itself.
        l.arguments = {
            "-c", QString("MOUNT C \"%1\"").arg(game), "-c", "C:", "-c", t.program, "-c", "EXIT"};
        return l;
    }
    case GameStart::Windows: {
        const QString path = programInGame(t, gameDir, l.error);
        if (path.isEmpty())
            return l;
        if (windowsHost) {
            l.program = path;
        } else if (wineProgram.isEmpty()) {
            l.error = Words::tr("The Windows release runs here through wine, which is not "
                                "installed (not found on PATH).");
        } else {
            l.program = wineProgram;
            l.arguments = {path};
        }
        return l;
    }
    case GameStart::Command: {
        // Split before the placeholders are filled in, so a folder with spaces stays one argument:
        // run {game} with /my games/tie gives two words, not three.
        QStringList words = QProcess::splitCommand(t.command);
        if (words.isEmpty()) {
            l.error =
                Words::tr("The command line on the Testing page of File > Preferences is empty.");
            return l;
        }
        // The program is optional here and its file is not checked; when none is set, {program}
        // becomes empty text.
        const QString program = t.program.isEmpty()
                                    ? QString()
                                    : QDir::toNativeSeparators(QDir(gameDir).filePath(t.program));
        for (QString& w : words)
            w.replace("{game}", game)
                .replace("{program}", program)
                .replace("{mission}", QDir::toNativeSeparators(mission));
        // The first word is the program to run, and what remains after taking it out are its
        // arguments.
        l.program = words.takeFirst();
        l.arguments = words;
        return l;
    }
    }
    return l;
}

GameLaunch gameLaunch(const GameTestSettings& t, const QString& gameDir, const QString& mission) {
#ifdef Q_OS_WIN
    return gameLaunch(t, gameDir, mission, true, {});
#else
    // findExecutable returns an empty string when wine is not on PATH, which the Windows case
    // above reports as an error.
    return gameLaunch(t, gameDir, mission, false, QStandardPaths::findExecutable("wine"));
#endif
}

} // namespace korvane::ui
