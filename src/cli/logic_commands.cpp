// The mission's logic from a terminal: who names a flight group, and the whole trigger
// graph for Graphviz or a script.
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "korvane/logic/find_references.h"
#include "korvane/logic/graph_export.h"
#include "korvane/logic/map_layout.h"
#include "korvane/mission/tie_file.h"

namespace korvane::cli {
namespace {

// The whole argument as a decimal number, or -1.
int flightGroupNumber(const std::string& text) {
    // from_chars stops at the first character that is no digit, so "12x" ends early and gives -1,
    // as do "" and "+3". "-3" is parsed as -3, so callers must refuse every negative number, not
    // just -1.
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : -1;
}

int runRefs(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2)
        return usageError("refs", err);
    const Mission m = loadMissionArg(args[0], err);
    const int n = flightGroupNumber(args[1]);
    // Numbers run from 0 to the count less one: with 5 flight groups, 4 is the last accepted. A
    // mission with none refuses every number and gets its own wording.
    if (n < 0 || n >= m.flightGroupCount()) {
        err << "no flight group " << args[1] << ": the mission has ";
        if (m.flightGroupCount() == 0)
            err << "none\n";
        else
            err << m.flightGroupCount() << " flight groups, numbered from 0\n";
        return 2;
    }
    const std::vector<logic::ReferencePlace> places = logic::findReferences(m, n);
    for (const logic::ReferencePlace& place : places)
        out << place.line() << "\n";
    // What Find References says then, so a script and a designer read the same.
    if (places.empty())
        out << logic::noReferencesText(m, n) << "\n";
    // A flight group that nothing names is an answer, not a failure, so the status is 0 then too.
    return 0;
}

int runGraph(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false, layout = false, all = false;
    // Whatever is not a known option lands here, a mistyped one included. Beside a real file it
    // makes two entries, and alone it is caught by its leading "--"; both end in the usage error.
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (a == "--json")
            json = true;
        else if (a == "--dot")
            json = false;
        else if (a == "--layout")
            layout = true;
        else if (a == "--all")
            all = true;
        else
            files.push_back(a);
    }
    // --all chooses the map's view, so it means nothing without --layout.
    if (files.size() != 1 || files[0].starts_with("--") || (all && !layout) || (layout && json))
        return usageError("graph", err);
    // The options are settled before the mission is loaded, so a wrong combination is told without
    // reading the file. Of --json and --dot the last one given counts, which is why "--json --dot
    // --layout" passes.
    const logic::Graph g = logic::buildGraph(loadMissionArg(files[0], err));
    if (layout)
        out << logic::mapLayoutJson(g, logic::layoutMap(g, !all));
    else
        out << (json ? logic::graphJson(g) : logic::graphDot(g));
    return 0;
}

// Constructing this object is what adds the command to the table, during static initialisation; no
// other code refers to it. The braces fill Command in its field order: name, usage, summary, run.
CommandRegistrar refs{{"refs", "refs FILE.tie N",
                       "Print one line per place that names flight group N (0-based, as the "
                       "lists), in mission order: where, which field, and the words the "
                       "editor shows there. When no place names it, prints the editor's sentence "
                       "saying so. Conditions whose action is \"always\" or \"none\" "
                       "name no flight group.",
                       runRefs}};
CommandRegistrar graph{{"graph", "graph FILE.tie [--dot|--json|--layout [--all]]",
                        "Print the mission's logic graph: nodes start, fg0.., msg0.. and goals, "
                        "one edge per condition, mothership, order target or goal from cause "
                        "to effect, and each group's arrival time. DOT (for Graphviz's dot) "
                        "by default, or JSON. --layout prints as JSON where the Logic Map draws "
                        "each box, edge and label (map pixels at zoom 1, y downwards) for its "
                        "arrivals-only view, or for all references with --all.",
                        runGraph}};

} // namespace
} // namespace korvane::cli
