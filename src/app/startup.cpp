#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

#include <cstdlib>

#include "app/battle_wiring.h"
#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/document_kinds.h"
#include "app/mission_commands.h"
#include "app/splash_screen.h"

namespace korvane::ui {

namespace {

// Drop-down lists open as a scrolled list of their visible lines, not as a menu the height
// of the screen. One style for the application costs nothing per list.
class ListPopupStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void installEditorStyle() {
    if (!dynamic_cast<ListPopupStyle*>(QApplication::style()))
        QApplication::setStyle(new ListPopupStyle(QApplication::style()->name()));
}

} // namespace

std::unique_ptr<TTIEMainWindow> startEditor(std::unique_ptr<PreferencesStore> store,
                                            const std::function<void(int)>& progress) {
    installEditorStyle();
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

std::string displayProblem(EnvironmentReader env) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!env)
        env = [](const char* name) -> const char* { return std::getenv(name); };
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = env(name); value && *value)
            return {};
    return "korvane needs a graphical session (X11 or Wayland); without one, set "
           "QT_QPA_PLATFORM=offscreen.";
#else
    (void)env;
    return {};
#endif
}

} // namespace korvane::ui
