#pragma once
// "Preferences": the three game directories and five options.
#include <QDialog>
#include <functional>

#include "ui/preferences.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace korvane::ui {

class TestingPage;

// The dialog's words that depend on the platform: example paths of its own kind, and
// where the preferences live (the registry on Windows, a settings file elsewhere).
struct PreferencesWording {
    QString tieDir, resourceDir, missionDir; // the directory labels with their examples
    QString deleteButton, deleteNote, deleteQuestion;
};
PreferencesWording preferencesWording(bool windows);
#ifdef Q_OS_WIN
inline constexpr bool kWindowsWording = true;
#else
inline constexpr bool kWindowsWording = false;
#endif

class TPrefDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPrefDialog(QWidget* parent = nullptr);

    void fill(const TPreferences& p);
    void store(TPreferences& p) const;

    // What "Delete Preferences" does once the user agreed.
    void setDeleteHandler(std::function<void()> handler) { deleteHandler_ = std::move(handler); }

    QLineEdit* TIEDir;
    QLineEdit* ResourceDir;
    QLineEdit* MissionDir;
    QCheckBox* brfShowNames;
    QCheckBox* BrfShowType;
    QCheckBox* brfStopOnPts;
    QCheckBox* CheckMsn;
    QCheckBox* msgShortID;
    QPushButton* Button1;
    // The language's code (ui/language.h), applied at the next start.
    QComboBox* Language;
    // The pages: the folders and options, then "Testing" (how Test in Game starts the game).
    QTabWidget* pages = nullptr;
    TestingPage* testingPage = nullptr;
    // Beside each folder, and below them: look for the game.
    QPushButton* TIEDirBrowse;
    QPushButton* ResourceDirBrowse;
    QPushButton* MissionDirBrowse;
    QPushButton* FindGameBtn;

    void Button1Click();

private:
    std::function<void()> deleteHandler_;
};

// Preferences1Click: fill, show, and on OK copy back and write the store (the Testing
// page's settings beside the preferences).
// True when the user confirmed (the preferences may then have changed).
bool editPreferences(TPrefDialog& dlg, TPreferences& prefs, PreferencesStore& store);

} // namespace korvane::ui
