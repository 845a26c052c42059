// Where the Open and Save As dialogs start, and what Save As proposes and refuses.
#include "app_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>

#include "app/dialog_folders.h"
#include "app/pref_dialog.h"
#include "korvane/core/file_io.h"

namespace korvane::ui::test {
namespace {

// Drives the main window's file commands through the fixture's scripted prompts and checks which
// paths they propose, accept or refuse. A test queues answers in prompts.fileNames and
// prompts.yesNoAnswers before it calls a command, then reads what was asked from
// prompts.fileDialogStarts and prompts.shown. Folders and missions are made under the fixture's
// dir, so that a folder expected as a start exists. The last test calls keepNameCase directly,
// without an editor. The expected fallback is the Documents folder, or the home folder where
// Documents is not an existing directory.
QString documentsOrHome() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(d).isDir() ? d : QDir::homePath();
}

// A file that can't be opened reads as empty, so it compares equal to an empty one.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DialogFolders : public EditorTest {
protected:
    // Creates the folder, with its parents, and may be called again for one that exists. The path
    // is cleaned because the tests compare it as a string.
    QString folder(const QString& name) {
        QDir(dir.path()).mkpath(name);
        return QDir::cleanPath(dir.filePath(name));
    }
    void setGameFolders(const QString& tie, const QString& mission) {
        main->preferences().tieDirectory = tie;
        main->preferences().missionDirectory = mission;
    }
    // Where Open and then Save As of a new mission start.
    QStringList starts() {
        // Starts from an earlier call would otherwise stay in front, and callers index the list as
        // Open first, Save As second.
        prompts.fileDialogStarts.clear();
        main->FileOpenItemClick();
        main->FileNewItemClick();
        main->FileSaveAsItemClick();
        // Each case of the loop expects a new mission proposed as NONAME1, so this one is not left
        // open.
        main->FileCloseItemClick();
        flushEvents();
        return prompts.fileDialogStarts;
    }
};

TEST_F(DialogFolders, AFreshStartUsesDocumentsNeverTheWorkingFolder) {
    const QStringList s = starts();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], documentsOrHome());
    EXPECT_EQ(s[1], QDir(documentsOrHome()).filePath("NONAME1"));
    EXPECT_NE(s[0], QDir::currentPath());
}

