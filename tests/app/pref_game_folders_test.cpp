// The Preferences dialog's game folders: Browse, Find Game, and what a folder lacks.
#include "app_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "app/pref_dialog.h"
#include "app/pref_game_folders.h"

namespace korvane::ui::test {
namespace {

class GameFolders : public EditorTest {
protected:
    // A fake game: its program, RESOURCE and MISSION (MISSION left out when asked).
    QString makeGame(const QString& where, bool withMission = true) {
        // mkpath makes the parents too, so a deep path such as "home/games/TIE" works in one call.
        // It must come before the program file, since opening a file for writing creates no
        // folders.
        QDir(dir.path()).mkpath(where + "/RESOURCE");
        if (withMission)
            QDir(dir.path()).mkpath(where + "/MISSION");
        // Opening for writing creates an empty file, which is enough for the folder to count as a
        // game here. The path is returned with native separators because the tests compare it as
        // text.
        QFile exe(dir.filePath(where + "/TIE95.EXE"));
        EXPECT_TRUE(exe.open(QIODevice::WriteOnly));
        return QDir::toNativeSeparators(dir.filePath(where));
    }
    // Runs Preferences, doing what inside the dialog; true when it was confirmed.
    void inPreferences(const std::function<void(TPrefDialog&)>& what) {
        // The function runs each time Preferences is shown, which can be more than once in one
        // call. Other dialogs are accepted without it.
        onDialog = [&](QDialog& d) {
            if (auto* p = qobject_cast<TPrefDialog*>(&d))
                what(*p);
            return int(QDialog::Accepted);
        };
        main->Preferences1Click();
    }
    // Questions are recorded in the same list as information boxes, so the tests filter by kind
    // before they count.
    QStringList infos() const {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == "info")
                out << s.text;
        return out;
    }
};

TEST_F(GameFolders, BrowseForTheGamesFolderFillsTheOtherTwoOrSaysWhatItLacks) {
    const QString game = makeGame("TIE"), half = makeGame("HALF", false);
    // Each Browse click takes the next queued name: the complete game first, then the one without
    // MISSION.
    prompts.fileNames << game << half;
    QString resource, mission;
    inPreferences([&](TPrefDialog& d) {
        d.TIEDirBrowse->click();
        // Read between the two clicks, so these are the values that the complete game filled in.
        resource = d.ResourceDir->text();
        mission = d.MissionDir->text();
        d.TIEDirBrowse->click();
    });
    EXPECT_EQ(resource, game + QDir::separator() + "RESOURCE");
    EXPECT_EQ(mission, game + QDir::separator() + "MISSION");
    // The complete game brings no message, so the only one is about the second folder.
    ASSERT_EQ(infos().size(), 1);
    EXPECT_TRUE(infos()[0].contains("no MISSION folder in " + half)) << infos()[0].toStdString();
    // Kept as chosen, since the user said so after being told once more on OK.
    EXPECT_EQ(main->preferences().tieDirectory, half);
}

TEST_F(GameFolders, BrowseForAFolderSetsItAndCancelChangesNothing) {
    const QString game = makeGame("TIE");
    // One name is queued for two Browse clicks. The second click finds none left, which counts as
    // a cancel and leaves the resource folder empty.
    prompts.fileNames << game + "/MISSION";
    inPreferences([&](TPrefDialog& d) {
        d.MissionDirBrowse->click();
        d.ResourceDirBrowse->click(); // cancelled
    });
    EXPECT_EQ(main->preferences().missionDirectory, QDir::toNativeSeparators(game + "/MISSION"));
    EXPECT_EQ(main->preferences().resourceDirectory, "");
    // The chosen folder exists and the empty ones count as unset, so OK has nothing to ask about.
    EXPECT_TRUE(prompts.texts().filter("not right").isEmpty());
}

TEST_F(GameFolders, OkWithAFolderThatLacksSomethingAsksToCorrectIt) {
    const QString half = makeGame("HALF", false);
    int shown = 0;
    // Yes shows the dialog again, where the same folders are entered, and No then keeps them. That
    // gives two showings and two questions.
    prompts.yesNoAnswers << true << false; // correct it; then keep it
    inPreferences([&](TPrefDialog& d) {
        ++shown;
        d.TIEDir->setText(half);
        d.ResourceDir->setText(half + "/RESOURCE");
        // RESOURCE exists, but MISSION is missing in two ways: the game folder lacks it, and the
        // mission folder itself is not there. One question has to name both.
        d.MissionDir->setText(half + "/MISSION");
    });
    EXPECT_EQ(shown, 2) << "Yes goes back to the dialog";
    const QStringList asked = prompts.texts().filter("not right");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains("no MISSION folder in " + half));
    EXPECT_TRUE(
        asked[0].contains("there is no folder " + QDir::toNativeSeparators(half + "/MISSION")));
    EXPECT_EQ(main->preferences().tieDirectory, half);
}

