#include "cli/render_gui_app.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#ifdef _WIN32
#include <windows.h>
#endif

namespace korvane::cli {
namespace {

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "korvane-cli";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // The offscreen platform finds fonts only in one folder, Qt's own by default, which a
    // Windows installation does not have: without this, pictures would have no text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        wchar_t dir[MAX_PATH];
        const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
        if (n > 0 && n < MAX_PATH)
            qputenv("QT_QPA_FONTDIR",
                    (QString::fromWCharArray(dir, static_cast<int>(n)) + "\\Fonts").toUtf8());
    }
#endif
    previousHandler = qInstallMessageHandler(quietHandler);
    static QGuiApplication app(argc, argv);
}

} // namespace korvane::cli
