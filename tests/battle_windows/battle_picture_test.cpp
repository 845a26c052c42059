// The Battle Bitmap tab: Load, Save and Clear of the picture through .bmp files,
// the progress window while the picture is encoded or decoded, and the picture
// painted at double size.
#include <QProgressBar>

#include "battle_ui_fixture.h"
#include "battle_windows/battle_picture_box.h"
#include "case_name.h"
#include "english_afterwards.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/galaxy.h"
#include "ui/language.h"

namespace korvane::ui::test {
namespace {

// Records the caption of every showing of a window.
class ShowRecorder : public QObject {
public:
    // One entry for each Show event, in order, so two runs of the progress window leave two
    // captions.
    QStringList captions;
    // The caption is read at the moment of showing, so it must be set before the window appears.
    // Returning false lets the event go on to the window. The cast relies on the filter being
    // installed on widgets and on no other kind of object.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            captions << static_cast<QWidget*>(o)->windowTitle();
        return false;
    }
};

// Indices that encode back to themselves, so a picture made of them survives
// the trip through the palette unchanged.
std::vector<std::uint8_t> stableIndices() {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 256; ++i) {
        const Rgb c = DeltPaletteScaled()[static_cast<std::size_t>(i)];
        // An index drops out when the search gives back another one, for example when two entries
        // have the same colour and the search settles on the other.
        if (NearestPaletteIndex(c) == i)
            out.push_back(static_cast<std::uint8_t>(i));
    }
    return out;
}

// Fills a picture with stable indices chosen by position: pixel (2, 1) gives 2 * 7 + 1 * 3 = 17,
// taken modulo the number of stable indices. The value depends on x and y and not on the size, so
// pictures of different sizes agree wherever they overlap. At least one stable index must exist,
// or the modulo would divide by zero.
IndexedPicture patterned(int w, int h) {
    const auto stable = stableIndices();
    IndexedPicture p(w, h, GalaxyPalette());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setIndex(x, y, stable[static_cast<std::size_t>(x * 7 + y * 3) % stable.size()]);
    return p;
}

class BattlePictureTest : public BattleUiTest {
protected:
    // Returns the path, so that a picture can be written and loaded in a single expression.
    fs::path bmp(const std::string& name, const IndexedPicture& p) {
        const fs::path f = root() / name;
        WriteBmpFile(p, f);
        return f;
    }
    void loadPicture(TBattleWindow& w, const fs::path& f) {
        // The name has to be queued before the click, because the click runs the file dialog to
        // its end.
        prompts.fileNames << qpath(f);
        w.LoadBtn->click();
    }
};

TEST_F(BattlePictureTest, TheProgressWindowIsSmallWithoutBorderIconsAndStaysOnTop) {
    TProgressWin* win = progressWindow();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->size(), QSize(208, 34));
    EXPECT_EQ(win->Bar->objectName(), "Bar");
    EXPECT_EQ(win->Bar->minimum(), 0);
    // This is the range before any use; a load changes the maximum to suit the picture.
    EXPECT_EQ(win->Bar->maximum(), 100);
    const Qt::WindowFlags flags = win->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // With this flag Qt adds no title bar buttons by default, so the four hints checked below must
    // all be absent.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    EXPECT_FALSE(win->isVisible());
}

