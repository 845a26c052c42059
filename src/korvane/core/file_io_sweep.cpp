#include "korvane/core/file_io_sweep.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

#include "korvane/core/file_io.h"

namespace korvane::detail {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = ".korvane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kTagDigits = 16, kRandomDigits = 12;
constexpr char kHex[] = "0123456789abcdef";
const std::string kNoLock(kTagDigits, '0');
// A sweep or another writer's last step may remove the lock file just as it is taken.
constexpr int kLockTries = 8;
// Where locks prove nothing (network folders, file systems without them), a temporary
// this old is taken for a leftover: no save takes a day.
constexpr auto kUnprovenAge = std::chrono::hours(24);

std::string hex(std::uint64_t v, std::size_t digits) {
    std::string out(digits, '0');
    for (std::size_t i = digits; i-- > 0; v >>= 4)
        out[i] = kHex[v & 15];
    return out;
}

bool allHex(std::string_view s) {
    return s.find_first_not_of(kHex) == std::string_view::npos;
}

// The lock tag of one of our temporaries, when the name is one.
std::optional<std::string> tagOf(std::string_view name) {
    if (name.size() != kPrefix.size() + kTagDigits + 1 + kRandomDigits + kSuffix.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return std::nullopt;
    const std::string_view tag = name.substr(kPrefix.size(), kTagDigits),
                           random = name.substr(kPrefix.size() + kTagDigits + 1, kRandomDigits);
    if (name[kPrefix.size() + kTagDigits] != '-' || !allHex(tag) || !allHex(random))
        return std::nullopt;
    return std::string(tag);
}

bool olderThan(const fs::directory_entry& e, fs::file_time_type::duration age) {
    std::error_code ec;
    const auto written = e.last_write_time(ec);
    return !ec && fs::file_time_type::clock::now() - written > age;
}

// Removes our user's temporaries in dir that are leftovers: those of tag (when given),
// whose writers are proven gone, and any of ours a day old where nothing proves it.
// True when none of tag's is left.
bool removeLeftovers(const fs::path& dir, const std::optional<std::string>& tag, bool proven) {
    bool allGone = true;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto own = tagOf(utf8Path(it->path().filename()));
        std::error_code typeEc;
        // A folder or a link of that name only looks like ours.
        if (!own || it->symlink_status(typeEc).type() != fs::file_type::regular)
            continue;
        const bool underLock = tag && *own == *tag;
        const bool leftover = (underLock && proven) ||
                              ((underLock || *own == kNoLock) && olderThan(*it, kUnprovenAge));
        if (leftover && native::ownFile(it->path()) && native::remove(it->path()) == 0)
            continue;
        if (underLock)
            allGone = false;
    }
    return allGone && !ec;
}

} // namespace

FolderHold::FolderHold(const fs::path& dir)
    : dir_(dir), lockPath_(dir / kLockFileName), tag_(kNoLock) {
    for (int i = 0; i < kLockTries; ++i) {
        bool created = false;
        if (lock_.open(lockPath_, created) != 0)
            return;
        // A lock file already there may be a killed writer's, its temporaries beside it.
        if (!created)
            sweep();
        if (lock_.lockShared() != 0) {
            lock_.close();
            return;
        }
        if (lock_.names(lockPath_)) {
            tag_ = hex(lock_.id(), kTagDigits);
            return;
        }
        lock_.close(); // removed meanwhile: take the one there now
    }
}

void FolderHold::sweep() {
    const int code = lock_.tryLockExclusive();
    if (native::lockBusy(code))
        return; // a writer is at work: what it has is its own
    if (code != 0) {
        removeLeftovers(dir_, std::nullopt, false);
        return;
    }
    const std::string tag = hex(lock_.id(), kTagDigits);
    if (!lock_.names(lockPath_))
        return lock_.unlock();
    // Another user's leftovers keep the lock file, so that their own next save finds them.
    leftoversRemain_ = !removeLeftovers(dir_, tag, native::locksProve(dir_));
    if (!leftoversRemain_)
        native::remove(lockPath_);
    lock_.unlock();
}

FolderHold::~FolderHold() {
    if (!lock_.isOpen())
        return;
    lock_.unlock();
    if (!leftoversRemain_ && lock_.tryLockExclusive() == 0 && lock_.names(lockPath_))
        native::remove(lockPath_);
    lock_.close();
}

fs::path FolderHold::temporaryName() const {
    // One generator for every thread: saves run on the UI thread and on recovery's writer.
    static std::mutex guard;
    static std::mt19937_64 rng{std::random_device{}()};
    std::uint64_t draw = 0;
    {
        const std::lock_guard lock(guard);
        draw = rng();
    }
    return dir_ /
           (std::string(kPrefix) + tag_ + "-" + hex(draw, kRandomDigits) + std::string(kSuffix));
}

} // namespace korvane::detail

namespace korvane {
namespace fs = std::filesystem;

struct ProcessLockFile {
    native::LockFile lock;
};

ProcessLock::ProcessLock() = default;
ProcessLock::~ProcessLock() = default;

bool ProcessLock::take(const fs::path& path) {
    release();
    // A holder that removes its lock file as it lets go leaves whoever opened the file just
    // before holding a name no longer there, which keeps nobody out: that one takes again.
    for (int i = 0; i < detail::kLockTries; ++i) {
        auto file = std::make_unique<ProcessLockFile>();
        bool created = false;
        if (file->lock.open(path, created) != 0 || file->lock.tryLockExclusive() != 0)
            return false;
        if (file->lock.names(path)) {
            file_ = std::move(file);
            return true;
        }
    }
    return false;
}

void ProcessLock::release() {
    file_.reset();
}

bool ProcessLock::held() const {
    return file_ != nullptr;
}

bool lockedByAnother(const fs::path& path) {
    if (native::typeOf(path) == fs::file_type::not_found)
        return false;
    native::LockFile lock;
    bool created = false;
    if (lock.open(path, created) != 0)
        return false;
    return native::lockBusy(lock.tryLockExclusive());
}

} // namespace korvane
