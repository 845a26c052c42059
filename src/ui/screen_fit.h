#pragma once
// Windows open inside the screen they open on: at 200 per cent a dialog laid out for 100
// may be larger than the screen. One that is too large is made smaller; when its contents
// cannot shrink that far, they go into a scroll area. A window that fits is left as it is.
class QWidget;

namespace korvane::ui {

// Fits every top-level window of the application as it shows.
void installScreenFit();

// Fits w (a shown top-level window) to its screen's available area, frame included.
// Returns whether its contents had to go into a scroll area.
bool fitToScreen(QWidget* w);

// The scroll area fitToScreen put w's contents in, or nullptr.
QWidget* screenFitArea(QWidget* w);

} // namespace korvane::ui
