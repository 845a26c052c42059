#include "korvane/core/file_io.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "korvane/core/file_io_native.h"
#include "korvane/core/file_io_sweep.h"

namespace korvane {
namespace fs = std::filesystem;

namespace {

// Links are followed this far, as the kernel does.
constexpr int kMaxLinkHops = 40;
// Temporary names are drawn this many times before a save gives up.
constexpr int kTemporaryNameTries = 16;

SaveFaultHook saveFaultHook = nullptr;

struct TypeText {
    fs::file_type type;
    const char* text;
};
constexpr std::array kNotFileTexts{
    TypeText{fs::file_type::directory, "a folder"}, TypeText{fs::file_type::fifo, "a named pipe"},
    TypeText{fs::file_type::block, "a device"},     TypeText{fs::file_type::character, "a device"},
    TypeText{fs::file_type::socket, "a socket"},
};

// The file a path names after following its links; a link that points nowhere yet
// names the file a save creates.
fs::path resolveLinks(const fs::path& path) {
    fs::path p = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            throw fileError(path, ec.message());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    throw fileError(path, "Too many levels of symbolic links");
}

constexpr char kHex[] = "0123456789abcdef";

std::string hex(std::uint64_t v, std::size_t digits) {
    std::string out(digits, '0');
    for (std::size_t i = digits; i-- > 0; v >>= 4)
        out[i] = kHex[v & 15];
    return out;
}

template <class F> int step(SaveStep s, F&& call) {
    if (saveFaultHook)
        if (int code = saveFaultHook(s))
            return code;
    return call();
}

// Creates the new file beside the target; 0 or the system's error code.
int createTemporary(const detail::FolderHold& hold, const fs::path& dir, const fs::path& replaced,
                    native::NewFile& file, fs::path& tmp) {
    for (int i = 0;; ++i) {
        tmp = hold.temporaryName();
        const int code =
            step(SaveStep::CreateTemporary, [&] { return file.create(dir, tmp, replaced); });
        if (code == 0 || !native::nameTaken(code) || i + 1 == kTemporaryNameTries)
            return code;
    }
}

// Names a file made without one, drawing another name should one be taken.
int publishTemporary(const detail::FolderHold& hold, native::NewFile& file, fs::path& tmp) {
    for (int i = 0;; ++i) {
        const int code = file.publish(tmp);
        if (code == 0 || !native::nameTaken(code) || i + 1 == kTemporaryNameTries)
            return code;
        tmp = hold.temporaryName();
    }
}

// Writes data to a new temporary beside the target under hold, flushed unless flushLater,
// and closes it; 0, or the failed step's code with nothing left behind.
int writeTemporary(const detail::FolderHold& hold, const fs::path& dir, const fs::path& replaced,
                   std::span<const std::uint8_t> data, bool flushLater, fs::path& tmp) {
    native::NewFile file;
    if (const int code = createTemporary(hold, dir, replaced, file, tmp))
        return code;
    int code = step(SaveStep::Write, [&] { return file.write(data); });
    if (code == 0 && !flushLater)
        code = step(SaveStep::Flush, [&] { return file.flush(); });
    // A file without a name gets one just before it is closed and renamed.
    if (code == 0)
        code = step(SaveStep::Close, [&] {
            const int named = publishTemporary(hold, file, tmp);
            return named ? named : file.close();
        });
    if (code != 0) {
        file.close();
        if (file.named())
            native::remove(tmp);
    }
    return code;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

[[noreturn]] void refuseEmptyName() {
    throw FileError("An empty file name names no file");
}

} // namespace

// --- paths as text ------------------------------------------------------------------------

fs::path pathFromUtf8(std::string_view text) {
#ifdef _WIN32
    try {
        return fs::path(std::u8string(text.begin(), text.end()));
    } catch (const std::exception&) {
        // Not UTF-8: take the bytes as Latin-1 rather than refuse the name.
        std::wstring wide;
        for (unsigned char c : text)
            wide.push_back(static_cast<wchar_t>(c));
        return fs::path(wide);
    }
#else
    return fs::path(std::string(text));
#endif
}

std::string utf8Path(const fs::path& path) {
#ifdef _WIN32
    const std::u8string u = path.u8string();
    return std::string(u.begin(), u.end());
#else
    return path.native();
#endif
}

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7F)
            out += "\\x" + hex(c, 2);
        else
            out.push_back(ch);
    }
    return out;
}

