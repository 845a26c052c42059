#pragma once
// The editor's language: the system's (LANGUAGE, then the locale, on Linux) or the one
// chosen under File > Preferences, taken at start-up. The editor's own translations are
// compiled in (:/i18n/); Qt's, for its own dialogs and buttons, are read where present.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

class QSettings;

namespace korvane::ui {

struct LanguageChoice {
    QString code; // the setting's value: empty for the system's language
    QString name; // as its speakers write it; "System" goes through tr()
};
// System, English, Deutsch, Français, Español, in that order.
std::vector<LanguageChoice> languageChoices();

// The settings' key; its value is a code of languageChoices() (absent: the system's).
inline constexpr const char* kLanguageKey = "Language";
QString storedLanguage(const QSettings& settings);
void storeLanguage(QSettings& settings, const QString& code);

// The first of the user's languages that the editor speaks ("en", "de", "fr", "es"), in
// the order given (QLocale::system().uiLanguages()); English when none is.
QString languageFor(const QStringList& uiLanguages);
// The setting when it names a language the editor speaks, otherwise the system's.
QString effectiveLanguage(const QString& stored);

// Installs the translators of code (the editor's, then Qt's where found), replacing any
// installed before; English installs only its plural forms. Returns whether the editor's
// own translation was found (always for the four languages).
bool installTranslations(const QString& code);
// The language installed last ("en" before any).
QString installedLanguage();
// Dates and times in the installed language: the system's own format where it speaks that
// language, else the language's usual one. Numbers keep the system's format.
QLocale wordsLocale();

} // namespace korvane::ui
