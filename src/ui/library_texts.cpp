#include "ui/library_texts.h"

#include <QCoreApplication>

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
};

} // namespace

QString libraryText(const char* english) {
    return QCoreApplication::translate(kContext, english);
}

QString libraryText(const std::string& english) {
    return libraryText(english.c_str());
}

} // namespace korvane::ui
