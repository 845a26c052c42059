#pragma once
// Start-up: the main window (which loads the preferences), the dialogs made before
// the splash screen, the splash screen, then every other dialog in table order.
#include <functional>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "ui/prompt.h"

namespace korvane::ui {

// Returns the main window, not yet shown. progress sees each value the splash
// screen's bar takes (tests). The splash screen is gone on return, also after a
// failure.
std::unique_ptr<TTIEMainWindow> startEditor(std::unique_ptr<PreferencesStore> store = {},
                                            const std::function<void(int)>& progress = {});

// Empty when the editor can show its windows; otherwise the one line to print instead of
// Qt's own abort: on X11/Wayland systems, no display and no platform chosen. env reads
// the environment (tests pass their own).
using EnvironmentReader = const char* (*)(const char* name);
std::string displayProblem(EnvironmentReader env = nullptr);

// Qt's warning that XDG_RUNTIME_DIR is not set (as under xvfb-run or su) is dropped: Qt
// makes a private folder of its own then, which serves as well.
void quietenMissingRuntimeDir();

// The platform to ask Qt for before the application is made, empty to leave Qt's choice.
// Under wine, Qt's GDI font engine draws no text in line edits at 100 per cent (the Ship
// Editor's names and numbers came out blank), so the editor takes FreeType there, unless
// the user named a platform (QT_QPA_PLATFORM or -platform).
std::string platformChoice(bool underWine, EnvironmentReader env, int argc,
                           const char* const* argv);
// Whether this Windows program runs under wine (its ntdll names its version).
bool runningUnderWine();

} // namespace korvane::ui
