#pragma once
// The pages of the Ship Editor, built apart from the dialog that mirrors their controls.
// Every control is named for findChild; lists get their fixed entries here.
#include <QString>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace korvane {
struct MissionNames;
struct ShipForm;
} // namespace korvane

namespace korvane::ui {

class ConditionRowControls;

namespace ship_pages {

// The name of the control that mirrors a field of the form, from the form's tables (the
// one place that names them); a field they lack stops the program, naming it.
QString textControl(std::string ShipForm::*member);
QString checkControl(bool ShipForm::*member);
QString listControl(int ShipForm::*member);

QComboBox* fixedList(QWidget* parent, const QString& name, const std::vector<std::string>& entries,
                     int minimumChars = 12);

QWidget* general(QWidget* parent);
QWidget* winConditions(QWidget* parent);
QWidget* arrival(QWidget* parent, const MissionNames* names, ConditionRowControls*& row1,
                 ConditionRowControls*& row2);
QWidget* departure(QWidget* parent, const MissionNames* names, ConditionRowControls*& row);
QWidget* methods(QWidget* parent);
QWidget* unknown(QWidget* parent);

} // namespace ship_pages
} // namespace korvane::ui
