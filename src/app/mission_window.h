#pragma once
// TTIEMissionWindow: the document window of one open mission, with its
// "Ships", "Messages" and "Briefing" pages and its four merged menus.
#include <QHash>
#include <QWidget>

#include "ui/document_window.h"
#include "app/mission_commands.h"
#include "ui/mission_document.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace korvane::ui {

struct TPreferences;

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
    QList<QMenu*> mergedMenus() const override;
    QUndoStack* undoStack() const override { return &doc_->undoStack(); }

    MissionDocument& document() { return *doc_; }
    const TPreferences& preferences() const { return prefs_; }

    // Rebuilds both lists and counts, keeping each list's selected index.
    void RefreshLists();
    // The selected line, or -1.
    int selectedFlightGroup() const;
    int selectedMessage() const;
    void selectFlightGroup(int index);
    void selectMessage(int index);
    bool shipsPageShowing() const;
    bool messagesPageShowing() const;

    // Puts w (the briefing canvas and its tools) on the "Briefing" page; the page owns it.
    void installBriefingWidget(QWidget* w);
    QWidget* briefingSheet() const { return BreifingSheet; }

    // Overrides one command of this window only (tests, special cases).
    void setCommand(const QString& itemName, MissionCommand command);
    // Runs the named command, or says that it is not available yet.
    void runMissionCommand(const QString& itemName);

    // Handlers named after their controls.
    void NewShip1Click();
    void DeleteShip1Click();
    void DupShip1Click();
    void NewMessage1Click();
    void DeleteMessage1Click();
    void DupMessage1Click();
    void DblClickHandle();
    void MsgDblClick();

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
    // After undo or redo: each list selects the first line the step changed.
    void selectRestored(const Mission& previous);

    TPreferences& prefs_;
    MissionDocument* doc_;
    QHash<QString, MissionCommand> commands_;
    QList<QMenu*> menus_;
};

} // namespace korvane::ui
