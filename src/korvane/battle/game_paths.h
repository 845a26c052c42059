#pragma once
// Paths into the game's directories. The settings hold directories as text ending
// in the platform's separator, and file names are appended to them as text.
// Files the game made may differ in case from the names we build, so on a
// case-sensitive file system lookups ignore case.
#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// dir with the separator appended when it lacks one; "" stays "" (the current
// directory), so an unset setting never turns into the file system's root.
std::string WithTrailingSeparator(std::string dir);

// The directory part of a file path as such a text: "" when it has none.
std::string DirectoryOf(const std::filesystem::path& file);

// dir + name when it exists; otherwise an entry of dir whose name equals name
// ignoring ASCII case; otherwise none. dir is a text as above.
std::optional<std::filesystem::path> FindIgnoringCase(const std::string& dir,
                                                      const std::string& name);

// The file name of a battle's mission as it is in dir ("B2M1FW.TIE" for a battle that
// lists "b2m1fw"); one not there takes the extension in the case of its name: "B2M1FW.TIE",
// "d2.tie".
std::string MissionFileName(const std::string& dir, const std::string& mission);

// Where to write the file name in dir: the existing file of that name in any case,
// else dir + name.
std::filesystem::path ExistingOrNew(const std::string& dir, const std::string& name);

} // namespace korvane
