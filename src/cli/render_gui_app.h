#pragma once
// The render commands draw text, which needs a QGuiApplication; korvane-cli runs
// without a display, so the offscreen platform serves unless the caller chose one.

namespace korvane::cli {

// Creates the application once. Qt's complaint that XDG_RUNTIME_DIR is not set says
// nothing about the picture, so it is not passed on; every other message is.
void ensureGuiApplication();

} // namespace korvane::cli
