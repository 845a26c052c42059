/*
 * Turns the arguments into one CommandLine value without printing or opening anything itself.
 * Help, version and an unknown option end the parse at once with the text to print; otherwise the
 * files and the new-instance flag are gathered for a run.
 */
#include "app/command_line.h"

#include "app/about_dialogs.h"

namespace korvane::ui {

namespace {

const char* kUsage =
    "Usage: korvane [OPTION]... [FILE]...\n"
    "Opens each TIE Fighter mission (.tie) or battle (.lfd) file in a window of the\n"
    "Korvane editor. A file that is already open comes to the front. When Korvane runs\n"
    "already on this desktop, the files open there and this command ends at once.\n"
    "\n"
    "  -h, --help      print this help and exit\n"
    "  -v, --version   print the version and exit\n"
    "  --new-instance  start an editor of its own, even when one runs already\n"
    "  --              what follows is a file, even when it starts with \"-\"\n"
    "\n"
    "korvane-cli reads, checks and writes the same files from a terminal.\n";

} // namespace

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine out;
    bool options = true;
    // The first deciding argument wins: "a.tie --help --bad" gives Help with no files, because the
    // unknown option is not reached.
    for (const QString& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "-h" || a == "--help")) {
            return {CommandLine::Action::Help, {}, kUsage};
        } else if (options && (a == "-v" || a == "--version")) {
            return {CommandLine::Action::Version, {}, QString(kProgramCaption) + "\n"};
        } else if (options && a == "--new-instance") {
            out.newInstance = true;
        } else if (options && a.startsWith('-') && a != "-") {
            return {CommandLine::Action::Error,
                    {},
                    "korvane: unknown option '" + a + "'\nTry 'korvane --help'.\n"};
        } else {
            // A lone "-" lands here as a file name, and so does "-h" once "--" has cleared
            // options.
            out.files << a;
        }
    }
    return out;
}

} // namespace korvane::ui
