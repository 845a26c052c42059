#pragma once
// The battle's square on the galaxy picture: its text form in section 2, and the
// grab zones, cursors and drag rules of the galaxy box, which shows the galaxy
// picture at double size. Box functions work in box pixels.
#include <string>
#include <string_view>

#include "korvane/battle/lfd_file.h"

namespace korvane {

namespace galaxy_box {
inline constexpr int Width = 372;
inline constexpr int Height = 154;
inline constexpr int MinSize = 5; // the smallest side a drag leaves
inline constexpr int DefaultX1 = 50, DefaultY1 = 50, DefaultX2 = 60, DefaultY2 = 60;
} // namespace galaxy_box

// Left, top, right and bottom edge.
struct GalaxySquare {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const GalaxySquare&) const = default;
};

// Four numbers split at the first three spaces; a piece that is no whole number
// (leading spaces allowed) or is missing takes its default, 50, 50, 60, 60.
// Numbers beyond 16777216 either way count as no number.
GalaxySquare ParseGalaxySquare(std::string_view text);
// "x1 y1 x2 y2".
std::string FormatGalaxySquare(const GalaxySquare& s);

GalaxySquare SquareToBox(const GalaxySquare& galaxyPixels);
// Halves, truncating toward zero.
GalaxySquare SquareFromBox(const GalaxySquare& boxPixels);

// Section 2, string 2, in galaxy pixels.
GalaxySquare BattleGalaxySquare(const TBattleFile& battle);
// Writes the square as text. A text already there that reads as this square is
// kept as it is, so a battle whose square was not moved saves the bytes it had.
void SetBattleGalaxySquare(TBattleFile& battle, const GalaxySquare& galaxyPixels);

enum class SquareZone {
    None,
    Inside,
    TopLeft,
    BottomLeft,
    Right,
    TopRight,
    BottomRight,
    Top,
    Bottom,
    Left
};
enum class SquareCursor { Default, DiagonalNwSe, DiagonalNeSw, Horizontal, Vertical };

// The zone a press at (x, y) grabs; of overlapping zones the last in the grab
// order wins (inside, four corners and edges interleaved as the box tests them).
SquareZone GrabZone(const GalaxySquare& box, int x, int y);
// The cursor over (x, y) while no drag is under way.
SquareCursor CursorAt(const GalaxySquare& box, int x, int y);
// The square after dragging zone to (x, y), kept within the box and at least
// 5 pixels wide and high.
GalaxySquare DragSquare(const GalaxySquare& box, SquareZone zone, int x, int y);

// Press, move, release on the galaxy box.
class GalaxySquareDrag {
public:
    explicit GalaxySquareDrag(GalaxySquare box = {}) : box_(box) {}
    const GalaxySquare& square() const { return box_; }
    void setSquare(const GalaxySquare& box) { box_ = box, zone_ = SquareZone::None; }
    bool dragging() const { return zone_ != SquareZone::None; }
    SquareZone zone() const { return zone_; }

    // True when the press grabbed a zone and a drag began.
    bool press(int x, int y);
    // During a drag moves the square (true when it changed); otherwise only the
    // cursor changes.
    bool move(int x, int y);
    SquareCursor cursor() const { return cursor_; }
    void release() { zone_ = SquareZone::None; }

private:
    GalaxySquare box_;
    SquareZone zone_ = SquareZone::None;
    SquareCursor cursor_ = SquareCursor::Default;
};

} // namespace korvane
