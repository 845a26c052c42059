#pragma once
// Every modal dialog of the editor is shown through execDialog, so tests can
// play the user's part (fill controls, press OK) without blocking.
#include <QDialog>
#include <functional>

namespace korvane::ui {

using DialogExecutor = std::function<int(QDialog&)>;

// Runs dlg modally (QDialog::exec) unless a test installed an executor.
int execDialog(QDialog& dlg);
// Installs an executor and returns the previous one; an empty one restores exec.
DialogExecutor setDialogExecutor(DialogExecutor executor);

// Installs an executor for the lifetime of a test scope.
class ScopedDialogExecutor {
public:
    explicit ScopedDialogExecutor(DialogExecutor e) : previous_(setDialogExecutor(std::move(e))) {}
    ~ScopedDialogExecutor() { setDialogExecutor(std::move(previous_)); }
    ScopedDialogExecutor(const ScopedDialogExecutor&) = delete;
    ScopedDialogExecutor& operator=(const ScopedDialogExecutor&) = delete;

private:
    DialogExecutor previous_;
};

} // namespace korvane::ui
