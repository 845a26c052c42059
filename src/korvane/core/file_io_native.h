#pragma once
// What file_io needs from the platform: POSIX calls in file_io_posix.cpp, the Windows
// API's wide-character calls in file_io_windows.cpp. Every int result is 0 or the
// system's error code (errno, GetLastError()).
#include <cstdint>
#include <filesystem>
#include <string>

#include "korvane/core/file_io.h"

namespace korvane::native {

// The text the user sees for a system error code ("Disk full", "File not found" ...).
std::string errorText(int code);
// The code the system gives for "that name is taken" (a temporary name to try again).
bool nameTaken(int code);
// A write refused because the file (or its file system) is read-only.
bool readOnly(int code);

// What is at path after following links: regular, directory, fifo ..., not_found, or
// none when the system cannot tell (opening it then reports why). Never opens it.
std::filesystem::file_type typeOf(const std::filesystem::path& path);

// A regular file exists and this process may open it for writing; fails as opening
// it for writing without truncating would (a read-only file: access denied).
int probeWritable(const std::filesystem::path& path);

// A new file, created exclusively, open for writing.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile(); // closes without reporting

    // permissionsFrom: a file whose access bits the new file takes (POSIX), or empty.
    int create(const std::filesystem::path& path, const std::filesystem::path& permissionsFrom);
    int write(std::span<const std::uint8_t> data);
    int flush(); // to the disk, not just to the system
    int close();

private:
    std::intptr_t handle_ = -1;
};

// Renames from over to in one step, flushed to the disk where the system allows
// (on Windows retried briefly while another program holds the target open).
int replace(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes a folder's entries, so a rename in it survives a power cut. Best effort.
void syncFolder(const std::filesystem::path& dir);
int remove(const std::filesystem::path& path);

// Errors both platforms raise, named after the file.
FileError systemError(const std::filesystem::path& path, int code);
FileError notAFile(const std::filesystem::path& path, std::filesystem::file_type type);
FileError tooLarge(const std::filesystem::path& path, const ReadLimit& limit);

// Reads a whole regular file; throws FileError naming the file.
Bytes read(const std::filesystem::path& path, const ReadLimit& limit);

} // namespace korvane::native