std::string shownPath(const fs::path& path) {
    return escapeControls(utf8Path(path));
}

std::string fileLabel(const fs::path& path) {
    return shownPath(path.has_filename() ? path.filename() : path);
}

// --- errors ---------------------------------------------------------------------------------

FileError fileError(const fs::path& path, const std::string& message) {
    return FileError(fileLabel(path) + ": " + message);
}

namespace native {

FileError systemError(const fs::path& path, int code) {
    if (isNotFound(code))
        if (auto folder = missingFolder(path))
            return *folder;
    // The attribute (or the medium) is the user's to change: name the whole path.
    if (readOnly(code))
        return FileError(shownPath(path) + " is read-only, so it was left as it was. Save under "
                                           "another name, or make the file writable first.");
    return fileError(path, errorText(code));
}

FileError notAFile(const fs::path& path, fs::file_type type) {
    std::string what = "this";
    for (const auto& t : kNotFileTexts)
        if (t.type == type)
            what = t.text;
    return fileError(path, what + " is not a file");
}

FileError madeAsRead(const fs::path& path) {
    return FileError(shownPath(path) +
                     " is not a regular file: the system makes its contents as it is read");
}

// Why a path names nothing when the file's folder is the reason: the first folder on the
// way that is not there, or something on the way that is not a folder.
std::optional<FileError> missingFolder(const fs::path& path) {
    std::optional<fs::path> missing;
    for (fs::path p = path.parent_path(); !p.empty(); p = p.parent_path()) {
        const fs::file_type type = typeOf(p);
        if (type == fs::file_type::not_found) {
            missing = p;
        } else if (type == fs::file_type::directory || type == fs::file_type::none) {
            break;
        } else {
            return FileError(shownPath(p) + ": not a folder, so it holds no " + fileLabel(path));
        }
        if (p == p.parent_path() || p == p.root_path())
            break;
    }
    if (missing)
        return FileError(shownPath(*missing) + ": no such folder");
    return std::nullopt;
}

FileError tooLarge(const fs::path& path, const ReadLimit& limit) {
    std::string message = "more than " + std::to_string(limit.maxBytes) + " bytes";
    if (!limit.kind.empty())
        message += ", larger than any " + std::string(limit.kind) + " can be";
    return fileError(path, message);
}

} // namespace native

void requireFile(const fs::path& path) {
    if (path.empty())
        refuseEmptyName();
    const fs::file_type type = native::typeOf(path);
    if (type == fs::file_type::not_found)
        throw native::systemError(path, native::notFoundCode());
    if (type != fs::file_type::regular && type != fs::file_type::none)
        throw native::notAFile(path, type);
}

bool fileExists(const fs::path& path) {
    return native::typeOf(path) == fs::file_type::regular;
}

// --- reading --------------------------------------------------------------------------------

Bytes readFile(const fs::path& path, const ReadLimit& limit) {
    if (path.empty())
        refuseEmptyName();
    const fs::file_type type = native::typeOf(path);
    if (type != fs::file_type::regular && type != fs::file_type::not_found &&
        type != fs::file_type::none)
        throw native::notAFile(path, type);
    return native::read(path, limit);
}

// --- writing --------------------------------------------------------------------------------

