/*
 * Reads and writes the square a battle marks on the galaxy picture, and reshapes it with the
 * pointer. The square is kept as text in the battle; SquareToBox doubles it into box coordinates
 * and SquareFromBox halves it back. GrabZone and CursorAt both use the table from zones, one to
 * choose what a press takes hold of, the other to choose the cursor. GalaxySquareDrag keeps box
 * and zone between calls, so a press has to come before the moves that reshape the box.
 */
#include "korvane/battle/galaxy_square.h"

#include <charconv>

#include "korvane/battle/battle_text.h"

namespace korvane {
using namespace galaxy_box;

namespace {

struct Range {
    int lo, hi;
    bool strict = false;
    bool has(int v) const { return strict ? (lo < v && v < hi) : (lo <= v && v <= hi); }
};

struct Zone {
    SquareZone zone;
    Range xs, ys;
};

// The grab order; a later zone that holds the point replaces an earlier one.
std::array<Zone, 9> zones(const GalaxySquare& s) {
    using Z = SquareZone;
    const Range left{s.x1 - 1, s.x1 + 4}, right{s.x2 - 4, s.x2 + 1};
    const Range top{s.y1 - 1, s.y1 + 5}, bottom{s.y2 - 5, s.y2 + 1};
    // Corners reach y1 + 5 but only x1 + 4, so the strips between them start at y1 + 6, hence the
    // exclusive range, and at x1 + 5. On a box too small for a strip the range holds no point.
    const Range betweenY{s.y1 + 5, s.y2 - 5, true}, betweenX{s.x1 + 5, s.x2 - 5};
    return {{{Z::Inside, {s.x1 - 1, s.x2 + 1}, {s.y1 - 1, s.y2 + 1}},
             {Z::TopLeft, left, top},
             {Z::BottomLeft, left, bottom},
             {Z::Right, {s.x2 - 1, s.x2 + 1}, betweenY},
             {Z::TopRight, right, top},
             {Z::BottomRight, right, bottom},
             {Z::Top, betweenX, {s.y1 - 1, s.y1 + 1}},
             {Z::Bottom, betweenX, {s.y2 - 1, s.y2 + 1}},
             {Z::Left, {s.x1 - 1, s.x1 + 1}, betweenY}}};
}

bool inZone(const GalaxySquare& s, SquareZone z, int x, int y) {
    for (const auto& candidate : zones(s))
        if (candidate.zone == z)
            return candidate.xs.has(x) && candidate.ys.has(y);
    return false;
}

// Whole number with optional sign after leading spaces; nothing may follow.
int parseNumber(std::string_view piece, int fallback) {
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    // from_chars accepts a minus but not a plus.
    if (!piece.empty() && piece.front() == '+')
        piece.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // Far beyond any picture, yet the box's sums and differences of doubled
    // edges stay within int.
    constexpr int limit = 1 << 24;
    // In 12a the parse stops at the a without an error, so end has to be compared as well.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || v > limit ||
        v < -limit)
        return fallback;
    return v;
}

} // namespace

GalaxySquare ParseGalaxySquare(std::string_view text) {
    std::string_view pieces[4];
    std::size_t start = 0;
    for (int i = 0; i < 4 && start <= text.size(); ++i) {
        // Each piece after the first starts at its space, which parseNumber strips. Two spaces in
        // a row make a blank piece, which takes its default; the fourth piece is all the remaining
        // text, so a fifth number sends it to its default too.
        const std::size_t space = i < 3 ? text.find(' ', i == 0 ? 0 : start + 1) : text.npos;
        const std::size_t end = space == text.npos ? text.size() : space;
        pieces[i] = text.substr(start, end - start);
        if (space == text.npos)
            break;
        start = space;
    }
    return {parseNumber(pieces[0], DefaultX1), parseNumber(pieces[1], DefaultY1),
            parseNumber(pieces[2], DefaultX2), parseNumber(pieces[3], DefaultY2)};
}

std::string FormatGalaxySquare(const GalaxySquare& s) {
    return std::to_string(s.x1) + " " + std::to_string(s.y1) + " " + std::to_string(s.x2) + " " +
           std::to_string(s.y2);
}

GalaxySquare SquareToBox(const GalaxySquare& g) {
    return {2 * g.x1, 2 * g.y1, 2 * g.x2, 2 * g.y2};
}

GalaxySquare SquareFromBox(const GalaxySquare& b) {
    // Integer division drops an odd half, so 21 goes back as 10; a square doubled by SquareToBox
    // returns unchanged.
    return {b.x1 / 2, b.y1 / 2, b.x2 / 2, b.y2 / 2};
}

