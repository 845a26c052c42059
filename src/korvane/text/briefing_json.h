#pragma once
// The briefing section as JSON: its header words and its events, each with its time,
// type and the arguments its type has; the stored bytes too when the events alone
// would not give them back (a stream cut at an unknown event).
#include "korvane/mission/event_table.h"
#include "korvane/text/json_form.h"

namespace korvane::text {

Json briefingToJson(const TBriefing& stored, const TBriefingEventTable& table);

struct BuiltBriefing {
    TBriefing stored;
    TBriefingEventTable table;
};
BuiltBriefing briefingFromJson(const Json& j, const std::string& path);

} // namespace korvane::text
