// POSIX calls behind file_io.
#ifndef _WIN32
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
#include <system_error>
#include <unistd.h>

#include "korvane/core/file_io_native.h"

namespace korvane::native {
namespace fs = std::filesystem;

namespace {

// The text comes from a factory called only on lookup, so the table can stay constexpr while the
// wording lives in FileError alone.
struct CodeText {
    int code;
    FileError (*error)();
};
// ENOTDIR shares the text of ENOENT: when a folder in the path turns out to be a file, the path
// names nothing either. EDQUOT is guarded because not every system defines it.
constexpr std::array kCodeTexts{
    CodeText{ENOENT, &FileError::notFound},     CodeText{ENOTDIR, &FileError::notFound},
    CodeText{EACCES, &FileError::accessDenied}, CodeText{EPERM, &FileError::accessDenied},
    CodeText{EROFS, &FileError::accessDenied},  CodeText{EISDIR, &FileError::accessDenied},
    CodeText{ENOSPC, &FileError::diskFull},
#ifdef EDQUOT
    CodeText{EDQUOT, &FileError::diskFull},
#endif
};

// No test for links: the callers pass modes from stat or fstat, which describe what a link leads
// to. A mode that fits no test comes out as unknown.
fs::file_type typeOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}

// Sole owner of a descriptor, so read can throw at any point without leaking it. Copies are ruled
// out because the second close could hit an unrelated file that was given the same number. A
// negative value is allowed, since read wraps the result of open before checking it.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

// The first matching row wins; a code without a row gets the C library's message for that errno
// value.
std::string errorText(int code) {
    for (const auto& c : kCodeTexts)
        if (c.code == code)
            return c.error().what();
    return std::generic_category().message(code);
}

// Also true for a file without any write bit, because probeWritable turns that EACCES into EROFS.
bool readOnly(int code) {
    return code == EROFS;
}

bool nameTaken(int code) {
    return code == EEXIST;
}

int notFoundCode() {
    return ENOENT;
}

bool isNotFound(int code) {
    return code == ENOENT || code == ENOTDIR;
}

// Since stat follows links, a link whose target is gone counts as not_found. Other failures, such
// as a parent folder that may not be searched, give none.
fs::file_type typeOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return typeOfMode(st.st_mode);
    return errno == ENOENT || errno == ENOTDIR ? fs::file_type::not_found : fs::file_type::none;
}

int probeWritable(const fs::path& path) {
    // Non-blocking, so that nothing can hold the open up.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, because the stat below may overwrite errno.
        const int code = errno;
        // A file nobody may write (chmod a-w) is read-only in the user's words, not a matter
        // of access rights.
        struct stat st {};
        // Mode 0444 has no write bit for anyone, so EACCES becomes EROFS; mode 0644 on another
        // user's file keeps EACCES, since somebody may write it.
        if (code == EACCES && ::stat(path.c_str(), &st) == 0 &&
            (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return EROFS;
        return code;
    }
    ::close(fd);
    return 0;
}

NewFile::~NewFile() {
    close();
}

namespace {
// Owner and group first: changing them may clear the set-id bits the mode then restores.
void takeOwnerAndMode(int fd, const fs::path& from) {
    // Best effort throughout: with no file to copy from, the new one keeps the mode it was opened
    // with (0666 less the umask), and a refused change is not reported to create.
    struct stat st {};
    if (from.empty() || ::stat(from.c_str(), &st) != 0)
        return;
    struct stat own {};
    if (::fstat(fd, &own) == 0 && (own.st_uid != st.st_uid || own.st_gid != st.st_gid)) {
        // Only root may give a file away; a member of the group may still keep the group.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && own.st_gid != st.st_gid)
            (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    }
    ::fchmod(fd, st.st_mode & 07777);
}
} // namespace

// Leaves either an unnamed file, which needs publish before it can be renamed, or a file already
// under name. handle_ is set only on success, so after a failure there is nothing new to close.
int NewFile::create(const fs::path& dir, const fs::path& name, const fs::path& ownerFrom) {
    int fd = -1;
#ifdef O_TMPFILE
    // Systems and file systems without it refuse it; the named file below works there.
    // Naming it later goes through /proc (see publish), so without /proc it is not used.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0666);
    named_ = false;
#else
    (void)dir;
#endif
    if (fd < 0) {
        // O_EXCL makes a taken name fail with EEXIST, even when it is a link, so no existing file
        // is opened or cut short; nameTaken tells the caller to try another.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0)
            return errno;
        named_ = true;
    }
    handle_ = fd;
    // Done before the caller can write a byte, so the content goes into a file that already has
    // its rights, as far as the system granted them.
    takeOwnerAndMode(fd, ownerFrom);
    return 0;
}

// Needs an open handle when the file has no name yet. linkat does not replace an existing name but
// fails with EEXIST, which nameTaken recognises.
int NewFile::publish(const fs::path& name) {
    if (named_)
        return 0;
    const auto fd = static_cast<int>(handle_);
    // Through /proc any user may link the file; AT_EMPTY_PATH needs a privilege.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        // The first failure is the one reported; the second attempt below overwrites errno.
        const int code = errno;
#ifdef AT_EMPTY_PATH
        if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) != 0)
            return code;
#else
        return code;
#endif
    }
    // Set only once the link exists, so named() does not send a failed save to remove a file it
    // never made.
    named_ = true;
    return 0;
}

