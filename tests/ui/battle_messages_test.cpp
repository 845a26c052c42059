// The battle messages the library composes around a name or a size, as its errors raise
// them, shown in each of the editor's languages with the names as they are; English stays
// the library's text.
#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "english_afterwards.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_finder.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "ui/language.h"
#include "ui/library_texts.h"

namespace korvane::ui::test {
namespace {

// Runs a step that must fail and gives the text of its Error. A step that throws nothing marks the
// test as failed and yields an empty string; ADD_FAILURE is used because FAIL would return without
// a value from a function that has one. Other exceptions pass through.
std::string raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// A file of one empty directory: no resource at all.
Bytes emptyDirectory() {
    TLfdHeader dir;
    dir.setType("RMAP");
    dir.setName("resource");
    dir.setLength(0);
    return Bytes(dir.raw.begin(), dir.raw.end());
}

// A file of count empty ANIM resources and its directory.
Bytes animations(int count) {
    auto header = [](const char* type, const char* name, int length) {
        TLfdHeader h;
        h.setType(type);
        h.setName(name);
        h.setLength(length);
        return h;
    };
    Bytes out;
    const auto add = [&](const TLfdHeader& h) {
        out.insert(out.end(), h.raw.begin(), h.raw.end());
    };
    // The directory's length counts 16 bytes for each entry, so two resources give 32.
    add(header("RMAP", "resource", 16 * count));
    // The first pass writes the directory's entries, the second the headers of the resources
    // themselves. With length 0 no data follows a header, so both passes write the same bytes: a
    // count of 2 gives five headers in all.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i)
            add(header("ANIM", i ? "frame2" : "frame1", 0));
    return out;
}

// The count of resources a file that is not a battle holds, in each language's plural.
TEST(BattleMessages, TheResourcesNotABattleHoldsAreCounted) {
    EnglishAfterwards english;
    struct Case {
        int count;
        const char* english;
        const char* german;
        const char* french;
    };
    const Case cases[] = {
        {1, "Not a battle: it holds no TEXT resource (it holds 1 resource: ANIM frame1).",
         "Keine Schlacht: sie enthält keine TEXT-Ressource (sie enthält 1 Ressource: ANIM frame1).",
         "Pas une bataille : il ne contient aucune ressource TEXT (il contient 1 ressource : ANIM "
         "frame1)."},
        {2,
         "Not a battle: it holds no TEXT resource (it holds 2 resources: ANIM frame1, ANIM "
         "frame2).",
         "Keine Schlacht: sie enthält keine TEXT-Ressource (sie enthält 2 Ressourcen: ANIM frame1, "
         "ANIM frame2).",
         "Pas une bataille : il ne contient aucune ressource TEXT (il contient 2 ressources : ANIM "
         "frame1, ANIM frame2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string message =
            raised([&] { ReadBattleBytes(animations(c.count), "battle1"); });
        // In the second round French is still installed from the first, so this also shows that
        // the library's own text does not follow the editor's language.
        EXPECT_EQ(message, c.english);
        ASSERT_TRUE(installTranslations("en"));
        EXPECT_EQ(libraryText(message), QString::fromUtf8(c.english));
        ASSERT_TRUE(installTranslations("de"));
        EXPECT_EQ(libraryText(message), QString::fromUtf8(c.german));
        ASSERT_TRUE(installTranslations("fr"));
        EXPECT_EQ(libraryText(message), QString::fromUtf8(c.french));
    }
}

TEST(BattleMessages, EachIsShownInTheEditorsLanguageWithItsNameKept) {
    EnglishAfterwards english;
    TBattleFile longPicture = NewBattle();
    // Nine characters, one more than a picture name may have; the battle is refused only when it
    // is written.
    longPicture.sections[2].strings[0] = "PICTURE99";
    struct Case {
        const char* what;
        // Filled while the arrays below are built, before the loop installs a language, so a step
        // that no longer fails is reported there.
        std::string message;
        const char* name; // kept as it is in every language
        // Part of the German text, looked up inside the message shown and not compared with the
        // whole.
        const char* german;
    };
    const Case cases[] = {
        {"mission name", raised([] { CheckMissionName("a/b"); }), "a/b",
         "Der Missionsname „a/b“ kann keine Missionsdatei benennen"},
        {"resource name", raised([] { TLfdHeader().setName("TOOLONG99"); }), "TOOLONG99",
         "Der Ressourcenname „TOOLONG99“ ist länger als 8 Zeichen."},
        {"battle file name", raised([] { WriteBattleBytes(NewBattle(), "battle100"); }),
         "battle100", "Der Dateiname der Schlacht „battle100“"},
        {"picture name", raised([&] { WriteBattleBytes(longPicture, "battle1"); }), "PICTURE99",
         "Der Bildname „PICTURE99“ ist länger als 8 Zeichen"},
        {"not a battle", raised([] { ReadBattleBytes(emptyDirectory(), "battle1"); }), "",
         "Keine Schlacht: sie enthält keine TEXT-Ressource (sie enthält überhaupt keine "
         "Ressource)."},
        {"not a battle, named",
         "VOICE.LFD is not a battle: it holds no TEXT resource (it holds no resource at all).",
         "VOICE.LFD", "VOICE.LFD ist keine Schlacht: sie enthält keine TEXT-Ressource"},
    };
    // The name has a space and a letter outside ASCII, given as its UTF-8 bytes, so the path's way
    // into the message is tested too.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "korvane battle messages \xC3\xA9";
    std::filesystem::remove_all(folder);
    // The folder must be missing for this problem and present but empty for the next, hence the
    // removal before and the creation between the two checks.
    const std::string notAFolder = CheckGameFolder(folder).problem;
    std::filesystem::create_directory(folder);
    const std::string noFolders = CheckGameFolder(folder).problem;
    std::filesystem::remove_all(folder);
    // Has to outlive the cases, which keep only the pointer from c_str().
    const std::string folderName = utf8Path(folder);
    const Case more[] = {
        {"renamed battle",
         raised([] { ReadBattleBytes(WriteBattleBytes(NewBattle(), "battle1"), "tour"); }),
         "BATTLE1.LFD", "Diese Datei enthält eine Schlacht, die als BATTLE1.LFD erstellt wurde"},
        {"renamed import", RenamedImportQuestion("Tour Ete.LFD", "tour", "Tour Ete", "BATTLE3.LFD"),
         "BATTLE3.LFD", "Trotzdem importieren? Die Datei BATTLE3.LFD des Platzes"},
        {"not a folder", notAFolder, folderName.c_str(), " ist kein Ordner"},
        {"no game folders", noFolders, folderName.c_str(), "kein Ordner RESOURCE oder MISSION in "},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(more), std::end(more));
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        // Hides the outer object of the same name, which still lives until the test ends.
        const QString english = QString::fromStdString(c.message);
        ASSERT_TRUE(installTranslations("en"));
        EXPECT_EQ(libraryText(c.message), english);
        for (const char* code : {"de", "fr", "es"}) {
            SCOPED_TRACE(code);
            ASSERT_TRUE(installTranslations(code));
            const QString shown = libraryText(c.message);
            // A message that comes out untranslated is caught here for all three languages; only
            // German is compared by its words as well.
            EXPECT_NE(shown, english);
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.name))) << shown.toStdString();
            // A string_view compares the characters, where two const char* would compare
            // addresses.
            if (std::string_view(code) == "de") {
                EXPECT_TRUE(shown.contains(QString::fromUtf8(c.german))) << shown.toStdString();
            }
        }
    }
}

} // namespace
} // namespace korvane::ui::test
