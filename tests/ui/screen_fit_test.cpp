// Every window fits the screen it opens on, at 100, 150 and 200 per cent, whether the
// scaling comes from QT_SCALE_FACTOR or from the screen's own DPI (as Windows sets it).
// Scaling is fixed when the application starts, so each case runs this program again on
// an offscreen screen of its own, where one child case opens every window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include "app/app_fixture.h"
#include "app/dialog_registry.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "ui/help.h"
#include "ui/screen_fit.h"

namespace korvane::ui::test {
namespace {

constexpr char kChildVariable[] = "KORVANE_SCREEN_FIT_CHILD";

struct Scaling {
    const char* name;
    const char* scaleFactor; // QT_SCALE_FACTOR; nullptr: not set
    int dpi;                 // the screen's logical DPI (96 is 100 per cent)
};

class ScreenFit : public ::testing::TestWithParam<Scaling> {};

// A screen as small as editors are used on: 1280 x 1024 device pixels.
QByteArray screenConfig(int dpi) {
    return QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
        "screens": [{"name": "Fit", "x": 0, "y": 0, "width": 1280, "height": 1024,
                     "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(dpi)
        .toUtf8();
}

TEST_P(ScreenFit, EveryWindowFitsTheScreen) {
    const Scaling s = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile config(dir.filePath("screen.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(screenConfig(s.dpi));
    config.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, "1");
    // Named from the child's folder: Qt splits the platform's options at colons, which a
    // Windows path has.
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    env.remove("QT_SCALE_FACTOR");
    env.remove("QT_SCREEN_SCALE_FACTORS");
    if (s.scaleFactor)
        env.insert("QT_SCALE_FACTOR", s.scaleFactor);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ScreenFitChild.*", "--gtest_brief=1"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // The child really ran on the scaled screen and opened its windows.
    EXPECT_TRUE(out.contains("windows checked")) << out.toStdString();
    // At 100 per cent every window keeps its own layout.
    if (!s.scaleFactor && s.dpi == 96) {
        EXPECT_FALSE(out.contains("scrolled:")) << out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scalings, ScreenFit,
                         ::testing::Values(Scaling{"Normal", nullptr, 96},
                                           Scaling{"QtScale150", "1.5", 96},
                                           Scaling{"QtScale200", "2", 96},
                                           Scaling{"ScreenDpi150", nullptr, 144},
                                           Scaling{"ScreenDpi200", nullptr, 192}),
                         [](const auto& info) { return std::string(info.param.name); });

// The part run on the scaled screen: the main window, then every dialog of the table,
// each shown on its own as the program shows it.
class ScreenFitChild : public EditorTest {};

TEST_F(ScreenFitChild, EveryWindowFits) {
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "run by ScreenFit on a screen of its own";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    flushEvents();
    int checked = 0;
    const auto check = [&](QWidget* w, const QString& name) {
        const QRect frame = w->frameGeometry();
        const QRect on = w->screen() ? w->screen()->availableGeometry() : available;
        EXPECT_TRUE(on.contains(frame))
            << name.toStdString() << ": frame " << frame.width() << "x" << frame.height() << " at "
            << frame.x() << "," << frame.y() << " on a screen of " << on.width() << "x"
            << on.height() << " (scale " << w->devicePixelRatioF() << ")";
        ++checked;
    };
    check(main.get(), "the main window");
    for (const DialogSlot& slot : dialogRegistry().table()) {
        if (!slot.type)
            continue;
        QWidget* w = dialogRegistry().widget(*slot.type);
        w->show();
        flushEvents();
        check(w, slot.className);
        if (screenFitArea(w)) {
            std::printf("scrolled: %s\n", qPrintable(slot.className));
            // Its buttons are still its own, inside the scroll area.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                EXPECT_TRUE(screenFitArea(w)->isAncestorOf(b))
                    << slot.className.toStdString() << ": " << b->text().toStdString();
        }
        w->hide();
        flushEvents();
    }
    // The help window, which opens on its own beside them.
    showHelpContents();
    flushEvents();
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main.get() && !qobject_cast<QDialog*>(w)) {
            check(w, "the help window");
            ++helpWindows;
        }
    EXPECT_EQ(helpWindows, 1) << "the help window did not show";
    std::printf("%d windows checked on %dx%d\n", checked, available.width(), available.height());
}

// On the test screen (800 x 800): a window that fits is left exactly as it is; one too
// large for it is made smaller, its contents scrolled when they cannot shrink that far,
// laid out or placed by hand.
TEST(ScreenFitWindow, TooLargeScrollsFittingStays) {
    installScreenFit();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QSize least; // the contents' least size
        bool layout;
        bool scrolls;
    };
    for (const Case& c : {Case{"fits", {300, 200}, true, false},
                          Case{"too wide", {screen.width() + 400, 200}, true, true},
                          Case{"too tall", {300, screen.height() + 300}, true, true},
                          Case{"by hand, too large", {screen.width() + 50, 900}, false, true}}) {
        SCOPED_TRACE(c.name);
        QDialog dlg;
        auto* content = new QWidget(&dlg);
        content->setMinimumSize(c.least);
        auto* ok = new QPushButton("OK", &dlg);
        if (c.layout) {
            auto* layout = new QVBoxLayout(&dlg);
            layout->addWidget(content);
            layout->addWidget(ok);
        } else {
            content->setGeometry(QRect(QPoint(0, 0), c.least));
            ok->move(c.least.width() - 80, c.least.height() - 30);
            dlg.setFixedSize(c.least);
        }
        dlg.move(screen.topLeft() + QPoint(100, 100));
        dlg.show();
        flushEvents();
        const QSize sizeIfFits = dlg.size();
        EXPECT_TRUE(screen.contains(dlg.frameGeometry()))
            << dlg.frameGeometry().width() << "x" << dlg.frameGeometry().height();
        EXPECT_EQ(screenFitArea(&dlg) != nullptr, c.scrolls);
        // Nothing is lost: the button and the contents are still the dialog's, and shown.
        EXPECT_TRUE(dlg.isAncestorOf(ok));
        EXPECT_TRUE(ok->isVisibleTo(&dlg));
        EXPECT_EQ(content->size().expandedTo(c.least), content->size());
        if (c.scrolls) {
            EXPECT_TRUE(screenFitArea(&dlg)->isAncestorOf(ok));
        } else {
            EXPECT_EQ(dlg.size(), sizeIfFits);
        }
        // Shown again, it is not wrapped twice.
        dlg.hide();
        dlg.show();
        flushEvents();
        EXPECT_EQ(dlg.findChildren<QWidget*>("ScreenFitArea").size(), c.scrolls ? 1 : 0);
    }
}

// A window placed partly off the screen comes back onto it, its size kept.
TEST(ScreenFitWindow, MovedBackOntoTheScreen) {
    installScreenFit();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dlg;
    dlg.resize(300, 200);
    dlg.move(screen.right() - 100, screen.bottom() - 50);
    dlg.show();
    flushEvents();
    EXPECT_TRUE(screen.contains(dlg.frameGeometry()));
    EXPECT_EQ(dlg.size(), QSize(300, 200));
    EXPECT_EQ(screenFitArea(&dlg), nullptr);
}

} // namespace
} // namespace korvane::ui::test
