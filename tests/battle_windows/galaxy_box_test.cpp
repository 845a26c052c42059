// The galaxy box: the square painted on the galaxy picture, and dragged and
// resized with the mouse through the widget.
#include <QLabel>
#include <QMouseEvent>

#include "battle_ui_fixture.h"
#include "battle_windows/galaxy_box.h"
#include "korvane/battle/galaxy.h"

namespace korvane::ui::test {
namespace {

// Delivers one mouse event directly and returns once it is handled, so results can be checked at
// once. held is the button state after the event, as Qt defines it: releasing the only button
// passes NoButton.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Releases at the last point moved through. through must hold at least one point, since the
// release position is read from its end.
void drag(QWidget* w, QPoint from, std::initializer_list<QPoint> through) {
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (QPoint p : through)
        send(w, QEvent::MouseMove, p, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, *std::prev(through.end()), Qt::NoButton);
}

// Squares are left, top, right, bottom in box pixels, twice the picture's.
struct DragCase {
    const char* what;
    GalaxySquare before;
    QPoint from;
    QPoint to;
    GalaxySquare after;
};

// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.what;
}

class GalaxyDragTest : public BattleUiTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(GalaxyDragTest, DraggingMovesTheGrabbedEdgesWithinTheRules) {
    const DragCase c = GetParam();
    auto w = newWindow();
    // Set before the counter is connected, so that only the drag is counted.
    w->GalaxyBox->setSquare(c.before);
    int changes = 0;
    QObject::connect(w->GalaxyBox, &TGalaxyBox::squareChanged, [&] { ++changes; });
    drag(w->GalaxyBox, c.from, {c.to});
    EXPECT_EQ(w->GalaxyBox->square(), c.after);
    EXPECT_FALSE(w->GalaxyBox->dragging());
    // One move gives one signal; a drag that grabs nothing gives none and leaves the window
    // unmodified.
    EXPECT_EQ(changes, c.after == c.before ? 0 : 1);
    EXPECT_EQ(w->isModified(), !(c.after == c.before));
    EXPECT_EQ(BattleGalaxySquare(w->storedBattle()), SquareFromBox(c.after));
}

// An inside drag centres the square on the pointer: 31 wide at 200 becomes 200 - 15 to 200 + 15,
// hence 185 to 215 and a lost pixel. Past the border, 400 - 20 to 400 + 20 is squeezed to 367 to
// 372, five pixels wide. A right edge taken to 60 pushes the left one to 55. The corner lands on
// the pointer itself, 90,40, although the press was a pixel off it.
INSTANTIATE_TEST_SUITE_P(
    Drags, GalaxyDragTest,
    ::testing::Values(
        DragCase{"InsidePastTheRightBorder",
                 {100, 50, 140, 80},
                 {120, 65},
                 {400, 65},
                 {367, 50, 372, 80}},
        DragCase{
            "InsideMovesTheWholeSquare", {100, 50, 140, 80}, {120, 65}, {60, 30}, {40, 15, 80, 45}},
        DragCase{
            "OddWidthLosesAPixel", {100, 50, 131, 80}, {115, 65}, {200, 65}, {185, 50, 215, 80}},
        DragCase{"RightEdgeLeftOfTheLeftEdge",
                 {100, 50, 140, 80},
                 {140, 65},
                 {60, 65},
                 {55, 50, 60, 80}},
        DragCase{"TopLeftCorner", {100, 50, 140, 80}, {101, 51}, {90, 40}, {90, 40, 140, 80}},
        DragCase{"BottomEdgeBelowTheBox",
                 {100, 50, 140, 80},
                 {120, 80},
                 {120, 300},
                 {100, 50, 140, 154}},
        DragCase{"OutsideTheSquareGrabsNothing",
                 {100, 50, 140, 80},
                 {10, 10},
                 {200, 100},
                 {100, 50, 140, 80}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BattleUiTest, MovesWithoutAButtonOnlyChangeTheCursor) {
    auto w = newWindow();
    TGalaxyBox* box = w->GalaxyBox;
    box->setSquare({100, 50, 140, 80});
    // Corners are tried one pixel inside the square and must win over the edges they touch. The
    // arrow cases come after resize cursors, so a shape that is not reset shows up.
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {{{101, 51}, Qt::SizeFDiagCursor}, {{101, 79}, Qt::SizeBDiagCursor},
                 {{139, 51}, Qt::SizeBDiagCursor}, {{139, 79}, Qt::SizeFDiagCursor},
                 {{100, 65}, Qt::SizeHorCursor},   {{140, 65}, Qt::SizeHorCursor},
                 {{120, 50}, Qt::SizeVerCursor},   {{120, 80}, Qt::SizeVerCursor},
                 {{120, 65}, Qt::ArrowCursor},     {{10, 10}, Qt::ArrowCursor}};
    for (const auto& c : cases) {
        send(box, QEvent::MouseMove, c.at, Qt::NoButton);
        EXPECT_EQ(box->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    EXPECT_EQ(box->square(), (GalaxySquare{100, 50, 140, 80}));
    EXPECT_FALSE(w->isModified());
}

TEST_F(BattleUiTest, TheBoxPaintsTheGalaxyAtDoubleSizeAndTheSquareInRed) {
    auto w = openWindow(makeBattle("Tour"));
    const QImage shot = w->GalaxyBox->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(372, 154));
    const QColor red(255, 0, 0);
    // The square of "60 60 80 75": its edges are red, its inside is the galaxy.
    for (const QPoint p : {QPoint(120, 135), QPoint(160, 135), QPoint(140, 120), QPoint(140, 150)})
        EXPECT_EQ(shot.pixelColor(p), red) << p.x() << "," << p.y();
    const IndexedPicture& galaxy = GalaxyPicture();
    // The hidden picture Galaxy holds the picture at its own size.
    ASSERT_TRUE(w->Galaxy);
    EXPECT_EQ(w->Galaxy->objectName(), "Galaxy");
    EXPECT_TRUE(w->Galaxy->isHidden());
    EXPECT_EQ(w->Galaxy->pixmap().size(), QSize(galaxy.width, galaxy.height));
    // Integer halving maps each two by two block to one picture pixel: 371,153 reads 185,76. The
    // first point lies inside the square and shows that it is not filled.
    for (const QPoint p : {QPoint(140, 135), QPoint(10, 10), QPoint(300, 100), QPoint(371, 153)}) {
        const Rgb c = galaxy.colour(p.x() / 2, p.y() / 2);
        EXPECT_EQ(shot.pixelColor(p), QColor(c.red, c.green, c.blue)) << p.x() << "," << p.y();
    }
}

} // namespace
} // namespace korvane::ui::test