// One call may take only part of the data, so the rest is offered again: of 10 bytes with 4 taken,
// subspan leaves 6 for the next round. A signal before anything was written (EINTR) just repeats
// the call.
int NewFile::write(std::span<const std::uint8_t> data) {
    const auto fd = static_cast<int>(handle_);
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // No progress and no errno would repeat for ever, so it is reported as a full disk.
        if (n == 0)
            return ENOSPC;
        data = data.subspan(static_cast<std::size_t>(n));
    }
    return 0;
}

int NewFile::flush() {
    return ::fsync(static_cast<int>(handle_)) == 0 ? 0 : errno;
}

// The result matters to a save, as some file systems report a failed write only here. Calling it
// again is harmless and gives 0.
int NewFile::close() {
    if (handle_ < 0)
        return 0;
    const int fd = static_cast<int>(handle_);
    // Cleared before the close, so that even after an error the destructor does not close the same
    // number twice.
    handle_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

// The count includes path itself: 3 links give 2 others, 1 gives 0. Through a symbolic link it is
// the target's links that are counted.
std::uintmax_t otherLinks(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_nlink < 1)
        return 0;
    return static_cast<std::uintmax_t>(st.st_nlink - 1);
}

// Lets go of the file held before, and with it its lock, even when the new open then fails.
int LockFile::open(const fs::path& path, bool& created) {
    close();
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    // Trying to create exclusively first is what makes created reliable: of several processes
    // racing here, only one gets the file as new. If the file vanishes between this and the second
    // open, the caller gets ENOENT.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(path.c_str(), O_RDWR | kFlags);
        // Another user's lock file may be read-only to us; a read lock is all flock needs.
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.c_str(), O_RDONLY | kFlags);
    }
    if (fd < 0)
        return errno;
    struct stat st {};
    // A folder, fifo or device under the name is refused; O_NONBLOCK has kept a fifo from holding
    // up the open until this check.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    handle_ = fd;
    return 0;
}

