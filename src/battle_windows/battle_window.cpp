#include "battle_windows/battle_window.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "battle_windows/battle_picture_box.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"
#include "battle_windows/progress_win.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/galaxy_square.h"
#include "korvane/battle/mission_editor.h"
#include "ui/battle_document.h"
#include "ui/command_guard.h"
#include "ui/command_registry.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

TBattleWindow::TBattleWindow(TPreferences& prefs, QWidget* parent)
    : QWidget(parent), prefs_(prefs), doc_(new TBattleDocument(this)) {
    setObjectName("TBattleWindow");
    setHelpTopic(this, help_context::BattleWindow);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->addTab(buildGeneralPage(), tr("General"));
    PageControl->addTab(buildMissionsPage(), tr("Missions"));
    PageControl->addTab(buildPicturePage(), tr("Battle Bitmap"));
    PageControl->addTab(buildGalaxyPage(), tr("Galaxy Bitmap"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl);
    // A single border: the window keeps its size.
    setFixedSize(444, 260);
    connectControls();
}

TBattleWindow::~TBattleWindow() = default;

void TBattleWindow::connectControls() {
    // A typed text is one step when the user leaves its field (or saves, or undoes).
    const std::pair<QLineEdit*, QString> fields[] = {
        {Name, tr("Edit Battle Name")},    {CutName, tr("Edit Cutscene Name")},
        {Title1, tr("Edit Battle Title")}, {Title2, tr("Edit Battle Title")},
        {Cut1, tr("Edit Cutscene Title")}, {Cut2, tr("Edit Cutscene Title")},
        {System, tr("Edit System Name")}};
    for (const auto& [e, text] : fields) {
        connect(e, &QLineEdit::textEdited, this, &TBattleWindow::markPending);
        connect(e, &QLineEdit::editingFinished, this, [this, step = text] { commit(step); });
    }
    connect(MsnDesc, &QTextEdit::textChanged, this, [this] {
        if (!filling_)
            markPending();
    });
    MsnDesc->installEventFilter(this);
    connect(GalaxyBox, &TGalaxyBox::squareChanged, this, &TBattleWindow::markPending);
    connect(GalaxyBox, &TGalaxyBox::squareReleased, this,
            [this] { commit(tr("Move Galaxy Square")); });
    connect(doc_, &TBattleDocument::restored, this, &TBattleWindow::showRestored);
    connect(doc_, &TBattleDocument::cleanChanged, this, &TBattleWindow::updateCaption);
    // Clicks and keys both arrive as a change of the current line.
    connect(MsnBox, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            MsnChange();
    });
    MsnBox->installEventFilter(this);
    const std::pair<QPushButton*, CommandId> buttons[] = {
        {AddBtn, CommandId::AddMission},    {DelBtn, CommandId::DeleteMission},
        {UpBtn, CommandId::MoveMissionUp},  {DnBtn, CommandId::MoveMissionDown},
        {LoadBtn, CommandId::LoadPicture},  {SaveBtn, CommandId::SavePicture},
        {ClearBtn, CommandId::ClearPicture}};
    for (const auto& [button, id] : buttons)
        connect(button, &QPushButton::clicked, this, [this, id = id] { runBattleCommand(id); });
}

namespace {

using BattleHandler = void (TBattleWindow::*)();

// What the battle window's commands run; their words are their rows in the command table.
const std::pair<CommandId, BattleHandler> kBattleHandlers[] = {
    {CommandId::AddMission, &TBattleWindow::AddBtnClick},
    {CommandId::DeleteMission, &TBattleWindow::DelBtnClick},
    {CommandId::MoveMissionUp, &TBattleWindow::UpBtnClick},
    {CommandId::MoveMissionDown, &TBattleWindow::DnBtnClick},
    {CommandId::LoadPicture, &TBattleWindow::LoadBtnClick},
    {CommandId::SavePicture, &TBattleWindow::SaveBtnClick},
    {CommandId::ClearPicture, &TBattleWindow::ClearBtnClick}};

BattleHandler battleHandler(CommandId id) {
    for (const auto& [command, handler] : kBattleHandlers)
        if (command == id)
            return handler;
    return nullptr;
}

} // namespace

