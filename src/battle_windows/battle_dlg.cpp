/*
 * Lets the user import, export and delete the battles in the game's slots, leaving the work to a
 * BattleManager whose questions reach the user through DialogPrompter. runBattleManager drives one
 * session: prepare makes the manager and fills the list, the dialog runs, and freeAll drops the
 * manager. In between, the Import, Export and Delete buttons go through run, which hands the
 * manager the selected slot and then rebuilds the list. Rows count from 0 but slots from 1, and
 * slot 0 stands for no selection.
 */
#include "battle_windows/battle_dlg.h"

#include <algorithm>

#include "ui/deferred_build.h"
#include "ui/library_texts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "korvane/battle/battle_slots.h"
#include "ui/command_guard.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/modal.h"
#include "ui/preferences.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

using namespace battle_slots;

// The battle filter in the form the file dialogs take; made when asked, in the language
// the editor speaks by then.
QString battleFiles() {
    return QCoreApplication::translate("korvane::ui::TBattleDlg", "TIE Battles (*.lfd)");
}
// Qt's file dialogs part their filters with ";;". The first entry is battleFiles() word for word,
// so the two texts passed side by side below agree in any language.
QString battleFilter() {
    return battleFiles() + ";;" +
           QCoreApplication::translate("korvane::ui::TBattleDlg", "All files (*.*)");
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Turns an empty file name, meaning nothing was picked, into nullopt. The path is made from UTF-16
// because a char16_t string is read as Unicode on every platform, while a narrow one on Windows
// would go through the code page.
std::optional<std::filesystem::path> chosen(const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    return std::filesystem::path(file.toStdU16String());
}

// The library's questions and messages, shown through the program's prompt.
class DialogPrompter : public BattlePrompter {
public:
    explicit DialogPrompter(QWidget* parent) : parent_(parent) {}
    bool ask(const std::string& t, const std::string& caption) override {
        return prompt().askYesNo(parent_, libraryText(t), libraryText(caption));
    }
    bool askDestructive(const std::string& t, const std::string& caption) override {
        return prompt().askYesNoSafely(parent_, libraryText(t), libraryText(caption));
    }
    void tell(const std::string& t, const std::string& caption) override {
        // The caption alone tells an error from plain information. It is compared as the library
        // gave it, before libraryText, since a translated caption would no longer match.
        if (caption == ErrorCaption)
            prompt().error(parent_, libraryText(t), libraryText(caption));
        else
            prompt().info(parent_, libraryText(t), libraryText(caption));
    }
    std::optional<std::filesystem::path> chooseImportFile() override {
        return chosen(prompt().openFileName(parent_, TBattleDlg::tr("Import Battle"), {},
                                            battleFilter(), battleFiles()));
    }
    std::optional<std::filesystem::path> chooseExportFile() override {
        return chosen(prompt().saveFileName(parent_, TBattleDlg::tr("Export Battle"), {},
                                            battleFilter(), battleFiles()));
    }

private:
    // Not owned. The prompters made in prepare and run are locals with the dialog as parent, so
    // the dialog outlives them.
    QWidget* parent_;
};

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Keeps Enter for the one button made the default, Close, so that it cannot set off an import
    // or a delete by way of the focus.
    b->setAutoDefault(false);
    return b;
}

