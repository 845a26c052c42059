#pragma once
// The Missions tab without widgets: the mission list, the selected mission and the
// description lines the memo holds for it. Every change of selection first stores
// the memo into the mission it was showing, so no typed description is lost.
#include <string>
#include <vector>

#include "korvane/battle/battle_text.h"

namespace korvane {

class BattleMissionEditor {
public:
    using Lines = std::vector<std::string>;

    // Selects the first mission, if any, and shows its description.
    explicit BattleMissionEditor(TBattleFile& battle);

    Lines names() const { return BattleMissionNames(battle_); }
    int selected() const { return selected_; } // -1 when there are no missions
    const Lines& memo() const { return memo_; }
    // The memo's lines as the user left them.
    void setMemo(Lines lines) { memo_ = std::move(lines); }

    // A click or a key in the list: stores the shown description, shows mission i.
    void select(int i);
    // Stores the memo into the selected mission (before every write).
    void store();
    // Stores the memo, appends the mission, then selects the first mission.
    void add(const std::string& name);
    // Without asking; the memo's lines for that mission are dropped. Selects the first.
    void removeSelected();
    // Store, exchange with the neighbour, keep the moved mission selected.
    void moveUp();
    void moveDown();

private:
    void show(int i);
    void move(int by);

    TBattleFile& battle_;
    int selected_ = -1;
    Lines memo_;
};

} // namespace korvane
