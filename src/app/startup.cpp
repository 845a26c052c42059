#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "app/battle_wiring.h"
#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/document_kinds.h"
#include "app/game_test_session.h"
#include "app/mission_commands.h"
#include "app/splash_screen.h"
#include "ui/combo_popups.h"
#include "ui/command_registry.h"
#include "ui/screen_fit.h"

namespace korvane::ui {

namespace {

// An icon of the base style, made when it is first drawn or measured. The menu bar asks for
// its extension button's icon as it is made, and the style reads several images for it:
// start-up's dearest single step after the fonts, for a button that shows only when the
// window is too narrow for its menus.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& icon() {
        if (!made_) {
            // The application's layout direction, as the style uses without an option.
            if (style_)
                icon_ = style_->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

// Drop-down lists open as a scrolled list of their visible lines, not as a menu the height
// of the screen, each at least as wide as its longest entry. One style for the application
// costs nothing per list.
class ListPopupStyle : public ComboPopupStyle {
public:
    using ComboPopupStyle::ComboPopupStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                        which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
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
    installScreenFit();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon(64))));
    // The commands first: a key or letter that clashes stops the program here, naming both.
    commandRegistry();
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
    main->restoreDialogSizes();
    // What a killed test in the game left is put back first, said over the shown window.
    QTimer::singleShot(0, main.get(), [w = main.get()] { restoreLeftGameTests(w); });
    return main;
}

std::string displayProblem(EnvironmentReader env) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!env)
        env = [](const char* name) -> const char* { return std::getenv(name); };
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = env(name); value && *value)
            return {};
    return "korvane needs a graphical session (X11 or Wayland); without one, start it on a "
           "virtual X server with xvfb-run -a korvane (Debian's xvfb package), or set "
           "QT_QPA_PLATFORM=offscreen to run it unseen.";
#else
    (void)env;
    return {};
#endif
}

namespace {
QtMessageHandler previousMessageHandler = nullptr;
} // namespace

void quietenMissingRuntimeDir() {
    previousMessageHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
                return;
            if (previousMessageHandler)
                previousMessageHandler(type, context, message);
        });
}

std::string platformChoice(bool underWine, EnvironmentReader env, int argc,
                           const char* const* argv) {
    if (!underWine)
        return {};
    if (!env)
        env = [](const char* name) -> const char* { return std::getenv(name); };
    if (const char* chosen = env("QT_QPA_PLATFORM"); chosen && *chosen)
        return {};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    return "windows:fontengine=freetype";
}

bool runningUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace korvane::ui
