#pragma once
// What the game test needs of the system beyond file_io: the user's data folder from the
// environment, and whether this process may make files in a folder.
#include <filesystem>
#include <optional>

namespace korvane::testing_native {

// The folder the system keeps per-user application data in (the XDG data home, Windows'
// local application data), or none.
std::optional<std::filesystem::path> localDataHome();

// 0 when this process may create and replace files in dir, else the system's error code
// (as file_io's native calls give them). Leaves nothing behind.
int probeFolderWritable(const std::filesystem::path& dir);

} // namespace korvane::testing_native