TEST_F(BattlePictureTest, LoadEncodesTheFileAndShowsWhatIsStored) {
    auto w = newWindow();
    ShowRecorder shows;
    ASSERT_TRUE(progressWindow());
    // Installed after the window is made and before the load, so both showings are recorded. Qt
    // drops the filter by itself when the recorder is destroyed.
    progressWindow()->installEventFilter(&shows);

    const IndexedPicture source = patterned(91, 75);
    loadPicture(*w, bmp("in.bmp", source));
    EXPECT_TRUE(shownOfKind("error").isEmpty()) << shownOfKind("error").join("; ").toStdString();
    EXPECT_EQ(w->battle().picture, EncodeDelt(source));
    EXPECT_EQ(w->battle().picture.size(), delt_layout::EncodedSize);
    // The window shows the picture decoded from the stored bytes, not the one read from the file.
    EXPECT_EQ(w->picture(), DecodeDelt(w->battle().picture));
    // Holds because patterned() uses indices that encode back to themselves; other indices could
    // come back changed.
    EXPECT_EQ(w->picture().pixels, source.pixels);
    EXPECT_EQ(w->picture().palette, GalaxyPalette());
    EXPECT_TRUE(w->isModified());

    // Two separate showings, encoding first: the display needs the stored bytes before it can
    // decode them.
    EXPECT_EQ(shows.captions,
              (QStringList{"Encoding DELT Resource...", "Decoding DELT Resource..."}));
    EXPECT_FALSE(progressWindow()->isVisible());
    // The picture has 75 rows, and 74 is the number of the last one counting from 0.
    EXPECT_EQ(progressWindow()->Bar->maximum(), 74);
    EXPECT_EQ(progressWindow()->Bar->value(), 74);
}

TEST_F(BattlePictureTest, LoadSaysHowManyPixelsBecameWhiteThatWereNotWhite) {
    auto w = newWindow();
    loadPicture(*w, bmp("in.bmp", patterned(91, 75)));
    EXPECT_TRUE(shownOfKind("info").isEmpty());

    // Index 0 gets a colour that matches nothing, and index 1 becomes white. The count of 3 relies
    // on no other pixel of the pattern using index 0.
    IndexedPicture odd = patterned(91, 75);
    odd.palette[0] = {255, 0, 255}; // near no palette entry
    odd.palette[1] = {255, 255, 255};
    for (int x = 0; x < 3; ++x)
        odd.setIndex(x, 0, 0);
    odd.setIndex(3, 0, 1); // white already: not counted
    loadPicture(*w, bmp("odd.bmp", odd));
    EXPECT_EQ(shownOfKind("info"), QStringList{QString::fromStdString(ForcedWhiteMessage(3))});
    // The three pixels that were forced and the one that was white already all end up at index
    // 255.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(w->picture().index(x, 0), 255) << x;
}

