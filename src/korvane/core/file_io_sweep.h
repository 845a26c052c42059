#pragma once
// The temporary files of saves, and the clean-up of those a killed save left. Every writer
// of a folder holds ".korvane.lock" there, shared, for as long as it may rename one of its
// temporaries, whose names carry that lock file's number. A writer that finds the lock
// file and can hold it alone knows every writer that named it is gone (the system drops
// a dead process's locks, whatever its PID namespace or machine), and removes their
// temporaries of its own user. A folder without the lock file holds none, so the common
// save reads no folder.
#include <filesystem>
#include <string>

#include "korvane/core/file_io_native.h"

namespace korvane::detail {

inline constexpr const char* kLockFileName = ".korvane.lock";

// A writer's hold on a folder, from before its first temporary there until its last is
// renamed or removed. Never fails a save: without a lock (a folder not writable, a file
// system without locks) the save goes on unguarded, as the sweep then leaves its files.
class FolderHold {
public:
    explicit FolderHold(const std::filesystem::path& dir);
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold(); // the last writer out removes the lock file

    // A fresh name for a temporary in the folder: ".korvane-" LOCK "-" RANDOM ".tmp".
    std::filesystem::path temporaryName() const;

private:
    void sweep();

    std::filesystem::path dir_, lockPath_;
    native::LockFile lock_;
    std::string tag_; // the lock file's number in hex; zeros without a lock
    bool leftoversRemain_ = false;
};

} // namespace korvane::detail
