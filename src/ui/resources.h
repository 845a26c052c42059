#pragma once
// The resources compiled into the shell (manual, licence).

namespace korvane::ui {
// Resources of a static library are registered by hand; safe to call often.
void initAppResources();
} // namespace korvane::ui
