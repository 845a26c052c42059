// Files a second start hands over, as the running editor opens them: through its server
// into its window, where a file open already is not opened twice and a dialog the user
// is in keeps its place.
#include <QApplication>
#include <QDialog>
#include <QDir>

#include <atomic>
#include <thread>

#include "app/single_instance.h"
#include "app_fixture.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace korvane::ui::test {
namespace {

class HandedFiles : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
#ifdef _WIN32
        name = "korvane-test-handed-" + QString::number(GetCurrentProcessId());
#else
        name = dir.filePath("handed");
#endif
        ASSERT_TRUE(server.listen(name));
        QObject::connect(&server, &InstanceServer::filesReceived, main.get(),
                         [this](const QStringList& paths) { openHandedFiles(*main, paths); });
    }
    // A second start, from a thread of its own while this one runs the editor's events.
    bool secondStart(const QStringList& paths) {
        std::atomic<int> handed{-1};
        std::thread second([&] { handed = handOver(name, paths, 5000) ? 1 : 0; });
        spinUntil([&] { return handed != -1; }, 10000);
        second.join();
        return handed == 1;
    }
    QString activePath() const {
        return main->activeDocument() ? main->activeDocument()->documentPath() : QString();
    }

    QString name;
    InstanceServer server;
};

TEST_F(HandedFiles, OpenOnceAndWaitForTheDialogTheUserIsIn) {
    const QString a = writeMission("A.TIE");
    ASSERT_TRUE(secondStart({a}));
    EXPECT_TRUE(spinUntil([&] { return windowCount() == 1; }, 5000));
    EXPECT_EQ(activePath(), QDir::toNativeSeparators(a));

    // Handed again while another is in front: the one open comes to the front.
    main->openFile(writeMission("B.TIE"));
    ASSERT_EQ(windowCount(), 2);
    ASSERT_TRUE(secondStart({a}));
    EXPECT_TRUE(spinUntil([&] { return activePath() == QDir::toNativeSeparators(a); }, 5000));
    EXPECT_EQ(windowCount(), 2) << "a file open already was opened twice";

    // Taken at once, opened once the user has left the dialog.
    QDialog dialog(main.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    const QString c = writeMission("C.TIE");
    ASSERT_TRUE(secondStart({c}));
    spinUntil([] { return false; }, 600);
    EXPECT_EQ(windowCount(), 2) << "opened under the dialog";
    dialog.close();
    EXPECT_TRUE(spinUntil([&] { return windowCount() == 3; }, 5000));
    EXPECT_EQ(activePath(), QDir::toNativeSeparators(c));
}

} // namespace
} // namespace korvane::ui::test
