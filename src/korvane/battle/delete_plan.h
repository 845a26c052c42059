#pragma once
// Which mission files a Battle Manager Delete removes: a mission file that the battle of
// another slot also lists stays, or that slot would silently lose its missions.
#include <functional>
#include <string>
#include <vector>

#include "korvane/battle/lfd_file.h"

namespace korvane {

// The battle of one other slot, as far as it could be read.
struct OtherSlotBattle {
    int number = 0;
    const TBattleFile* battle = nullptr;
};

struct KeptMission {
    std::string mission;
    std::vector<int> slots; // the other slots whose battles list it
};

struct DeletePlan {
    std::vector<std::string> deleted; // mission names, in list order
    std::vector<KeptMission> kept;
};

// Names are compared ignoring case, as the files are found. A mission the battle lists
// twice is deleted once.
DeletePlan PlanBattleDelete(const TBattleFile& battle, const std::vector<OtherSlotBattle>& others);

// The Delete question followed by the files it deletes and those it keeps, each named by
// fileName(mission) (as it is on disk).
std::string DeleteConfirmation(const DeletePlan& plan, const std::string& slotFileName,
                               const std::function<std::string(const std::string&)>& fileName);

} // namespace korvane
