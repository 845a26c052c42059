#include "ui/library_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

#include "ui/composed_text.h"

namespace korvane::ui {

namespace {

constexpr const char* kContext = "korvane::Library";

// The library's texts word for word (tests/app/language_test.cpp checks each constant
// has its translation), here for lupdate to find.
[[maybe_unused]] const char* const kListed[] = {
    // korvane/mission/event_table.h
    QT_TRANSLATE_NOOP("korvane::Library", "Too many events."),
    // korvane/briefing/texts.h
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The caption/title text database is full.  Go to Briefing|Edit Strings, "
                      "and delete some strings."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The caption/title text database is full.  Go to Briefing|Edit Tags, and "
                      "delete some strings."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "Type a text first: an empty text names no tag or string."),
    // korvane/battle/lfd_file.cpp
    QT_TRANSLATE_NOOP("korvane::Library", "The battle has no picture name (section 2 is empty)."),
    // korvane/battle/battle_slots.h
    QT_TRANSLATE_NOOP("korvane::Library",
                      "WARNING:  Whatever actions you take in this dialog box directly affect "
                      "the battles and missions in the copy of TIE Fighter that resides in the "
                      "directory specified in the File | Preferences dialog box."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "It is HIGHLY RECOMMENDED that you make a backup copy of TIE Fighter and "
                      "any battles/missions you want to save before changing anything in this "
                      "dialog box."),
    QT_TRANSLATE_NOOP("korvane::Library", "Error"),
    QT_TRANSLATE_NOOP("korvane::Library", "Information"),
    QT_TRANSLATE_NOOP("korvane::Library", "There is no battle in that slot!"),
    QT_TRANSLATE_NOOP("korvane::Library", "There is no battle in the currently selected slot!"),
    QT_TRANSLATE_NOOP("korvane::Library", "File creation error!"),
    QT_TRANSLATE_NOOP("korvane::Library", "File not found!"),
    QT_TRANSLATE_NOOP("korvane::Library", "Error deleting file!"),
    QT_TRANSLATE_NOOP("korvane::Library", "The battle in that slot cannot be read!"),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "Delete all of the currently selected battle's LFD & TIE files from the "
                      "TIE Fighter directory and replace them with new files?"),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "Delete all of the currently selected battle's LFD & TIE files from the "
                      "TIE Fighter directory?"),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The battle file could not be read, so its missions are unknown; its TIE "
                      "files were not deleted."),
    // korvane/core/error.h, file_io
    QT_TRANSLATE_NOOP("korvane::Library", "Range check error"),
    QT_TRANSLATE_NOOP("korvane::Library", "Integer overflow"),
    QT_TRANSLATE_NOOP("korvane::Library", "File not found"),
    QT_TRANSLATE_NOOP("korvane::Library", "File access denied"),
    QT_TRANSLATE_NOOP("korvane::Library", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("korvane::Library", "Disk full"),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The file is in use by another program; close it there and try again"),
    QT_TRANSLATE_NOOP("korvane::Library", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("korvane::Library", "An empty file name names no file"),
    QT_TRANSLATE_NOOP("korvane::Library", "no such folder"),
    // korvane/mission/tie_file.cpp
    QT_TRANSLATE_NOOP("korvane::Library",
                      "A post-mission question entry has the length 1; at least the two bytes "
                      "before its text must follow. The file is damaged."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "A post-mission question entry has the length 1 and cannot be written."),
    // korvane/battle: lfd_file, bmp, battle_slots
    QT_TRANSLATE_NOOP("korvane::Library", "Error reading LFD file!"),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "A battle text holds a zero byte, which would split it in two."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "A battle section's tail holds a zero byte, which would make it a text."),
    QT_TRANSLATE_NOOP("korvane::Library", "The battle has no picture name (section 2 is empty)."),
    QT_TRANSLATE_NOOP("korvane::Library", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("korvane::Library", "A picture without pixels cannot be saved as a bitmap."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The TIE mission directory is not set. Set it in File > Preferences."),
    QT_TRANSLATE_NOOP("korvane::Library",
                      "The TIE resource directory is not set. Set it in File > Preferences."),
};

// Texts the library composes around a name (a file, a typed value, a number): translated
// whole, the names filled in. A pattern with a text part applies only where that part is
// itself one of the library's texts, translated in its turn; "%1: %2" is a file's name and
// such a text.
// Parts of the messages below, never a message of their own.
const char* const kParts[] = {
    // korvane/mission/event_table.cpp: why a briefing was cut short
    QT_TRANSLATE_NOOP("korvane::Library", "the event runs past the end of the briefing section"),
    QT_TRANSLATE_NOOP("korvane::Library", "the table holds at most 200 events"),
    // korvane/battle/bmp.cpp: why a bitmap is not read
    QT_TRANSLATE_NOOP("korvane::Library", "the picture is too large"),
    // korvane/battle/lfd_file.cpp: why a file is not a battle
    QT_TRANSLATE_NOOP("korvane::Library", "it holds no resource at all"),
    QT_TRANSLATE_NOOP("korvane::Library", "This file"),
};

struct PatternText {
    const char* english;
    int textPart;          // the part that is a library text, 0 for none
    bool partOnly = false; // only as the text part of another message
};
const PatternText kPatterns[] = {
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is read-only, so it was left as it was. Save under "
                                           "another name, or make the file writable first."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library", "'%1' is not a valid floating point value"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 is not a regular file: the system makes its contents as it is read"),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: not a folder, so it holds no %2"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: a folder is not a file"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: a named pipe is not a file"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: a device is not a file"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: a socket is not a file"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: this is not a file"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "more than %1 bytes"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "more than %1 bytes, larger than any mission can be"),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library", "more than %1 bytes, larger than any battle can be"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "more than %1 bytes, larger than any battle picture can be"),
     0},
    // korvane/mission/event_table.cpp: a briefing read as far as it goes
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The briefing was cut at event %1 (word %2): %3. The events before it are "
                       "shown; the section is saved as it was read until the briefing's events "
                       "are edited."),
     3},
    {QT_TRANSLATE_NOOP("korvane::Library", "event code %1 is not a valid event"), 0, true},
    {QT_TRANSLATE_NOOP("korvane::Library", "Unsupported bitmap format: %1"), 1},
    {QT_TRANSLATE_NOOP("korvane::Library", "header of %1 bytes"), 0, true},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 bits per pixel"), 0, true},
    {QT_TRANSLATE_NOOP("korvane::Library", "compression %1"), 0, true},
    // korvane/battle: names the game could not find, a battle too large, not a battle
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The mission name \"%1\" cannot name a mission file: a mission name holds "
                       "1 to 8 characters and no \"/\", \"\\\", \":\" or \"..\"."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library", "The resource name \"%1\" is longer than 8 characters."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The battle file name \"%1\" is longer than 8 characters without \".lfd\"; "
                       "the game could not read the battle back."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The picture name \"%1\" is longer than 8 characters; the game could not "
                       "find it."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The battle's picture has %1 bytes, more than the %2 a battle holds."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "The battle would be %1 bytes with the resources it keeps, more than the %2 "
                       "a battle file is read at."),
     0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is not a battle: %2."), 2},
    {QT_TRANSLATE_NOOP("korvane::Library", "Not a battle: %1."), 1},
    // The resources it holds are listed as the library words them where it holds any.
    {QT_TRANSLATE_NOOP("korvane::Library", "it holds no TEXT resource (%1)"), 1, true},
    {QT_TRANSLATE_NOOP("korvane::Library", "it holds no TEXT resource (%1)"), 0, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "it holds no TEXT resource named \"%1\" after the file, and its TEXT "
                       "resource %2 holds no battle that reads (%3)"),
     3, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "it holds no TEXT resource named \"%1\" after the file, and its TEXT "
                       "resources %2 hold no battle that reads (%3)"),
     3, true},
    // korvane/battle/lfd_file.cpp, battle_slots.cpp: a renamed battle, what to do about it
    // Its %1 is the file's name, or "This file" where the library has none to hand.
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 holds a battle made as %2: its text is named \"%3\", and the game finds "
                       "a battle's text only under its file's own name (\"%4\")."),
     1, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 holds a battle made as %2: its text is named \"%3\", and the game finds "
                       "a battle's text only under its file's own name (\"%4\", longer than the 8 "
                       "letters a name holds)."),
     1, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 holds a battle made as %2: its text is named \"%3\", and the game finds "
                       "a battle's text only under its file's own name (\"%4\")."),
     0, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 holds a battle made as %2: its text is named \"%3\", and the game finds "
                       "a battle's text only under its file's own name (\"%4\", longer than the 8 "
                       "letters a name holds)."),
     0, true},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1 Named %2 again it opens; the Battle Manager's Import puts it in a slot "
                       "under the slot's own name."),
     1},
    {QT_TRANSLATE_NOOP("korvane::Library",
                       "%1\n\nImport it anyway? The slot's file %2 is written with its text named "
                       "\"%3\", as the game looks for it, so nothing depends on the old name."),
     1},
    // korvane/battle/battle_slots.cpp: the Battle Manager's question before it replaces a
    // mission file, and why a battle's missions stop an import or an export
    {QT_TRANSLATE_NOOP("korvane::Library", "File %1 already exists.  Overwrite?"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is not a file."), 0},
    // The reason is one of the library's texts where it can be; else it stays as it is.
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is not a mission (%2)."), 2},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is not a mission (%2)."), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 The battle was not imported."), 1},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 The battle was not exported."), 1},
    // Copying a battle's missions, deleting a slot's files
    {QT_TRANSLATE_NOOP("korvane::Library", "Mission file %1 not found!"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 It was not copied."), 1},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 It was not deleted."), 1},
    {QT_TRANSLATE_NOOP("korvane::Library", "Error copying %1 to %2: %3"), 3},
    {QT_TRANSLATE_NOOP("korvane::Library", "Error copying %1 to %2: %3"), 0},
    // korvane/battle/game_finder.cpp: why a folder is not the game's
    {QT_TRANSLATE_NOOP("korvane::Library", "%1 is not a folder"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "no RESOURCE or MISSION folder in %1"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "no RESOURCE folder in %1"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "no MISSION folder in %1"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "no TIE Fighter program (%1) in %2"), 0},
    {QT_TRANSLATE_NOOP("korvane::Library", "%1: %2"), 2},
};

