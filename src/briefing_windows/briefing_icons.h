#pragma once
// The glyphs of the briefing tab's buttons, drawn in code.
#include <QIcon>

namespace korvane::ui {

enum class BriefingGlyph {
    Arrow,
    ZoomMap,
    MoveMap,
    AddText,
    TitleText,
    CaptionText,
    AddTag,
    ClearText,
    ClearTags,
    SetBreak,
    Options,
    ClearBriefing,
    Play,
    Stop,
    StepBack,
    StepForward,
    Rewind,
    FastForward,
};

QIcon briefingIcon(BriefingGlyph glyph);

} // namespace korvane::ui
