#pragma once
// Flight groups and messages on the system clipboard, so they paste into another
// mission of this editor or of another one running: the records whole in a type of
// our own, and their list lines as plain text for anything else.
#include <QStringList>
#include <optional>

#include "korvane/mission/record_block.h"

namespace korvane::ui {

inline constexpr const char* kRecordsMimeType = "application/x-korvane-records";

// Replaces what the clipboard holds.
void copyToClipboard(const RecordBlock& block, const QStringList& lines);

// The records on the clipboard, or nullopt when it holds none this editor can paste.
std::optional<RecordBlock> recordsOnClipboard();

} // namespace korvane::ui