QLabel* wrapped(const QString& t, QWidget* parent) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Sets only the name, title and help topic itself. The list and buttons are made in the function
// given to buildOnFirstUse, so code that touches BattleBox or a button needs that function to have
// run.
TBattleDlg::TBattleDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBattleDlg>());
    setWindowTitle(tr("Battle Manager"));
    setHelpTopic(this, help_context::BattleDlg);
    buildOnFirstUse(this, [this] {
        auto* battles = new QGroupBox(tr("Battles"), this);
        BattleBox = new QListWidget(battles);
        BattleBox->setObjectName("BattleBox");
        (new QVBoxLayout(battles))->addWidget(BattleBox);

        auto* info = new QGroupBox(tr("InfoBox"), this);
        info->setObjectName("InfoBox");
        auto* infoLayout = new QVBoxLayout(info);
        infoLayout->addWidget(wrapped(libraryText(Warning1), info));
        infoLayout->addWidget(wrapped(libraryText(Warning2), info));

        auto* actions = new QGroupBox(tr("Actions"), this);
        auto* grid = new QGridLayout(actions);
        ImportBtn = namedButton("ImportBtn", tr("Import Battle"), actions);
        ExportBtn = namedButton("ExportBtn", tr("Export Battle"), actions);
        DelBtn = namedButton("DelBtn", tr("Delete Battle"), actions);
        const std::pair<QPushButton*, QString> rows[] = {
            {ImportBtn, tr("Replace currently selected battle with a new battle.")},
            {ExportBtn, tr("Copy the currently selected battle's files to another directory.")},
            {DelBtn, tr("Delete all of the currently selected battle's TIE and LFD files.")}};
        int row = 0;
        for (const auto& [button, caption] : rows) {
            grid->addWidget(button, row, 0);
            // row++ stands in the second call, so a button and its description share a row: the
            // first pair goes to row 0, the next to row 1.
            grid->addWidget(wrapped(caption, actions), row++, 1);
        }
        grid->setColumnStretch(1, 1);

        OKBtn = namedButton("OKBtn", tr("Close"), this);
        OKBtn->setDefault(true);
        HelpBtn = namedButton("HelpBtn", tr("&Help"), this);
        auto* closeRow = new QHBoxLayout;
        closeRow->addStretch();
        closeRow->addWidget(OKBtn);
        closeRow->addWidget(HelpBtn);

        for (QBoxLayout* l :
             {static_cast<QBoxLayout*>(battles->layout()), static_cast<QBoxLayout*>(infoLayout)}) {
            l->setContentsMargins(6, 2, 6, 4);
            l->setSpacing(4);
        }
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(2);
        auto* right = new QVBoxLayout;
        right->setSpacing(4);
        right->addWidget(info);
        right->addWidget(actions);
        right->addStretch();
        right->addLayout(closeRow);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        // The list's width has to be settled before the height is worked out below: the right
        // column gets what is left of the 558, and its wrapped texts need more lines the narrower
        // it is.
        battles->setFixedWidth(180);
        layout->addWidget(battles);
        layout->addLayout(right, 1);
        // The width is fixed; the height is the one the wrapped warnings need in this
        // font, and never less than the usual one.
        setFixedSize(558, std::max(295, layout->totalHeightForWidth(558)));

        connect(ImportBtn, &QPushButton::clicked, this, &TBattleDlg::ImportBtnClick);
        connect(ExportBtn, &QPushButton::clicked, this, &TBattleDlg::ExportBtnClick);
        connect(DelBtn, &QPushButton::clicked, this, &TBattleDlg::DelBtnClick);
        connect(HelpBtn, &QPushButton::clicked, this, &TBattleDlg::HelpBtnClick);
        connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    });
}

TBattleDlg::~TBattleDlg() = default;

// Starts a session with a new manager for the directories in prefs, and may change prefs: the
// directories are written back as the manager holds them.
void TBattleDlg::prepare(TPreferences& prefs) {
    auto manager = std::make_unique<BattleManager>(prefs.resourceDirectory.toStdString(),
                                                   prefs.missionDirectory.toStdString());
    // Done before the slots are prepared, so prefs keeps these directories even if the prepare
    // call below throws.
    prefs.resourceDirectory = text(manager->resourceDirectory());
    prefs.missionDirectory = text(manager->missionDirectory());
    BattleBox->clear();
    // The old manager goes first, and the new one is stored only after its prepare has returned.
    // If that throws, the dialog is left with no manager and an empty list, and run then does
    // nothing.
    manager_.reset();
    DialogPrompter prompter(this);
    manager->prepare(prompter);
    manager_ = std::move(manager);
    fillList(0);
}

