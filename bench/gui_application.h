#pragma once
// Fonts need a GUI application, which benchmark_main does not make: the drawing
// benchmarks make one on first use, offscreen unless QT_QPA_PLATFORM names another.
#include <QGuiApplication>

namespace korvane::bench {

inline void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

} // namespace korvane::bench
