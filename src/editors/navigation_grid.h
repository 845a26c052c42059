#pragma once
// The Ship Editor's "Navigation" page: one row per point, named after it, with
// "Use This Point" and the three coordinates as texts edited in place.
#include <QTableWidget>
#include <array>
#include <string>

#include "korvane/forms/ship_form.h"

namespace korvane::ui {

using NavCells = std::array<std::array<std::string, kNavColumns>, TFlightGroup::PointCount>;

class NavigationGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit NavigationGrid(QWidget* parent = nullptr);

    void setCells(const NavCells& cells);
    NavCells cells() const;
    // Point 0 to 14, column 1 ("Use This Point") to 4 (Z), as the grid counts them.
    QString cellText(int point, int column) const;
    void setCellText(int point, int column, const QString& text);
};

} // namespace korvane::ui
