#pragma once
// Which flight groups can never arrive: a "none" their arrival needs, or a wait on a group
// that itself never arrives, along chains of any length. A cycle of waits with nothing
// that never happens in it is not counted: like the arrival times, it is cut where it
// closes. Arrival times, the logic graph and Verify Mission all ask this one place.
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane {

// By flight group index: true for each group that never arrives.
std::vector<bool> flightGroupsThatNeverArrive(const Mission& mission);

// Whether the condition can never be met, given which groups never arrive: "none", or an
// action that only craft that are there can meet, of a group that never arrives.
bool conditionNeverMet(const TTrigger& condition, const std::vector<bool>& never);

// The group a condition waits for when that group never arrives; -1 otherwise.
int waitsForNeverArriving(const TTrigger& condition, const std::vector<bool>& never);

} // namespace korvane
