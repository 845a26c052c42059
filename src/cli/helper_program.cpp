/*
 * Finds a helper program relative to the running executable and runs it with a command's
 * arguments. runHelperProgram gets its paths from helperCandidates, which builds them from
 * ownProgramPath, and takes the first that is a regular file. On Windows it starts a child
 * process, waits for it and returns its exit code; elsewhere execv replaces this process, so the
 * code after it runs only when the start failed. A helper that is missing or cannot be started
 * gives a message on err and status 2.
 */
#include "cli/helper_program.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "korvane/core/file_io.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifndef KORVANE_CLI_HELPER_DIR
// Relative to the folder korvane-cli is installed in; set by the build from the install
// layout.
#define KORVANE_CLI_HELPER_DIR "../libexec/korvane"
#endif

namespace korvane::cli {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kExeSuffix = ".exe";

std::string lastErrorText() {
    return std::system_category().message(static_cast<int>(::GetLastError()));
}
#else
constexpr const char* kExeSuffix = "";
#endif

} // namespace

#ifdef _WIN32
std::wstring wide(const std::string& utf8) {
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    // The first call only measures. The length is passed explicitly, so n counts no terminating
    // null and w gets exactly the converted text.
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// One argument as CommandLineToArgvW reads it back: quoted when it holds a space, tab or
// quote, backslashes doubled only where a quote follows them.
std::wstring quotedArgument(const std::wstring& arg) {
    // An empty argument must go on to be quoted: left bare it would vanish from the command line
    // and shift the arguments after it.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring q = L"\"";
    // The loop has no end test because backslashes at the very end still need handling before it
    // stops.
    for (auto it = arg.begin();; ++it) {
        std::size_t backslashes = 0;
        while (it != arg.end() && *it == L'\\') {
            ++it;
            ++backslashes;
        }
        if (it == arg.end()) {
            q.append(backslashes * 2, L'\\');
            break;
        }
        if (*it == L'"') {
            // Doubled, plus one to escape the quote itself: one backslash before a quote becomes
            // three.
            q.append(backslashes * 2 + 1, L'\\');
            q.push_back(L'"');
        } else {
            q.append(backslashes, L'\\');
            q.push_back(*it);
        }
    }
    q.push_back(L'"');
    return q;
}
#endif

std::optional<fs::path> ownProgramPath() {
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n is a
        // whole path; otherwise the buffer doubles and the call is repeated.
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return std::nullopt;
        if (n < buffer.size()) {
            buffer.resize(n);
            return fs::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__linux__)
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    return self;
#else
    return std::nullopt;
#endif
}

std::vector<fs::path> helperCandidates(const std::string& name) {
    const auto self = ownProgramPath();
    if (!self)
        return {};
    const fs::path dir = self->parent_path();
    const std::string file = name + kExeSuffix;
    std::vector<fs::path> found{dir / file};
    // With the default folder, a program in /usr/bin gives /usr/libexec/korvane/NAME. The ".." is
    // resolved as text, without touching the disk.
    const fs::path installed =
        (dir / pathFromUtf8(KORVANE_CLI_HELPER_DIR) / file).lexically_normal();
    if (installed != found.front().lexically_normal())
        found.push_back(installed);
    return found;
}

int runHelperProgram(const std::string& name, const Args& args, std::ostream& err) {
    const auto candidates = helperCandidates(name);
    fs::path helper;
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(c, ec)) {
            helper = c;
            break;
        }
    }
    if (helper.empty()) {
        err << args.front() << " is run by " << name << ", which is not installed with korvane-cli";
        if (!candidates.empty()) {
            err << " (looked for";
            for (std::size_t i = 0; i < candidates.size(); ++i)
                err << (i ? " and " : " ") << utf8Path(candidates[i]);
            err << ")";
        }
        err << ".\n";
        return 2;
    }
    // Text still buffered here would come out after the helper's own, or be lost when execv
    // replaces the process.
    std::cout.flush();
    std::cerr.flush();
#ifdef _WIN32
    std::wstring line = quotedArgument(helper.wstring());
    for (const auto& a : args)
        line += L" " + quotedArgument(wide(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
        if (h && h != INVALID_HANDLE_VALUE)
            ::SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it gets line's own buffer. TRUE lets the
    // child inherit the handles marked above.
    if (!::CreateProcessW(helper.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &si, &pi)) {
        err << "Could not start " << utf8Path(helper) << ": " << lastErrorText() << "\n";
        return 2;
    }
    ::CloseHandle(pi.hThread);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 2;
    if (!::GetExitCodeProcess(pi.hProcess, &status))
        status = 2;
    ::CloseHandle(pi.hProcess);
    return static_cast<int>(status);
#else
    std::vector<std::string> argvText{helper.string()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText)
        argv.push_back(a.data());
    // execv finds the end of the list by this null. The pointers lead into argvText, which must
    // not change after they are taken.
    argv.push_back(nullptr);
    ::execv(helper.c_str(), argv.data());
    err << "Could not start " << utf8Path(helper) << ": " << std::strerror(errno) << "\n";
    return 2;
#endif
}

} // namespace korvane::cli
