// The library's error messages in the editor's language: its fixed texts, and the few it
// composes around a name, translated with the name kept; anything else as it was written.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "english_afterwards.h"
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

// Passes the library's English messages through libraryText and compares the result in each
// language, first as fixed texts and then as sentences composed around names, numbers and reasons.
// Some messages are written out here; others come from real failures, such as a mission file cut
// short, a missing file, a bitmap of an odd depth or a briefing with a bad event. A failed read
// goes the way of the commands, from the thrown Error through showError to a prompt that records
// it. The installed language and the current prompt are both shared by the process, so tests put
// them back.
TEST(LibraryTexts, TheLibrarysFixedErrorsAreTranslatedInEachLanguage) {
    // Copied into std::string at once: what() points into an exception that is a temporary here
    // and is gone at the end of the full expression.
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
        // Loaded but not installed, because QTranslator itself answers with an empty string for a
        // text it lacks, and so a gap can be seen.
        QTranslator translation;
        ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
        for (const std::string& text : shown)
            EXPECT_FALSE(translation.translate("korvane::Library", text.c_str()).isEmpty())
                << code << ": " << text;
    }
}

TEST(LibraryTexts, ComposedTextsAreTranslatedAroundTheirNames) {
    EnglishAfterwards english;
    // A row whose three texts are equal is a message that must come through untouched. An unknown
    // reason is treated in two ways: "Error copying ... to ..." has its frame translated and keeps
    // the reason as written, while "pic.bmp: Unsupported bitmap format: 16 colours" stays English
    // as a whole. "8 bits per pixel" is known as a reason, but not as a message standing alone.
    const struct {
        // Both what goes in and what English has to give back.
        const char* english;
        const char* de;
        // French sets a space before the colon, so the separator after a file name belongs to the
        // translated text and cannot be copied from the English.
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
        // A message with a part of its own, after the file's name.
        {"pic.bmp: Unsupported bitmap format: 8 bits per pixel",
         "pic.bmp: Nicht unterstütztes Bildformat: 8 Bit pro Pixel",
         "pic.bmp : Format d'image non pris en charge : 8 bits par pixel"},
        {"pic.bmp: Unsupported bitmap format: 16 colours",
         "pic.bmp: Unsupported bitmap format: 16 colours",
         "pic.bmp: Unsupported bitmap format: 16 colours"},
        {"8 bits per pixel", "8 bits per pixel", "8 bits per pixel"},
        {"big.tie: more than 1048576 bytes, larger than any mission can be",
         "big.tie: mehr als 1048576 Bytes, größer, als eine Mission sein kann",
         "big.tie : plus de 1048576 octets, plus qu'une mission ne peut en avoir"},
        // The Battle Manager copying or deleting a battle's files: the frame translated,
        // a reason that is the library's own text too, anything else kept as written.
        {"Mission file /g/mission/b1m1.tie not found!",
         "Missionsdatei /g/mission/b1m1.tie nicht gefunden!",
         "Fichier de mission /g/mission/b1m1.tie introuvable !"},
        {"/t/m1.tie is not a file. It was not copied.",
         "/t/m1.tie ist keine Datei. Die Missionsdatei wurde nicht kopiert.",
         "/t/m1.tie n'est pas un fichier. Le fichier de mission n'a pas été copié."},
        {"/g/mission/m1.tie is not a file. It was not deleted.",
         "/g/mission/m1.tie ist keine Datei. Es wurde nicht gelöscht.",
         "/g/mission/m1.tie n'est pas un fichier. Rien n'a été supprimé."},
        {"Error copying /t/m1.tie to /g/m1.tie: Disk full",
         "Fehler beim Kopieren von /t/m1.tie nach /g/m1.tie: Datenträger voll",
         "Erreur lors de la copie de /t/m1.tie vers /g/m1.tie : Disque plein"},
        {"Error copying /t/m1.tie to /g/m1.tie: what the system said",
         "Fehler beim Kopieren von /t/m1.tie nach /g/m1.tie: what the system said",
         "Erreur lors de la copie de /t/m1.tie vers /g/m1.tie : what the system said"},
        // What the list does not hold stays as the library wrote it.
        {"Range check error: Skill (General page)", "Range check error: Skill (General page)",
         "Range check error: Skill (General page)"},
        {"B1M1.TIE: something the system said", "B1M1.TIE: something the system said",
         "B1M1.TIE: something the system said"},
        {"Not one of the library's texts", "Not one of the library's texts",
         "Not one of the library's texts"},
    };
    // The language is changed within each row, so one message is seen in English, German and
    // French in turn and a result kept from the language before would show.
    for (const auto& c : cases) {
        installTranslations("en");
        // In English the text has to come back character for character, also where it matches one
        // of the composed patterns.
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.english));
        installTranslations("de");
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.de));
        installTranslations("fr");
        EXPECT_EQ(libraryText(c.english), QString::fromUtf8(c.fr));
    }
}