void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data) {
    if (path.empty())
        refuseEmptyName();
    const fs::path target = resolveLinks(path);
    const fs::file_type type = native::typeOf(target);
    const bool replacing = type == fs::file_type::regular;
    if (!replacing && type != fs::file_type::not_found && type != fs::file_type::none)
        throw native::notAFile(path, type);
    if (replacing) {
        // The rename would replace a file the user may not write; refuse it as writing
        // in place would.
        if (const int code = native::probeWritable(target))
            throw native::systemError(path, code);
        // The rename would part the file from its other names, which would keep the old
        // contents; refuse rather than split it silently.
        if (const auto links = native::otherLinks(target))
            throw fileError(path, "the file has " + std::to_string(links) + " other name" +
                                      (links == 1 ? "" : "s") +
                                      " (hard links), which saving would part from it; "
                                      "save it under another name");
    }

    const fs::path dir = folderOf(target);
    const fs::path replaced = replacing ? target : fs::path();
    fs::path tmp;
    if (SaveBatch* batch = SaveBatch::current()) {
        const detail::FolderHold& hold = batch->holdOn(dir);
        const bool flushLater = native::flushesFileSystem();
        int code = writeTemporary(hold, dir, replaced, data, flushLater, tmp);
        // The batch's files wait beside their old ones; putting those in place frees the
        // old ones' room, as single saves would have.
        if (native::diskFull(code) && !batch->pending_.empty()) {
            batch->putInPlace();
            code = writeTemporary(hold, dir, replaced, data, flushLater, tmp);
        }
        if (code != 0)
            throw native::systemError(path, code);
        batch->pending_.push_back({path, tmp, target});
        return;
    }
    const detail::FolderHold hold(dir);
    int code = writeTemporary(hold, dir, replaced, data, false, tmp);
    if (code == 0) {
        code = step(SaveStep::Replace, [&] { return native::replace(tmp, target); });
        if (code != 0)
            native::remove(tmp);
    }
    if (code != 0)
        throw native::systemError(path, code);
    native::syncFolder(dir);
}

namespace {
thread_local SaveBatch* currentBatch = nullptr;
} // namespace

SaveBatch::SaveBatch() : outer_(currentBatch) {
    currentBatch = this;
}

SaveBatch::~SaveBatch() {
    currentBatch = outer_;
    for (const Pending& p : pending_)
        native::remove(p.temporary);
}

const detail::FolderHold& SaveBatch::holdOn(const fs::path& dir) {
    auto& hold = holds_[dir];
    if (!hold)
        hold = std::make_unique<detail::FolderHold>(dir);
    return *hold;
}

SaveBatch* SaveBatch::current() {
    return currentBatch;
}

std::vector<SaveBatch::Failure> SaveBatch::commit() {
    putInPlace();
    holds_.clear(); // every temporary is renamed or removed
    return std::move(failures_);
}

void SaveBatch::putInPlace() {
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    // One flush a folder; a folder that cannot be flushed replaces none of its files, as
    // a single save whose flush failed.
    std::map<fs::path, int> flushed;
    if (native::flushesFileSystem())
        for (const Pending& p : pending)
            if (const fs::path dir = folderOf(p.target); !flushed.contains(dir))
                flushed[dir] = step(SaveStep::Flush, [&] { return native::flushFileSystem(dir); });
    std::set<fs::path> replacedIn;
    for (const Pending& p : pending) {
        const fs::path dir = folderOf(p.target);
        const auto f = flushed.find(dir);
        int code = f == flushed.end() ? 0 : f->second;
        if (code == 0)
            code = step(SaveStep::Replace, [&] { return native::replace(p.temporary, p.target); });
        if (code != 0) {
            native::remove(p.temporary);
            failures_.push_back({p.path, native::systemError(p.path, code).what()});
        } else {
            replacedIn.insert(dir);
        }
    }
    for (const fs::path& dir : replacedIn)
        native::syncFolder(dir);
}

void removeFile(const fs::path& path) {
    if (path.empty())
        refuseEmptyName();
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(path, ec);
    if (!fs::is_symlink(own)) {
        const fs::file_type type = native::typeOf(path);
        if (type == fs::file_type::not_found)
            throw native::systemError(path, native::notFoundCode());
        if (type != fs::file_type::regular && type != fs::file_type::none)
            throw native::notAFile(path, type);
    }
    if (const int code = native::remove(path))
        throw native::systemError(path, code);
}

void setSaveFaultHook(SaveFaultHook hook) {
    saveFaultHook = hook;
}

} // namespace korvane
