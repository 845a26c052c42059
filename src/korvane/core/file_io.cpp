#include "korvane/core/file_io.h"

#include <array>
#include <random>
#include <system_error>

#include "korvane/core/file_io_native.h"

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

// Short, whatever the target's name: a name the file system just accepts must still
// leave room for the temporary one.
fs::path temporaryName(const fs::path& dir) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    static constexpr char hex[] = "0123456789abcdef";
    std::string name = ".korvane-";
    for (auto v = rng(); name.size() < 9 + 16; v >>= 4)
        name.push_back(hex[v & 15]);
    return dir / (name + ".tmp");
}

template <class F> int step(SaveStep s, F&& call) {
    if (saveFaultHook)
        if (int code = saveFaultHook(s))
            return code;
    return call();
}

// Creates the temporary file beside the target; 0 or the system's error code.
int createTemporary(const fs::path& dir, const fs::path& replaced, native::NewFile& file,
                    fs::path& tmp) {
    for (int i = 0;; ++i) {
        tmp = temporaryName(dir);
        const int code =
            step(SaveStep::CreateTemporary, [&] { return file.create(tmp, replaced); });
        if (code == 0 || !native::nameTaken(code) || i + 1 == kTemporaryNameTries)
            return code;
    }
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

std::string fileLabel(const fs::path& path) {
    return utf8Path(path.has_filename() ? path.filename() : path);
}

// --- errors ---------------------------------------------------------------------------------

FileError fileError(const fs::path& path, const std::string& message) {
    return FileError(fileLabel(path) + ": " + message);
}

namespace native {

FileError systemError(const fs::path& path, int code) {
    // The attribute (or the medium) is the user's to change: name the whole path.
    if (readOnly(code))
        return FileError(utf8Path(path) + " is read-only, so it was left as it was. Save under "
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

FileError tooLarge(const fs::path& path, const ReadLimit& limit) {
    std::string message = "more than " + std::to_string(limit.maxBytes) + " bytes";
    if (!limit.kind.empty())
        message += ", larger than any " + std::string(limit.kind) + " can be";
    return fileError(path, message);
}

} // namespace native

void requireFile(const fs::path& path) {
    const fs::file_type type = native::typeOf(path);
    if (type == fs::file_type::not_found)
        throw fileError(path, FileError::notFound().what());
    if (type != fs::file_type::regular && type != fs::file_type::none)
        throw native::notAFile(path, type);
}

bool fileExists(const fs::path& path) {
    return native::typeOf(path) == fs::file_type::regular;
}

// --- reading --------------------------------------------------------------------------------

Bytes readFile(const fs::path& path, const ReadLimit& limit) {
    const fs::file_type type = native::typeOf(path);
    if (type != fs::file_type::regular && type != fs::file_type::not_found &&
        type != fs::file_type::none)
        throw native::notAFile(path, type);
    return native::read(path, limit);
}

// --- writing --------------------------------------------------------------------------------

void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data) {
    const fs::path target = resolveLinks(path);
    const fs::file_type type = native::typeOf(target);
    const bool replacing = type == fs::file_type::regular;
    if (!replacing && type != fs::file_type::not_found && type != fs::file_type::none)
        throw native::notAFile(path, type);
    // The rename would replace a file the user may not write; refuse it as writing in
    // place would.
    if (replacing)
        if (const int code = native::probeWritable(target))
            throw native::systemError(path, code);

    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    native::NewFile file;
    fs::path tmp;
    if (const int code = createTemporary(dir, replacing ? target : fs::path(), file, tmp))
        throw native::systemError(path, code);
    int code = step(SaveStep::Write, [&] { return file.write(data); });
    if (code == 0)
        code = step(SaveStep::Flush, [&] { return file.flush(); });
    if (code == 0)
        code = step(SaveStep::Close, [&] { return file.close(); });
    if (code == 0)
        code = step(SaveStep::Replace, [&] { return native::replace(tmp, target); });
    if (code != 0) {
        file.close();
        native::remove(tmp);
        throw native::systemError(path, code);
    }
    native::syncFolder(dir);
}

void removeFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(path, ec);
    if (!fs::is_symlink(own)) {
        const fs::file_type type = native::typeOf(path);
        if (type == fs::file_type::not_found)
            throw fileError(path, FileError::notFound().what());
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