// A count the library writes in words of its own ("1 other name", "2 other names"): one
// numerus form, the count read back from the text.
struct CountedText {
    const char* english; // with %n
    const char* match;   // the library's text, the count as a group of digits
};
const CountedText kCounted[] = {
    {QT_TRANSLATE_N_NOOP("korvane::Library",
                         "the file has %n other name(s) (hard links), which saving would part from "
                         "it; save it under another name"),
     "^the file has (\\d+) other names? \\(hard links\\), which saving would part from it; "
     "save it under another name$"},
    // korvane/battle/lfd_file.cpp: the resources a file that is not a battle holds
    {QT_TRANSLATE_N_NOOP("korvane::Library", "it holds %n resource(s): %1"),
     "^it holds (\\d+) resources?: (.+)$"},
};

struct Pattern {
    PatternText text;
    QRegularExpression match; // the parts as (.+), in order
};

const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        static const QRegularExpression part("%[1-9]");
        for (const PatternText& t : kPatterns) {
            const QString p = QString::fromUtf8(t.english);
            QString re = "^";
            qsizetype at = 0;
            for (auto m = part.globalMatch(p); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                re += QRegularExpression::escape(p.mid(at, hit.capturedStart() - at)) + "(.+)";
                at = hit.capturedEnd();
            }
            out.push_back(
                {t, QRegularExpression(re + QRegularExpression::escape(p.mid(at)) + "$")});
        }
        return out;
    }();
    return all;
}

