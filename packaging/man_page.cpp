// Writes korvane-cli's manual page from its own command table at build time, so the
// page lists exactly the commands the program has.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/command.h"

namespace {

// roff: a backslash starts an escape, a leading full stop or quote a request.
std::string escaped(const std::string& text) {
    // The result is one output line's worth of text, since only its first character is checked for
    // being a request.
    std::string out;
    for (char ch : text) {
        // Each "-" becomes "\-", which roff sets as a real minus, so an option copied from the
        // page still works: "--help" is written as "\-\-help".
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-')
            out += "\\-";
        else
            out += ch;
    }
    // "\&" is roff's zero-width character, so ".tie" becomes "\&.tie" and is printed as text
    // instead of being run as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// Summaries as --help prints them: a sentence.
std::string sentence(std::string text) {
    // toupper is undefined for negative values, so a char above 127 has to pass through unsigned
    // char first.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    // "list the goals" comes out as "List the goals."; an empty summary stays empty.
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

// The fixed texts carry their roff escapes by hand; the version, usages and summaries must go
// through escaped().
void writePage(std::ostream& out, const std::string& version) {
    using korvane::cli::Command;
    out << ".TH KORVANE\\-CLI 1 \"\" \"Korvane " << escaped(version) << "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << "korvane\\-cli \\- read, check, draw and write TIE Fighter missions and battles\n"
        << ".SH SYNOPSIS\n"
        << ".B korvane\\-cli\n.I COMMAND\n.RI [ ARGS ...]\n.br\n"
        << ".B korvane\\-cli\n.I COMMAND\n.B \\-\\-help\n"
        << ".SH DESCRIPTION\n"
        << "Reads and writes TIE Fighter mission (.tie) and battle (.lfd) files with the "
           "texts the Korvane editor shows, so that missions can be inspected, checked, "
           "rendered and rewritten by scripts.\n"
        << ".SH COMMANDS\n";
    // This is a copy, so sorting by name leaves the program's own table as it was.
    auto sorted = korvane::cli::commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    // .TP takes the next line as the tag and the one after as its indented text, so each command
    // must give exactly these three lines.
    for (const Command& c : sorted)
        out << ".TP\n.B " << escaped(c.usage) << "\n" << escaped(sentence(c.summary)) << "\n";
    out << ".SH EXIT STATUS\n"
        << "0 when the command succeeded; 1 when check reports a problem or diff finds a "
           "difference; 2 on any error. The error's message goes to standard error, and no "
           "output file is left behind. A command given several files (FILE...) reports on "
           "each under its name and exits with the worst of their statuses, so that\n"
        << ".B korvane\\-cli check *.tie\n"
        << "checks every mission of a folder in one call.\n"
        << ".SH FILES\n"
        << ".TP\n.I korvane\\-cli\\-render\n"
        << "The render commands run this program, installed with korvane\\-cli (beside it or "
           "in its libexec folder). The other commands do without it, and without Qt.\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvane-man OUT.1 VERSION\n";
        return 2;
    }
    // Binary mode keeps the line ends as "\n" on Windows too.
    std::ofstream out(argv[1], std::ios::binary);
    writePage(out, argv[2]);
    // Closing writes out what is still buffered, so the test below also catches a disk that filled
    // up at the end, as well as a file that never opened.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 2;
    }
    return 0;
}
