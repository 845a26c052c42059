// The Battle Manager's question before it replaces a mission file, and the messages that
// stop an import or an export, shown in each of the editor's languages with the paths as
// they are; English stays the library's text.
#include <QListWidget>

#include "battle_ui_fixture.h"
#include "english_afterwards.h"
#include "ui/language.h"
#include "ui/library_texts.h"

namespace korvane::ui::test {
namespace {

// The formats in one language; %1 is the path, as the library wrote it.
struct Language {
    const char* code;
    const char* overwrite;
    const char* notAFile;
    const char* notImported; // %1 the reason
    const char* notExported;
    const char* notAMission; // %1 the path, %2 why it does not read
};

const Language kLanguages[] = {
    {"en", "File %1 already exists.  Overwrite?", "%1 is not a file.",
     "%1 The battle was not imported.", "%1 The battle was not exported.",
     "%1 is not a mission (%2)."},
    {"de", "Die Datei %1 existiert bereits. Überschreiben?", "%1 ist keine Datei.",
     "%1 Die Schlacht wurde nicht importiert.", "%1 Die Schlacht wurde nicht exportiert.",
     "%1 ist keine Mission (%2)."},
    {"fr", "Le fichier %1 existe déjà. Le remplacer ?", "%1 n'est pas un fichier.",
     "%1 La bataille n'a pas été importée.", "%1 La bataille n'a pas été exportée.",
     "%1 n'est pas une mission (%2)."},
    {"es", "El archivo %1 ya existe. ¿Sobrescribirlo?", "%1 no es un archivo.",
     "%1 La batalla no se ha importado.", "%1 La batalla no se ha exportado.",
     "%1 no es una misión (%2)."},
};

class BattleDlgLanguageTest : public BattleUiTest {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        for (const fs::path& d : {resources(), missions(), tours()})
            fs::create_directories(d);
        prefs.resourceDirectory = qpath(resources());
        prefs.missionDirectory = qpath(missions());
    }
    fs::path resources() const { return root() / "game" / "resource"; }
    fs::path missions() const { return root() / "game" / "mission"; }
    fs::path tours() const { return root() / "tours"; }

    // One command of a freshly prepared Battle Manager on slot 1; the messages and
    // questions it showed, one a line.
    std::string run(const char* language, const std::function<void(TBattleDlg&)>& command) {
        EXPECT_TRUE(installTranslations(language));
        dialogRegistry().reset();
        dialogRegistry().setFactory<TBattleDlg>(make<TBattleDlg>);
        TBattleDlg* dlg = dialogs().get<TBattleDlg>();
        dlg->prepare(prefs);
        prompts.shown.clear();
        dlg->BattleBox->setCurrentRow(0);
        command(*dlg);
        QStringList told;
        for (const auto& m : prompts.shown)
            if (m.kind != "open" && m.kind != "save")
                told << m.text;
        return told.join('\n').toStdString();
    }
    std::string import(const char* language, const fs::path& battle) {
        return run(language, [&](TBattleDlg& dlg) {
            prompts.fileNames << qpath(battle);
            dlg.ImportBtn->click();
        });
    }
    static std::string utf8(const QString& s) { return s.toStdString(); }
    static QString path(const fs::path& p) { return QString::fromStdString(korvane::shownPath(p)); }
    static QString filled(const char* format, const QString& a, const QString& b = {}) {
        const QString f = QString::fromUtf8(format);
        return b.isNull() ? f.arg(a) : f.arg(a, b);
    }
};

TEST_F(BattleDlgLanguageTest, TheOverwriteQuestionAsksInTheEditorsLanguage) {
    EnglishAfterwards english;
    writeMissionFile(missions() / "m1.tie", "old m1");
    const fs::path tour = writeBattle(tours() / "tour.lfd", makeBattle("T", {{"m1", {}}}));
    writeMissionFile(tours() / "m1.tie", "tour m1");
    const QString target = path(missions() / "m1.tie");
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        // No: the slot's battle is written, the mission file stays.
        EXPECT_EQ(import(l.code, tour), utf8(filled(l.overwrite, target)));
        EXPECT_EQ(readText(missions() / "m1.tie"), missionText("old m1"));
        fs::remove(resources() / "battle1.lfd");
    }
}