QStringList battleCommandsWithoutHandler() {
    QStringList names;
    for (const CommandRow& row : commandRegistry().rows())
        if (row.context == CommandContext::Battle && !battleHandler(row.id))
            names << row.name;
    return names;
}

void TBattleWindow::runBattleCommand(CommandId id) {
    if (const BattleHandler handler = battleHandler(id))
        runCommand(this, [&] { (this->*handler)(); });
}

bool TBattleWindow::event(QEvent* event) {
    // A single border with the system menu and a minimise button: the frame is
    // given its buttons when it takes the window in, before it is first shown.
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            // The MDI area maximises a new window when the active one is maximised;
            // this one cannot grow, so it would lose its caption and keep its size.
            connect(
                sub, &QMdiSubWindow::windowStateChanged, this,
                [sub](Qt::WindowStates, Qt::WindowStates now) {
                    if (now.testFlag(Qt::WindowMaximized))
                        sub->showNormal();
                },
                Qt::QueuedConnection);
        }
    return QWidget::event(event);
}

bool TBattleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MsnBox && (event->type() == QEvent::KeyRelease))
        KeyHandle();
    if (watched == MsnDesc && event->type() == QEvent::FocusOut)
        commit(tr("Edit Mission Description"));
    return QWidget::eventFilter(watched, event);
}

void TBattleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A single border: the frame fits the window closely and keeps its size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setFixedSize(sub->minimumSizeHint());
}

void TBattleWindow::showBattle(TBattleFile battle) {
    IndexedPicture shown = decodeWithProgress(battle.picture);
    battle_ = std::move(battle);
    picture_ = std::move(shown);
    FillControls();
    doc_->reset(currentState());
    pending_ = false;
    updateCaption();
}

void TBattleWindow::newDocument() {
    showBattle(NewBattle());
}

QStringList TBattleWindow::load(const QString& path) {
    // Read whole before anything of the window changes.
    TBattleFile b = ReadBattleFile(toPath(path));
    // The main window captions the window with the full path before it loads.
    if (path_.isEmpty())
        path_ = QDir::toNativeSeparators(path);
    untitled_ = false;
    showBattle(std::move(b));
    return {};
}

TBattleFile TBattleWindow::storedBattle() const {
    TBattleFile out = battle_;
    StoreControls(out);
    return out;
}

void TBattleWindow::save(const QString& path) {
    if (!hasBattle())
        throw Error(tr("There is no battle in this window to save.").toStdString());
    // What the controls hold is committed first, so the saved state is a step.
    BattleState now = currentState();
    doc_->commit(tr("Edit Battle Texts"), now);
    pending_ = false;
    WriteBattleFile(now.battle, toPath(path));
    // The editor refers to battle_, which stays the same object.
    battle_ = std::move(now.battle);
    doc_->markSaved();
    path_ = QDir::toNativeSeparators(path);
    untitled_ = false;
    updateCaption();
}

void TBattleWindow::setDocumentPath(const QString& path, bool untitled) {
    // Shown in the caption and the questions: in the platform's own form.
    path_ = QDir::toNativeSeparators(path);
    untitled_ = untitled;
    updateCaption();
}

void TBattleWindow::updateCaption() {
    // "[*]" is where the platform puts its mark for unsaved changes.
    setWindowTitle(shownPath(path_) + "[*]");
    setWindowModified(isModified());
}

QUndoStack* TBattleWindow::undoStack() const {
    return &doc_->undoStack();
}

BattleState TBattleWindow::currentState() const {
    return {storedBattle(), picture_, shownMission()};
}

bool TBattleWindow::isModified() const {
    return pending_ || !doc_->undoStack().isClean();
}

