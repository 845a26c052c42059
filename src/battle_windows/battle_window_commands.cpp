// The battle window's commands: the mission list and the battle picture.
#include <QListWidget>

#include "battle_windows/battle_picture_box.h"
#include "battle_windows/battle_window.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/progress_win.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/mission_editor.h"
#include "ui/command_guard.h"
#include "ui/game_text.h"
#include "ui/preferences.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

// Built where used, so that they are in the language installed; the chosen filter is
// one of the list's own.
QString TBattleWindow::bitmapFiles() {
    return tr("Bitmap files (*.bmp)");
}

QString TBattleWindow::bitmapFilter() {
    return tr("All files (*.*)") + ";;" + bitmapFiles();
}

template <class Change> void TBattleWindow::editMissions(const QString& text, Change change) {
    if (!editor_)
        return;
    editor_->setMemo(MsnDesc->lines());
    change(*editor_);
    fillMissionList();
    ShowDescription();
    commit(text);
}

void TBattleWindow::MsnChange() {
    if (!editor_)
        return;
    const int row = MsnBox->currentRow();
    if (row < 0 || row == editor_->selected())
        return;
    const bool stored = runCommand(this, [&] {
        editor_->setMemo(MsnDesc->lines());
        editor_->select(row);
    });
    if (!stored) {
        // The shown description could not be stored: stay on its mission.
        fillMissionList();
        return;
    }
    ShowDescription();
    commit(tr("Edit Mission Description"));
}

void TBattleWindow::KeyHandle() {
    // Keys move the current line; make sure the memo follows it as for a click.
    if (!filling_)
        MsnChange();
}

void TBattleWindow::AddBtnClick() {
    if (!editor_)
        return;
    const QString file = prompt().openFileName(this, tr("Add Mission"), prefs_.missionDirectory,
                                               tr("TIE missions (*.tie)"));
    if (file.isEmpty())
        return;
    const std::string name = MissionNameFromFile(toPath(file));
    const QString shown = fromGameText(name);
    editMissions(tr("Add Mission '%1'").arg(shown), [&](BattleMissionEditor& e) { e.add(name); });
}

void TBattleWindow::DelBtnClick() {
    if (!editor_ || editor_->selected() < 0)
        return;
    editMissions(tr("Delete Mission %1").arg(editor_->selected()),
                 [](BattleMissionEditor& e) { e.removeSelected(); });
}

void TBattleWindow::UpBtnClick() {
    editMissions(tr("Move Mission Up"), [](BattleMissionEditor& e) { e.moveUp(); });
}

void TBattleWindow::DnBtnClick() {
    editMissions(tr("Move Mission Down"), [](BattleMissionEditor& e) { e.moveDown(); });
}

void TBattleWindow::setPicture(const QString& text, Bytes delt, IndexedPicture shown) {
    battle_.picture = std::move(delt);
    picture_ = std::move(shown);
    BattlePic->setPicture(picture_);
    commit(text);
}

void TBattleWindow::LoadBtnClick() {
    if (!hasBattle())
        return;
    const QString file =
        prompt().openFileName(this, tr("Open Bitmap File..."), {}, bitmapFilter(), bitmapFiles());
    if (file.isEmpty())
        return;
    // A file that does not read leaves the picture and the stored data as they were.
    const IndexedPicture loaded = ReadBmpFile(toPath(file));
    Bytes delt = encodeWithProgress(loaded);
    // Shown from what is stored, so the window shows what the game will get.
    IndexedPicture shown = decodeWithProgress(delt);
    setPicture(tr("Load Picture"), std::move(delt), std::move(shown));
    // Colours far from the game's palette are stored as white; say how many were.
    if (const int forced = CountForcedWhite(loaded); forced > 0)
        prompt().info(this,
                      tr("%n pixel(s) of the picture had no colour near the game's palette "
                         "and became white.",
                         nullptr, forced),
                      tr("Warning"));
}

void TBattleWindow::SaveBtnClick() {
    if (!hasBattle())
        return;
    const QString file =
        prompt().saveFileName(this, tr("Save Bitmap As..."), {}, bitmapFilter(), bitmapFiles());
    if (file.isEmpty())
        return;
    WriteBmpFile(picture_, toPath(file));
    BattlePic->update();
}

void TBattleWindow::ClearBtnClick() {
    if (!hasBattle() || !prompt().askYesNo(this, tr("Are you sure you want to clear the bitmap?")))
        return;
    Bytes delt = encodeWithProgress(IndexedPicture{});
    // The cleared picture is shown as stored (all white), so that Save... writes a
    // picture that can be edited and loaded back.
    IndexedPicture shown = decodeWithProgress(delt);
    setPicture(tr("Clear Picture"), std::move(delt), std::move(shown));
}

} // namespace korvane::ui