// The warning counts in each language's own plural forms (French takes the singular for
// 0 and 1); English reads as the library says it. No pixel made white: no warning.
TEST_F(BattlePictureTest, TheWhiteningWarningCountsInEachLanguage) {
    EnglishAfterwards english;
    const char* const one = "%1 pixel of the picture had no colour near the game's palette and "
                            "became white.";
    const char* const many = "%1 pixels of the picture had no colour near the game's palette "
                             "and became white.";
    const struct {
        const char* code;
        const char* caption;
        const char* singular;
        const char* plural;
        bool zeroIsSingular;
    } cases[] = {
        {"en", "Warning", one, many, false},
        {"de", "Warnung",
         "%1 Pixel des Bildes hatte keine Farbe nahe der Palette des Spiels und wurde wei\u00df.",
         "%1 Pixel des Bildes hatten keine Farbe nahe der Palette des Spiels und wurden "
         "wei\u00df.",
         false},
        {"fr", "Avertissement",
         "%1 pixel de l'image n'avait aucune couleur proche de la palette du jeu et est devenu "
         "blanc.",
         "%1 pixels de l'image n'avaient aucune couleur proche de la palette du jeu et sont "
         "devenus blancs.",
         true},
        {"es", "Advertencia",
         "%1 p\u00edxel de la imagen no ten\u00eda ning\u00fan color cercano a la paleta del "
         "juego y qued\u00f3 en blanco.",
         "%1 p\u00edxeles de la imagen no ten\u00edan ning\u00fan color cercano a la paleta "
         "del juego y quedaron en blanco.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The language is set before the window is created and its warning composed. If the
        // translation could not be installed, the texts below would be compared in the wrong
        // language.
        ASSERT_TRUE(installTranslations(c.code));
        // 0 and 1 are where the singular rules differ between the languages; 2 and 5 are plain
        // plurals.
        for (const int n : {0, 1, 2, 5}) {
            SCOPED_TRACE(n);
            auto w = newWindow();
            IndexedPicture odd = patterned(91, 75);
            odd.palette[0] = {255, 0, 255}; // near no palette entry
            for (int x = 0; x < n; ++x)
                odd.setIndex(x, 0, 0);
            prompts.shown.clear();
            loadPicture(*w, bmp("odd.bmp", odd));
            const QStringList shown = shownOfKind("info");
            // No prompt appears for 0, so the form is looked up directly. French gives the
            // singular with 0 filled in, the other three the plural.
            if (n == 0) {
                EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
                // Never shown, but a form of its own where the language has one.
                EXPECT_EQ(QCoreApplication::translate(
                              "korvane::ui::TBattleWindow",
                              "%n pixel(s) of the picture had no colour near the game's palette "
                              "and became white.",
                              nullptr, 0),
                          QString::fromUtf8(c.zeroIsSingular ? c.singular : c.plural).arg(0));
                continue;
            }
            // All four languages use the singular for 1, so zeroIsSingular plays no part here.
            const QString expected = QString::fromUtf8(n == 1 ? c.singular : c.plural).arg(n);
            ASSERT_EQ(shown, QStringList{expected});
            EXPECT_EQ(prompts.shown.last().caption, QString::fromUtf8(c.caption));
            // The window and the library each compose this sentence, so the English versions are
            // held to the same wording.
            if (QString(c.code) == "en") {
                EXPECT_EQ(expected.toStdString(), ForcedWhiteMessage(n));
            }
        }
    }
}

TEST_F(BattlePictureTest, APictureOfAnotherSizeKeepsItsTopLeftCornerAndTheRestIsWhite) {
    auto w = newWindow();
    loadPicture(*w, bmp("small.bmp", patterned(50, 50)));
    const IndexedPicture small = patterned(50, 50);
    // For the 50 by 50 picture, pixel (49, 49) comes from the file, while (50, 49) lies outside it
    // and has to be 255.
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 91; ++x)
            ASSERT_EQ(w->picture().index(x, y), small.contains(x, y) ? small.index(x, y) : 255)
                << x << "," << y;
    // Loaded into the same window, so the white margin of the small picture has to be overwritten.
    // Columns from 91 and rows from 75 on are cut off.
    loadPicture(*w, bmp("large.bmp", patterned(200, 100)));
    const IndexedPicture large = patterned(200, 100);
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 91; ++x)
            ASSERT_EQ(w->picture().index(x, y), large.index(x, y)) << x << "," << y;
}

TEST_F(BattlePictureTest, SavedPictureLoadsBackToTheSameStoredData) {
    auto w = newWindow();
    loadPicture(*w, bmp("in.bmp", patterned(91, 75)));
    const fs::path out = root() / "out.bmp";
    prompts.fileNames << qpath(out);
    w->SaveBtn->click();
    const IndexedPicture saved = ReadBmpFile(out);
    EXPECT_EQ(saved, w->picture());

    // A second, new window makes sure that the matching bytes come from the file and not from the
    // first window's state.
    auto other = newWindow();
    loadPicture(*other, out);
    EXPECT_EQ(other->battle().picture, w->battle().picture);
}

TEST_F(BattlePictureTest, AFileThatIsNoBitmapLeavesThePictureAsItWas) {
    auto w = openWindow(makeBattle("Tour"));
    const Bytes before = w->battle().picture;
    const fs::path f = root() / "bad.bmp";
    // Begins with the letters of a real bitmap's signature, so the file cannot be turned away by
    // those two bytes alone.
    writeText(f, "BM this is not a bitmap");
    loadPicture(*w, f);
    EXPECT_EQ(shownOfKind("error"), QStringList{QString("bad.bmp: ") + kBmpInvalid});
    EXPECT_EQ(w->battle().picture, before);
    EXPECT_FALSE(w->isModified());
    // An error must not leave the progress window standing on top of the others.
    EXPECT_FALSE(progressWindow()->isVisible());
}

