/*
 * Registers the help resources on the first call; the static's initialiser does not run again.
 */
#include "ui/resources.h"

#include <QtCore/qglobal.h>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void registerHelpQrc() {
    Q_INIT_RESOURCE(help);
}

namespace korvane::ui {
void initAppResources() {
    static const bool done = (registerHelpQrc(), true);
    (void)done;
}
} // namespace korvane::ui
