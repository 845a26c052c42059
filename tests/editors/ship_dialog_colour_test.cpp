// The Ship Editor's fields draw their words in the palette's text colour, in each style and
// at each scale: a wrong role or colour group, a fixed colour, or no words at all (as Qt's
// GDI fonts drew line edits under wine at 100 per cent) fail here.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <cmath>

#include "case_name.h"
#include "editors/navigation_grid.h"
#include "editors/ship_dialog.h"
#include "ship_test_support.h"
#include "ui/combo_popups.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

// Hues far apart, so antialiased edges still tell which role drew them.
const QColor kText(200, 0, 0), kButtonText(0, 0, 200), kWindowText(0, 140, 0),
    kDisabled(200, 0, 200), kPlaceholder(200, 140, 0);

// Gives each text role its own colour on top of the style's palette. Active and Inactive get the
// same values, so the result does not depend on whether the dialog has the focus. The disabled
// roles share one colour, since it is enough to see that a field was drawn as disabled.
QPalette telling(const QPalette& base) {
    QPalette p = base;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Text, kText);
        p.setColor(g, QPalette::ButtonText, kButtonText);
        p.setColor(g, QPalette::WindowText, kWindowText);
        p.setColor(g, QPalette::PlaceholderText, kPlaceholder);
        p.setColor(g, QPalette::Highlight, QColor(110, 110, 110));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    for (QPalette::ColorRole r :
         {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, r, kDisabled);
    return p;
}

// Which of the telling colours drew the most ink in rect (background: its commonest pixel).
struct Ink {
    // Pixels clearly different from the background; 0 means that nothing was drawn.
    int pixels = 0;
    QColor colour; // the colour most of them lean to
    // The part of those pixels that voted for colour, from 0 to 1.
    double share = 0;
};

// Finds the background first, then lets each pixel that stands out vote for the candidate whose
// direction from the background is nearest to its own. Direction is used because antialiasing
// blends text into the background: on white, kText lies at (55, 255, 255) from it and a
// half-covered pixel at about (27, 127, 127), which is shorter but points the same way. rect must
// lie within the image.
Ink inkIn(const QImage& image, const QRect& rect) {
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    // Counting starts from colour 0, for which value() gives 0 if no such pixel exists, so the
    // first real colour takes over.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    const QColor bg(background);
    // Black is no role of the test palette. It stands here to catch words drawn in a fixed colour,
    // which would otherwise be credited to the nearest role.
    const QColor candidates[] = {kText,     kButtonText,  kWindowText,
                                 kDisabled, kPlaceholder, QColor(0, 0, 0)};
    int votes[std::size(candidates)] = {};
    Ink ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double d[3] = {double(bg.red() - c.red()), double(bg.green() - c.green()),
                                 double(bg.blue() - c.blue())};
            const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            if (len < 80)
                continue; // background, or the faintest edge
            std::size_t best = 0;
            // Below any cosine, so the first candidate is taken and the others have to beat it.
            double bestCos = -2;
            for (std::size_t k = 0; k < std::size(candidates); ++k) {
                const QColor& t = candidates[k];
                const double e[3] = {double(bg.red() - t.red()), double(bg.green() - t.green()),
                                     double(bg.blue() - t.blue())};
                // The cosine of the angle between the two differences: 1 for a pure blend of
                // background and candidate. kText and black reach about 0.89 on white, so the two
                // stay distinguishable.
                const double cos = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) /
                                   (len * std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
                if (cos > bestCos) {
                    bestCos = cos;
                    best = k;
                }
            }
            ++votes[best];
            ++ink.pixels;
        }
    // On a tie the earlier candidate wins. With no ink at all this gives index 0, which is kText,
    // so the colour means something only when pixels is above 0.
    const auto top = std::max_element(std::begin(votes), std::end(votes)) - std::begin(votes);
    ink.colour = candidates[top];
    ink.share = ink.pixels ? double(votes[top]) / ink.pixels : 0;
    return ink;
}

// One style at one device scale, where 1.25 stands for 125 per cent.
struct ColourCase {
    const char* style;
    double scale;
    QColor listText; // a list that takes no typing: Fusion draws it as a button
};

// Style and palette belong to the whole application, so each case saves them, sets its own and
// puts the old ones back for the tests that follow.
class ShipDialogColours : public ::testing::TestWithParam<ColourCase> {
protected:
    void SetUp() override {
        // A proxy is looked through to the style it wraps, because TearDown needs a name that
        // QStyleFactory can create again.
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        oldStyle_ = (proxy ? proxy->baseStyle() : QApplication::style())->name();
        oldPalette_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(GetParam().style));
        // Repeated after each setStyle, here and in TearDown, as the new style replaces the one in
        // use before.
        installComboPopups();
        // Comes after setStyle, because it starts from the new style's standard palette.
        QApplication::setPalette(telling(QApplication::style()->standardPalette()));
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(oldStyle_));
        installComboPopups();
        QApplication::setPalette(oldPalette_);
    }

    QString oldStyle_;
    QPalette oldPalette_;
};

