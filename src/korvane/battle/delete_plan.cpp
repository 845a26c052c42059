/*
 * Decides which mission files go with a deleted battle and words the question; it deletes nothing
 * itself. PlanBattleDelete sorts each distinct mission of the battle into deleted or kept by
 * looking it up in the battles of the other slots. DeleteConfirmation turns that plan into text,
 * so the plan has to be made first.
 */
#include "korvane/battle/delete_plan.h"

#include <algorithm>
#include <cctype>

#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"

namespace korvane {

namespace {

std::string lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for most negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Expects its second argument already lowered; only the battle's own names are folded here.
bool lists(const TBattleFile& battle, const std::string& lowered) {
    const auto names = BattleMissionNames(battle);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return lower(n) == lowered; });
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items)
        out += (out.empty() ? "" : ", ") + i;
    return out;
}

std::string slotList(const std::vector<int>& slots) {
    std::vector<std::string> names;
    for (int n : slots)
        names.push_back("Battle" + std::to_string(n));
    return joined(names);
}

} // namespace

DeletePlan PlanBattleDelete(const TBattleFile& battle, const std::vector<OtherSlotBattle>& others) {
    DeletePlan plan;
    std::vector<std::string> seen;
    // With A, b, a in the list, the third is skipped and A keeps its first spelling.
    for (const auto& m : BattleMissionNames(battle)) {
        const std::string key = lower(m);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        KeptMission kept{m, {}};
        // A slot without a battle pointer adds no number, so it cannot keep a mission.
        for (const auto& o : others)
            if (o.battle && lists(*o.battle, key))
                kept.slots.push_back(o.number);
        if (kept.slots.empty())
            plan.deleted.push_back(m);
        else
            plan.kept.push_back(std::move(kept));
    }
    return plan;
}

std::string DeleteConfirmation(const DeletePlan& plan, const std::string& slotFileName,
                               const std::function<std::string(const std::string&)>& fileName) {
    std::vector<std::string> files{slotFileName};
    for (const auto& m : plan.deleted)
        files.push_back(fileName(m));
    std::string text =
        std::string(battle_slots::ConfirmDelete) + "\n\nFiles deleted: " + joined(files);
    if (!plan.kept.empty()) {
        text += "\nKept because another slot's battle lists them:";
        for (const auto& k : plan.kept)
            text += "\n" + fileName(k.mission) + " (" + slotList(k.slots) + ")";
    }
    return text;
}

} // namespace korvane
