/*
 * Checks how preferences are parsed, stored, deleted and edited. The store tests work on settings
 * files in a temporary folder and often look at the raw keys beside the loaded values, so the
 * stored form is checked as well as the round trip. Further tests cover the move from an older
 * settings file and the default location, which differs between Windows and other systems. The
 * last ones run the Preferences dialog from the main window, with a handler that plays the user
 * while the dialog is open.
 */
#include "app/app_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "app/pref_dialog.h"
#include "case_name.h"
#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

// Where the text cannot be read as a number, expected equals defaultValue. Elsewhere the two
// differ, so the result can only come from the text.
struct FlagCase {
    const char* text;
    bool defaultValue;
    bool expected;
};

class FlagParsing : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagParsing, ReadsDecimalHexOrTheDefault) {
    const FlagCase c = GetParam();
    EXPECT_EQ(parseFlag(c.text, c.defaultValue), c.expected) << c.text;
}

// Texts that are not numbers appear with both defaults where it matters: "yes" gives false with
// one and true with the other, so the fallback is the default and not a fixed value. Any number
// but zero is true, even -3. 99999999999 does not fit in 32 bits and falls back to its default,
// false.
INSTANTIATE_TEST_SUITE_P(
    Texts, FlagParsing,
    ::testing::Values(FlagCase{"1", false, true}, FlagCase{"0", true, false},
                      FlagCase{"-3", false, true}, FlagCase{"17", false, true},
                      FlagCase{"0x10", false, true}, FlagCase{"0X0", true, false},
                      FlagCase{"0x", true, true}, // too short for hex
                      FlagCase{"0x", false, false}, FlagCase{"0xZZ", true, true},
                      FlagCase{"yes", false, false}, FlagCase{"yes", true, true},
                      FlagCase{"", true, true}, FlagCase{"99999999999", false, false}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The default is part of the name because "0x" and "yes" each occur twice, and GoogleTest
        // does not accept two cases with the same name.
        return caseName(p.text, p.defaultValue ? "DefaultOn" : "DefaultOff");
    }));

class PreferencesStoreTest : public ::testing::Test {
protected:
    QString file() const { return dir.filePath("korvane.ini"); }
    // QSettings cannot be copied. Returning it works because the object is built directly in the
    // caller's place, so this must stay a single return expression.
    QSettings raw() const { return QSettings(file(), QSettings::IniFormat); }
    QTemporaryDir dir;
};

// No file exists yet. The flags are also spelled out one by one, so a changed default in
// TPreferences is noticed and not merely compared with itself.
TEST_F(PreferencesStoreTest, FirstStartGivesTheDefaults) {
    const TPreferences p = storeAt(file())->load();
    EXPECT_EQ(p, TPreferences{});
    EXPECT_TRUE(p.showFGNames);
    EXPECT_FALSE(p.showFGTypes);
    EXPECT_FALSE(p.stopOnStopPoints);
    EXPECT_TRUE(p.messageShortIDs);
    EXPECT_TRUE(p.checkMissionAtSave);
    EXPECT_TRUE(p.tieDirectory.isEmpty());
}

// Each flag is set to the opposite of its default, so a value that is not written or not read back
// shows up as a difference.
TEST_F(PreferencesStoreTest, RoundTripWritesTheEightValuesAsText) {
    TPreferences p;
    p.tieDirectory = "c:\\tie";
    p.resourceDirectory = "c:\\tie\\resource\\";
    p.missionDirectory = "c:\\tie\\mission\\";
    p.showFGNames = false;
    p.showFGTypes = true;
    p.stopOnStopPoints = true;
    p.messageShortIDs = false;
    p.checkMissionAtSave = false;
    storeAt(file())->save(p);
    EXPECT_EQ(storeAt(file())->load(), p);
    QSettings s = raw();
    EXPECT_EQ(s.value("Default TIE Directory").toString(), "c:\\tie");
    EXPECT_EQ(s.value("TIE Resource Directory").toString(), "c:\\tie\\resource\\");
    EXPECT_EQ(s.value("TIE Mission Directory").toString(), "c:\\tie\\mission\\");
    // The spelling of the keys is part of the stored format. A key spelled otherwise would no
    // longer find the values users already have.
    EXPECT_EQ(s.value("Show FG Names in Breifing").toString(), "0");
    EXPECT_EQ(s.value("Show FG Types in Breifing").toString(), "1");
    EXPECT_EQ(s.value("Stop Breifing Playback On Stop Points").toString(), "1");
    EXPECT_EQ(s.value("Default to Message Short IDs").toString(), "0");
    EXPECT_EQ(s.value("Check Mission for Errors at Save").toString(), "0");
    // Three directories and five flags, and nothing else beside them.
    EXPECT_EQ(s.allKeys().size(), 8);
}

