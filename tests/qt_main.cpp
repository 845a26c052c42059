// Entry point for every test program that needs a QApplication.
#ifdef KORVANE_WIDGET_TESTS
#include <QApplication>
#else
// The render tests link Qt Gui only.
#include <QGuiApplication>
#endif
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef KORVANE_WIDGET_TESTS
#include "ui/combo_popups.h"
#include "ui/language.h"
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never touch the user's own settings.
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    // Otherwise Qt makes a runtime folder of its own in the temporary folder and leaves it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", settingsDir.path().toLocal8Bit());
    QCoreApplication::setOrganizationName("KorvaneTests");
#ifdef KORVANE_WIDGET_TESTS
    QApplication app(argc, argv);
    // Dialogs' drop-down lists open as the editor's do.
    korvane::ui::installComboPopups();
    // English as the editor speaks it: its plural forms ("1 target") come from its
    // translation; the tests of other languages install theirs and put English back.
    korvane::ui::installTranslations("en");
#else
    QGuiApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
