#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto window = korvane::ui::startEditor();
    window->show();
    return app.exec();
}
