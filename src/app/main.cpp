#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/command_line.h"
#include "app/idle_warmup.h"
#include "app/recovery_wiring.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "ui/language.h"
#include "ui/preferences.h"

namespace {

// Help and the version are answered on the terminal, without a display; an unknown
// option is an error before any window shows.
int answered(const korvane::ui::CommandLine& line) {
    using Action = korvane::ui::CommandLine::Action;
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), line.action == Action::Error ? stderr : stdout);
    return line.action == Action::Error ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    using Action = korvane::ui::CommandLine::Action;
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style ...) are not known yet: only help and version
    // are answered before the application takes them out.
    if (const auto early = korvane::ui::parseCommandLine(raw);
        early.action == Action::Help || early.action == Action::Version)
        return answered(early);
    if (const std::string problem = korvane::ui::displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    korvane::ui::quietenMissingRuntimeDir();
    if (const std::string platform =
            korvane::ui::platformChoice(korvane::ui::runningUnderWine(), nullptr, argc, argv);
        !platform.empty())
        qputenv("QT_QPA_PLATFORM", platform.c_str());
    QApplication app(argc, argv);
    const auto line = korvane::ui::parseCommandLine(QApplication::arguments().mid(1));
    if (line.action != Action::Run)
        return answered(line);
    // One editor per user and desktop: the files go to the one running, if any.
    const QString instance = korvane::ui::instanceServerName();
    if (!line.newInstance && korvane::ui::handOver(instance, line.files))
        return 0;
    // The language is chosen before the first window is made: a change in Preferences
    // takes effect at the next start.
    auto store = std::make_unique<korvane::ui::PreferencesStore>();
    korvane::ui::installTranslations(
        korvane::ui::effectiveLanguage(korvane::ui::storedLanguage(store->settings())));
    auto window = korvane::ui::startEditor(std::move(store));
    korvane::ui::InstanceServer server;
    if (!line.newInstance && server.listen(instance))
        QObject::connect(
            &server, &korvane::ui::InstanceServer::filesReceived, window.get(),
            [&](const QStringList& paths) { korvane::ui::openHandedFiles(*window, paths); });
    window->show();
    // While the user looks at the window, the dialogs' first openings are prepared.
    korvane::ui::startIdleWarmup(window.get());
    // Unsaved work is kept against a crash; what a gone editor kept is offered first.
    korvane::ui::RecoveryStore* recovery = korvane::ui::startRecovery(*window);
    // The files named on the command line (a file manager's "Open with"), once the
    // window is up, so their messages show over it.
    QTimer::singleShot(0, window.get(), [&] {
        korvane::ui::offerRecovery(*window, *recovery);
        window->openFiles(line.files);
    });
    return app.exec();
}
