#pragma once
// The two small dialogs of the mission map's point editing: the points of the
// selected flight group ("Points to Use") and the contents of a point set.
#include <array>

#include <QDialog>

#include "korvane/maps/point_editing.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace korvane::ui {

// "Visible Points": in-use boxes and X, Y, Z cells of points 0 to 13.
class TVisiblePointsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TVisiblePointsDialog(QWidget* parent = nullptr);

    void fill(const TFlightGroup& fg);
    // After OK: the flight group with every box and cell stored.
    const TFlightGroup& storedGroup() const { return result_; }
    maps::PointCells cells() const;

    // Stores all or nothing: a bad cell shows its error, gets the focus and keeps
    // the dialog open.
    void accept() override;

    QTableWidget* Grid;
    std::array<QCheckBox*, maps::kMapPointCount> CheckBox{};

private:
    TFlightGroup result_;
};

// "Edit Point Set": the set's name and its 14 flags.
class TEditPointSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEditPointSetDialog(QWidget* parent = nullptr);

    void fill(const maps::PointSet& set);
    maps::PointSet pointSet() const;

    QLineEdit* SetName;
    std::array<QCheckBox*, maps::kMapPointCount> CheckBox{};
};

} // namespace korvane::ui
