// Text form commands: a mission or battle as JSON (dump), the file back from it (build),
// and the differences between two of them field by field (diff).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "korvane/text/battle_json.h"
#include "korvane/text/json_diff.h"
#include "korvane/text/mission_json.h"
#include "korvane/text/word_check.h"

namespace korvane::cli {
namespace {
namespace fs = std::filesystem;
using text::Json;

enum class Kind { Mission, Battle, Json, Unknown };

Kind kindOf(const fs::path& path) {
    std::string ext = utf8Path(path.extension());
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".tie")
        return Kind::Mission;
    if (ext == ".lfd")
        return Kind::Battle;
    if (ext == ".json")
        return Kind::Json;
    return Kind::Unknown;
}

Json parseJson(const fs::path& path) {
    try {
        return text::parseDocument(readFile(path, {text::kMaxDocumentBytes, "dump"}));
    } catch (const FileError&) {
        throw;
    } catch (const Error& e) {
        throw Error(shownPath(path) + ": " + e.what());
    }
}

// A word beside a code that disagrees with it is ignored; the user is told.
void warnOfWords(const fs::path& path, const Json& given, const Json& built, std::ostream& err) {
    for (const auto& w : text::wordDisagreements(given, built))
        err << "warning: " << shownPath(path) << ": " << w << "\n";
}

bool isBattleDocument(const Json& j) {
    return j.is_object() && j.value("kind", Json()) == text::kBattleKind;
}

// A dump as the file it describes dumps: what build would write is what diff compares,
// so both take the same numbers as whole and both ignore the same words.
Json builtDocument(const fs::path& path, std::ostream& err) {
    const Json given = parseJson(path);
    try {
        Json built = isBattleDocument(given) ? text::dumpBattle(text::buildBattle(given))
                                             : text::dumpMission(text::buildMission(given));
        warnOfWords(path, given, built, err);
        return built;
    } catch (const FileError&) {
        throw;
    } catch (const Error& e) {
        throw Error(shownPath(path) + ": " + e.what());
    }
}

// The document of a mission, a battle or an earlier dump; warnings of a mission
// whose briefing was cut go to err.
Json document(const fs::path& path, std::ostream& err) {
    switch (kindOf(path)) {
    case Kind::Mission: {
        std::vector<std::string> warnings;
        Mission m = loadMission(path, &warnings);
        for (const auto& w : warnings)
            err << "warning: " << w << "\n";
        return text::dumpMission(m);
    }
    case Kind::Battle: return text::dumpBattle(ReadBattleFile(path));
    case Kind::Json: return builtDocument(path, err);
    default: throw Error(shownPath(path) + ": expected a .tie, .lfd or .json file");
    }
}

int runDump(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2)
        return usageError("dump", err);
    const fs::path in = argPath(args[0]);
    if (kindOf(in) != Kind::Mission && kindOf(in) != Kind::Battle)
        throw Error(shownPath(in) + ": expected a .tie or .lfd file");
    const std::string text = document(in, err).dump(2) + "\n";
    if (args.size() == 1) {
        out << text;
        return 0;
    }
    const fs::path outPath = argPath(args[1]);
    refuseOutputOverInput(outPath, {in});
    writeFileAtomic(outPath, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return 0;
}

int runBuild(const Args& args, std::ostream& err) {
    if (args.size() != 2)
        return usageError("build", err);
    const fs::path in = argPath(args[0]), outPath = argPath(args[1]);
    refuseOutputOverInput(outPath, {in});
    const Json j = parseJson(in);
    // Everything is built before anything is written: a fault leaves no file.
    switch (kindOf(outPath)) {
    case Kind::Mission: {
        Mission m = text::buildMission(j);
        const Bytes bytes = writeMission(m);
        warnOfWords(in, j, text::dumpMission(m), err);
        writeFileAtomic(outPath, bytes);
        return 0;
    }
    case Kind::Battle: {
        const TBattleFile b = text::buildBattle(j);
        const Bytes bytes = WriteBattleBytes(b, BattleTextName(outPath));
        warnOfWords(in, j, text::dumpBattle(b), err);
        writeFileAtomic(outPath, bytes);
        return 0;
    }
    default: throw Error(shownPath(outPath) + ": expected a .tie or .lfd file to build");
    }
}

int runDiff(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2)
        return usageError("diff", err);
    const auto lines =
        text::diffDocuments(document(argPath(args[0]), err), document(argPath(args[1]), err));
    for (const auto& line : lines)
        out << line << "\n";
    return lines.empty() ? 0 : 1;
}

const CommandRegistrar dumpCommand{
    {"dump", "dump FILE.tie|FILE.lfd [OUT.json]",
     "write the whole mission or battle as JSON, every field by name (to standard output "
     "without OUT)",
     runDump}};

const CommandRegistrar buildCommand{
    {"build", "build FILE.json OUT.tie|OUT.lfd",
     "build the mission or battle a JSON dump describes; a fault names its place in the JSON "
     "and writes nothing",
     [](const Args& args, std::ostream&, std::ostream& err) { return runBuild(args, err); }}};

const CommandRegistrar diffCommand{
    {"diff", "diff A B",
     "list the fields that differ between two missions or two battles (or their JSON dumps), "
     "one a line; exit status 1 when they differ, 0 when equal",
     runDiff}};

} // namespace
} // namespace korvane::cli
