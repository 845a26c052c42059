#pragma once
// Keys that behave the same in every window, whatever control has the focus:
// F1 opens the help topic of the window or dialog the focus is in, and Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages of the nearest set of
// pages. They are taken before the focused control sees them, so a list or a combo box
// never changes its value on them. Return in a grid's cell commits the cell and stays in
// the dialog; Return elsewhere presses the default button as usual.
#include <functional>

class QKeyEvent;
class QWidget;

namespace korvane::ui {

enum class PageKey { None, Next, Previous };
// What a key press asks of the pages.
PageKey pageKey(const QKeyEvent& e);

// Gives w (a dialog, a window, a page) its help topic; context() is asked at each F1 and
// may return a negative number for "no topic now".
void setHelpTopic(QWidget* w, std::function<int()> context);
void setHelpTopic(QWidget* w, int context);
// The topic F1 opens from w: that of w or of its nearest parent with one in the same
// window; -1 when none.
int helpTopicFor(const QWidget* w);

// Shows the next (or previous) enabled page of the nearest set of pages around w, wrapping,
// and puts the focus on that page. False when w sits in no set of pages.
bool turnPage(QWidget* w, bool forward);

// Takes the keys above for the whole application, ahead of every event filter installed
// before this call.
void installKeyboard();

} // namespace korvane::ui
