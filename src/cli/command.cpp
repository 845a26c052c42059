#include "cli/command.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane::cli {

// The table is a function-local static, built on the first call, so a registrar in any source file
// can add to it during static initialisation. That order across files is unspecified, so nothing
// may rely on the order of the entries; printHelp sorts its own copy.
std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

std::filesystem::path argPath(const std::string& arg) {
    if (arg.empty())
        throw FileError("An empty file name names no file");
    return pathFromUtf8(arg);
}

Mission loadMissionArg(const std::string& arg, std::ostream& err) {
    std::vector<std::string> warnings;
    Mission m = loadMission(argPath(arg), &warnings);
    for (const auto& w : warnings)
        err << "warning: " << w << "\n";
    return m;
}

namespace {

constexpr std::size_t kHelpWidth = 79;
constexpr const char* kSummaryIndent = "      ";

// Summaries come from every command's own file; print them alike: as a sentence, wrapped
// under the usage line.
void printSummary(std::ostream& out, std::string text) {
    // toupper is undefined for negative values, and a char of a UTF-8 text may be negative, hence
    // the cast to unsigned char first.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!text.empty() && text.back() != '.')
        text += '.';
    std::istringstream words(text);
    std::string word, line;
    // 79 less the 6 of the indent leaves 73 columns. A line of 68 still takes a word of 4 (68 + 1
    // + 4 = 73), while a word of 5 starts a new line.
    const std::size_t room = kHelpWidth - std::string_view(kSummaryIndent).size();
    while (words >> word) {
        // An empty line takes its word whatever the length, so a word longer than the room is
        // printed whole on its own line and no blank line comes before it.
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            out << kSummaryIndent << line << "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        out << kSummaryIndent << line << "\n";
}

void printHelp(std::ostream& out) {
    out << "korvane-cli: read, check, draw and write TIE Fighter mission (.tie) and battle\n"
           "(.lfd) files with the texts the Korvane editor shows.\n\n"
           "Usage: korvane-cli COMMAND ARGS...\n"
           "       korvane-cli COMMAND --help\n"
           "       korvane-cli --version\n\nCommands:\n";
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const auto& c : sorted) {
        out << "  " << c.usage << "\n";
        printSummary(out, c.summary);
    }
    out << "\nExit status: 0 when the command succeeded; 1 when check reports a problem or\n"
           "diff finds a difference; 2 on any error. The error's message goes to standard\n"
           "error, and no output file is left behind. A command given several files\n"
           "(FILE...) reports on each under its name and exits with the worst status.\n";
}

} // namespace

namespace {

// The file system is asked first because it recognises two links to one file, which comparing
// paths cannot do for hard links. A path that cannot be resolved counts as a different file.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec) && !ec)
        return true;
    // The output need not exist yet; compare the paths it and the input resolve to.
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec)
        return false;
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

} // namespace

// Call this before the output is opened for writing. Empty input paths are skipped.
void refuseOutputOverInput(const std::filesystem::path& output,
                           std::initializer_list<std::filesystem::path> inputs) {
    for (const auto& input : inputs)
        if (!input.empty() && sameFile(output, input))
            throw Error("The output file " + shownPath(output) + " is the input file " +
                        shownPath(input) +
                        "; writing it would destroy what is read. Choose "
                        "another output file.");
}

// The file's bare name a library message starts with gives way to the name the user
// gave; both escaped, as every message shows a name.
std::string underName(const std::string& file, const std::string& line) {
    const std::string bare = fileLabel(argPath(file)) + ": ";
    // Searching backwards from position 0 can match only at the start, so a name in the middle of
    // a message is left alone.
    if (line.rfind(bare, 0) == 0)
        return escapeControls(file) + ": " + line.substr(bare.size());
    return escapeControls(file) + ": " + line;
}

// Callers turn an empty list into a usage error beforehand; here it would run no report and return
// 0.
int reportEach(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
               const std::string& nothing, const FileReport& report) {
    if (files.size() == 1)
        return report(files.front(), out, err);
    int worst = 0;
    std::ostringstream fileOut, fileErr;
    for (const auto& file : files) {
        // Both buffers are reused, so they are emptied for each file; otherwise a file would
        // repeat the text of those before it.
        fileOut.str({});
        fileErr.str({});
        int status = 0;
        try {
            status = report(file, fileOut, fileErr);
        } catch (const std::exception& e) {
            // Whatever the report wrote before it threw is still in fileOut and is printed below
            // as usual.
            fileErr << e.what() << "\n";
            status = 2;
        }
        // This works because a higher status is a worse one: files giving 0, 2 and 1 make 2.
        worst = std::max(worst, status);
        const std::string text = fileOut.str();
        // The report is buffered because only its end shows whether it needs a heading or the
        // `nothing` line. Status 2 is kept out of the latter, so a file that failed is not said to
        // have nothing to report.
        if (!text.empty()) {
            out << escapeControls(file) << ":\n";
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                out << "  " << line << "\n";
        } else if (!nothing.empty() && status != 2) {
            out << escapeControls(file) << ": " << nothing << "\n";
        }
        std::istringstream lines(fileErr.str());
        for (std::string line; std::getline(lines, line);)
            err << underName(file, line) << "\n";
    }
    return worst;
}

int usageError(const Command& c, std::ostream& err) {
    err << "usage: korvane-cli " << c.usage << "\n";
    return 2;
}

int usageError(const std::string& name, std::ostream& err) {
    for (const auto& c : commands())
        if (c.name == name)
            return usageError(c, err);
    err << "unknown command: " << escapeControls(name) << "\n";
    return 2;
}

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version" || args[0] == "-v") {
        out << "korvane-cli " << KORVANE_VERSION << "\n";
        return 0;
    }
    for (const auto& c : commands()) {
        if (c.name != args[0])
            continue;
        Args rest(args.begin() + 1, args.end());
        // After "--" the words are another program's (test's COMMAND), its --help too.
        if (std::find(rest.begin(), std::find(rest.begin(), rest.end(), "--"), "--help") !=
            std::find(rest.begin(), rest.end(), "--")) {
            out << "usage: korvane-cli " << c.usage << "\n";
            printSummary(out, c.summary);
            return 0;
        }
        try {
            return c.run(rest, out, err);
        } catch (const korvane::Error& e) {
            err << e.what() << "\n";
            return 2;
        } catch (const std::exception& e) {
            err << e.what() << "\n";
            return 2;
        }
    }
    err << "unknown command: " << escapeControls(args[0])
        << "\nRun korvane-cli --help for the list.\n";
    return 2;
}

} // namespace korvane::cli
