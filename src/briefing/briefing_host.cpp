#include "briefing/briefing_host.h"

namespace korvane::ui {

void MissionBriefingHost::editMission(const std::function<void(Mission&)>& change) {
    // On a copy, so an edit that throws half-way changes nothing.
    Mission work = mission_;
    change(work);
    if (work == mission_)
        return;
    mission_ = std::move(work);
    ++edits_;
    if (changed_)
        changed_();
}

} // namespace korvane::ui