TEST_F(PreferencesStoreTest, StoredFlagsAreParsed) {
    {
        // The block ends the life of this object, which writes its values out before the store
        // below reads the file.
        QSettings s = raw();
        // 0x1F turns on a flag that is off by default, "off" is no number and leaves its flag at
        // the default of on, and "0" turns off one that is on by default.
        s.setValue("Show FG Types in Breifing", "0x1F");
        s.setValue("Show FG Names in Breifing", "off");
        s.setValue("Check Mission for Errors at Save", "0");
    }
    const TPreferences p = storeAt(file())->load();
    EXPECT_TRUE(p.showFGTypes);
    EXPECT_TRUE(p.showFGNames);
    EXPECT_FALSE(p.checkMissionAtSave);
}

TEST_F(PreferencesStoreTest, AValueThatIsNoStringIsAnError) {
    {
        QSettings s = raw();
        // A list of two strings cannot pass as one string. The store must report the key by name
        // and not quietly take the default.
        s.setValue("Default TIE Directory", QStringList{"a", "b"});
    }
    try {
        storeAt(file())->load();
        FAIL() << "no error";
    } catch (const korvane::Error& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'Default TIE Directory'");
    }
}

TEST_F(PreferencesStoreTest, RemoveDeletesEveryValue) {
    // The same store object is used before and after the deletion, so remove must leave it able to
    // save again.
    auto store = storeAt(file());
    store->save(TPreferences{});
    store->remove();
    EXPECT_TRUE(raw().allKeys().isEmpty());
    EXPECT_EQ(storeAt(file())->load(), TPreferences{});
    // Confirming again later writes a new key.
    store->save(TPreferences{});
    EXPECT_EQ(raw().allKeys().size(), 8);
}

// The names decide where the user's settings are kept, so changing one would make the program look
// in another place.
TEST(DefaultSettings, UseTheKorvaneOrganisationAndApplication) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "on Windows the settings are a registry key of their own (RegistrySettings)";
#endif
    PreferencesStore store;
    EXPECT_EQ(store.settings().organizationName(), "Korvane");
    EXPECT_EQ(store.settings().applicationName(), "Korvane");
    EXPECT_EQ(store.settings().scope(), QSettings::UserScope);
}

// Settings an older build kept in a file of their own are moved into the current ones once.
class AdoptOldSettings : public ::testing::Test {
protected:
    // The old file lies directly in the settings folder and the current one in a subfolder, both
    // with the same file name.
    QString oldFile() const { return dir.filePath("Korvane.conf"); }
    QString currentFile() const { return dir.filePath("Korvane/Korvane.conf"); }
    void writeOld() const {
        QSettings old(oldFile(), QSettings::IniFormat);
        old.setValue("Default TIE Directory", "/games/tie");
        old.setValue("Show FG Types in Breifing", "1");
        // This is not one of the eight preferences. It shows that the move copies whatever keys
        // the old file holds, including those in groups.
        old.setValue("Recent Files/1", "/games/tie/mission/b1m1fw.tie");
    }
    QTemporaryDir dir;
};

// The old file may go only once its values are in the current settings, so the test checks both:
// the file is gone, and the preferences and the recent file are found in the new place.
TEST_F(AdoptOldSettings, CopiesEveryValueAndDeletesTheOldFile) {
    writeOld();
    QSettings old(oldFile(), QSettings::IniFormat);
    QSettings current(currentFile(), QSettings::IniFormat);
    EXPECT_TRUE(adoptOldSettings(old, current));
    EXPECT_FALSE(QFile::exists(oldFile()));
    const TPreferences p = storeAt(currentFile())->load();
    EXPECT_EQ(p.tieDirectory, "/games/tie");
    EXPECT_TRUE(p.showFGTypes);
    EXPECT_EQ(QSettings(currentFile(), QSettings::IniFormat).value("Recent Files/1").toString(),
              "/games/tie/mission/b1m1fw.tie");
}