// flock belongs to this opening of the file, not to the process, so two LockFile objects in one
// process exclude each other as well. A signal while waiting only restarts the wait.
int LockFile::lockShared() {
    for (;;) {
        if (::flock(static_cast<int>(handle_), LOCK_SH) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

int LockFile::tryLockExclusive() {
    return ::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

void LockFile::unlock() {
    ::flock(static_cast<int>(handle_), LOCK_UN);
}

// Device and inode must both match, as inode numbers repeat between file systems. lstat looks at
// the name itself, so a link put there does not pass for the held file.
bool LockFile::names(const fs::path& path) const {
    struct stat held {
    }, named{};
    return ::fstat(static_cast<int>(handle_), &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// While this handle is open the system cannot give the inode number to another file. 0 when the
// file cannot be queried.
std::uint64_t LockFile::id() const {
    struct stat st {};
    return ::fstat(static_cast<int>(handle_), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

void LockFile::close() {
    if (handle_ != -1)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

bool lockBusy(int code) {
    return code == EWOULDBLOCK || code == EAGAIN;
}

bool locksProve(const fs::path& dir) {
#ifdef __linux__
    struct statfs st {};
    // Unknown counts as unproven, which leaves the sweep only its age rule.
    if (::statfs(dir.c_str(), &st) != 0)
        return false;
    // NFS, SMB/CIFS (both), FUSE (sshfs ...), 9p, Ceph, AFS, Coda, NCP.
    constexpr std::array<unsigned long, 10> kNetwork{0x6969,     0x517B,     0xFF534D42, 0xFE534D42,
                                                     0x65735546, 0x01021997, 0x00C36400, 0x5346414F,
                                                     0x73757245, 0x564C};
    // Where the field is signed and 32 bits wide, 0xFF534D42 would widen to 0xFFFFFFFFFF534D42 and
    // miss its entry; the mask cuts it back.
    const auto type = static_cast<unsigned long>(st.f_type) & 0xFFFFFFFFul;
    return std::find(kNetwork.begin(), kNetwork.end(), type) == kNetwork.end();
#else
    (void)dir;
    return false;
#endif
}

// lstat keeps a link from passing as its target, and the effective user is the one that new files
// are created under.
bool ownFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

} // namespace korvane::native

namespace korvane {
// Follows links, so every path that leads to one file gives the same pair. The device is needed
// because inodes are unique only within it.
std::optional<FileId> fileId(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
} // namespace korvane

namespace korvane::native {

bool diskFull(int code) {
#ifdef EDQUOT
    if (code == EDQUOT)
        return true;
#endif
    return code == ENOSPC;
}

std::uint64_t processId() {
    return static_cast<std::uint64_t>(::getpid());
}

bool processGone(std::uint64_t id) {
    // To kill, 0 means the caller's own process group and a negative number another group, which
    // an id too large for pid_t could turn into. Such ids are never declared gone.
    if (id == 0 || id > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return false;
    // Signal 0 only checks. EPERM means the process exists under another user, so ESRCH alone
    // counts as gone.
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

std::string hostTag() {
    std::array<char, 256> name{};
    // One byte less than the array, so a name cut to fit still ends in the zero it was filled
    // with.
    if (::gethostname(name.data(), name.size() - 1) != 0)
        return "";
    return name.data();
}

// An existing target is replaced atomically, but both names must be on one file system: rename
// does not copy.
int replace(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void syncFolder(const fs::path& dir) {
    // Some file systems cannot flush a folder; the rename is done by then either way.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool flushesFileSystem() {
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

// Any descriptor on the file system will do for syncfs, so the folder stands for all files saved
// there.
int flushFileSystem(const fs::path& dir) {
#ifdef __linux__
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Taken before the close, which may change errno.
    const int code = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    return code;
#else
    (void)dir;
    return 0;
#endif
}

int remove(const fs::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

Bytes read(const fs::path& path, const ReadLimit& limit) {
    // Non-blocking: should something other than a file have taken the name since it was
    // looked at, the open must not wait for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        throw systemError(path, errno);
    struct stat st {};
    // Asked of the open descriptor, not the path, so type and size belong to the very file that is
    // read.
    if (::fstat(fd.get(), &st) != 0)
        throw systemError(path, errno);
    if (!S_ISREG(st.st_mode))
        throw notAFile(path, typeOfMode(st.st_mode));
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    // Checked before the reserve, so a huge file is refused without allocating for it.
    if (size > limit.maxBytes)
        throw tooLarge(path, limit);
    Bytes data;
    data.reserve(static_cast<std::size_t>(size));
    std::array<std::uint8_t, 65536> buf;
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf.data(), buf.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw systemError(path, errno);
        if (n == 0) {
            // Files of /proc and /sys say they are empty and are made as they are read.
            if (st.st_size == 0 && !data.empty())
                throw madeAsRead(path);
            return data;
        }
        // The file may grow while it is read.
        if (static_cast<std::uintmax_t>(n) > limit.maxBytes - data.size())
            throw tooLarge(path, limit);
        // The check above keeps data within maxBytes, so its subtraction cannot wrap: with a limit
        // of 100 and 90 held, a read of 20 exceeds the 10 left and throws.
        data.insert(data.end(), buf.begin(), buf.begin() + n);
    }
}

} // namespace korvane::native
#endif
