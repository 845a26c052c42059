/*
 * Applies edits to a Mission and lists the steps they make, folding the edits between beginGesture
 * and endGesture into one.
 */
#include "briefing_windows/briefing_host.h"

namespace korvane::ui {

void MissionBriefingHost::editMission(const QString& text,
                                      const std::function<void(Mission&)>& change) {
    // On a copy, so an edit that throws half-way changes nothing.
    Mission work = mission_;
    change(work);
    // An edit that leaves the mission equal is not counted, listed or announced.
    if (work == mission_)
        return;
    mission_ = std::move(work);
    ++edits_;
    if (inGesture_)
        ++gestureEdits_;
    else
        steps_ << text;
    if (changed_)
        changed_();
}

void MissionBriefingHost::beginGesture(const QString& text) {
    inGesture_ = true;
    gestureText_ = text;
    gestureEdits_ = 0;
}

void MissionBriefingHost::endGesture() {
    // A gesture that changed nothing leaves no step.
    if (inGesture_ && gestureEdits_ > 0)
        steps_ << gestureText_;
    inGesture_ = false;
}

} // namespace korvane::ui
