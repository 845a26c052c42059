#include "korvane/core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "korvane/core/error.h"

namespace korvane {
namespace fs = std::filesystem;

namespace {

FileError errorFromErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return FileError::notFound();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError::accessDenied();
    case ENOSPC:
    case EDQUOT: return FileError::diskFull();
    default: return FileError(std::generic_category().message(err));
    }
}

std::string randomSuffix() {
    static std::mt19937_64 rng{std::random_device{}()};
    return std::to_string(rng());
}

} // namespace

Bytes readFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError::accessDenied();
    errno = 0;
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f)
        throw errorFromErrno(errno ? errno : ENOENT);
    Bytes data;
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    bool failed = std::ferror(f) != 0;
    int err = errno;
    std::fclose(f);
    if (failed)
        throw errorFromErrno(err ? err : EIO);
    return data;
}

void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data) {
    // The rename would replace a file the user may not write; refuse it as writing in place
    // would, and let the new file keep the old one's permissions.
    std::error_code statError;
    const fs::file_status old = fs::status(path, statError);
    const bool replacing = fs::is_regular_file(old);
    if (replacing) {
        errno = 0;
        std::FILE* probe = std::fopen(path.string().c_str(), "r+b"); // opens without truncating
        if (!probe)
            throw errorFromErrno(errno ? errno : EACCES);
        std::fclose(probe);
    }
    fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::path tmp = dir / ("." + path.filename().string() + "." + randomSuffix() + ".tmp");
    errno = 0;
    std::FILE* f = std::fopen(tmp.string().c_str(), "wb");
    if (!f)
        throw errorFromErrno(errno ? errno : EACCES);
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    int err = errno;
    if (std::fflush(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    std::error_code ec;
    if (!ok) {
        fs::remove(tmp, ec);
        throw errorFromErrno(err ? err : EIO);
    }
    if (replacing)
        fs::permissions(tmp, old.permissions(), ec);
    fs::rename(tmp, path, ec);
    if (ec) {
        const int renameError = ec.value();
        fs::remove(tmp, ec);
        throw errorFromErrno(renameError);
    }
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace korvane
