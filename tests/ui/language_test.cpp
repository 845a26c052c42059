// The editor's languages: which one start-up takes, the Preferences choice, the plural
// forms of each translation and the dialogs speaking it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include "app/app_fixture.h"
#include "app/document_kinds.h"
#include "app/pref_dialog.h"
#include "battle_windows/battle_dlg.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "english_afterwards.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/briefing/texts.h"
#include "korvane/mission/event_table.h"
#include "map_windows/map_dialog.h"
#include "ui/command_registry.h"
#include "ui/deferred_build.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/library_texts.h"

namespace korvane::ui::test {
namespace {

// Checks the language handling at three depths: functions that turn a list or a setting into a
// language code, translations installed in the running program, and whole windows built under each
// language. The installed translation is shared by the process, so a test that changes it either
// holds an EnglishAfterwards or runs in the EditorInLanguage fixture, which installs English again
// in TearDown. The environment test starts this same executable as a child, one for each row of
// its table. For the window tests a row of kSpoken is one run, and the menu test finds its second
// table's row by the same code.
TEST(Language, TheFirstOfTheUsersLanguagesThatTheEditorSpeaksIsTaken) {
    const struct {
        QStringList ui;
        const char* expected;
    } cases[] = {
        {{"de-DE", "en-US"}, "de"},
        {{"en-US", "de-DE"}, "en"},
        {{"pt-BR", "fr-CA", "de"}, "fr"},
        {{"es_ES.UTF-8"}, "es"},
        {{"FR"}, "fr"},
        {{"ja-JP", "pt"}, "en"},
        {{}, "en"},
        {{"de@euro"}, "de"},
        {{"C"}, "en"},
    };
    // The list is searched in the user's order, and region, encoding and case do not count. With
    // pt-BR, fr-CA, de the first is passed over as not spoken, fr-CA matches as fr, and de is not
    // reached. A list without a match, or an empty one, gives en.
    for (const auto& c : cases)
        EXPECT_EQ(languageFor(c.ui), c.expected) << c.ui.join(",").toStdString();
}

TEST(Language, TheSettingNamesALanguageOrLeavesItToTheSystem) {
    // The directory is declared before the settings, so it is destroyed after them: QSettings
    // writes what is pending in its destructor and needs the folder to be there still.
    QTemporaryDir dir;
    QSettings s(dir.filePath("l.ini"), QSettings::IniFormat);
    // A missing key reads as the empty code, which stands for the system's language.
    EXPECT_EQ(storedLanguage(s), "");
    for (const char* code : {"de", "fr", "es", "en"}) {
        storeLanguage(s, code);
        EXPECT_EQ(storedLanguage(s), code);
        // A stored code that the editor speaks is taken as it is, without a look at the system.
        EXPECT_EQ(effectiveLanguage(code), code);
    }
    // The loop left "en" in the file, so storing the empty code has a value to remove here.
    storeLanguage(s, "");
    EXPECT_FALSE(s.contains(kLanguageKey)) << "System leaves no value behind";
    // A value the editor does not speak (typed into the file by hand) is the system's.
    s.setValue(kLanguageKey, "tlh");
    EXPECT_EQ(storedLanguage(s), "");
    // The expected value is worked out from this machine's own languages, so the test holds
    // whatever the system speaks.
    EXPECT_EQ(effectiveLanguage("tlh"), languageFor(QLocale::system().uiLanguages()));
}

TEST(Language, TheChoicesAreWrittenAsTheirSpeakersWriteThem) {
    QStringList names, codes;
    // Names and codes are gathered in one pass, so the same index in both lists is the same
    // choice. The comparisons below therefore fix the order of the choices as well as their
    // spelling.
    for (const LanguageChoice& c : languageChoices())
        names << c.name, codes << c.code;
    EXPECT_EQ(names, (QStringList{"System", "English", "Deutsch", QString::fromUtf8("Français"),
                                  QString::fromUtf8("Español")}));
    EXPECT_EQ(codes, (QStringList{"", "en", "de", "fr", "es"}));
}

// A date shown beside translated words is in the same language, whatever the system's is;
// the month's name is how a mixed "4 Jan 2027" in a French dialog would show.
TEST(Language, DatesFollowTheInstalledLanguage) {
    // A failed ASSERT_TRUE leaves the test at once with some row's language installed. An object's
    // destructor runs on that path too, where a call at the end of the test would be jumped over.
    EnglishAfterwards english;
    const QDate day(2027, 1, 4);
    const struct {
        const char* code;
        QLocale::Language language;
        const char* month;
    } cases[] = {{"de", QLocale::German, "Januar"},
                 {"fr", QLocale::French, "janvier"},
                 {"es", QLocale::Spanish, "enero"},
                 {"en", QLocale::English, "January"}};
    for (const auto& c : cases) {
        // Stops here on failure, because the checks below would otherwise be made against the
        // previous row's language.
        ASSERT_TRUE(installTranslations(c.code));
        EXPECT_EQ(wordsLocale().language(), c.language) << c.code;
        // Just the month's name is looked for: the order and punctuation of a long date come from
        // Qt's locale data and may differ between its releases.
        EXPECT_TRUE(wordsLocale().toString(day, QLocale::LongFormat).contains(c.month))
            << c.code << ": " << wordsLocale().toString(day, QLocale::LongFormat).toStdString();
    }
}

// The child half of the test below: run in a process of its own with LANGUAGE set.
TEST(LanguageChild, TakesTheLanguageOfTheEnvironment) {
    const QString expected = qEnvironmentVariable("KORVANE_EXPECTED_LANGUAGE");
    // In an ordinary run of the whole program the variable is unset and there is nothing to
    // compare with. The skip still ends with exit code 0, which is why the parent also reads the
    // output.
    if (expected.isEmpty())
        GTEST_SKIP() << "run by Language.LanguageVariableChoosesTheLanguage";
    // The empty code hands the choice to the system, and so to the variables the parent has set.
    EXPECT_EQ(effectiveLanguage(""), expected);
    EXPECT_EQ(effectiveLanguage("en"), "en") << "a setting goes before the system's language";
}

// Each row gets a process of its own, so that its variables are in place before Qt first reads the
// system's locale, and the environment of this process stays as it is.
TEST(Language, LanguageVariableChoosesTheLanguage) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows gives its display language, not LANGUAGE";
#endif
    // LANGUAGE is a list parted by colons and goes before LANG: "fr_FR:en" with an English LANG
    // gives fr. In "it:fr" the first is not spoken and the second is taken. With LANGUAGE empty
    // LANG decides, and C.UTF-8 there falls back to en.
    const struct {
        const char* language; // LANGUAGE, as Linux desktops set it
        const char* lang;     // LANG
        const char* expected;
    } cases[] = {
        {"de", "C.UTF-8", "de"},   {"fr_FR:en", "en_US.UTF-8", "fr"}, {"es:de", "C.UTF-8", "es"},
        {"", "de_DE.UTF-8", "de"}, {"it:fr", "C.UTF-8", "fr"},        {"", "C.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // What the developer's own session has set must not leak into the child. LC_ALL and
        // LC_MESSAGES outrank LANG, and a LANGUAGE left over would decide the rows that mean to
        // have none.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        // An empty string in the table means the variable is left unset, not set to nothing.
        if (*c.language)
            env.insert("LANGUAGE", c.language);
        env.insert("LANG", c.lang);
        // This variable is also what makes the child run its checks instead of skipping them.
        env.insert("KORVANE_EXPECTED_LANGUAGE", c.expected);
        // The offscreen platform lets the child start where there is no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LanguageChild.TakesTheLanguageOfTheEnvironment"});
        // The result is false when the child could not be started as well as when it takes longer
        // than a minute; in both cases there is no exit code worth reading.
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << c.language << " " << c.lang << "\n" << out.toStdString();
        // Exit code 0 is not enough: a skipped test, or a filter that matches nothing after a
        // renaming, ends with 0 too, but counts no passed test.
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

TEST(Language, PluralFormsFollowEachLanguagesRules) {
    EnglishAfterwards english;
    // 0, 1, 2 and 5: French takes the singular for 0, the others the plural.
    const struct {
        const char* code;
        // One form for each entry of counts below, in the same order.
        const char* forms[4];
    } cases[] = {
        {"en", {"0 targets", "1 target", "2 targets", "5 targets"}},
        {"de", {"0 Ziele", "1 Ziel", "2 Ziele", "5 Ziele"}},
        {"fr", {"0 cible", "1 cible", "2 cibles", "5 cibles"}},
        {"es", {"0 blancos", "1 blanco", "2 blancos", "5 blancos"}},
    };
    const int counts[] = {0, 1, 2, 5};
    for (const auto& c : cases) {
        // English is installed like the others because it needs plural forms as well: from the
        // source text alone Qt would fill in the number and show "1 target(s)".
        ASSERT_TRUE(installTranslations(c.code)) << c.code;
        EXPECT_EQ(installedLanguage(), c.code);
        // The number passed to translate does two things: it selects the plural form and it
        // replaces %n. For French, 0 selects the form of 1 and gives "0 cible".
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(QCoreApplication::translate("korvane::ui::OrdersEditor", "%n target(s)",
                                                  nullptr, counts[i]),
                      QString::fromUtf8(c.forms[i]))
                << c.code << " " << counts[i];
    }
    // A code the editor does not speak is English.
    installTranslations("tlh");
    // Spanish was installed by the last row, so this also shows that the fallback replaces the
    // language before it.
    EXPECT_EQ(installedLanguage(), "en");
}

// Qt's own words (message box buttons, the file dialog) come from Qt's translations where
// the system has them (Debian's qt6-translations-l10n; beside the program on Windows).
TEST(Language, QtsOwnDialogsSpeakTheLanguageWhereItsTranslationIsFound) {
    EnglishAfterwards english;
    const struct {
        const char* code;
        const char* cancel;
    } cases[] = {{"de", "Abbrechen"}, {"fr", "Annuler"}, {"es", "Cancelar"}};
    for (const auto& c : cases) {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QString("/qtbase_%1.qm").arg(c.code);
        // The skip leaves the whole test, not just this row, so one missing file also ends the
        // checks of the rows after it.
        if (!QFile::exists(file))
            GTEST_SKIP() << "no " << file.toStdString() << " (qt6-translations-l10n)";
        installTranslations(c.code);
        // The context and the source text are Qt's own, so the answer can come from Qt's file and
        // not from the editor's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel) << c.code;
    }
    // Spanish is still installed from the last row. Going back to English has to take Qt's
    // translation away with the editor's, after which the source text "Cancel" comes through.
    installTranslations("en");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The library's fixed messages that the windows show are translated with the rest: a
// changed library text that lost its translation fails here.
TEST(Language, TheLibrarysMessagesAreTranslated) {
    EnglishAfterwards english;
    // The library's constants are used here, not copies of their wording: a changed text is then
    // looked up as it now reads, and is missed if the translations still hold the old one.
    const char* const shown[] = {kTooManyEvents,
                                 kStringDatabaseFull,
                                 kTagDatabaseFull,
                                 kEmptyBriefingText,
                                 battle_slots::Warning1,
                                 battle_slots::Warning2,
                                 battle_slots::ErrorCaption,
                                 battle_slots::InfoCaption,
                                 battle_slots::NoBattleInSlot,
                                 battle_slots::NoBattleToDelete,
                                 battle_slots::FileCreationError,
                                 battle_slots::FileNotFound,
                                 battle_slots::ErrorDeleting,
                                 battle_slots::Unreadable,
                                 battle_slots::ConfirmImport,
                                 battle_slots::ConfirmDelete,
                                 battle_slots::UnreadableMissionsKept};
    for (const char* code : {"de", "fr", "es"}) {
        // The file is asked directly, without being installed. QTranslator gives an empty string
        // for a text it lacks, while QCoreApplication::translate would give back the English and
        // hide the gap.
        QTranslator translation;
        ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
        for (const char* text : shown)
            EXPECT_FALSE(translation.translate("korvane::Library", text).isEmpty())
                << code << ": " << text;
    }
    installTranslations("de");
    // One text is followed through libraryText itself, to show that it looks in the same context
    // as the loop above.
    EXPECT_EQ(libraryText(kTooManyEvents), QString::fromUtf8("Zu viele Ereignisse."));
    installTranslations("en");
    for (const char* text : shown)
        EXPECT_EQ(libraryText(text), QString(text)) << "English stays as the library has it";
    // A text that is not on the list comes back unchanged, so a caller may pass any message.
    EXPECT_EQ(libraryText("Not one of the library's texts"), "Not one of the library's texts");
}

// The editor started in each language: its dialogs say a few words of it, and Help says
// the manual is English.
struct Spoken {
    // Installed by the fixture, used as the end of the test's name, and the key by which the row
    // of kMenuWords is found.
    const char* code;
    const char* battleManager; // TBattleDlg's title
    const char* briefingOptions;
    const char* iffCode3;
    const char* showGrid; // the Map's check box
    const char* languageGroup;
    const char* manualNote; // empty: none shown
};
// The texts are UTF-8 and are decoded with fromUtf8 wherever they are compared. An ampersand
// belongs to the text: it marks the underlined letter, and the widget's text() returns it too.
const Spoken kSpoken[] = {
    {"en", "Battle Manager", "Briefing Options", "IFF Code 3 - Blue", "Show &Grid", "Language", ""},
    {"de", "Schlachtenverwaltung", "Besprechungsoptionen", "IFF-Code 3 – Blau", "&Raster zeigen",
     "Sprache", "Das Handbuch gibt es vorerst nur auf Englisch."},
    {"fr", "Gestionnaire de batailles", "Options du briefing", "Code IFF 3 – Bleu",
     "Afficher la &grille", "Langue", "Le manuel n'existe pour l'instant qu'en anglais."},
    {"es", "Gestor de batallas", "Opciones del informe", "Código IFF 3 – Azul", "Mostrar &rejilla",
     "Idioma", "Por ahora el manual solo está en inglés."},
};

class EditorInLanguage : public EditorTest, public ::testing::WithParamInterface<Spoken> {
protected:
    void SetUp() override {
        installTranslations(GetParam().code);
        // The language goes in before the base class sets the editor up, as at a real start, so
        // that the windows made there find it.
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        // English comes back after the editor is taken down, so that the next test in this process
        // does not inherit the language.
        installTranslations("en");
    }
};

template <class T> T* built() {
    auto* d = dialogs().get<T>();
    // A dialog may be handed out before its contents are made. Building it here lets the callers
    // look for children at once.
    ensureBuilt(d);
    return d;
}

QStringList groupTitles(QWidget* w) {
    QStringList out;
    // findChildren goes through the whole tree below the widget, so boxes on the pages of a tab
    // widget are found too.
    for (auto* g : w->findChildren<QGroupBox*>())
        out << g->title();
    return out;
}

TEST_P(EditorInLanguage, ItsDialogsSpeakIt) {
    const Spoken& s = GetParam();
    EXPECT_EQ(built<TBattleDlg>()->windowTitle(), QString::fromUtf8(s.battleManager));
    EXPECT_EQ(built<TBreifingOptionsDialog>()->windowTitle(), QString::fromUtf8(s.briefingOptions));
    EXPECT_TRUE(groupTitles(built<TIFFCodesDlg>()).contains(QString::fromUtf8(s.iffCode3)));
    // The check box is found by its object name, which is the same in each language; its text is
    // what is being tested.
    auto* grid = built<TMapDialog>()->findChild<QCheckBox*>("GridBox");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(), QString::fromUtf8(s.showGrid));
    EXPECT_TRUE(groupTitles(built<TPrefDialog>()).contains(QString::fromUtf8(s.languageGroup)));

    showHelp(help_context::PrefDialog);
    QLabel* note = nullptr;
    // showHelp is not asked for its window here, so the window is sought among the top-level ones
    // by object name. The note stays null, and the check below fails, if there is none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "THelpWindow")
            note = w->findChild<QLabel*>("ManualLanguageNote");
    ASSERT_NE(note, nullptr);
    // isVisibleTo asks whether the note would show once its window does, so the answer does not
    // depend on the window being on screen. For English the expected text is empty and the note
    // must be hidden.
    EXPECT_EQ(note->isVisibleTo(note->window()), *s.manualNote != 0);
    if (*s.manualNote) {
        EXPECT_EQ(note->text(), QString::fromUtf8(s.manualNote));
    }
    note->window()->close();
}

TEST_P(EditorInLanguage, PreferencesStoreTheChoiceForTheNextStart) {
    auto* dlg = built<TPrefDialog>();
    const QString chosen = GetParam().code;
    // The handler answers each dialog that opens while the command runs. It captures by reference,
    // which is sound because dlg and chosen live as long as the test; the choice is made only in
    // the Preferences dialog.
    onDialog = [&](QDialog& d) {
        if (d.objectName() == "TPrefDialog") {
            EXPECT_EQ(dlg->Language->currentData().toString(), "") << "System at first";
            // The entry is found by its code, kept as item data, because the names shown are
            // written in different languages.
            dlg->Language->setCurrentIndex(dlg->Language->findData(chosen));
        }
        // The cast makes the lambda return an int and not the enumeration.
        return int(QDialog::Accepted);
    };
    main->Preferences1Click();
    // Read back through a QSettings of its own, so the check is on the stored setting and not on
    // the state of the dialog. For the English run this is "en", a choice of its own and not the
    // same as System.
    QSettings file(path("prefs.ini"), QSettings::IniFormat);
    EXPECT_EQ(storedLanguage(file), chosen);
    // Shown as chosen the next time; the language in use stays until the next start.
    onDialog = [&](QDialog& d) {
        if (d.objectName() == "TPrefDialog") {
            EXPECT_EQ(dlg->Language->currentData().toString(), chosen);
        }
        // The second visit just looks; Rejected leaves the stored choice alone.
        return int(QDialog::Rejected);
    };
    main->Preferences1Click();
    // The fixture installed this same code before the editor was set up, and it is still in use
    // after both visits to the dialog.
    EXPECT_EQ(installedLanguage(), chosen);
}

// A few words of the menus and of the battle window's buttons in each language.
struct MenuWords {
    const char* code;
    const char* fileMenu;
    const char* shipsMenu; // merged into the bar while a mission window is active
    const char* editShip;
    const char* editShipHint;
    const char* addMission; // a button of the battle window
};
// Needs a row for each code in kSpoken: the menu test stops at once when it finds none for its
// language.
const MenuWords kMenuWords[] = {
    {"en", "&File", "&Ships", "&Edit Ship...",
     "Edits the selected flight groups in the Ship Editor.", "Add..."},
    {"de", "&Datei", "&Schiffe", "Schiff &bearbeiten...",
     "Bearbeitet die gewählten Fluggruppen im Schiffseditor.", "Hinzufügen..."},
    {"fr", "&Fichier", "&Vaisseaux", "&Modifier le vaisseau...",
     "Modifie les groupes de vol sélectionnés dans l'éditeur de vaisseaux.", "Ajouter..."},
    {"es", "&Archivo", "&Naves", "&Editar nave...",
     "Edita los grupos de vuelo seleccionados en el editor de naves.", "Añadir..."},
};

// Two items of one menu, or two menus of the bar, on one underlined letter, as shown.
QStringList sharedLetters(QMenuBar& bar) {
    QStringList out;
    const auto check = [&](const QList<QAction*>& actions, const QString& where) {
        // Each call starts with an empty map, because a letter has to be unique within one menu
        // and may come again in another.
        std::map<QChar, QString> taken;
        for (QAction* a : actions) {
            const QChar letter = mnemonicOf(a->text());
            // Separators, hidden items and items without an underlined letter cannot clash with
            // what the user sees.
            if (a->isSeparator() || !a->isVisible() || letter.isNull())
                continue;
            // emplace keeps the entry that is already there and returns it, so "at" names the
            // first item with the letter. Three items on one letter give two lines, both naming
            // that first one.
            if (const auto [at, fresh] = taken.emplace(letter, a->text()); !fresh)
                out << QString("%1: \"%2\" and \"%3\"").arg(where, at->second, a->text());
        }
    };
    check(bar.actions(), "the menu bar");
    // An entry of the bar without a menu gives null and is passed over.
    for (QAction* top : bar.actions())
        if (QMenu* menu = top->menu())
            check(menu->actions(), top->text());
    return out;
}

TEST_P(EditorInLanguage, ItsMenusSpeakItWithOneLetterPerItem) {
    const auto* words =
        std::find_if(std::begin(kMenuWords), std::end(kMenuWords),
                     [](const MenuWords& w) { return w.code == std::string(GetParam().code); });
    ASSERT_NE(words, std::end(kMenuWords));
    // The mission comes first because the Ships menu is in the bar only while a mission window is
    // active.
    main->FileNewItemClick();
    ASSERT_NE(activeMission(), nullptr);
    QStringList titles;
    for (QAction* top : main->menuBar()->actions())
        titles << top->text();
    EXPECT_TRUE(titles.contains(QString::fromUtf8(words->fileMenu)))
        << titles.join(' ').toStdString();
    EXPECT_TRUE(titles.contains(QString::fromUtf8(words->shipsMenu)))
        << titles.join(' ').toStdString();
    QAction* editShip = menuItem(*main, "EditShip1");
    ASSERT_NE(editShip, nullptr);
    EXPECT_EQ(editShip->text(), QString::fromUtf8(words->editShip));
    EXPECT_EQ(editShip->statusTip(), QString::fromUtf8(words->editShipHint));
    // After an edit Undo names its step, in the same menu as Cut, Copy and Paste.
    activeMission()->document().addFlightGroup();
    // Lets waiting updates run, so that the letters are compared on the menus as they stand after
    // the edit.
    flushEvents();
    // The clashes are joined and compared with an empty text, so a failure prints each pair of
    // items and their menu.
    EXPECT_EQ(sharedLetters(*main->menuBar()).join('\n').toStdString(), "");
    DocumentWindow* battle = main->newDocument(kBattleKind);
    ASSERT_NE(battle, nullptr);
    auto* add = battle->widget()->findChild<QPushButton*>("AddBtn");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QString::fromUtf8(words->addMission));
}

// The code makes a valid test name, as it has letters only, and a failure then names its language
// where the default would be a number.
INSTANTIATE_TEST_SUITE_P(Languages, EditorInLanguage, ::testing::ValuesIn(kSpoken),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
} // namespace korvane::ui::test
