/*
 * Picks the language of the interface and loads its translations into the application. A stored
 * code passes through effectiveLanguage, which falls back to the system's languages, and the
 * result goes to installTranslations. That call keeps the translators and the chosen code in
 * function-local statics, which installedLanguage and wordsLocale read later.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <memory>

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and cannot be
// used inside one.
static void registerTranslationsQrc() {
    Q_INIT_RESOURCE(translations);
}

namespace korvane::ui {

namespace {

const QStringList kSpoken = {"en", "de", "fr", "es"};

// Owns the installed translator: Qt keeps only a pointer to it, so it must live as long as it is
// in use.
std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
QString& installed() {
    static QString code = "en";
    return code;
}

// Qt's translations: beside the program (the Windows zip and installer carry them in
// translations\), else where this Qt keeps them (Debian's qt6-translations-l10n).
bool loadQtTranslation(QTranslator& t, const QString& code) {
    const QString name = "qtbase_" + code;
    const QString beside = QCoreApplication::applicationDirPath() + "/translations";
    return t.load(name, beside) || t.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

std::vector<LanguageChoice> languageChoices() {
    return {{"", QCoreApplication::translate("korvane::ui::Language", "System")},
            {"en", "English"},
            {"de", "Deutsch"},
            {"fr", QString::fromUtf8("Français")},
            {"es", QString::fromUtf8("Español")}};
}

QString storedLanguage(const QSettings& settings) {
    const QString code = settings.value(kLanguageKey).toString();
    // A code not in kSpoken reads as empty, the same as no setting.
    return kSpoken.contains(code) ? code : QString();
}

void storeLanguage(QSettings& settings, const QString& code) {
    if (code.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, code);
    settings.sync();
}

QString languageFor(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // "de-DE", "fr_CA", "es": the language is what comes before the region.
        const QString language = tag.section(QRegularExpression("[-_.@]"), 0, 0).toLower();
        // The user's order decides: {"pt-BR", "fr_CA"} skips "pt" and gives "fr".
        if (kSpoken.contains(language))
            return language;
    }
    return "en";
}

QString effectiveLanguage(const QString& stored) {
    if (kSpoken.contains(stored))
        return stored;
    return languageFor(QLocale::system().uiLanguages());
}

bool installTranslations(const QString& code) {
    // Resources of a static library are registered by hand, once.
    static const bool registered = (registerTranslationsQrc(), true);
    (void)registered;
    for (auto* slot : {&ownTranslator(), &qtTranslator()})
        if (*slot) {
            QCoreApplication::removeTranslator(slot->get());
            slot->reset();
        }
    // An empty code means English here, not the system's language, so resolve it with
    // effectiveLanguage first.
    const QString language = kSpoken.contains(code) ? code : QString("en");
    auto own = std::make_unique<QTranslator>();
    const bool found = own->load(":/i18n/korvane_" + language + ".qm");
    if (found) {
        QCoreApplication::installTranslator(own.get());
        ownTranslator() = std::move(own);
    }
    if (language != "en") {
        auto qt = std::make_unique<QTranslator>();
        if (loadQtTranslation(*qt, language)) {
            // Qt searches the translator installed last first, so this one is asked before the
            // editor's own.
            QCoreApplication::installTranslator(qt.get());
            qtTranslator() = std::move(qt);
        }
    }
    // Recorded even when no translation was found.
    installed() = language;
    return found;
}

QString installedLanguage() {
    return installed();
}

QLocale wordsLocale() {
    const QLocale system = QLocale::system();
    const QLocale chosen(installed());
    // Keeps the region: with "de" installed, a de_AT system stays de_AT, while an en_US system
    // gets QLocale("de").
    return system.language() == chosen.language() ? system : chosen;
}

} // namespace korvane::ui
