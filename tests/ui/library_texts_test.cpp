// The library's error messages in the editor's language: its fixed texts, and the few it
// composes around a name, translated with the name kept; anything else as it was written.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "korvane/battle/bmp.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission.h"
#include "korvane/mission/tie_file.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"

namespace korvane::ui::test {
namespace {

struct EnglishAfterwards {
    ~EnglishAfterwards() { installTranslations("en"); }
};

TEST(LibraryTexts, TheLibrarysFixedErrorsAreTranslatedInEachLanguage) {
    const std::string shown[] = {RangeError().what(),
                                 OverflowError().what(),
                                 FileError::notFound().what(),
                                 FileError::accessDenied().what(),
                                 FileError::readBeyondEnd().what(),
                                 FileError::diskFull().what(),
                                 kFileInUse,
                                 kLfdReadError,
                                 kBmpInvalid};
    for (const char* code : {"de", "fr", "es"}) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
        for (const std::string& text : shown)
            EXPECT_FALSE(translation.translate("korvane::Library", text.c_str()).isEmpty())
                << code << ": " << text;
    }
}

TEST(LibraryTexts, ComposedTextsAreTranslatedAroundTheirNames) {
    EnglishAfterwards english;
    const struct {
        const char* english;
        const char* de;
        const char* fr;
    } cases[] = {
        {"B1M1.TIE: Read beyond end of file", "B1M1.TIE: Lesen über das Dateiende hinaus",
         "B1M1.TIE : Lecture au-delà de la fin du fichier"},
        {"/home/x/missions: no such folder", "/home/x/missions: Ordner nicht vorhanden",
         "/home/x/missions : dossier inexistant"},
        // A name holding a colon, or the marks of a pattern, is kept whole.
        {"a: b%2.tie: Disk full", "a: b%2.tie: Datenträger voll", "a: b%2.tie : Disque plein"},
        {"'1,5' is not a valid floating point value",
         "\u201e1,5\u201c ist keine gültige Gleitkommazahl",
         "\u00ab 1,5 \u00bb n'est pas un nombre décimal valide"},
        {"B1M1.TIE: a folder is not a file", "B1M1.TIE: Ein Ordner ist keine Datei",
         "B1M1.TIE : un dossier n'est pas un fichier"},
        // What the list does not hold stays as the library wrote it.
        {"Range check error: Skill (General page)", "Range check error: Skill (General page)",
         "Range check error: Skill (General page)"},
        {"B1M1.TIE: something the system said", "B1M1.TIE: something the system said",
         "B1M1.TIE: something the system said"},
        {"Not one of the library's texts", "Not one of the library's texts",
         "Not one of the library's texts"},
    };
    for (const auto& c : cases) {
        installTranslations("en");
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.english));
        installTranslations("de");
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.de));
        installTranslations("fr");
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.fr));
    }
}

// A briefing read as far as it goes: the warning the mission's reader gives, its reason
// translated with it.
TEST(LibraryTexts, ABriefingCutShortIsToldWithItsReason) {
    EnglishAfterwards english;
    TBriefing stored;
    stored.setEventWordCount(6);
    stored.setEventWord(0, 10); // time
    stored.setEventWord(1, 3);  // a stop point, no arguments
    stored.setEventWord(2, 20);
    stored.setEventWord(3, 99); // no such event
    TBriefingEventTable table;
    const std::optional<std::string> cut = UnpackBriefing(stored, table);
    ASSERT_TRUE(cut.has_value());
    ASSERT_EQ(*cut, "The briefing was cut at event 2 (word 2): event code 99 is not a valid "
                    "event. The events before it are shown; the section is saved as it was "
                    "read until the briefing's events are edited.");
    installTranslations("de");
    EXPECT_EQ(libraryText(*cut),
              QString::fromUtf8("Die Einsatzbesprechung wurde bei Ereignis 2 (Wort 2) "
                                "abgeschnitten: der Ereigniscode 99 ist kein gültiges Ereignis. "
                                "Die Ereignisse davor werden gezeigt; der Abschnitt wird so "
                                "gespeichert, wie er gelesen wurde, bis die Ereignisse der "
                                "Besprechung bearbeitet werden."));
    // A reason the list does not hold leaves the whole warning as it was.
    const std::string other = "The briefing was cut at event 2 (word 2): a new reason. The "
                              "events before it are shown; the section is saved as it was read "
                              "until the briefing's events are edited.";
    EXPECT_EQ(libraryText(other), QString::fromStdString(other));
}

// The messages as the file readers throw them, shown the way every failed command shows
// its error.
TEST(LibraryTexts, AFailedReadIsToldInTheEditorsLanguage) {
    EnglishAfterwards english;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Mission m = Mission::makeNew();
    const Bytes bytes = writeMission(m);
    QFile cut(dir.filePath("B1M1.TIE"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(reinterpret_cast<const char*>(bytes.data()), 100);
    cut.close();

    ScriptedPrompt scripted;
    Prompt* old = setPrompt(&scripted);
    const struct {
        const char* file;
        const char* de;
        const char* es;
    } cases[] = {
        {"B1M1.TIE", "B1M1.TIE: Lesen über das Dateiende hinaus",
         "B1M1.TIE: Lectura más allá del final del archivo"},
        {"B1M2.TIE", "B1M2.TIE: Datei nicht gefunden", "B1M2.TIE: No se encontró el archivo"},
    };
    for (const auto& c : cases) {
        for (const char* code : {"de", "es"}) {
            installTranslations(code);
            try {
                loadMission(dir.filePath(c.file).toStdString());
                ADD_FAILURE() << c.file << " was read";
            } catch (const Error& e) {
                showError(nullptr, e);
            }
        }
        ASSERT_EQ(scripted.shown.size(), 2);
        EXPECT_EQ(scripted.shown[0].text, QString::fromUtf8(c.de));
        EXPECT_EQ(scripted.shown[1].text, QString::fromUtf8(c.es));
        scripted.shown.clear();
    }
    setPrompt(old);
}

} // namespace
} // namespace korvane::ui::test