// The library counts in words of its own; the translation takes each language's plural.
TEST(LibraryTexts, ACountedMessageTakesTheLanguagesPluralForm) {
    EnglishAfterwards english;
    // Builds the message in the library's words, with the "s" left off for 1 alone. libraryText
    // therefore has to recognise both "1 other name" and "2 other names" as the same message and
    // read the number out of it.
    auto library = [](int n) {
        return "b.tie: the file has " + std::to_string(n) + " other name" + (n == 1 ? "" : "s") +
               " (hard links), which saving would part from it; save it under another name";
    };
    const struct {
        // The rows differ in where the singular ends: French uses it for 0 and 1, the others for 1
        // alone, so "0 autre nom" stands beside "0 weitere Namen".
        const char* code;
        const char* forms[4]; // 0, 1, 2, 5: the start of the message after the name
    } cases[] = {
        {"en",
         {"the file has 0 other names (", "the file has 1 other name (",
          "the file has 2 other names (", "the file has 5 other names ("}},
        {"de",
         {"die Datei hat 0 weitere Namen (", "die Datei hat 1 weiteren Namen (",
          "die Datei hat 2 weitere Namen (", "die Datei hat 5 weitere Namen ("}},
        {"fr",
         {"le fichier a 0 autre nom (", "le fichier a 1 autre nom (",
          "le fichier a 2 autres noms (", "le fichier a 5 autres noms ("}},
        {"es",
         {"el archivo tiene 0 nombres más (", "el archivo tiene 1 nombre más (",
          "el archivo tiene 2 nombres más (", "el archivo tiene 5 nombres más ("}},
    };
    // In step with forms: the same index gives the number and the expected wording.
    const int counts[] = {0, 1, 2, 5};
    for (const auto& c : cases) {
        ASSERT_TRUE(installTranslations(c.code));
        for (int i = 0; i < 4; ++i) {
            const QString shown = libraryText(library(counts[i]));
            // Cuts off the name at the first colon, which is the separator since "b.tie" holds
            // none. Trimming takes the space after it, and the French space before the colon falls
            // away with the name.
            const QString afterName = shown.mid(shown.indexOf(':') + 1).trimmed();
            // The start is enough to show the plural form; the rest of the sentence is the same
            // for each number.
            EXPECT_TRUE(afterName.startsWith(QString::fromUtf8(c.forms[i])))
                << c.code << " " << counts[i] << ": " << shown.toStdString();
        }
    }
    installTranslations("en");
    // In English the whole message is compared, not just its start.
    EXPECT_EQ(libraryText(library(2)), QString::fromStdString(library(2)));
}

