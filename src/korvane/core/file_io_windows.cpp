// The Windows API's wide-character calls behind file_io. Paths go in as UTF-16, so
// any name works whatever the ANSI code page.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>
#include <system_error>

#include "korvane/core/file_io_native.h"

namespace korvane::native {
namespace fs = std::filesystem;

namespace {

// Virus scanners and indexers open a file for a moment just after it changed.
constexpr int kInUseRetries = 20;
constexpr DWORD kInUseRetryMs = 50;
// WriteFile takes a 32-bit length, so larger data has to be split; write does so in pieces of 1
// MiB.
constexpr DWORD kChunk = 1u << 20;
// Longer paths need the \\?\ form, which the system takes as it is.
constexpr std::size_t kLongPath = 200;

struct CodeText {
    DWORD code;
    FileError (*error)();
};
// Has the signature the table below needs, for a text that is built from a constant.
FileError inUse() {
    return FileError(kFileInUse);
}
constexpr std::array kCodeTexts{
    CodeText{ERROR_FILE_NOT_FOUND, &FileError::notFound},
    CodeText{ERROR_PATH_NOT_FOUND, &FileError::notFound},
    CodeText{ERROR_ACCESS_DENIED, &FileError::accessDenied},
    CodeText{ERROR_WRITE_PROTECT, &FileError::accessDenied},
    CodeText{ERROR_DISK_FULL, &FileError::diskFull},
    CodeText{ERROR_HANDLE_DISK_FULL, &FileError::diskFull},
    CodeText{ERROR_SHARING_VIOLATION, &inUse},
    CodeText{ERROR_LOCK_VIOLATION, &inUse},
};

// Names that open a device in every folder, whatever follows a dot.
constexpr std::array<std::wstring_view, 22> kDeviceNames{
    L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1", L"COM2", L"COM3", L"COM4",
    L"COM5", L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1", L"LPT2", L"LPT3",
    L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8", L"LPT9"};

// Judges the last part of the path by name alone: "nul .txt" is cut at the first dot to "nul ",
// loses the space, becomes "NUL" and matches, while "console.txt" becomes "CONSOLE" and does not.
bool isDeviceName(const fs::path& path) {
    std::wstring name = path.filename().wstring();
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ')
        name.pop_back();
    for (auto& c : name)
        c = static_cast<wchar_t>(std::towupper(c));
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), name) != kDeviceNames.end();
}

bool isInUse(int code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

std::wstring winPath(const fs::path& p) {
    std::wstring s = p.wstring();
    if (s.size() < kLongPath || s.starts_with(L"\\\\?\\"))
        return s;
    std::error_code ec;
    const fs::path abs = fs::absolute(p, ec).lexically_normal();
    // Without an absolute path the prefix would be wrong, so the original is tried as it is.
    if (ec)
        return s;
    s = abs.wstring();
    std::replace(s.begin(), s.end(), L'/', L'\\');
    // A share needs its own prefix in place of its two backslashes: \\srv\data\a becomes
    // \\?\UNC\srv\data\a, whereas C:\data\a becomes \\?\C:\data\a.
    if (s.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + s.substr(2);
    return L"\\\\?\\" + s;
}

// To be called right after the failed call, before another one replaces the thread's error code.
int lastError() {
    return static_cast<int>(::GetLastError());
}

// attempt returns 0 or an error code and may run several times, so it must be repeatable. Only the
// two in-use codes are retried: at most 21 attempts with 20 pauses of 50 ms, about a second in
// all, after which the last code is returned.
template <class F> int retryWhileInUse(F&& attempt) {
    for (int i = 0;; ++i) {
        const int code = attempt();
        if (!isInUse(code) || i == kInUseRetries)
            return code;
        ::Sleep(kInUseRetryMs);
    }
}

// Another program holds the file open without letting it be deleted or renamed.
bool heldOpen(const fs::path& path) {
    // Asks for nothing but the right to delete and shares everything itself, so a sharing
    // violation here comes from how another program opened the file. Any other failure gives
    // false, and the caller keeps its original error.
    HANDLE h = ::CreateFileW(winPath(path).c_str(), DELETE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return isInUse(lastError());
    ::CloseHandle(h);
    return false;
}

HANDLE toHandle(std::intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}

// Empty is INVALID_HANDLE_VALUE, which is what CreateFileW returns on failure. Calls that return
// null instead, such as OpenProcess, do not fit this class.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(h_);
    }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

} // namespace

std::wstring winPathOf(const fs::path& p) {
    return winPath(p);
}

std::string errorText(int code) {
    for (const auto& c : kCodeTexts)
        if (static_cast<int>(c.code) == code)
            return c.error().what();
    std::string text = std::system_category().message(code);
    // System messages end in a full stop and a line break, which would sit badly inside a longer
    // sentence: "The device is not ready.\r\n" becomes "The device is not ready".
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

// The code probeWritable returns for the read-only attribute; a plain access denied is not
// counted.
bool readOnly(int code) {
    return code == ERROR_FILE_READ_ONLY;
}

bool nameTaken(int code) {
    return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
}

int notFoundCode() {
    return ERROR_FILE_NOT_FOUND;
}

// The first code means the last part of the path is missing, the second that a folder on the way
// is.
bool isNotFound(int code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

fs::file_type typeOf(const fs::path& path) {
    // Decided from the name before the system is asked, so a device is not taken for a file or
    // reported missing.
    if (isDeviceName(path))
        return fs::file_type::character;
    const DWORD a = ::GetFileAttributesW(winPath(path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        const int code = lastError();
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND
                   ? fs::file_type::not_found
                   : fs::file_type::none;
    }
    // Other devices show as files here; opening them tells them apart.
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? fs::file_type::directory : fs::file_type::regular;
}

// Changes nothing: OPEN_EXISTING neither creates nor truncates, and the handle is closed at once.
// A program that has the file open without sharing writes is waited for briefly, then reported as
// in use.
int probeWritable(const fs::path& path) {
    const std::wstring p = winPath(path);
    const DWORD a = ::GetFileAttributesW(p.c_str());
    // Looked at first because opening such a file fails as access denied, which would hide the
    // reason. When the attributes cannot be read, the open below reports why.
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY))
        return ERROR_FILE_READ_ONLY;
    return retryWhileInUse([&]() -> int {
        HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return lastError();
        ::CloseHandle(h);
        return 0;
    });
}

NewFile::~NewFile() {
    close();
}

// The folder and the file to copy rights from play no part here. Share mode 0 keeps other programs
// from opening the file until it is closed, and CREATE_NEW fails on a taken name instead of
// overwriting it.
int NewFile::create(const fs::path&, const fs::path& name, const fs::path&) {
    // The new file gets the folder's permissions, as every new file there does.
    HANDLE h = ::CreateFileW(winPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return lastError();
    handle_ = reinterpret_cast<std::intptr_t>(h);
    // The file is visible in the folder from the start, so a save that fails from here on has to
    // remove it.
    named_ = true;
    return 0;
}

int NewFile::publish(const fs::path&) {
    return 0; // created under its name
}

int NewFile::write(std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        // 2.5 MiB go out as 1, 1 and 0.5 MiB. The loop advances by what was really written, so a
        // short write is simply continued.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size(), kChunk));
        DWORD done = 0;
        if (!::WriteFile(toHandle(handle_), data.data(), want, &done, nullptr))
            return lastError();
        // Success with nothing written would loop for ever, so it is treated as a full disk.
        if (done == 0)
            return ERROR_DISK_FULL;
        data = data.subspan(done);
    }
    return 0;
}

int NewFile::flush() {
    return ::FlushFileBuffers(toHandle(handle_)) ? 0 : lastError();
}

// Has to come before the rename, as the file was opened without sharing. A second call does
// nothing and returns 0.
int NewFile::close() {
    if (handle_ == -1)
        return 0;
    HANDLE h = toHandle(handle_);
    // Forgotten before closing, so the destructor cannot close a handle value the system may have
    // given out again.
    handle_ = -1;
    return ::CloseHandle(h) ? 0 : lastError();
}

std::uintmax_t otherLinks(const fs::path& path) {
    // Access 0 asks for the file's information only, which works even where its content may not be
    // read.
    Handle h(::CreateFileW(winPath(path).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (h.get() == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(h.get(), &info) ||
        info.nNumberOfLinks < 1)
        return 0;
    // The count includes path itself, so a file with a single name gives 0.
    return info.nNumberOfLinks - 1;
}

int LockFile::open(const fs::path& path, bool& created) {
    close();
    // Every holder lets the others in and lets a sweep remove the name.
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // The reparse flag opens a link itself instead of its target, so that the attribute check
    // below can see and refuse it.
    constexpr DWORD kFlags = FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT;
    const std::wstring p = winPath(path);
    HANDLE h = INVALID_HANDLE_VALUE;
    // A lock file another removed stays, refusing every open, until its last holder lets go.
    for (int i = 0; h == INVALID_HANDLE_VALUE; ++i) {
        h = ::CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr, CREATE_NEW,
                          kFlags, nullptr);
        // True only for the call that made the file; when the name is taken, the existing file is
        // opened instead, with read access, which is enough for LockFileEx.
        created = h != INVALID_HANDLE_VALUE;
        if (!created && nameTaken(lastError()))
            h = ::CreateFileW(p.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING, kFlags,
                              nullptr);
        if (h != INVALID_HANDLE_VALUE)
            break;
        const int code = lastError();
        // Access denied may be just a removed file waiting for its last handle, so it is tried
        // again up to 20 times, a millisecond apart. Any other error is returned at once.
        if (code != ERROR_ACCESS_DENIED || i == kInUseRetries)
            return code;
        ::Sleep(1);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        ::CloseHandle(h);
        // Takes the part of EINVAL in the POSIX code: something is there, but it cannot serve as a
        // lock file.
        return ERROR_INVALID_PARAMETER;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    return 0;
}

// No flags means shared and waiting. The lock covers one byte at offset 0, given by the zeroed
// OVERLAPPED; the file may be empty, as a range past its end can be locked. The exclusive lock and
// unlock must name the same byte, or they would not meet this one.
int LockFile::lockShared() {
    OVERLAPPED at{};
    return ::LockFileEx(toHandle(handle_), 0, 0, 1, 0, &at) ? 0 : lastError();
}

int LockFile::tryLockExclusive() {
    OVERLAPPED at{};
    return ::LockFileEx(toHandle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                        1, 0, &at)
               ? 0
               : lastError();
}

// The system unlocks only a range that matches the locked one exactly.
void LockFile::unlock() {
    OVERLAPPED at{};
    ::UnlockFileEx(toHandle(handle_), 0, 1, 0, &at);
}

namespace {
std::uint64_t fileIndex(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info))
        return 0;
    // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 2 and low 5
    // give 0x200000005.
    return (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}
} // namespace

// Opens the name afresh and compares file numbers. A name that is gone or cannot be opened gives
// false, and a link is looked at itself, not followed.
bool LockFile::names(const fs::path& path) const {
    Handle named(::CreateFileW(winPath(path).c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return named.get() != INVALID_HANDLE_VALUE && fileIndex(named.get()) == id();
}

std::uint64_t LockFile::id() const {
    // 0 when the system cannot tell.
    return fileIndex(toHandle(handle_));
}

void LockFile::close() {
    if (handle_ != -1)
        ::CloseHandle(toHandle(handle_));
    handle_ = -1;
}

// The sweep depends on this distinction: a busy lock makes it leave the folder alone, while any
// other error sends it to the removal by age.
bool lockBusy(int code) {
    return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING;
}

bool locksProve(const fs::path& dir) {
    std::error_code ec;
    // Made absolute first, as a relative folder has no drive to ask about.
    const fs::path root = fs::absolute(dir, ec).root_path();
    if (ec)
        return false;
    const std::wstring r = root.wstring();
    return !r.starts_with(L"\\\\") && ::GetDriveTypeW(r.c_str()) != DRIVE_REMOTE;
}

bool ownFile(const fs::path& path) {
    // Files here have no owner this process could compare; the folder's rights decide.
    const DWORD a = ::GetFileAttributesW(winPath(path).c_str());
    // The attributes are those of the name itself, so a link shows its reparse flag and is
    // refused, as is a folder.
    return a != INVALID_FILE_ATTRIBUTES &&
           !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

} // namespace korvane::native

namespace korvane {
std::optional<FileId> fileId(const std::filesystem::path& path) {
    // Backup semantics are needed to open a folder at all, so folders have an id too. Links are
    // followed, and access 0 is enough to read the numbers.
    HANDLE h = ::CreateFileW(native::winPathOf(path).c_str(), 0,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!known)
        return std::nullopt;
    // The file index is unique only within its volume, hence the serial number beside it.
    return FileId{info.dwVolumeSerialNumber,
                  (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
} // namespace korvane

namespace korvane::native {

bool diskFull(int code) {
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

std::uint64_t processId() {
    return ::GetCurrentProcessId();
}

bool processGone(std::uint64_t id) {
    // The cast below would cut a larger id down to another process's: 0x100000004 would ask about
    // 4.
    if (id == 0 || id > 0xFFFFFFFFu)
        return false;
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // Any other error, such as access denied, leaves open that the process is running, so it is
    // not called gone.
    if (!h)
        return ::GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    DWORD status = 0;
    // A process that has ended can still be opened while somebody holds a handle to it; its exit
    // code then tells it from a running one. If the code cannot be read, the answer is no.
    const bool gone = ::GetExitCodeProcess(h, &status) && status != STILL_ACTIVE;
    ::CloseHandle(h);
    return gone;
}

std::string hostTag() {
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    // Goes in as the room in the array and comes back as the length of the name without its
    // closing zero.
    DWORD size = static_cast<DWORD>(name.size());
    if (!::GetComputerNameW(name.data(), &size))
        return "";
    std::string out;
    // Reduced to 7 bits, so the tag is plain ASCII. Different letters may fall together, but the
    // same name gives the same tag.
    for (DWORD i = 0; i < size; ++i)
        out.push_back(static_cast<char>(name[i] & 0x7F));
    return out;
}

// The move is not allowed to fall back to copying, so it fails when the two paths are on different
// volumes.
int replace(const fs::path& from, const fs::path& to) {
    const std::wstring f = winPath(from), t = winPath(to);
    return retryWhileInUse([&]() -> int {
        if (::MoveFileExW(f.c_str(), t.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        // Read before heldOpen, whose own calls replace the error code. Turning the code into a
        // sharing violation is also what makes retryWhileInUse try again.
        const int code = lastError();
        // A target held open is refused as access denied; say what it is.
        return code == ERROR_ACCESS_DENIED && heldOpen(to) ? ERROR_SHARING_VIOLATION : code;
    });
}

void syncFolder(const fs::path&) {
    // MOVEFILE_WRITE_THROUGH has flushed the rename already.
}

// A volume is flushed only by its administrator: each file is flushed as it is written.
bool flushesFileSystem() {
    return false;
}

// Reports success without flushing anything; flushesFileSystem() being false tells callers not to
// count on it.
int flushFileSystem(const fs::path&) {
    return 0;
}

// An access denied that comes from an open handle is retried and finally reported as in use; one
// from missing rights or the read-only attribute is returned straight away.
int remove(const fs::path& path) {
    const std::wstring p = winPath(path);
    return retryWhileInUse([&]() -> int {
        if (::DeleteFileW(p.c_str()))
            return 0;
        const int code = lastError();
        return code == ERROR_ACCESS_DENIED && heldOpen(path) ? ERROR_SHARING_VIOLATION : code;
    });
}

Bytes read(const fs::path& path, const ReadLimit& limit) {
    const std::wstring p = winPath(path);
    // Declared outside the lambda so the handle outlives the attempts; the guard takes it over
    // once the open has succeeded.
    HANDLE raw = INVALID_HANDLE_VALUE;
    const int code = retryWhileInUse([&]() -> int {
        raw = ::CreateFileW(p.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        return raw == INVALID_HANDLE_VALUE ? lastError() : 0;
    });
    if (code)
        throw systemError(path, code);
    Handle h(raw);
    // Devices that typeOf could only show as files are told apart here, before any byte is read
    // from them.
    switch (::GetFileType(h.get())) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_PIPE: throw notAFile(path, fs::file_type::fifo);
    case FILE_TYPE_CHAR: throw notAFile(path, fs::file_type::character);
    default: throw notAFile(path, fs::file_type::unknown);
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(h.get(), &size))
        throw systemError(path, lastError());
    // Comes before the reserve, so the memory set aside stays within the limit.
    if (static_cast<std::uintmax_t>(size.QuadPart) > limit.maxBytes)
        throw tooLarge(path, limit);
    Bytes data;
    data.reserve(static_cast<std::size_t>(size.QuadPart));
    std::array<std::uint8_t, 65536> buf;
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h.get(), buf.data(), static_cast<DWORD>(buf.size()), &n, nullptr))
            throw systemError(path, lastError());
        if (n == 0)
            return data;
        // The file may have grown since its size was taken. data never exceeds maxBytes, so the
        // subtraction cannot wrap: with a limit of 100 and 90 held, 20 more bytes are over the 10
        // left.
        if (n > limit.maxBytes - data.size())
            throw tooLarge(path, limit);
        data.insert(data.end(), buf.begin(), buf.begin() + n);
    }
}

} // namespace korvane::native
#endif
