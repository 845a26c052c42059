#include <iostream>

#include "cli/command.h"
#if KORVANE_CLI_RENDER_HELPER
#include "cli/helper_commands.h"
#endif

namespace {

// korvane-cli itself holds no Qt: its render commands run korvane-cli-render. That
// program is built from this file too, with the render commands linked in.
void registerHelperCommands() {
#if KORVANE_CLI_RENDER_HELPER
    korvane::cli::registerRenderCommandsThroughHelper();
#endif
}

} // namespace

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace {

// argv is in the ANSI code page, which cannot hold every file name: take the wide
// command line and hand the commands UTF-8, as on other systems.
korvane::cli::Args wideArguments() {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    korvane::cli::Args args;
    for (int i = 1; argv && i < argc; ++i) {
        const int n = ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
        if (n > 1)
            ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), n, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    ::LocalFree(argv);
    return args;
}

} // namespace

int main() {
    ::SetConsoleOutputCP(CP_UTF8);
    registerHelperCommands();
    return korvane::cli::runCli(wideArguments(), std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
    korvane::cli::Args args(argv + 1, argv + argc);
    registerHelperCommands();
    return korvane::cli::runCli(args, std::cout, std::cerr);
}
#endif