// A briefing read as far as it goes: the warning the mission's reader gives, its reason
// translated with it.
TEST(LibraryTexts, ABriefingCutShortIsToldWithItsReason) {
    EnglishAfterwards english;
    TBriefing stored;
    // An event here is a time, a code and then the code's arguments. Words 0 and 1 are the first
    // event, so the second starts at word 2 with its time, and its code 99 is in word 3. The
    // warning gives the word where the event starts, counted from 0: "event 2 (word 2)".
    stored.setEventWordCount(6);
    stored.setEventWord(0, 10); // time
    stored.setEventWord(1, 3);  // a stop point, no arguments
    stored.setEventWord(2, 20);
    stored.setEventWord(3, 99); // no such event
    TBriefingEventTable table;
    const std::optional<std::string> cut = UnpackBriefing(stored, table);
    // The text is read through the optional in the next lines, so the test has to stop here when
    // there is none.
    ASSERT_TRUE(cut.has_value());
    // The exact English is settled first: the translation is found by matching this wording, and a
    // change in it should fail here and not as a puzzling German mismatch.
    ASSERT_EQ(*cut, "The briefing was cut at event 2 (word 2): event code 99 is not a valid "
                    "event. The events before it are shown; the section is saved as it was "
                    "read until the briefing's events are edited.");
    installTranslations("de");
    // Three things vary in the sentence: the event, the word and the reason, which holds a number
    // of its own. The reason is translated first as a message in itself and then set into the
    // frame, or the result would be half English.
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
    // A new mission gives a valid file to cut: its first 100 bytes are a proper beginning, so the
    // reader gets going and then runs out of data.
    Mission m = Mission::makeNew();
    const Bytes bytes = writeMission(m);
    QFile cut(dir.filePath("B1M1.TIE"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(reinterpret_cast<const char*>(bytes.data()), 100);
    // Closing writes out what QFile still buffers, before loadMission opens the file by its path.
    cut.close();

    ScriptedPrompt scripted;
    // From here showError reaches the scripted prompt, which records the text and opens no window.
    // The old prompt is kept so that it can be put back.
    Prompt* old = setPrompt(&scripted);
    // The second file is not written anywhere in this test, so its row gets the other error, a
    // file that is not found.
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
            // Installed before the read, as the text is put into the language when it is shown.
            installTranslations(code);
            try {
                loadMission(dir.filePath(c.file).toStdString());
                // Records the failure and goes on, unlike FAIL, which would return before the old
                // prompt is put back.
                ADD_FAILURE() << c.file << " was read";
            } catch (const Error& e) {
                showError(nullptr, e);
            }
        }
        // One message for each language, in the order of the inner loop: 0 is German and 1 is
        // Spanish. The size is checked before either is read.
        ASSERT_EQ(scripted.shown.size(), 2);
        // The file was opened by its full path, but the message names it without the folder.
        EXPECT_EQ(scripted.shown[0].text, QString::fromUtf8(c.de));
        EXPECT_EQ(scripted.shown[1].text, QString::fromUtf8(c.es));
        // Emptied so that the next file's messages are again at 0 and 1.
        scripted.shown.clear();
    }
    // The scripted prompt is a local and must not stay the current one after the test has
    // returned.
    setPrompt(old);
}

// A bitmap of a kind the reader does not take, as Load Picture is told of it.
TEST(LibraryTexts, AnUnsupportedBitmapIsToldWithItsReason) {
    EnglishAfterwards english;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file header of 14 bytes, an info header of 40 and 8 bytes of data, 62 in all. They start
    // as zeros, so the fields not set below read as 0.
    QByteArray bmp(14 + 40 + 8, '\0');
    // Writes a number with its lowest byte first, as the format wants it: put(2, 62, 4) stores 3E
    // 00 00 00 at bytes 2 to 5.
    auto put = [&](int at, std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put(2, static_cast<std::uint32_t>(bmp.size()), 4);
    // The picture data starts at byte 54, straight after the two headers.
    put(10, 14 + 40, 4);
    put(14, 40, 4); // info header
    put(18, 1, 4);  // width
    put(22, 1, 4);  // height
    // The fields around the depth hold plausible values, so that the depth is what the reader
    // objects to.
    put(26, 1, 2);  // planes
    put(28, 2, 2);  // bits per pixel: none the game or Windows writes
    QFile file(dir.filePath("odd.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmp);
    // Closed before reading, so that the 62 bytes are in the file and not in QFile's buffer.
    file.close();
    try {
        ReadBmpFile(dir.filePath("odd.bmp").toStdString());
        // Reached when the reader accepts the file; FAIL returns from the test, as there is no
        // message left to compare.
        FAIL() << "read";
    } catch (const Error& e) {
        // The exception carries the library's English. Checking it first tells a changed message
        // from a missing translation.
        EXPECT_STREQ(e.what(), "odd.bmp: Unsupported bitmap format: 2 bits per pixel");
        installTranslations("es");
        // Two parts are kept from the English, the file's name and the number 2; the frame and the
        // words of the reason are translated around them.
        EXPECT_EQ(libraryText(QString::fromUtf8(e.what())),
                  QString::fromUtf8("odd.bmp: Formato de imagen no admitido: 2 bits por píxel"));
    }
}

} // namespace
} // namespace korvane::ui::test