TEST_F(AdoptOldSettings, CurrentSettingsWinAndTheOldFileStays) {
    writeOld();
    // Saving the defaults is enough to count as existing settings. The old directory must then not
    // come through, and loading still gives the defaults.
    storeAt(currentFile())->save(TPreferences{});
    QSettings old(oldFile(), QSettings::IniFormat);
    QSettings current(currentFile(), QSettings::IniFormat);
    EXPECT_FALSE(adoptOldSettings(old, current));
    EXPECT_TRUE(QFile::exists(oldFile()));
    EXPECT_EQ(storeAt(currentFile())->load(), TPreferences{});
}

// Without an old file the function returns false and must not leave an empty current file behind,
// which could later look like settings of the user's own.
TEST_F(AdoptOldSettings, NoOldFileChangesNothing) {
    QSettings old(oldFile(), QSettings::IniFormat);
    QSettings current(currentFile(), QSettings::IniFormat);
    EXPECT_FALSE(adoptOldSettings(old, current));
    EXPECT_FALSE(QFile::exists(currentFile()));
}

TEST_F(AdoptOldSettings, AFailedCopyKeepsTheOldFile) {
    writeOld();
    // A file where the new settings' folder would be: the copy cannot be written.
    QFile blocker(dir.filePath("Korvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With a plain file in the way of the folder, the values can be set in memory but not written.
    // The old file is then the only copy, so it must survive and stay readable.
    QSettings old(oldFile(), QSettings::IniFormat);
    QSettings current(currentFile(), QSettings::IniFormat);
    EXPECT_FALSE(adoptOldSettings(old, current));
    EXPECT_TRUE(QFile::exists(oldFile()));
    EXPECT_EQ(QSettings(oldFile(), QSettings::IniFormat).value("Default TIE Directory").toString(),
              "/games/tie");
}

#if !defined(Q_OS_WIN)
// The default store, with the user's settings folder moved into a scratch folder.
class DefaultSettingsFolder : public AdoptOldSettings {
protected:
    void SetUp() override { setUserPath(dir.path()); }
    void TearDown() override {
        // The path is set for the whole process. Without this, later tests would look for their
        // settings in a scratch folder that has been deleted.
        setUserPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // Sets both formats, so the redirection holds whichever of them the default store uses.
    // QSettings objects that already exist are not affected, so it has to run before a store is
    // made.
    static void setUserPath(const QString& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }
};

TEST_F(DefaultSettingsFolder, LiveInAFolderOfTheirOwn) {
    PreferencesStore store;
    EXPECT_EQ(store.settings().fileName(), currentFile());
    store.save(TPreferences{});
    EXPECT_TRUE(QFile::exists(currentFile()));
    EXPECT_FALSE(QFile::exists(oldFile()));
}

TEST_F(DefaultSettingsFolder, AnOlderFileIsReadOnceAndDeletedPreferencesStayDeleted) {
    writeOld();
    {
        // The first store takes over the old file and deletes it. The block closes that store
        // before the next one is made, as between two runs of the program.
        PreferencesStore store;
        EXPECT_EQ(store.load().tieDirectory, "/games/tie");
        EXPECT_FALSE(QFile::exists(oldFile()));
        store.remove();
    }
    // If the old file were still there, this new store would take it over again and the deleted
    // preferences would come back.
    EXPECT_EQ(PreferencesStore().load(), TPreferences{});
}
#endif

#ifdef Q_OS_WIN
// On Windows the values are the registry key's own (no OrganizationDefaults below it), and
// deleting them takes the key away, as `reg query` sees it.
TEST(RegistrySettings, LiveInTheKeyItselfAndDeletingTakesTheKey) {
    // The default format is also process-wide. It is switched to native just while the store is
    // made and put back at once, so other tests keep theirs.
    const QSettings::Format format = QSettings::defaultFormat();
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    const PreferencesStore real;
    QSettings::setDefaultFormat(format);
    EXPECT_EQ(const_cast<PreferencesStore&>(real).settings().fileName(),
              "\\HKEY_CURRENT_USER\\Software\\Korvane");

    // Saving and deleting are tried on a key of the tests' own, so the real preferences of whoever
    // runs the tests are left alone.
    const QString parent = "HKEY_CURRENT_USER\\Software\\KorvaneTests";
    const QString key = parent + "\\Preferences";
    // Asks the system's own tool, whose exit code is 0 when the key exists. An empty list from
    // allKeys could not tell an empty key from a missing one.
    auto regQuery = [](const QString& k) {
        QProcess reg;
        reg.start("reg", {"query", k});
        EXPECT_TRUE(reg.waitForFinished(60000));
        return reg.exitCode();
    };
    PreferencesStore store(std::make_unique<QSettings>(key, QSettings::NativeFormat));
    store.save(TPreferences{});
    EXPECT_EQ(QSettings(key, QSettings::NativeFormat).allKeys().size(), 8);
    EXPECT_TRUE(QSettings(parent, QSettings::NativeFormat).childGroups().contains("Preferences"));
    EXPECT_EQ(regQuery(key), 0);
    store.remove();
    EXPECT_NE(regQuery(key), 0) << "the key is still there";
    // Confirming again later writes a new key.
    store.save(TPreferences{});
    EXPECT_EQ(QSettings(key, QSettings::NativeFormat).allKeys().size(), 8);
    // Removes the parent as well, together with the key written again just above, so the test
    // leaves nothing in the registry.
    PreferencesStore(std::make_unique<QSettings>(parent, QSettings::NativeFormat)).remove();
    EXPECT_NE(regQuery(parent), 0);
}
#endif

using PrefDialogTest = EditorTest;

// Gives every control a value different from the default, so each must reach both the preferences
// in memory and the store.
TEST_F(PrefDialogTest, OkStoresEveryControlAndResetsTheFileDialogDirectories) {
    auto* dlg = dialogs().get<TPrefDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Preferences");
    main->openPath(path("missing.tie")); // moves the Open dialog's directory
    // Runs in place of the user while the dialog is open, and the value it returns is the dialog's
    // result. Dialogs with another name are simply accepted.
    onDialog = [&](QDialog& d) {
        if (d.objectName() != "TPrefDialog")
            return int(QDialog::Accepted);
        // Before anything is changed, the controls must already show the current preferences, here
        // the defaults.
        EXPECT_TRUE(dlg->brfShowNames->isChecked());
        EXPECT_TRUE(dlg->CheckMsn->isChecked());
        dlg->TIEDir->setText(dir.path());
        dlg->ResourceDir->setText("r\\");
        dlg->MissionDir->setText("m\\");
        dlg->brfShowNames->setChecked(false);
        dlg->BrfShowType->setChecked(true);
        dlg->brfStopOnPts->setChecked(true);
        dlg->CheckMsn->setChecked(false);
        dlg->msgShortID->setChecked(false);
        return int(QDialog::Accepted);
    };
    main->Preferences1Click();
    const TPreferences& p = main->preferences();
    EXPECT_EQ(p.tieDirectory, dir.path());
    EXPECT_EQ(p.resourceDirectory, "r\\");
    EXPECT_EQ(p.missionDirectory, "m\\");
    EXPECT_FALSE(p.showFGNames);
    EXPECT_TRUE(p.showFGTypes);
    EXPECT_TRUE(p.stopOnStopPoints);
    EXPECT_FALSE(p.checkMissionAtSave);
    EXPECT_FALSE(p.messageShortIDs);
    EXPECT_EQ(storeAt(path("prefs.ini"))->load(), p);
    // Both file dialogs now start in the new TIE directory, whatever was opened before.
    EXPECT_EQ(main->openDirectory(), dir.path());
    EXPECT_EQ(main->saveDirectory(), dir.path());
}

TEST_F(PrefDialogTest, CancelChangesNothingInMemoryOrStore) {
    auto* dlg = dialogs().get<TPrefDialog>();
    onDialog = [&](QDialog&) {
        dlg->TIEDir->setText("elsewhere");
        dlg->msgShortID->setChecked(false);
        return int(QDialog::Rejected);
    };
    main->Preferences1Click();
    EXPECT_EQ(main->preferences(), TPreferences{});
    // The file may exist because of other settings, so the test only requires that no preference
    // was written to it.
    EXPECT_FALSE(
        QFile::exists(path("prefs.ini")) &&
        QSettings(path("prefs.ini"), QSettings::IniFormat).contains("Default TIE Directory"));
}

TEST_F(PrefDialogTest, DeleteAsksFirstAndYesClosesWithoutSaving) {
    auto* dlg = dialogs().get<TPrefDialog>();
    storeAt(path("prefs.ini"))->save(TPreferences{});
    auto storedKeys = [&] { return QSettings(path("prefs.ini"), QSettings::IniFormat).allKeys(); };
    bool stillOpenAfterNo = false;
    int keysAfterNo = 0;
    onDialog = [&](QDialog&) {
        // Used as a marker: if answering No closed the dialog as rejected, this result would be
        // replaced and the check after the click would fail.
        dlg->setResult(QDialog::Accepted);
        dlg->TIEDir->setText("changed");
        prompts.yesNoAnswers = {false};
        dlg->Button1->click();
        stillOpenAfterNo = dlg->result() == QDialog::Accepted;
        // All eight values must still be stored after No. They are counted here, inside the
        // handler, because the second click deletes them.
        keysAfterNo = static_cast<int>(storedKeys().size());
        prompts.yesNoAnswers = {true};
        dlg->Button1->click();
        return dlg->result();
    };
    main->Preferences1Click();
    EXPECT_TRUE(stillOpenAfterNo);
    EXPECT_EQ(keysAfterNo, 8);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].kind, "yesno");
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(prompts.shown[0].text, preferencesWording(kWindowsWording).deleteQuestion);
    EXPECT_TRUE(prompts.shown[0].safeDefault) << "Return must not delete the preferences";
    EXPECT_TRUE(storedKeys().isEmpty()) << "the key is gone and nothing was written back";
    // The text "changed" was typed but never accepted, so the directory in memory is still the
    // empty default.
    EXPECT_EQ(main->preferences().tieDirectory, "") << "memory keeps its values";
}

// Deleted settings stay deleted through exit; what the user has recorded after the deletion
// (preferences confirmed, a file opened) is kept again, with the window's size.
TEST_F(PrefDialogTest, DeletedSettingsStayDeletedUntilTheUserRecordsSomething) {
    auto* dlg = dialogs().get<TPrefDialog>();
    auto storedKeys = [&] { return QSettings(path("prefs.ini"), QSettings::IniFormat).allKeys(); };
    // Opens the dialog and answers Yes to the deletion. The assertion inside leaves only this
    // lambda when it fails, and the test goes on.
    auto deleteSettings = [&] {
        onDialog = [&](QDialog&) {
            prompts.yesNoAnswers = {true};
            dlg->Button1->click();
            return dlg->result();
        };
        main->Preferences1Click();
        ASSERT_TRUE(storedKeys().isEmpty());
    };
    // The window is shown first so that closing it is a real exit, at which its size would
    // normally be stored.
    main->show();
    deleteSettings();
    ASSERT_TRUE(main->close());
    EXPECT_TRUE(storedKeys().isEmpty()) << "exit wrote the window's size into a new key";

    deleteSettings();
    // Replaces the handler that deletes. Accepting the dialog, even with nothing changed, counts
    // as recording something, and storing is allowed again.
    onDialog = [&](QDialog&) { return int(QDialog::Accepted); };
    main->Preferences1Click();
    // Closing hid the window, so it has to be shown again before the second exit.
    main->show();
    ASSERT_TRUE(main->close());
    EXPECT_TRUE(storedKeys().contains("Default TIE Directory"));
    // The size comes back only together with the preferences. The first exit above, with nothing
    // recorded after the deletion, left no keys at all.
    EXPECT_TRUE(storedKeys().contains("Main Window Geometry"))
        << storedKeys().join(", ").toStdString();
}

} // namespace
} // namespace korvane::ui::test
