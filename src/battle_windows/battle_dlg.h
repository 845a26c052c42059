#pragma once
// TBattleDlg "Battle Manager": the game's twenty battle slots, and importing,
// exporting and deleting whole battles with their mission files. What each command
// does, asks and tells is the library's BattleManager; this dialog lists the slots
// and puts its questions and messages in front of the user.
#include <QDialog>
#include <memory>

class QListWidget;
class QPushButton;

namespace korvane {
class BattleManager;
}

namespace korvane::ui {

struct TPreferences;

class TBattleDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBattleDlg(QWidget* parent = nullptr);
    ~TBattleDlg() override;

    // Reads the slots from the directories of prefs, which keep the trailing
    // separator they gain here, and lists them with the first line selected.
    // Throws korvane::Error when a directory the slots need is not set.
    void prepare(TPreferences& prefs);
    // Frees every slot (after the dialog closes).
    void freeAll();
    bool prepared() const;

    // The slot of the selected line, 1 to 20, or 0 when no line is selected.
    int selectedSlot() const;

    void ImportBtnClick();
    void ExportBtnClick();
    void DelBtnClick();
    void HelpBtnClick();

    QListWidget* BattleBox;
    QPushButton* ImportBtn;
    QPushButton* ExportBtn;
    QPushButton* DelBtn;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;

private:
    void fillList(int rowToSelect);
    template <class Command> void run(Command command, bool keepSlotAfterReading = false);

    std::unique_ptr<BattleManager> manager_;
};

// "&Battle Manager...": prepare, show modally, free the slots afterwards.
void runBattleManager(TBattleDlg& dlg, TPreferences& prefs);

} // namespace korvane::ui