TEST(FolderProblems, EmptyFoldersAreUnsetAndTildeIsTheHomeFolder) {
    EXPECT_TRUE(folderProblems("", "", "").isEmpty());
    // The tilde is replaced by the home folder before the check, so it is not taken for a folder
    // of that name.
    EXPECT_EQ(folderProblems("", "~", "").size(), 0) << "the home folder is there";
    const QStringList p = folderProblems("", "/nonexistent-korvane/r", "");
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0], "there is no folder " + QDir::toNativeSeparators("/nonexistent-korvane/r"));
}

#ifndef Q_OS_WIN
// Where the search looks on Linux: the home folder and the wine prefix, both faked.
class FindGame : public GameFolders {
protected:
    void SetUp() override {
        // The base set-up comes first and still sees the real environment. Both variables are
        // saved before they are changed, and TearDown puts them back before the base's own.
        GameFolders::SetUp();
        home_ = qgetenv("HOME");
        prefix_ = qgetenv("WINEPREFIX");
        qputenv("HOME", dir.filePath("home").toLocal8Bit());
        qputenv("WINEPREFIX", dir.filePath("home/.wine").toLocal8Bit());
        // Only the home folder is made. The wine prefix exists just in a test that puts a game
        // into it.
        QDir(dir.path()).mkpath("home");
    }
    void TearDown() override {
        qputenv("HOME", home_);
        // qgetenv gives an empty array for a variable that is not set, so an empty value is put
        // back by unsetting it.
        if (prefix_.isEmpty())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", prefix_);
        GameFolders::TearDown();
    }
    QByteArray home_, prefix_;
};

TEST_F(FindGame, FillsTheFoldersFromTheGameFoundAndNamesTheOthers) {
    const QString wine = makeGame("home/.wine/drive_c/GOG Games/TIE Fighter");
    const QString inHome = makeGame("home/games/TIE");
    inPreferences([](TPrefDialog& d) { d.FindGameBtn->click(); });
    // Both games are complete; the one in the wine prefix fills the three folders, and the one
    // under home is only named in the message.
    EXPECT_EQ(main->preferences().tieDirectory, wine);
    EXPECT_EQ(main->preferences().resourceDirectory, wine + "/RESOURCE");
    EXPECT_EQ(main->preferences().missionDirectory, wine + "/MISSION");
    ASSERT_EQ(infos().size(), 1);
    EXPECT_TRUE(infos()[0].startsWith("TIE Fighter found in " + wine + " (TIE95.EXE)"));
    EXPECT_TRUE(infos()[0].contains("Also found in:\n" + inHome)) << infos()[0].toStdString();
}

TEST_F(FindGame, NothingFoundSaysWhereItLookedAndChangesNothing) {
    // This game lies four levels below home, while the one at home/games/TIE in the test before,
    // two levels down, is found.
    makeGame("home/a/b/c/TIE"); // deeper than it looks
    // Cleared first, so that an empty value afterwards shows that the search wrote nothing.
    main->preferences().tieDirectory = "";
    inPreferences([](TPrefDialog& d) { d.FindGameBtn->click(); });
    EXPECT_EQ(main->preferences().tieDirectory, "");
    ASSERT_EQ(infos().size(), 1);
    EXPECT_TRUE(infos()[0].startsWith("TIE Fighter was not found."));
    EXPECT_TRUE(infos()[0].contains(dir.filePath("home"))) << infos()[0].toStdString();
}
#endif

} // namespace
} // namespace korvane::ui::test