TEST_F(BattlePictureTest, CancelledDialogsChangeNothing) {
    // Neither button has a file name queued, so both dialogs are cancelled.
    auto w = newWindow();
    w->LoadBtn->click();
    w->SaveBtn->click();
    EXPECT_FALSE(w->isModified());
    EXPECT_EQ(w->battle().picture, NewBattle().picture);
}

// The answer given to the question, and whether the picture is expected to be cleared.
struct ClearCase {
    bool yes;
    bool cleared;
};

class ClearTest : public BattlePictureTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, ClearAsksAndOnYesStoresEveryPixelAs255) {
    auto w = newWindow();
    loadPicture(*w, bmp("in.bmp", patterned(91, 75)));
    const Bytes loaded = w->battle().picture;
    // Drops anything shown during the load, so that the question is the single prompt counted
    // below.
    prompts.shown.clear();
    prompts.yesNoAnswers << GetParam().yes;
    w->ClearBtn->click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Are you sure you want to clear the bitmap?");
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    if (!GetParam().cleared) {
        EXPECT_EQ(w->battle().picture, loaded);
        // After No, the stored bytes being unchanged is all there is to check.
        return;
    }
    const IndexedPicture white(91, 75, GalaxyPalette(), 255);
    EXPECT_EQ(w->battle().picture, EncodeDelt(white));
    // What is shown is what is stored, so Save... writes a picture to edit.
    EXPECT_EQ(w->picture(), white);
    const fs::path out = root() / "cleared.bmp";
    prompts.fileNames << qpath(out);
    w->SaveBtn->click();
    EXPECT_EQ(ReadBmpFile(out), white);
    // Also sends the cleared picture through a battle file, since the checks above cover the
    // window and the .bmp.
    w->save(qpath(root() / "cleared.lfd"));
    EXPECT_EQ(DecodeDelt(ReadBattleFile(root() / "cleared.lfd")), white);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearTest,
                         ::testing::Values(ClearCase{true, true}, ClearCase{false, false}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.yes ? "Yes" : "No");
                         }));

TEST_F(BattlePictureTest, ThePictureIsPaintedAtDoubleSize) {
    auto w = newWindow();
    loadPicture(*w, bmp("in.bmp", patterned(91, 75)));
    // grab() renders the widget into a pixmap, so the window need not be on screen.
    const QImage shot = w->BattlePic->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(182, 150));
    // The first and last pixels and two from the inside, so a shift or a swap of x and y shows up.
    for (const QPoint p : {QPoint(0, 0), QPoint(45, 30), QPoint(90, 74), QPoint(13, 61)}) {
        const Rgb c = w->picture().colour(p.x(), p.y());
        // Checks two opposite corners of each 2 by 2 block. Picture pixel (45, 30) covers (90, 60)
        // to (91, 61), and the last one, (90, 74), ends at (181, 149), the last pixel of the
        // widget.
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 1)})
            EXPECT_EQ(shot.pixelColor(2 * p + d), QColor(c.red, c.green, c.blue))
                << p.x() << "," << p.y();
    }
}

TEST_F(BattlePictureTest, OpeningABattleDecodesItsStoredPicture) {
    TBattleFile b = makeBattle("Tour");
    // This form of EncodeDelt writes the picture into the battle, so the window has to decode it
    // when it opens.
    EncodeDelt(patterned(91, 75), b);
    auto w = openWindow(b);
    EXPECT_EQ(w->picture(), DecodeDelt(b.picture));
    // image() holds the picture at its own size; the doubling happens in painting, so pixel (3, 4)
    // is looked up without a factor of 2.
    EXPECT_EQ(w->BattlePic->image().pixelColor(3, 4),
              QColor(w->picture().colour(3, 4).red, w->picture().colour(3, 4).green,
                     w->picture().colour(3, 4).blue));
}

} // namespace
} // namespace korvane::ui::test
