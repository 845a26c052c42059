#pragma once
// TBattleWindow: the document window of one open battle, on four tabs: its names
// and titles, its missions with their descriptions, its picture and its square on
// the galaxy picture. The meaning of the battle's texts, the mission list rules
// and the square's drag rules are the library's; this window forwards to them.
#include <QWidget>
#include <memory>

#include "korvane/battle/battle_text.h"
#include "korvane/battle/galaxy_square.h"
#include "korvane/battle/indexed_picture.h"
#include "korvane/battle/lfd_file.h"
#include "ui/command_ids.h"
#include "ui/document_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace korvane {
class BattleMissionEditor;
}

namespace korvane::ui {

struct TPreferences;
class TBattleDocument;
struct BattleState;
class TBattlePictureBox;
class TDescriptionMemo;
class TGalaxyBox;

// The rows of the battle window's commands that have no handler, by object name.
QStringList battleCommandsWithoutHandler();

class TBattleWindow : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit TBattleWindow(TPreferences& prefs, QWidget* parent = nullptr);
    ~TBattleWindow() override;

    // DocumentWindow
    QWidget* widget() override { return this; }
    void newDocument() override;                    // New
    QStringList load(const QString& path) override; // Load: all or nothing
    void save(const QString& path) override;        // Save: StoreControls, then write
    QString documentPath() const override { return path_; }
    void setDocumentPath(const QString& path, bool untitled) override;
    bool isUntitled() const override { return untitled_; }
    // Steps not saved, or a control holding a user's change not yet committed.
    bool isModified() const override;
    void markModified() override;
    QUndoStack* undoStack() const override;
    void finishEditing() override;

    bool hasBattle() const { return editor_ != nullptr; }
    // The battle as last filled or saved; the controls may hold newer edits.
    const TBattleFile& battle() const { return battle_; }
    // The battle as Save would write it now. Throws like StoreControls.
    TBattleFile storedBattle() const;
    const IndexedPicture& picture() const { return picture_; }
    TBattleDocument& document() const { return *doc_; }
    // The mission the memo shows, or -1.
    int shownMission() const;

    void FillControls();
    // Texts, square and the shown description, all or nothing.
    void StoreControls(TBattleFile& battle) const;
    BattleTexts shownTexts() const;
    void ShowDescription();
    void StoreDescription();

    // Runs the command of the battle window with id (its buttons').
    void runBattleCommand(CommandId id);

    // Handlers named after their controls.
    void MsnChange();
    void KeyHandle();
    void AddBtnClick();
    void DelBtnClick();
    void UpBtnClick();
    void DnBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void ClearBtnClick();

    QTabWidget* PageControl;
    QLineEdit* Name;
    QLineEdit* CutName;
    QLineEdit* Title1;
    QLineEdit* Title2;
    QLineEdit* Cut1;
    QLineEdit* Cut2;
    QLineEdit* System;
    QListWidget* MsnBox;
    TDescriptionMemo* MsnDesc;
    QPushButton* UpBtn;
    QPushButton* DnBtn;
    QPushButton* AddBtn;
    QPushButton* DelBtn;
    QLabel* PicturePanel;
    TBattlePictureBox* BattlePic;
    QPushButton* LoadBtn;
    QPushButton* SaveBtn;
    QPushButton* ClearBtn;
    TGalaxyBox* GalaxyBox;
    QLabel* Galaxy; // hidden

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildMissionsPage();
    QWidget* buildPicturePage();
    QWidget* buildGalaxyPage();
    void connectControls();

    // Runs a change of the mission list: the memo's lines go to the editor first,
    // the list and the memo show the editor's state afterwards, and the change is
    // one step named text.
    template <class Change> void editMissions(const QString& text, Change change);
    // The bitmap dialogs' filters, in the language installed.
    static QString bitmapFiles();
    static QString bitmapFilter();
    // The battle decoded and filled in; the window then holds it unmodified.
    void showBattle(TBattleFile battle);
    void fillMissionList();
    // text names the step: "Load Picture".
    void setPicture(const QString& text, Bytes delt, IndexedPicture shown);
    void updateCaption();
    // The user changed a control; the change becomes a step at commit().
    void markPending();
    // The battle as the controls hold it now. Throws like StoreControls.
    BattleState currentState() const;
    // Makes what the controls hold one step named text. A text the battle cannot take
    // stays in its control, uncommitted, for Save to report.
    void commit(const QString& text);
    // Undo or redo: the controls show the document's state.
    void showRestored();

    TPreferences& prefs_;
    TBattleFile battle_;
    std::unique_ptr<BattleMissionEditor> editor_;
    IndexedPicture picture_;
    TBattleDocument* doc_;
    QString path_;
    bool untitled_ = false;
    bool filling_ = false; // controls change because the window fills them
    bool pending_ = false; // a control holds a user's change not yet committed
    // What the General tab and the square showed right after filling.
    BattleTexts filledTexts_;
    GalaxySquare filledSquare_;
};

} // namespace korvane::ui
