#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/dialog_registry.h"
#include "app/document_kinds.h"
#include "app/mission_commands.h"
#include "app/splash_screen.h"
#include "app/battle_wiring.h"
#include "app/briefing_wiring.h"

namespace korvane::ui {

std::unique_ptr<TTIEMainWindow> startEditor(std::unique_ptr<PreferencesStore> store,
                                            const std::function<void(int)>& progress) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon(64))));
    auto main = std::make_unique<TTIEMainWindow>(std::move(store));
    installMissionCommands();
    installBriefingCommands();
    installBattleCommands();
    dialogRegistry().create(Phase::BeforeSplash, main.get());

    const auto splash = std::make_unique<TSplashScreen>();
    splash->showNow();
    splash->setProgress(0);
    if (progress)
        progress(0);
    QApplication::setApplicationName(kApplicationTitle);

    dialogRegistry().create(Phase::Splash, main.get(), [&](int value) {
        splash->setProgress(value);
        if (progress)
            progress(value);
    });
    return main;
}

} // namespace korvane::ui