// The field's words are the expected colour: enough ink, nearly all of it leaning to it.
void expectInk(const QImage& image, const QRect& rect, const QColor& expected, const char* what) {
    const Ink ink = inkIn(image, rect);
    // Checked along with the colour because an empty field reports kText, which would pass as the
    // expected colour.
    EXPECT_GE(ink.pixels, 8) << what << ": no words drawn";
    EXPECT_EQ(ink.colour.name(), expected.name()) << what;
    // Leaves a fifth of the pixels for edges that lean to another candidate.
    EXPECT_GE(ink.share, 0.8) << what;
}

// Renders each page into an image at the given scale and checks the ink inside the fields. The
// dialog is not shown, so it is sized by hand.
TEST_P(ShipDialogColours, FieldsDrawTheirWordsInTheTextColour) {
    const double scale = GetParam().scale;
    Mission m = threeShipMission();
    m.flightGroups[0].setPilot("Vader");
    TShipDlg dlg;
    dlg.fill(m, 0);
    // Grows the dialog to its size hint where needed, so that the fields have room for their
    // words.
    dlg.resize(dlg.sizeHint().expandedTo(dlg.size()));

    struct Page {
        int page;
        std::vector<const char*> edits;
    };
    auto* grid = dlg.findChild<NavigationGrid*>();
    ASSERT_NE(grid, nullptr);
    // The grid's text calls number columns one higher than the table does: column 2 here is the
    // cell read as item(0, 1) below.
    grid->setCellText(0, 2, "-1234.56");
    for (const Page& p : {Page{TShipDlg::General, {"FGName", "Pilot", "NumShips"}},
                          Page{TShipDlg::Navigation, {}}, Page{TShipDlg::Unknown, {"Unk7"}}}) {
        // Only the current tab's page is drawn, so each page has to be selected before rendering.
        dlg.pages()->setCurrentIndex(p.page);
        // The image has scale times as many pixels as the dialog has units. With the pixel ratio
        // set on it, the painter keeps working in dialog units and draws finer.
        QImage image((QSizeF(dlg.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            dlg.render(&painter);
        }
        // A rectangle of dialog coordinates, in the image's pixels.
        auto pixels = [&](const QWidget* w, QRect r) {
            // Takes a rectangle in w's own coordinates to the dialog's, then multiplies position
            // and size by the scale. Rounding could reach past the edge, so the result is cut to
            // the image, as inkIn reads each pixel it is given.
            r.moveTopLeft(w->mapTo(&dlg, r.topLeft()));
            return QRect((QPointF(r.topLeft()) * scale).toPoint(),
                         (QSizeF(r.size()) * scale).toSize())
                .intersected(image.rect());
        };
        for (const char* name : p.edits) {
            QLineEdit* e = edit(dlg, name);
            ASSERT_NE(e, nullptr);
            // A disabled field would be drawn in kDisabled, so this tells a wrong state from a
            // wrong colour.
            ASSERT_TRUE(e->isEnabled()) << name;
            // Three units are cut from each side to keep the frame out of the count.
            expectInk(image, pixels(e, e->rect().adjusted(3, 3, -3, -3)), kText, name);
        }
        if (p.page == TShipDlg::General) {
            QComboBox* craft = list(dlg, "ShipType");
            ASSERT_NE(craft, nullptr);
            QStyleOptionComboBox option;
            option.initFrom(craft);
            // Asks the style for the part that holds the words, since the arrow and frame would
            // add ink of other colours.
            const QRect field = craft->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, craft);
            expectInk(image, pixels(craft, field), GetParam().listText, "ShipType");
        }
        // The navigation grid's cells are text on the table's base.
        if (p.page == TShipDlg::Navigation)
            expectInk(image,
                      pixels(grid->viewport(),
                             grid->visualItemRect(grid->item(0, 1)).adjusted(2, 2, -2, -2)),
                      kText, "X Coordinate of Start Point 1");
    }
}

// Two styles at four scales each. The list colour follows the style: button text in Fusion, plain
// text in Windows.
INSTANTIATE_TEST_SUITE_P(
    Styles, ShipDialogColours,
    ::testing::Values(ColourCase{"fusion", 1, kButtonText}, ColourCase{"fusion", 1.25, kButtonText},
                      ColourCase{"fusion", 1.5, kButtonText}, ColourCase{"fusion", 2, kButtonText},
                      ColourCase{"windows", 1, kText}, ColourCase{"windows", 1.25, kText},
                      ColourCase{"windows", 1.5, kText}, ColourCase{"windows", 2, kText}),
    [](const auto& info) {
        // gtest allows no dot in a test name, so the scale goes in as a whole percentage, such as
        // 125 for 1.25.
        return caseName(info.param.style, std::lround(info.param.scale * 100));
    });

} // namespace
