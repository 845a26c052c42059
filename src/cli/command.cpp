#include "cli/command.h"

#include <algorithm>

#include "korvane/core/error.h"

namespace korvane::cli {

std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

namespace {

void printHelp(std::ostream& out) {
    out << "korvane-cli: read, check and write TIE Fighter mission (.tie) and battle (.lfd) "
           "files.\n\nUsage: korvane-cli COMMAND ARGS...\n\nCommands:\n";
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const auto& c : sorted)
        out << "  " << c.usage << "\n      " << c.summary << "\n";
    out << "\nOn any error the message is printed on standard error, the exit status is 2\n"
           "and no output file is left behind.\n";
}

} // namespace

int usageError(const Command& c, std::ostream& err) {
    err << "usage: korvane-cli " << c.usage << "\n";
    return 2;
}

int usageError(const std::string& name, std::ostream& err) {
    for (const auto& c : commands())
        if (c.name == name)
            return usageError(c, err);
    err << "unknown command: " << name << "\n";
    return 2;
}

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    for (const auto& c : commands()) {
        if (c.name != args[0])
            continue;
        Args rest(args.begin() + 1, args.end());
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            out << "usage: korvane-cli " << c.usage << "\n" << c.summary << "\n";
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
    err << "unknown command: " << args[0] << "\nRun korvane-cli --help for the list.\n";
    return 2;
}

} // namespace korvane::cli
