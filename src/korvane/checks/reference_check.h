#pragma once
// What Verify Mission checks beyond the check made after saving: the references.
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"

namespace korvane {

// What Verify Mission finds beyond checkMission, in mission order: every reference that
// names a flight group at or past the last one, every flight group that never arrives
// because it waits for one that never arrives, and every briefing text event whose tag
// or string is empty or past the 32 entries. Empty when nothing was found.
std::vector<Finding> checkReferenceFindings(const Mission& mission);
std::vector<std::string> checkReferences(const Mission& mission);

// Where the reference is, as referenceWhere says it in English, in parts.
ReportText referenceWhereText(const Mission& mission, const FlightGroupReference& ref);

} // namespace korvane
