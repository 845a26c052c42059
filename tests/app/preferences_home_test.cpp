/*
 * Checks that a leading ~ in a folder setting turns into the home folder. Each row of the table
 * goes first straight through expandHome, then through an ini file that a PreferencesStore loads,
 * and both ways must give the same path. Rows without a ~ of the user's own must come back
 * unchanged.
 */
#include "app_fixture.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

struct HomeCase {
    const char* name;
    QString written;
    QString read; // with HOME for the home folder
};
void PrintTo(const HomeCase& c, std::ostream* os) {
    *os << c.name;
}

class HomeFolder : public ::testing::TestWithParam<HomeCase> {};

// The labels suggest ~/tie: it reads as a shell reads it, wherever the folders are read.
TEST_P(HomeFolder, IsExpandedWhereTheFoldersAreRead) {
    const HomeCase& c = GetParam();
    QString expected = c.read;
    // The home folder differs by machine, so rows write HOME for it: with a home of /home/u,
    // "HOME/tie" becomes "/home/u/tie". Rows without HOME are compared as written.
    expected.replace("HOME", QDir::homePath());
    EXPECT_EQ(expandHome(c.written), expected);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("prefs.ini");
    {
        // The inner block ends this QSettings, which writes its values out, before the store opens
        // the same file.
        QSettings s(file, QSettings::IniFormat);
        s.setValue(pref_names::TIEDirectory, c.written);
        s.setValue(pref_names::ResourceDirectory, c.written + "/resource");
        s.setValue(pref_names::MissionDirectory, c.written);
    }
    PreferencesStore store(std::make_unique<QSettings>(file, QSettings::IniFormat));
    const TPreferences p = store.load();
    EXPECT_EQ(p.tieDirectory, expected);
    EXPECT_EQ(p.resourceDirectory, expandHome(c.written + "/resource"));
    EXPECT_EQ(p.missionDirectory, expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, HomeFolder,
                         ::testing::Values(HomeCase{"Home", "~", "HOME"},
                                           HomeCase{"BelowHome", "~/tie", "HOME/tie"},
                                           HomeCase{"Absolute", "/games/tie", "/games/tie"},
                                           HomeCase{"AnotherUsersHome", "~alice/tie", "~alice/tie"},
                                           HomeCase{"TildeInside", "/games/~/tie", "/games/~/tie"},
                                           HomeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::ui::test
