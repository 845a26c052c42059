#pragma once
// A whole mission as JSON and back: the header, every flight group and message field by
// field, the global goals, the briefing as its list of events, the tags, strings and
// questions as text. Nothing of what Save writes is left out.
#include "korvane/mission/mission.h"
#include "korvane/text/json_form.h"

namespace korvane::text {

inline constexpr const char* kMissionKind = "mission";

Json dumpMission(const Mission& mission);

// The mission exactly as loading the file the JSON describes gives it, with the
// JSON's briefing events where they differ from those stored. Saving it gives what
// Load then Save gives for the dumped file. Throws TextFormError naming the path.
Mission buildMission(const Json& j);

} // namespace korvane::text
