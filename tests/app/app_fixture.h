#pragma once
// A started editor with its own settings file, scripted message boxes and
// scripted modal dialogs, for the shell's widget tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "app/dialog_registry.h"
#include "app/main_window.h"
#include "app/mission_window.h"
#include "app/startup.h"
#include "korvane/mission/tie_file.h"
#include "ui/document_window.h"
#include "ui/modal.h"
#include "ui/prompt.h"

namespace korvane::ui::test {

inline std::unique_ptr<PreferencesStore> storeAt(const QString& file) {
    return std::make_unique<PreferencesStore>(
        std::make_unique<QSettings>(file, QSettings::IniFormat));
}

// Lets posted events and deferred deletions run (closed windows go away).
inline void flushEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Runs the event loop (signals queued from other threads come through it) until done, or
// false after ms.
inline bool spinUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The item as the menu bar offers it (merged mission menus included), or nullptr.
inline QAction* menuItem(QMainWindow& w, const QString& name) {
    for (QAction* top : w.menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->objectName() == name)
                    return a;
    return nullptr;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogRegistry().reset();
        ASSERT_TRUE(dir.isValid());
        main = startEditor(storeAt(dir.filePath("prefs.ini")));
        main->show();
    }
    void TearDown() override {
        main.reset();
        flushEvents();
        dialogRegistry().reset();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes a mission file; the default is a new mission.
    QString writeMission(const QString& name, Mission m = Mission::makeNew()) {
        const QString p = path(name);
        saveMission(m, std::filesystem::path(p.toStdString()));
        return p;
    }

    TTIEMissionWindow* activeMission() const {
        DocumentWindow* d = main->activeDocument();
        return d ? dynamic_cast<TTIEMissionWindow*>(d->widget()) : nullptr;
    }
    int windowCount() const { return static_cast<int>(main->documents().size()); }

    QTemporaryDir dir;
    ScopedScriptedPrompt prompts;
    QStringList dialogsShown;
    // What the user does in each modal dialog; by default presses OK.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Accepted); };
    ScopedDialogExecutor executor{[this](QDialog& d) {
        dialogsShown << d.objectName();
        return onDialog(d);
    }};
    std::unique_ptr<TTIEMainWindow> main;
};

} // namespace korvane::ui::test