TEST_F(BattleDlgLanguageTest, WhatStopsAnImportOrAnExportIsToldInTheEditorsLanguage) {
    EnglishAfterwards english;
    // A folder chosen as the battle; a battle whose mission is a folder, or no mission.
    fs::create_directories(tours() / "folder.lfd");
    const fs::path tour = writeBattle(tours() / "tour.lfd", makeBattle("T", {{"m1", {}}}));
    fs::create_directories(tours() / "m1.tie");
    const fs::path junk = writeBattle(tours() / "junk.lfd", makeBattle("J", {{"j1", {}}}));
    writeText(tours() / "j1.tie", "no mission");
    // Why the junk does not read, as the library words it.
    std::string reason;
    try {
        readMission(readFile(tours() / "j1.tie"));
    } catch (const Error& e) {
        reason = e.what();
    }
    ASSERT_FALSE(reason.empty());
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(import(l.code, tours() / "folder.lfd"),
                  utf8(filled(l.notAFile, path(tours() / "folder.lfd"))));
        EXPECT_EQ(import(l.code, tour),
                  utf8(filled(l.notImported, filled(l.notAFile, path(tours() / "m1.tie")))));
        // The reason is the library's own text, in the editor's language where it has one.
        EXPECT_EQ(import(l.code, junk),
                  utf8(filled(l.notImported, filled(l.notAMission, path(tours() / "j1.tie"),
                                                    libraryText(reason)))));
        EXPECT_FALSE(fs::exists(resources() / "battle1.lfd"));
    }
    // Export: the slot's battle lists a mission that is a folder in the mission folder.
    writeBattle(resources() / "battle1.lfd", makeBattle("S", {{"s1", {}}}));
    fs::create_directories(missions() / "s1.tie");
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(run(l.code, [](TBattleDlg& dlg) { dlg.ExportBtn->click(); }),
                  utf8(filled(l.notExported, filled(l.notAFile, path(missions() / "s1.tie")))));
    }
}

// The slot list: a battle's name as stored, the words around an empty or unreadable slot in
// the editor's language, the slot's own name and the reason's file names as they are.
TEST_F(BattleDlgLanguageTest, TheSlotListSpeaksTheEditorsLanguage) {
    EnglishAfterwards english;
    writeBattle(resources() / "battle1.lfd", makeBattle("Kept Name", {{"m1", {}}}));
    fs::create_directories(resources() / "battle2.lfd"); // a folder: it does not read
    const struct {
        const char* code;
        const char* empty;
        const char* unreadable;
    } cases[] = {{"en", "Battle3 - Empty", "Battle2 - Unreadable ("},
                 {"de", "Battle3 - leer", "Battle2 - unlesbar ("},
                 {"fr", "Battle3 - vide", "Battle2 - illisible ("},
                 {"es", "Battle3 - vac\u00eda", "Battle2 - ilegible ("}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        run(c.code, [](TBattleDlg&) {});
        TBattleDlg* dlg = dialogs().get<TBattleDlg>();
        ASSERT_GE(dlg->BattleBox->count(), 3);
        EXPECT_EQ(dlg->BattleBox->item(0)->text(), "Battle1 - Kept Name");
        EXPECT_TRUE(dlg->BattleBox->item(1)->text().startsWith(QString::fromUtf8(c.unreadable)))
            << dlg->BattleBox->item(1)->text().toStdString();
        EXPECT_TRUE(dlg->BattleBox->item(1)->text().contains("battle2.lfd"))
            << dlg->BattleBox->item(1)->text().toStdString();
        EXPECT_EQ(dlg->BattleBox->item(2)->text(), QString::fromUtf8(c.empty));
        EXPECT_EQ(dlg->BattleBox->item(2)->toolTip(), dlg->BattleBox->item(2)->text());
    }
}

} // namespace
} // namespace korvane::ui::test
