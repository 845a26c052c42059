#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"

#include <algorithm>
#include <system_error>

namespace korvane {
namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string WithTrailingSeparator(std::string dir) {
    if (!dir.empty() && !isSeparator(dir.back()))
        dir.push_back(kPathSeparator);
    return dir;
}

std::string DirectoryOf(const fs::path& file) {
    return WithTrailingSeparator(utf8Path(file.parent_path()));
}

std::optional<fs::path> FindIgnoringCase(const std::string& dir, const std::string& name) {
    // The folder's own spelling even where the file system ignores case (Windows), so the
    // user reads names as they are on disk; an exact match wins over another case.
    std::error_code ec;
    const fs::path where = dir.empty() ? fs::path(".") : pathFromUtf8(dir);
    std::optional<fs::path> otherCase;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string found = utf8Path(it->path().filename());
        if (found == name)
            return pathFromUtf8(dir + found);
        if (!otherCase && sameIgnoringCase(found, name))
            otherCase = pathFromUtf8(dir + found);
    }
    if (otherCase)
        return otherCase;
    // A folder that cannot be listed may still let the file be opened by its name.
    const fs::path exact = pathFromUtf8(dir + name);
    if (fs::exists(exact, ec))
        return exact;
    return std::nullopt;
}

std::string MissionFileName(const std::string& dir, const std::string& mission) {
    if (const auto found = FindIgnoringCase(dir, mission + ".tie"))
        return utf8Path(found->filename());
    const bool upper = std::none_of(mission.begin(), mission.end(),
                                    [](unsigned char c) { return c >= 'a' && c <= 'z'; });
    return mission + (upper ? ".TIE" : ".tie");
}

fs::path ExistingOrNew(const std::string& dir, const std::string& name) {
    return FindIgnoringCase(dir, name).value_or(pathFromUtf8(dir + name));
}

} // namespace korvane
