#pragma once
// What file_io needs from the platform: POSIX calls in file_io_posix.cpp, the Windows
// API's wide-character calls in file_io_windows.cpp. Every int result is 0 or the
// system's error code (errno, GetLastError()).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "korvane/core/file_io.h"

namespace korvane::native {

// The text the user sees for a system error code ("Disk full", "File not found" ...).
std::string errorText(int code);
// The code the system gives for "that name is taken" (a temporary name to try again).
bool nameTaken(int code);
// The code for "no such file", and whether a code says a path names nothing.
int notFoundCode();
bool isNotFound(int code);
// A write refused because the file (or its file system) is read-only.
bool readOnly(int code);

// What is at path after following links: regular, directory, fifo ..., not_found, or
// none when the system cannot tell (opening it then reports why). Never opens it.
std::filesystem::file_type typeOf(const std::filesystem::path& path);

// A regular file exists and this process may open it for writing; fails as opening
// it for writing without truncating would (a read-only file: access denied).
int probeWritable(const std::filesystem::path& path);

// A new file open for writing: where the system can, one without a name in the folder
// (Linux's O_TMPFILE), so a save killed before it is done leaves nothing; otherwise one
// created exclusively under the temporary name.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile(); // closes without reporting

    // ownerFrom: a file whose access bits and, as far as the system lets this process,
    // owner and group the new file takes (POSIX), or empty.
    int create(const std::filesystem::path& dir, const std::filesystem::path& name,
               const std::filesystem::path& ownerFrom);
    int write(std::span<const std::uint8_t> data);
    int flush(); // to the disk, not just to the system
    // Gives a file without a name the name given to create, for the rename; a file that
    // has it already is left as it is.
    int publish(const std::filesystem::path& name);
    int close();
    // The file has a name in the folder, which a failed save must remove.
    bool named() const { return named_; }

private:
    std::intptr_t handle_ = -1;
    bool named_ = false;
};

// Names of other links to the file (hard links) besides path; 0 when none or unknown.
std::uintmax_t otherLinks(const std::filesystem::path& path);

// This process, and whether the process of an id is gone (a test in the game whose
// editor was killed); a short tag of this machine, so another's journal is left alone.
std::uint64_t processId();
bool processGone(std::uint64_t id);
std::string hostTag();

// The lock file every writer of a folder holds, shared, for as long as it may rename a
// temporary file there; a sweep that holds it alone knows no such writer is left, in any
// process, container or machine that shares the folder, since the system drops the locks
// of a process that dies. Unlocked when closed.
class LockFile {
public:
    LockFile() = default;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() { close(); }

    // Opens the lock file at path, creating it when it is not there (created then says
    // so). Never follows a link.
    int open(const std::filesystem::path& path, bool& created);
    // A shared lock waits for a sweep to finish; an exclusive one does not wait and gives
    // lockBusy() while another holds it.
    int lockShared();
    int tryLockExclusive();
    void unlock();
    // path still names the file this holds open (a sweep may have removed it meanwhile).
    bool names(const std::filesystem::path& path) const;
    // The file's number on its file system, named by the temporaries made under it.
    std::uint64_t id() const;
    bool isOpen() const { return handle_ != -1; }
    void close();

private:
    std::intptr_t handle_ = -1;
};
// Another holds the lock.
bool lockBusy(int code);
// Whether a lock held alone proves a folder's writers are gone: not on network folders,
// whose locks may hold on one machine only.
bool locksProve(const std::filesystem::path& dir);
// A regular file (not a link) of this user: a sweep removes no other.
bool ownFile(const std::filesystem::path& path);

// Renames from over to in one step, flushed to the disk where the system allows
// (on Windows retried briefly while another program holds the target open).
int replace(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes a folder's entries, so a rename in it survives a power cut. Best effort.
void syncFolder(const std::filesystem::path& dir);
// Where the system flushes every file written on one file system in one call (Linux's
// syncfs), a batch of saves waits for the disk once, not once a file; elsewhere each
// file is flushed as it is written.
bool flushesFileSystem();
int flushFileSystem(const std::filesystem::path& dir);
int remove(const std::filesystem::path& path);
// The system's code for "disk full" (or over the user's quota).
bool diskFull(int code);

// Errors both platforms raise, named after the file.
FileError systemError(const std::filesystem::path& path, int code);
FileError notAFile(const std::filesystem::path& path, std::filesystem::file_type type);
FileError tooLarge(const std::filesystem::path& path, const ReadLimit& limit);
FileError madeAsRead(const std::filesystem::path& path);
// The folder that is not there when that, not the file, is why path names nothing.
std::optional<FileError> missingFolder(const std::filesystem::path& path);

// Reads a whole regular file; throws FileError naming the file.
Bytes read(const std::filesystem::path& path, const ReadLimit& limit);

} // namespace korvane::native
