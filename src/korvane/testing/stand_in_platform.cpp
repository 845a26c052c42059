#include "korvane/testing/stand_in_platform.h"

#include <cstdlib>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace korvane::testing_native {
namespace fs = std::filesystem;

#ifdef _WIN32

std::optional<fs::path> localDataHome() {
    const wchar_t* value = ::_wgetenv(L"LOCALAPPDATA");
    if (!value || !*value)
        return std::nullopt;
    return fs::path(value);
}

int probeFolderWritable(const fs::path& dir) {
    // A file deleted when its handle closes: nothing stays, even if we are killed here.
    const fs::path probe = dir / (L"korvane-probe-" + std::to_wstring(::GetCurrentProcessId()));
    HANDLE h = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return static_cast<int>(::GetLastError());
    ::CloseHandle(h);
    return 0;
}

#else

std::optional<fs::path> localDataHome() {
    // As the XDG base directory rules say: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

int probeFolderWritable(const fs::path& dir) {
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return errno;
    return 0;
}

#endif

} // namespace korvane::testing_native
