#pragma once
// TTIEMissionWindow: the document window of one open mission, with its
// "Ships", "Messages" and "Briefing" pages and its four merged menus.
#include <QWidget>
#include <chrono>
#include <map>
#include <vector>

#include "app/mission_commands.h"
#include "korvane/logic/arrival_times.h"
#include "ui/document_window.h"
#include "ui/mission_document.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace korvane::ui {

struct TPreferences;

// Shown through tr() (the window's context).
inline constexpr const char* kTooManyShips = QT_TRANSLATE_NOOP(
    "korvane::ui::TTIEMissionWindow", "Too many ships.  Delete one and try again.");
inline constexpr const char* kTooManyMessages = QT_TRANSLATE_NOOP(
    "korvane::ui::TTIEMissionWindow", "Too many messages.  Delete one and try again.");

// Cut, Copy or Paste in the platform's keys (Ctrl+C, Shift+Delete ...).
bool isClipboardKey(const QKeyEvent& key);

class TTIEMissionWindow : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit TTIEMissionWindow(TPreferences& prefs, QWidget* parent = nullptr);
    ~TTIEMissionWindow() override;

    // DocumentWindow
    QWidget* widget() override { return this; }
    void newDocument() override;
    QStringList load(const QString& path) override;
    // Saves, then runs the mission check when the preference asks for it.
    void save(const QString& path) override;
    QString documentPath() const override { return doc_->path(); }
    void setDocumentPath(const QString& path, bool untitled) override;
    bool isUntitled() const override { return doc_->isUntitled(); }
    bool isModified() const override { return doc_->isModified(); }
    void markModified() override { doc_->setModified(true); }
    QList<QMenu*> mergedMenus() const override;
    QUndoStack* undoStack() const override { return &doc_->undoStack(); }
    bool canRun(ClipboardCommand command) const override;
    void run(ClipboardCommand command) override;
    void watchClipboardState(std::function<void()> notify) override;

    MissionDocument& document() { return *doc_; }
    const TPreferences& preferences() const { return prefs_; }

    // Rebuilds both lists and counts, keeping each list's selected index.
    void RefreshLists();
    // What the lists select now, and puts a selection back exactly (the current lines too).
    MissionSelection currentSelection() const;
    void applySelection(const MissionSelection& selection);
    // The selection now, with count flight groups (messages) from first on instead.
    MissionSelection selectingShips(int first, int count) const;
    MissionSelection selectingMessages(int first, int count) const;
    // The selected line, or -1.
    int selectedFlightGroup() const;
    int selectedMessage() const;
    void selectFlightGroup(int index);
    void selectMessage(int index);
    // Every selected line, in list order: Delete, Duplicate, Cut and Copy act on them
    // (Edit on the current line alone).
    std::vector<int> selectedFlightGroups() const;
    std::vector<int> selectedMessages() const;
    // Selects count lines from first on; first becomes the current line.
    void selectFlightGroups(int first, int count);
    void selectMessages(int first, int count);

    // Deletes the flight groups in one step for undo, named by verb ("Delete", "Cut").
    // When references name them or a later one, first asks whether every reference
    // keeps its flight group; false when the user cancelled and nothing was deleted.
    bool deleteShips(const std::vector<int>& rows, const char* verb);
    bool shipsPageShowing() const;
    bool messagesPageShowing() const;

    // Puts w (the briefing canvas and its tools) on the "Briefing" page; the page owns it.
    void installBriefingWidget(QWidget* w);
    QWidget* briefingSheet() const { return BreifingSheet; }

    // Overrides one command of this window only (tests, special cases); a null one makes
    // it not available.
    void setCommand(CommandId id, MissionCommand command);
    // Runs the command, or says that it is not available yet.
    void runMissionCommand(CommandId id);

    // Handlers named after their controls.
    void NewShip1Click();
    void DeleteShip1Click();
    void DupShip1Click();
    void NewMessage1Click();
    void DeleteMessage1Click();
    void DupMessage1Click();
    void DblClickHandle();
    void MsgDblClick();
    // The Edit menu, for the page showing; Paste for whatever kind the clipboard holds.
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();

    QTabWidget* PageControl1;
    QWidget* ShipSheet;
    QWidget* MessageSheet;
    QWidget* BreifingSheet;
    QLabel* NumFGs;
    QLabel* NumMsgs;
    QListWidget* ListBox1;
    QListWidget* ListBox2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    void buildMenus();
    void updateCaption();
    void clipboardStateChanged();
    // Deletes the selected messages in one step named by verb.
    void removeMessages(const char* verb);
    // Ctrl+C and the platform's other clipboard keys in the two lists.
    bool clipboardKey(const QKeyEvent& key);
    // Each change updates the rows it touched and selects what it leaves selected.
    void showChange(const MissionChange& change);
    void updateArrivalTips(const logic::ArrivalTimes& times);
    void updateCounts();

    // A list's selection before its last change, and when that came: the first click of a
    // double-click on one of several selected lines selects that line alone, and the
    // double-click puts the others back so Edit gets them all.
    struct SelectionMemory {
        std::vector<int> before, now;
        std::chrono::steady_clock::time_point changedAt{};
    };
    static void rememberSelection(const QListWidget* list, SelectionMemory& memory);
    static void restoreSelectionBeforeClick(QListWidget* list, const SelectionMemory& memory);

    TPreferences& prefs_;
    MissionDocument* doc_;
    SelectionMemory shipLines_, messageLines_;
    std::map<CommandId, MissionCommand> commands_; // this window's own (setCommand)
    QList<QMenu*> menus_;
    std::function<void()> clipboardWatcher_;
    int swallowedRelease_ = 0;     // a key whose press was a clipboard command
    bool messageShortIds_ = false; // how the message lines show their messages
};

} // namespace korvane::ui
