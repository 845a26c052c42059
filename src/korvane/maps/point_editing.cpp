/*
 * Moves point data between flight groups, the points dialog's text cells and the map's active
 * flags. pointCellsOf fills the cells from a group and storePointCells writes them back, relying
 * on coordinateText giving the same text both times to recognise an untouched cell. copyPoints
 * works on the groups directly. The active flags are a copy of the selected set, so a set changed
 * later reaches them when selectSet runs again.
 */
#include "korvane/maps/point_editing.h"

#include "korvane/mission/coordinates.h"
#include "korvane/mission/flight_group.h"

namespace korvane::maps {

void MapRunState::selectSet(int set) {
    if (set < 0 || set >= kPointSetCount)
        throw RangeError();
    selectedSet = set;
    active = sets[static_cast<std::size_t>(set)].flags;
}

void MapRunState::firstOpening() {
    sets[0].flags[0] = true;
    sets[0].name = "Start Point 1";
    // Must follow the setting of flag 0, because selectSet copies the flags as they are at this
    // moment.
    selectSet(0);
    for (int k = 4; k <= 11; ++k)
        sets[1].flags[static_cast<std::size_t>(k)] = true;
    sets[1].name = "Waypoints";
}

PointCells pointCellsOf(const TFlightGroup& fg) {
    PointCells c;
    for (int k = 0; k < kMapPointCount; ++k) {
        const auto row = static_cast<std::size_t>(k);
        c.used[row] = (fg.PointUsed(k) & 0xFF) != 0;
        c.cells[row] = {coordinateText(fg.PointX(k)), coordinateText(fg.PointY(k)),
                        coordinateText(fg.PointZ(k))};
    }
    return c;
}

void storePointCells(TFlightGroup& fg, const PointCells& cells) {
    std::array<std::array<std::int16_t, 3>, kMapPointCount> values{};
    for (int k = 0; k < kMapPointCount; ++k) {
        const std::int16_t shown[3] = {fg.PointX(k), fg.PointY(k), fg.PointZ(k)};
        for (int col = 0; col < 3; ++col) {
            const std::string& text =
                cells.cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(col)];
            std::int16_t& value =
                values[static_cast<std::size_t>(k)][static_cast<std::size_t>(col)];
            // Two decimals cannot show every raw value: an untouched cell keeps its own.
            if (text == coordinateText(shown[col])) {
                value = shown[col];
                continue;
            }
            try {
                value = coordinateFromText(text);
            } catch (const Error& e) {
                // Wraps the parse error with the cell's row and column, so the caller can point at
                // the cell while the message stays the same.
                throw PointCellError(e, k, col);
            }
        }
    }
    // Nothing above writes to fg, so a bad cell leaves the group whole. The in-use words are
    // normalised here: 2 becomes 1 and 256 becomes 0, even when no box was touched.
    for (int k = 0; k < kMapPointCount; ++k)
        fg.setPointUsed(k, cells.used[static_cast<std::size_t>(k)] ? 1 : 0);
    for (int k = 0; k < kMapPointCount; ++k) {
        const auto& v = values[static_cast<std::size_t>(k)];
        fg.setPointX(k, v[0]);
        fg.setPointY(k, v[1]);
        fg.setPointZ(k, v[2]);
    }
}

void copyPoints(std::vector<TFlightGroup>& groups, const CopyPointsRequest& request) {
    const int n = static_cast<int>(groups.size());
    const int a = request.fromPoint;
    const int b = request.toPoint;
    // Entry n is valid because entries run one ahead of group indices. A targets list shorter than
    // groups leaves the remaining groups alone. A failed check throws before any group is changed.
    if (request.fromEntry < 0 || request.fromEntry > n || a < 0 || a >= TFlightGroup::PointCount ||
        b < 0 || b >= TFlightGroup::PointCount || static_cast<int>(request.targets.size()) > n)
        throw RangeError();
    for (int e = 0; e < static_cast<int>(request.targets.size()); ++e) {
        if (!request.targets[static_cast<std::size_t>(e)])
            continue;
        TFlightGroup& target = groups[static_cast<std::size_t>(e)];
        // Tests the whole word, so 256 counts as used here although its low byte leaves the
        // dialog's box unticked.
        if (!request.overwriteUsed && target.PointUsed(b) != 0)
            continue;
        target.setPointUsed(b, 1);
        // Read the source after switching the target on: copying a point onto itself
        // then only switches it on.
        const TFlightGroup& source = request.fromEntry == kAllFlightGroups
                                         ? target
                                         : groups[static_cast<std::size_t>(request.fromEntry - 1)];
        const std::int16_t x = source.PointX(a), y = source.PointY(a), z = source.PointZ(a);
        target.setPointX(b, x);
        target.setPointY(b, y);
        target.setPointZ(b, z);
    }
}

} // namespace korvane::maps
