/*
 * Searches the disk for installed copies of the game in a fixed set of likely folders.
 * GameSearchPlaces turns what is known of the system into folders with a depth each, FindGames
 * walks them depth first, and CheckGameFolder decides whether a single folder is a game. The
 * folders seen, the games found and the visit count are shared by all places of one search, so an
 * early place can use up visits a later one would need. File system errors go into error codes and
 * leave a folder out instead of ending the search.
 */
#include "korvane/battle/game_finder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "korvane/core/file_io.h"

namespace korvane {
namespace fs = std::filesystem;

namespace {

// More folders than any disk's top levels hold: the search ends rather than crawl.
constexpr std::size_t kMaxFoldersSeen = 20000;

std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return s;
}

// The entry of folder named name ignoring case, folders or files as asked.
std::optional<fs::path> entryNamed(const fs::path& folder, const std::string& name,
                                   bool wantFolder) {
    // A folder that cannot be listed sets ec and ends the loop, so it gives the same answer as one
    // without the entry.
    std::error_code ec;
    const std::string wanted = lowerAscii(name);
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (lowerAscii(utf8Path(it->path().filename())) != wanted)
            continue;
        std::error_code typeEc;
        const bool isFolder = it->is_directory(typeEc);
        // A name of the wrong kind is passed over and the loop goes on: where case counts, a file
        // "resource" may sit beside the folder "RESOURCE".
        if (!typeEc && isFolder == wantFolder && (wantFolder || it->is_regular_file(typeEc)))
            return it->path();
    }
    return std::nullopt;
}

std::string programList() {
    std::string out;
    for (const char* p : kGamePrograms)
        out += (out.empty() ? "" : ", ") + std::string(p);
    return out;
}

} // namespace

GameCheck CheckGameFolder(const fs::path& folder) {
    GameCheck out;
    const std::string where = utf8Path(folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return {false, {}, where + " is not a folder"};
    const auto resource = entryNamed(folder, "RESOURCE", true);
    const auto mission = entryNamed(folder, "MISSION", true);
    std::optional<fs::path> program;
    // The order of kGamePrograms is the order of preference: with TIE95.EXE and TIE.EXE both
    // there, TIE95.EXE is reported.
    for (const char* p : kGamePrograms)
        if (!program)
            program = entryNamed(folder, p, false);
    if (!resource || !mission) {
        const std::string missing = !resource && !mission ? "RESOURCE or MISSION"
                                    : !resource           ? "RESOURCE"
                                                          : "MISSION";
        return {false, {}, "no " + missing + " folder in " + where};
    }
    if (!program)
        return {false, {}, "no TIE Fighter program (" + programList() + ") in " + where};
    out.found = true;
    out.game = {folder, *resource, *mission, utf8Path(program->filename())};
    return out;
}

std::vector<SearchPlace> GameSearchPlaces(const GameSearchEnvironment& env) {
    std::vector<SearchPlace> out;
    // Below a Windows root (a drive, or a wine prefix's drive_c): where the releases go.
    const auto windowsPlaces = [&](const fs::path& root) {
        out.push_back({root, 1}); // C:\TIE, C:\TIEFIGHT ...
        for (const char* programs : {"Program Files", "Program Files (x86)"}) {
            const fs::path p = root / programs;
            out.push_back({p, 2}); // LucasArts\TIE Fighter ...
            // A place of its own, as depth 2 below Program Files ends at Steam\steamapps, two
            // levels short of a game in common.
            out.push_back({p / "Steam" / "steamapps" / "common", 2});
            out.push_back({p / "GOG Galaxy" / "Games", 2});
        }
        out.push_back({root / "GOG Games", 2});
        out.push_back({root / "Games", 2});
    };
    if (env.windows) {
        for (const fs::path& d : env.driveRoots)
            windowsPlaces(d);
        return out;
    }
    if (!env.winePrefix.empty())
        windowsPlaces(env.winePrefix / "drive_c");
    if (!env.home.empty()) {
        for (const fs::path& steam :
             {env.home / ".steam" / "steam", env.home / ".local" / "share" / "Steam"})
            out.push_back({steam / "steamapps" / "common", 2});
        out.push_back({env.home, 2}); // ~/tie, ~/games/tie
    }
    return out;
}

std::vector<FoundGame> FindGames(const std::vector<SearchPlace>& places) {
    std::vector<FoundGame> found;
    // Each folder looked into once to each depth, however many places reach it.
    std::map<fs::path, int> seen;
    std::set<fs::path> games;
    std::size_t looked = 0;
    const auto visit = [&](auto&& self, const fs::path& folder, int depth) -> void {
        // Repeat visits count too, and the count runs on over all places.
        if (looked++ > kMaxFoldersSeen)
            return;
        std::error_code ec;
        // Links are resolved in the key, so one folder reached by two paths is known as the same.
        const fs::path key = fs::weakly_canonical(folder, ec);
        if (ec)
            return;
        if (auto at = seen.find(key); at != seen.end() && at->second >= depth)
            return;
        const bool first = !seen.contains(key);
        seen[key] = depth;
        if (GameCheck c = first ? CheckGameFolder(folder) : GameCheck{}; c.found) {
            if (games.insert(key).second)
                found.push_back(c.game);
            return;
        }
        // A repeat visit skipped the check above, so a known game is recognised here and not
        // searched inside.
        if (games.contains(key))
            return;
        if (depth == 0)
            return;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            // Passing over links keeps the walk from circling through a link to a parent folder.
            if (it->is_symlink(typeEc) || !it->is_directory(typeEc) || typeEc)
                continue;
            // Hidden folders hold no game (and a home folder has many).
            if (utf8Path(it->path().filename()).starts_with("."))
                continue;
            self(self, it->path(), depth - 1);
        }
    };
    for (const SearchPlace& p : places) {
        std::error_code ec;
        if (fs::is_directory(p.folder, ec))
            visit(visit, p.folder, p.depth);
    }
    return found;
}

} // namespace korvane
