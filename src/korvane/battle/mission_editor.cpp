/*
 * Keeps one selected mission index and an editable copy of its description in step with the battle
 * file. A change of selection ends in show, which overwrites the memo, so select, add and move
 * call store first, while selected_ still names the memo's mission.
 */
#include "korvane/battle/mission_editor.h"

namespace korvane {

BattleMissionEditor::BattleMissionEditor(TBattleFile& battle) : battle_(battle) {
    show(names().empty() ? -1 : 0);
}

void BattleMissionEditor::show(int i) {
    selected_ = i;
    memo_ = MissionDescription(battle_, i);
}

void BattleMissionEditor::store() {
    SetMissionDescription(battle_, selected_, memo_);
}

void BattleMissionEditor::select(int i) {
    if (i == selected_ || i < 0 || static_cast<std::size_t>(i) >= names().size())
        return;
    store();
    show(i);
}

void BattleMissionEditor::add(const std::string& name) {
    // Refuse before storing anything, so a refused name changes nothing.
    CheckMissionName(name);
    if (names().size() >= battle_text::MaxMissions)
        throw RangeError();
    store();
    AddMission(battle_, name);
    show(0);
}

void BattleMissionEditor::removeSelected() {
    if (selected_ < 0)
        return;
    DeleteMission(battle_, selected_);
    show(names().empty() ? -1 : 0);
}

void BattleMissionEditor::move(int by) {
    const int to = selected_ + by;
    if (selected_ < 0 || to < 0 || static_cast<std::size_t>(to) >= names().size())
        return;
    // Must come before the swap: afterwards index selected_ holds the neighbour, which would
    // receive this mission's memo. The swapped mission is then followed to its new index.
    store();
    SwapMissions(battle_, selected_, to);
    show(to);
}

void BattleMissionEditor::moveUp() {
    move(-1);
}
void BattleMissionEditor::moveDown() {
    move(+1);
}

} // namespace korvane
