#pragma once
// Pointing the user at the field whose value a store refused.
namespace korvane {
class FieldError;
}
class QWidget;

namespace korvane::ui {

// Brings the control that e names (a child of root) into view: its page of any tab
// control becomes current, a grid's current cell becomes the failing one, the control
// gets the focus and an edit's text is selected. False when root has no such control.
bool focusField(QWidget* root, const FieldError& e);

// Shows e in the error box (its own message), then focuses its control.
void reportFieldError(QWidget* root, const FieldError& e);

} // namespace korvane::ui
