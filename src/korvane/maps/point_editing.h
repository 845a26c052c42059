#pragma once
// Point editing on the mission map: the point sets, the points dialog's all-or-nothing
// store, and copying points between flight groups.
#include <array>
#include <string>
#include <vector>

#include "korvane/core/error.h"
#include "korvane/maps/mission_map_scene.h"

namespace korvane::maps {

inline constexpr int kPointSetCount = 3;

struct PointSet {
    std::string name;
    PointFlags flags{};
    bool operator==(const PointSet&) const = default;
};

// What outlives one opening of the map and is shared by every mission: the three
// sets, the set selected and the active points copied from it.
struct MapRunState {
    std::array<PointSet, kPointSetCount> sets{
        {{"Point Set 1", {}}, {"Point Set 2", {}}, {"Point Set 3", {}}}};
    int selectedSet = 0;
    PointFlags active{};

    // SetChange: the set's flags become the active points.
    void selectSet(int set);
    // The first opening from a mission window: start point 1 in set 1 (selected), the
    // eight waypoints in set 2; their other flags stay as they are.
    void firstOpening();
};

// Per mission window: whether it has opened the map before.
struct MapSessionState {
    bool mapOpened = false;
};

// The points dialog's contents for one flight group: in-use boxes and coordinate cells.
struct PointCells {
    PointFlags used{};
    std::array<std::array<std::string, 3>, kMapPointCount> cells; // X, Y, Z as shown
};

// A box is ticked when the low byte of the PointUsed word is not 0 (2 ticks, 256 not).
PointCells pointCellsOf(const TFlightGroup& fg);

// A cell that holds no number or a value outside the signed 16-bit range.
class PointCellError : public Error {
public:
    PointCellError(const Error& cause, int row, int column)
        : Error(cause.what()), row_(row), column_(column) {}
    int row() const { return row_; }       // point 0 to 13
    int column() const { return column_; } // 0 X, 1 Y, 2 Z

private:
    int row_;
    int column_;
};

// Every cell is read first; only when all of them pass are the in-use words (0 or 1) and
// the coordinates stored. Throws PointCellError for the first bad cell, storing nothing.
// A cell still showing the text of its coordinate keeps the raw value, so OK without
// edits rewrites no coordinate.
void storePointCells(TFlightGroup& fg, const PointCells& cells);

// FromFlightGroup entry 0: each target copies within itself.
inline constexpr int kAllFlightGroups = 0;

struct CopyPointsRequest {
    int fromEntry = 1;         // FromFlightGroup position: 0 all, e + 1 flight group e
    int fromPoint = 0;         // 0 to 14
    std::vector<bool> targets; // ToFlightGroups selection by flight group
    int toPoint = 0;           // 0 to 14
    bool overwriteUsed = false;
};

// For each selected target whose point is off (word 0), or every one with overwriteUsed:
// switch the point on and copy the source point's X, Y and Z into it.
// RangeError for an entry or point outside the lists.
void copyPoints(std::vector<TFlightGroup>& groups, const CopyPointsRequest& request);

} // namespace korvane::maps
