#pragma once
// What `korvane` is given on its command line: files to open, or a question about the
// program that is answered on the terminal without any window.
#include <QString>
#include <QStringList>

namespace korvane::ui {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QStringList files; // Run: in the order given
    QString text;      // Help, Version: what to print; Error: the message
    // Run: an editor of its own, not handing the files to one already running.
    bool newInstance = false;
};

// args without the program's name. "--" ends the options: what follows is a file.
CommandLine parseCommandLine(const QStringList& args);

} // namespace korvane::ui