GalaxySquare BattleGalaxySquare(const TBattleFile& battle) {
    return ParseGalaxySquare(
        BattleString(battle, battle_text::PictureSection, battle_text::SquareString));
}

void SetBattleGalaxySquare(TBattleFile& battle, const GalaxySquare& g) {
    using namespace battle_text;
    // Requiring the string to exist lets a square equal to the defaults still be written to a
    // battle without one. Text that already means the same square keeps its own spelling.
    const bool hasText = battle.sections.size() > PictureSection &&
                         battle.sections[PictureSection].strings.size() > SquareString;
    if (hasText && BattleGalaxySquare(battle) == g)
        return;
    SetBattleString(battle, battle_text::PictureSection, battle_text::SquareString,
                    FormatGalaxySquare(g));
}

SquareZone GrabZone(const GalaxySquare& box, int x, int y) {
    SquareZone found = SquareZone::None;
    for (const auto& z : zones(box))
        if (z.xs.has(x) && z.ys.has(y))
            found = z.zone;
    return found;
}

SquareCursor CursorAt(const GalaxySquare& box, int x, int y) {
    using Z = SquareZone;
    using C = SquareCursor;
    // Inside is not listed, so it shows the default cursor. Left stands earlier here than in zones
    // without changing the outcome: the only listed zone it can overlap is Right, which has the
    // same cursor.
    static constexpr std::pair<Z, C> order[] = {
        {Z::TopLeft, C::DiagonalNwSe},  {Z::BottomLeft, C::DiagonalNeSw},
        {Z::Left, C::Horizontal},       {Z::Right, C::Horizontal},
        {Z::TopRight, C::DiagonalNeSw}, {Z::BottomRight, C::DiagonalNwSe},
        {Z::Top, C::Vertical},          {Z::Bottom, C::Vertical}};
    C cursor = C::Default;
    for (const auto& [zone, c] : order)
        if (inZone(box, zone, x, y))
            cursor = c;
    return cursor;
}

GalaxySquare DragSquare(const GalaxySquare& box, SquareZone zone, int x, int y) {
    using Z = SquareZone;
    GalaxySquare s = box;
    if (zone == Z::Inside) {
        // Half sizes centre the box on the pointer, and an odd size loses one: width 41 gives h =
        // 20 and a new width of 40.
        const int h = (s.x2 - s.x1) / 2, v = (s.y2 - s.y1) / 2;
        s.x1 = x - h, s.x2 = s.x1 + 2 * h;
        s.y1 = y - v, s.y2 = s.y1 + 2 * v;
    }
    if (zone == Z::TopLeft || zone == Z::BottomLeft || zone == Z::Left)
        s.x1 = x;
    if (zone == Z::Right || zone == Z::TopRight || zone == Z::BottomRight)
        s.x2 = x;
    if (zone == Z::TopLeft || zone == Z::TopRight || zone == Z::Top)
        s.y1 = y;
    if (zone == Z::BottomLeft || zone == Z::BottomRight || zone == Z::Bottom)
        s.y2 = y;
    if (s.x1 < 0)
        s.x1 = 0;
    if (s.y1 < 0)
        s.y1 = 0;
    if (s.x2 > Width)
        s.x2 = Width;
    if (s.y2 > Height)
        s.y2 = Height;
    // The low edge gives way whichever edge was dragged: pulling the right edge past the left one
    // pushes the left ahead of it, MinSize away.
    if (s.x1 > s.x2 - MinSize)
        s.x1 = s.x2 - MinSize;
    if (s.y1 > s.y2 - MinSize)
        s.y1 = s.y2 - MinSize;
    if (s.x2 < s.x1 + MinSize)
        s.x2 = s.x1 + MinSize;
    if (s.y2 < s.y1 + MinSize)
        s.y2 = s.y1 + MinSize;
    // An edge pulled to the far side near the border would otherwise leave the
    // square partly off the picture.
    if (s.x1 < 0)
        s.x1 = 0, s.x2 = MinSize;
    if (s.y1 < 0)
        s.y1 = 0, s.y2 = MinSize;
    return s;
}

bool GalaxySquareDrag::press(int x, int y) {
    zone_ = GrabZone(box_, x, y);
    return dragging();
}

bool GalaxySquareDrag::move(int x, int y) {
    // Outside a drag a move updates only the cursor, which then keeps its shape while dragging;
    // true is returned only when the box changed.
    if (!dragging()) {
        cursor_ = CursorAt(box_, x, y);
        return false;
    }
    const GalaxySquare before = box_;
    box_ = DragSquare(box_, zone_, x, y);
    return box_ != before;
}

} // namespace korvane
