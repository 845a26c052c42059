#include "cli/child_process.h"
#include "cli/helper_program.h"

#include <cstring>
#include <iostream>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace korvane::cli {

namespace {

#ifndef _WIN32
volatile sig_atomic_t gChild = 0;

extern "C" void passOn(int signal) {
    if (gChild > 0)
        ::kill(static_cast<pid_t>(gChild), signal);
}
#endif

} // namespace

ChildResult runAndWait(const std::vector<std::string>& words) {
    ChildResult result;
    if (words.empty()) {
        result.error = "No command to run.";
        return result;
    }
    std::cout.flush();
    std::cerr.flush();
#ifdef _WIN32
    std::wstring line;
    for (const auto& w : words)
        line += (line.empty() ? L"" : L" ") + quotedArgument(wide(w));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                          &pi)) {
        result.error = words[0] + " could not be started: " +
                       std::system_category().message(static_cast<int>(::GetLastError()));
        return result;
    }
    result.started = true;
    // Ctrl+C reaches the program; we wait for it to end and then put the file back.
    ::SetConsoleCtrlHandler(nullptr, TRUE);
    ::CloseHandle(pi.hThread);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 2;
    if (!::GetExitCodeProcess(pi.hProcess, &status))
        status = 2;
    ::CloseHandle(pi.hProcess);
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    result.status = static_cast<int>(status);
    return result;
#else
    std::vector<std::string> copy = words;
    std::vector<char*> argv;
    for (auto& w : copy)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // The program gets the usual dispositions back, whatever we do with ours meanwhile.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    struct sigaction ignore {
    }, forward{}, oldInt{}, oldQuit{}, oldTerm{}, oldHup{};
    ignore.sa_handler = SIG_IGN;
    forward.sa_handler = passOn;
    sigemptyset(&ignore.sa_mask);
    sigemptyset(&forward.sa_mask);
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    ::sigaction(SIGTERM, &forward, &oldTerm);
    ::sigaction(SIGHUP, &forward, &oldHup);
    pid_t pid = 0;
    const int code = ::posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (code != 0) {
        result.error = words[0] + " could not be started: " + std::strerror(code);
    } else {
        result.started = true;
        gChild = pid;
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        gChild = 0;
        result.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                        : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                              : 2;
    }
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);
    ::sigaction(SIGHUP, &oldHup, nullptr);
    return result;
#endif
}

} // namespace korvane::cli
