#pragma once
// Test in Game (Mission > Test in Game, F9): the mission the window holds stands in for
// one of the game's own missions while the configured program runs; when it ends, or on
// "Stop and Put Back", the game's file is put back byte for byte. The editor stays usable
// meanwhile; the status bar says what stands in for what. One test at a time per editor.
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>

#include "korvane/testing/stand_in.h"

class QLabel;
class QPushButton;
class QWidget;

namespace korvane::ui {

class TTIEMainWindow;
class TTIEMissionWindow;

class GameTestSession : public QObject {
    Q_OBJECT
public:
    // The main window's session, made on first use.
    static GameTestSession& of(TTIEMainWindow& main);
    explicit GameTestSession(TTIEMainWindow& main);
    ~GameTestSession() override;

    bool running() const { return journal_.has_value(); }
    // "Testing in the game: this mission stands in for B1M1FW.TIE (battle 1, mission 1)"
    QString statusText() const;
    QProcess* process() const { return process_; }

    // F9 on a mission window (see the top of this file).
    void start(TTIEMissionWindow& w);
    // Ends the game program and puts the original back.
    void stop();

    QPushButton* stopButton() const { return stopButton_; }

signals:
    // The original is back (or could not be put back, which was told).
    void ended();

protected:
    // Closing the editor while a test runs asks first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void putBack(const QString& failure);
    void showStatus(bool on);

    TTIEMainWindow& main_;
    std::optional<GameTest> test_;
    std::optional<StandInJournal> journal_; // holds the test's lock while the game runs
    QPointer<QProcess> process_;
    QWidget* status_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QString program_;
};

// Puts back what tests of a killed editor or korvane-cli left in the game, and says what
// it put back; run at the editor's start, before each test and before the Battle Manager.
void restoreLeftGameTests(QWidget* parent);

// Before the Battle Manager touches a slot: what killed tests left is put back; false
// (told) while a test of this editor runs, since a slot's files are in use by it.
bool readyForBattleManager(TTIEMainWindow& main);

// The menu command.
void testInGameCommand(TTIEMissionWindow& w);

} // namespace korvane::ui