void TBattleWindow::markModified() {
    doc_->markUnsaved();
    updateCaption();
}

void TBattleWindow::markPending() {
    if (filling_)
        return;
    pending_ = true;
    updateCaption();
}

void TBattleWindow::commit(const QString& text) {
    if (!hasBattle() || filling_)
        return;
    try {
        doc_->commit(text, currentState());
        pending_ = false;
    } catch (const Error&) {
        // Left in its control, still a change; Save reports it.
    }
    updateCaption();
}

void TBattleWindow::finishEditing() {
    commit(tr("Edit Battle Texts"));
}

void TBattleWindow::showRestored() {
    const BattleState& s = doc_->state();
    battle_ = s.battle;
    picture_ = s.picture;
    FillControls();
    pending_ = false;
    if (s.shownMission >= 0 && editor_) {
        editor_->select(s.shownMission);
        fillMissionList();
        ShowDescription();
    }
    updateCaption();
}

int TBattleWindow::shownMission() const {
    return editor_ ? editor_->selected() : -1;
}

void TBattleWindow::FillControls() {
    filling_ = true;
    const BattleTexts t = GetBattleTexts(battle_);
    const std::pair<QLineEdit*, const std::string*> edits[] = {
        {Name, &t.name},      {CutName, &t.cutsceneName}, {Title1, &t.title1}, {Title2, &t.title2},
        {Cut1, &t.cutTitle1}, {Cut2, &t.cutTitle2},       {System, &t.system}};
    for (const auto& [edit, text] : edits)
        edit->setText(fromGameText(*text));
    filledTexts_ = shownTexts();
    GalaxyBox->setSquare(SquareToBox(BattleGalaxySquare(battle_)));
    filledSquare_ = GalaxyBox->square();
    BattlePic->setPicture(picture_);
    filling_ = false;
    editor_ = std::make_unique<BattleMissionEditor>(battle_);
    fillMissionList();
    ShowDescription();
}

BattleTexts TBattleWindow::shownTexts() const {
    BattleTexts t;
    t.name = toGameText(Name->text());
    t.cutsceneName = toGameText(CutName->text());
    t.title1 = toGameText(Title1->text());
    t.title2 = toGameText(Title2->text());
    t.cutTitle1 = toGameText(Cut1->text());
    t.cutTitle2 = toGameText(Cut2->text());
    t.system = toGameText(System->text());
    return t;
}

void TBattleWindow::StoreControls(TBattleFile& b) const {
    // Every piece is checked before the battle changes; what was left as filled keeps
    // its strings as they are.
    TBattleFile out = b;
    SetBattleTexts(out, filledTexts_, shownTexts());
    if (!(GalaxyBox->square() == filledSquare_) ||
        !HasBattleString(out, battle_text::PictureSection, battle_text::SquareString))
        SetBattleGalaxySquare(out, SquareFromBox(GalaxyBox->square()));
    SetMissionDescription(out, shownMission(), MsnDesc->lines());
    // A battle read without a mission list is written with the empty one, so the
    // file keeps the four sections every battle has.
    if (out.sections.size() <= battle_text::MissionsSection)
        SetBattleString(out, battle_text::MissionsSection, 0, "");
    b = std::move(out);
}

void TBattleWindow::ShowDescription() {
    filling_ = true;
    MsnDesc->setLines(editor_ ? editor_->memo() : std::vector<std::string>{});
    filling_ = false;
}

void TBattleWindow::StoreDescription() {
    if (!editor_)
        return;
    editor_->setMemo(MsnDesc->lines());
    editor_->store();
}

void TBattleWindow::fillMissionList() {
    filling_ = true;
    MsnBox->clear();
    if (editor_) {
        for (const auto& name : editor_->names())
            MsnBox->addItem(fromGameText(name));
        MsnBox->setCurrentRow(editor_->selected());
    }
    filling_ = false;
}

} // namespace korvane::ui
