#pragma once
// Whole-file reading and all-or-nothing writing, through the platform's own calls
// (wide-character ones on Windows), so any name the file system accepts works.
// Every error these raise names the file: "B1M1.TIE: Read beyond end of file".
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/core/bytes.h"
#include "korvane/core/error.h"

namespace korvane {
namespace detail {
class FolderHold;
}

// --- paths as text -----------------------------------------------------------------
// Texts inside the program (settings, arguments, messages) hold paths in UTF-8; these
// convert at the edge. On POSIX systems the bytes pass through unchanged.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8Path(const std::filesystem::path& path);
// A text for the user with its control characters shown as escapes ("\\x1b", "\\n"),
// so a file name cannot move the cursor or break a line of a message.
std::string escapeControls(std::string_view text);
// A path as a message shows it: UTF-8, its control characters escaped.
std::string shownPath(const std::filesystem::path& path);
// How errors name a file: its name without the folder ("B1M1.TIE"), escaped.
std::string fileLabel(const std::filesystem::path& path);

// --- errors that name the file ---------------------------------------------------------
// What a save or a delete says after retrying a file another program holds open.
inline constexpr const char* kFileInUse =
    "The file is in use by another program; close it there and try again";

FileError fileError(const std::filesystem::path& path, const std::string& message);

// Runs fn; a library error it throws comes out naming the file: a FormatError as a
// FormatError, any other as a FileError.
template <class F> decltype(auto) namingFile(const std::filesystem::path& path, F&& fn) {
    try {
        return fn();
    } catch (const FormatError& e) {
        throw FormatError(fileError(path, e.what()).what());
    } catch (const Error& e) {
        throw fileError(path, e.what());
    }
}

// Throws "NAME: File not found" when nothing is there, and "NAME: a folder is not a
// file" (a named pipe, a device ...) when what is there, after following links, is not a
// regular file. Looks without opening, so it never blocks.
void requireFile(const std::filesystem::path& path);

// --- reading -----------------------------------------------------------------------------
// The largest file of a kind; a larger one is refused before it is read.
struct ReadLimit {
    std::uintmax_t maxBytes = UINTMAX_MAX;
    std::string_view kind; // "mission", "battle": named in the error
};

// Opens for reading only, so read-only files open too. Only regular files are read; a
// named pipe or a device is refused at once, without waiting on it. Throws FileError.
Bytes readFile(const std::filesystem::path& path, const ReadLimit& limit = {});

// --- writing -----------------------------------------------------------------------------
// Writes a temporary file beside the target, flushes it to the disk, and replaces the
// target with it in one rename (then, on POSIX, flushes the folder), so after any
// failure, or a power cut, either the old file or the new one is there whole, and no
// temporary file is left. A symbolic link is kept: the file it points to is replaced.
// A read-only target is refused, as writing in place would be. On Windows a target that
// another program holds open is retried briefly, then refused.
void writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data);

// Many saves made as one, for a command that writes a thousand files: while a batch
// lives on this thread, writeFileAtomic writes and checks each file beside its target
// as usual but replaces nothing; commit() flushes everything written with one wait for
// the disk where the system can (Linux), then replaces the targets and flushes each
// folder once. Until then every target keeps its old contents, so a power cut leaves
// each one old or new, whole. Should the disk fill, the files written so far are put in
// place first, freeing their old contents' room, so a batch saves as many files as
// single saves would. Temporaries not committed are removed with the batch (or, after a
// crash, by the next save into the folder).
class SaveBatch {
public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

    struct Failure {
        std::filesystem::path path; // as the save was given it
        std::string message;        // names the file, as writeFileAtomic's errors do
    };
    // Replaces every target written since the batch began, in that order; a target that
    // cannot be replaced keeps its old contents and is reported, the others go on.
    std::vector<Failure> commit();

private:
    friend void writeFileAtomic(const std::filesystem::path& path,
                                std::span<const std::uint8_t> data);
    struct Pending {
        std::filesystem::path path, temporary, target;
    };
    static SaveBatch* current();
    // The batch holds each folder it writes into, so that no other writer's clean-up takes
    // its files for leftovers.
    const detail::FolderHold& holdOn(const std::filesystem::path& dir);
    void putInPlace(); // the pending files, their failures kept for commit

    SaveBatch* outer_;
    std::vector<Pending> pending_;
    std::vector<Failure> failures_;
    std::map<std::filesystem::path, std::unique_ptr<detail::FolderHold>> holds_;
};

// Removes a regular file (or a link, not what it points to). Throws FileError: nothing
// there, something that is not a file (a folder stays), or a file that cannot go.
void removeFile(const std::filesystem::path& path);

// A regular file is there, after following links.
bool fileExists(const std::filesystem::path& path);

// Which file a path names, after following links: equal for two names of one file (a
// link, another hard link, another mount of the folder). None when nothing is there.
struct FileId {
    std::uint64_t device = 0, file = 0;
    auto operator<=>(const FileId&) const = default;
};
std::optional<FileId> fileId(const std::filesystem::path& path);

// --- locks a process holds while it lives ----------------------------------------------------
// The system lets go of a lock when its process ends, however it ends (a crash, a kill),
// so another process tells a live holder from a gone one, in any PID namespace.
class ProcessLock {
public:
    ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock();
    // Takes the lock file at path (made when missing) alone; false when another holds it
    // or it cannot be made.
    bool take(const std::filesystem::path& path);
    void release();
    bool held() const;

private:
    std::unique_ptr<struct ProcessLockFile> file_;
};
// Another holds the lock file at path now (a missing one is held by none).
bool lockedByAnother(const std::filesystem::path& path);

// --- for tests ---------------------------------------------------------------------------
// The steps of a save, in order. A hook set here runs before each; when it returns a
// system error code (errno, or GetLastError() on Windows) that step fails with it, so
// tests can fail a save at every point.
enum class SaveStep { CreateTemporary, Write, Flush, Close, Replace };
using SaveFaultHook = int (*)(SaveStep);
void setSaveFaultHook(SaveFaultHook hook); // nullptr: no faults

} // namespace korvane
