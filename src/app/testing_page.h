#pragma once
// The "Testing" page of Preferences: how Test in Game starts the game, and "Try", which
// starts it once without touching any file.
#include <QWidget>
#include <functional>

#include "app/game_test_settings.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvane::ui {

class TestingPage : public QWidget {
    Q_OBJECT
public:
    // gameFolder: the game folder as the dialog holds it now (its Directories page).
    TestingPage(std::function<QString()> gameFolder, QWidget* parent = nullptr);

    void fill(const GameTestSettings& t);
    GameTestSettings store() const;

    // Lists the .exe files of the game folder again, keeping the chosen one.
    void refreshPrograms();
    // What "Try" starts (also when the launch cannot be made: its error).
    GameLaunch tryLaunch() const;
    void tryClick();

    QRadioButton* dosBoxStart;
    QRadioButton* windowsStart;
    QRadioButton* commandStart;
    QLineEdit* dosBoxEdit;
    QPushButton* dosBoxBrowse;
    QComboBox* programBox;
    QLineEdit* commandEdit;
    QPushButton* tryButton;

private:
    void updateEnabled();
    std::function<QString()> gameFolder_;
};

} // namespace korvane::ui