QString fixedText(const QString& text, bool asPart) {
    for (const char* english : kListed)
        if (text == QString::fromUtf8(english))
            return QCoreApplication::translate(kContext, english);
    if (asPart)
        for (const char* english : kParts)
            if (text == QString::fromUtf8(english))
                return QCoreApplication::translate(kContext, english);
    return {};
}

// The translation of a library text, or an empty string for a text the lists do not hold.
QString translated(const QString& text, bool asPart) {
    if (QString fixed = fixedText(text, asPart); !fixed.isEmpty())
        return fixed;
    for (const CountedText& c : kCounted) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8(c.match)).match(text);
        if (!m.hasMatch())
            continue;
        const QString counted =
            QCoreApplication::translate(kContext, c.english, nullptr, m.captured(1).toInt());
        // A second group is the text's %1, shown as the library wrote it.
        return m.lastCapturedIndex() >= 2 ? QString(counted).replace("%1", m.captured(2)) : counted;
    }
    for (const Pattern& p : patterns()) {
        if (p.text.partOnly && !asPart)
            continue;
        const QString pattern = QCoreApplication::translate(kContext, p.text.english);
        if (std::string_view(p.text.english) == "%1: %2") {
            // A file's name and a whole message: the last split that leaves one, so a name
            // may hold ": " and a message's own parts stay with it.
            for (qsizetype at = text.lastIndexOf(": "); at > 0;
                 at = text.lastIndexOf(": ", at - 1)) {
                if (QString message = translated(text.mid(at + 2), false); !message.isEmpty())
                    return pattern.arg(text.left(at), message);
            }
            continue;
        }
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch())
            continue;
        QStringList parts;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            parts << m.captured(i);
        if (const int t = p.text.textPart; t > 0) {
            // Only a library text there: anything else stays as the library wrote it.
            QString inner = translated(parts[t - 1], true);
            if (inner.isEmpty())
                continue;
            parts[t - 1] = inner;
        }
        // One pass, so a name holding "%2" stays as it is.
        return filledText(pattern, parts);
    }
    return {};
}

} // namespace

QString libraryText(const QString& text) {
    const QString shown = translated(text, false);
    return shown.isEmpty() ? text : shown;
}

QString libraryText(const char* english) {
    return libraryText(QString::fromUtf8(english));
}

QString libraryText(const std::string& english) {
    return libraryText(english.c_str());
}

} // namespace korvane::ui
