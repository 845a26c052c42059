// Renders the program's icon (the one the editor draws for its windows) as the PNG
// sizes of the hicolor theme at build time: DIR/SIZExSIZE/korvane.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "app/splash_screen.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvane-icons DIR SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = QString(argv[i]).toInt();
        const QString sub = QString("%1x%1").arg(size);
        if (size <= 0 || !dir.mkpath(sub) ||
            !korvane::ui::programIcon(size).save(dir.filePath(sub + "/korvane.png"))) {
            std::fprintf(stderr, "cannot write the %s icon\n", argv[i]);
            return 2;
        }
    }
    return 0;
}