TEST_F(DialogFolders, TheGamesMissionFolderFirstThenItsTieFolder) {
    const QString game = folder("TIE"), missions = folder("TIE/MISSION");
    struct Case {
        const char* what;
        QString tie, mission, expected;
    } cases[] = {
        {"both there", game, missions, missions},
        {"mission folder missing", game, dir.filePath("gone"), game},
        // A relative folder would be taken from the working folder.
        {"relative folders", "TIE", "TIE\\MISSION\\", documentsOrHome()},
        {"none", "", "", documentsOrHome()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setGameFolders(c.tie, c.mission);
        // With both folders there, Open must start at TIE/MISSION itself and Save As at
        // TIE/MISSION/NONAME1.
        EXPECT_EQ(starts(), (QStringList{c.expected, QDir(c.expected).filePath("NONAME1")}));
    }
}

TEST_F(DialogFolders, TheFolderLastUsedIsRememberedForTheNextRunUnlessTheGameNamesOne) {
    const QString used = folder("downloads");
    const QString p = writeMission("downloads/B1M1FW.TIE");
    prompts.fileNames << p;
    main->FileOpenItemClick();
    ASSERT_EQ(windowCount(), 1);
    // The old window goes before the next starts, so the folder has to come from the stored
    // preferences and not from its members.
    main.reset();
    flushEvents();
    main = startEditor(storeAt(dir.filePath("prefs.ini")));
    EXPECT_EQ(main->openDirectory(), used);
    EXPECT_EQ(main->saveDirectory(), used);
    // Preferences that name the game's folders win over it.
    onDialog = [&](QDialog& d) {
        // Runs while the dialog is up, so it is set before Preferences1Click. The folder is
        // created here too, since a missing one would be passed over.
        if (auto* pd = qobject_cast<TPrefDialog*>(&d))
            pd->MissionDir->setText(folder("game/MISSION"));
        return int(QDialog::Accepted);
    };
    main->Preferences1Click();
    EXPECT_EQ(main->openDirectory(), folder("game/MISSION"));
}

TEST_F(DialogFolders, SaveAsProposesTheNameAsSpeltAndKeepsIt) {
    const QString p = writeMission("B2M1FW.TIE");
    const QByteArray before = bytesOf(p);
    main->openPath(p);
    // A dialog that lowered the extension's case means the same file, not a second one.
    prompts.fileNames << path("B2M1FW.tie");
    main->FileSaveAsItemClick();
    ASSERT_EQ(prompts.fileDialogStarts.size(), 1);
    EXPECT_EQ(QFileInfo(prompts.fileDialogStarts[0]).fileName(), "B2M1FW.TIE");
    EXPECT_EQ(activeMission()->documentPath(), QDir::toNativeSeparators(p));
    // QDir's name filters ignore case by default, so a second file B2M1FW.tie would be listed as
    // well on a file system that tells the two apart.
    EXPECT_EQ(QDir(dir.path()).entryList({"B2M1FW.*"}, QDir::Files, QDir::Name),
              QStringList{"B2M1FW.TIE"});
    // Its own file: no question whether to replace it.
    EXPECT_TRUE(prompts.texts().filter("already exists").isEmpty())
        << prompts.texts().join("|").toStdString();
    EXPECT_EQ(bytesOf(p), before);
}

TEST_F(DialogFolders, SaveAsOntoAFileOpenElsewhereIsRefusedBeforeAnyQuestion) {
    const QString a = writeMission("a.tie"), b = writeMission("b.tie");
    const QByteArray aBefore = bytesOf(a);
    main->openPath(a);
    main->openPath(b);
    prompts.fileNames << a;
    // A yes stands ready: were the question asked after all, it would show as a "yesno" between
    // "save" and "error".
    prompts.yesNoAnswers << true;
    main->FileSaveAsItemClick();
    QStringList kinds;
    for (const auto& s : prompts.shown)
        kinds << s.kind;
    EXPECT_EQ(kinds, (QStringList{"save", "error"}));
    EXPECT_TRUE(prompts.shown.last().text.contains("is open in another window"));
    EXPECT_EQ(prompts.shown.last().caption, "Korvane");
    EXPECT_EQ(bytesOf(a), aBefore);
    EXPECT_EQ(main->activeDocument()->documentPath(), QDir::toNativeSeparators(b));
}

TEST_F(DialogFolders, SaveAsOntoAnotherFileAsksWithNoAsTheDefault) {
    const QString taken = writeMission("taken.tie");
    const QByteArray before = bytesOf(taken);
    main->FileNewItemClick();
    // The last check in the loop needs the new mission's bytes to differ from those of taken.tie.
    activeMission()->NewShip1Click();
    // No comes first: once yes is given, the document is taken.tie itself and saving it there
    // would raise no question.
    for (const bool replace : {false, true}) {
        prompts.shown.clear();
        prompts.fileNames << taken;
        prompts.yesNoAnswers << replace;
        main->FileSaveAsItemClick();
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[1].kind, "yesno");
        EXPECT_TRUE(prompts.shown[1].safeDefault);
        EXPECT_EQ(prompts.shown[1].caption, "Korvane");
        // For no, the bytes are equal and !replace is true; for yes, both sides are false.
        EXPECT_EQ(bytesOf(taken) == before, !replace);
    }
}

// A chosen path that differs from the document's own in case alone gives back the own spelling;
// another folder, or one other letter as in B2M1FX, leaves the choice as it was.
TEST(KeepNameCase, OnlyTheDocumentsOwnFileButForCase) {
    const QString own = QDir::cleanPath(QDir::tempPath() + "/x/B2M1FW.TIE");
    EXPECT_EQ(keepNameCase(QDir::tempPath() + "/x/b2m1fw.tie", own), own);
    EXPECT_EQ(keepNameCase(QDir::tempPath() + "/x/B2M1FW.TIE", own), own);
    const QString elsewhere = QDir::tempPath() + "/y/b2m1fw.tie";
    EXPECT_EQ(keepNameCase(elsewhere, own), elsewhere);
    const QString otherName = QDir::tempPath() + "/x/B2M1FX.tie";
    EXPECT_EQ(keepNameCase(otherName, own), otherName);
}

} // namespace
} // namespace korvane::ui::test
