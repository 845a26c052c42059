#pragma once
// The application's default error box: a command that fails shows the message
// (caption "Korvane") and the program goes on.
#include <exception>
#include <utility>

#include "korvane/core/error.h"
#include "ui/prompt.h"

namespace korvane::ui {

// Runs f; returns false when it threw (the error has been shown).
template <class F> bool runCommand(QWidget* parent, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const korvane::Error& e) {
        showError(parent, e);
    } catch (const std::exception& e) {
        showError(parent, e);
    }
    return false;
}

} // namespace korvane::ui
