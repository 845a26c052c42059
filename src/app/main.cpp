#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/idle_warmup.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    if (const std::string problem = korvane::ui::displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    auto window = korvane::ui::startEditor();
    window->show();
    // While the user looks at the window, the dialogs' first openings are prepared.
    korvane::ui::startIdleWarmup(window.get());
    // The files named on the command line (a file manager's "Open with"), once the
    // window is up, so their messages show over it.
    const QStringList files = QApplication::arguments().mid(1);
    QTimer::singleShot(0, window.get(), [&] { window->openFiles(files); });
    return app.exec();
}