void TBattleDlg::freeAll() {
    manager_.reset();
    BattleBox->clear();
}

// Having a manager is not enough: one that does not report itself prepared counts as none, which
// leaves the list empty and the commands idle.
bool TBattleDlg::prepared() const {
    return manager_ && manager_->prepared();
}

// Row 0 is slot 1, and the last row allowed is Count - 1, for slot Count. With no current row
// (-1), or one beyond that, the result is 0, which run passes on to the command as it is.
int TBattleDlg::selectedSlot() const {
    const int row = BattleBox->currentRow();
    return row >= 0 && row < Count ? row + 1 : 0;
}

void TBattleDlg::fillList(int rowToSelect) {
    // Cleared before the check, so that without a prepared manager no old lines remain.
    BattleBox->clear();
    if (!prepared())
        return;
    const std::vector<std::string> lines = manager_->listLines();
    // n is the slot number, so slot 3 takes its text from lines[2] and lands in row 2;
    // selectedSlot relies on this order.
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        const BattleSlot& slot = manager_->slot(n);
        // A battle's own name is shown as stored; the words around an empty or unreadable
        // slot are the editor's.
        QString text = fromGameText(lines[static_cast<std::size_t>(n - 1)]);
        if (slot.state == SlotState::Empty)
            text = tr("Battle%1 - Empty").arg(n);
        else if (slot.state == SlotState::Unreadable)
            text =
                tr("Battle%1 - Unreadable (%2)").arg(QString::number(n), libraryText(slot.error));
        BattleBox->addItem(text);
        // A long battle name does not fit the list; the whole line shows on hover.
        BattleBox->item(BattleBox->count() - 1)->setToolTip(text);
    }
    // Clearing the box lost the selection, so the caller's row is set anew; -1 leaves no line
    // current.
    BattleBox->setCurrentRow(rowToSelect);
}

// Runs one manager command on the selected slot and rebuilds the list whatever came of it. No
// result is passed back: a command counts as gone through when the manager's number of
// preparations has changed.
template <class Command> void TBattleDlg::run(Command command, bool keepSlotAfterReading) {
    if (!prepared())
        return;
    // Row and slot are read before the command, as fillList below empties the box.
    const int row = BattleBox->currentRow();
    const int n = selectedSlot();
    DialogPrompter prompter(this);
    const int before = manager_->preparations();
    runCommand(this, [&] { command(*manager_, n, prompter); });
    // A command that was refused or cancelled keeps the line. One that went through read
    // the slots again: after an Import the slot just filled stays selected, so a Delete
    // right after hits that slot; after a Delete the first line is selected.
    const bool reread = manager_->preparations() != before;
    // With row 4 (slot 5) selected, an import that went through gives 4 again, a delete gives 0,
    // and a cancelled delete gives 4.
    fillList(reread && !keepSlotAfterReading ? 0 : row);
}

void TBattleDlg::ImportBtnClick() {
    run([](BattleManager& m, int n, BattlePrompter& p) { m.importBattle(n, p); }, true);
}

void TBattleDlg::ExportBtnClick() {
    run([](BattleManager& m, int n, BattlePrompter& p) { m.exportBattle(n, p); });
}

void TBattleDlg::DelBtnClick() {
    run([](BattleManager& m, int n, BattlePrompter& p) { m.deleteBattle(n, p); });
}

void TBattleDlg::HelpBtnClick() {
    showHelp(help_context::BattleDlg);
}

// If prepare does not go through, the dialog is not opened at all. The dialog's result is ignored
// because the commands do their work while it is open. freeAll then drops the manager and the
// lines, so the next session must begin with prepare again.
void runBattleManager(TBattleDlg& dlg, TPreferences& prefs) {
    if (!runCommand(&dlg, [&] { dlg.prepare(prefs); }))
        return;
    execDialog(dlg);
    dlg.freeAll();
}

} // namespace korvane::ui
