// The library's errors as the editor shows them in its language: a damaged mission and a
// Recent Files entry that is gone, each named by its file.
#include <QFile>
#include <QMenu>

#include "app/app_fixture.h"
#include "ui/language.h"

namespace korvane::ui::test {
namespace {

struct Told {
    const char* code;
    const char* damaged; // cut.tie, cut short
    const char* gone;    // the first line for a Recent Files entry that is gone
};
const Told kTold[] = {
    {"en", "cut.tie: Read beyond end of file", "gone.tie: File not found"},
    {"de", "cut.tie: Lesen über das Dateiende hinaus", "gone.tie: Datei nicht gefunden"},
    {"fr", "cut.tie : Lecture au-delà de la fin du fichier", "gone.tie : Fichier introuvable"},
    {"es", "cut.tie: Lectura más allá del final del archivo",
     "gone.tie: No se encontró el archivo"},
};

class LibraryErrors : public EditorTest, public ::testing::WithParamInterface<Told> {
protected:
    void SetUp() override {
        installTranslations(GetParam().code);
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        installTranslations("en");
    }
};

TEST_P(LibraryErrors, OpeningADamagedOrMissingFileSaysSoInTheEditorsLanguage) {
    const QString cut = writeMission("cut.tie");
    QFile file(cut);
    ASSERT_TRUE(file.resize(100));
    prompts.fileNames << cut;
    main->FileOpenItemClick();
    EXPECT_EQ(windowCount(), 0);
    ASSERT_EQ(prompts.shown.size(), 2) << "the file dialog, then the error";
    prompts.shown.removeFirst();
    EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(GetParam().damaged));

    const QString gone = writeMission("gone.tie");
    main->openPath(gone);
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_TRUE(QFile::remove(gone));
    main->recentFilesMenu()->actions().first()->trigger();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].text.section('\n', 0, 0), QString::fromUtf8(GetParam().gone));
}

INSTANTIATE_TEST_SUITE_P(Languages, LibraryErrors, ::testing::ValuesIn(kTold),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
} // namespace korvane::ui::test
