// Qt's own file dialog (the one shown where the platform has none) reads: mission names in
// full, every column in sight, in a window that fits the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ui/prompt.h"

namespace korvane::ui {
namespace {

const QStringList kMissions{"B1M1FW.TIE",
                            "TRAIN1.TIE",
                            "Rendezvous with the Intrepid.tie",
                            "Defend the Star Destroyer Glory (second try).tie",
                            "battle 3 - escort the convoy.tie",
                            "Battle 5 mission 4 - escort the shuttle Kappa to the Star "
                            "Destroyer Intrepid.tie"};

class FileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : kMissions) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000, '\0'));
        }
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(dir.path());
        dialog.setNameFilter("TIE Fighter missions (*.tie)");
        view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
    }

    // Shows the dialog (without exec) until its folder has been read.
    void showLoaded() {
        auto* files = qobject_cast<QFileSystemModel*>(view->model());
        ASSERT_NE(files, nullptr);
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        dialog.show();
        QTRY_VERIFY(!loaded.isEmpty());
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), kMissions.size());
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QFileDialog dialog;
    QTreeView* view = nullptr;
};

TEST_F(FileDialog, ShowsEveryNameInFullInTheDetailView) {
    // Qt brings back the last dialog's view and columns: here the list, and narrow names.
    dialog.setViewMode(QFileDialog::List);
    view->header()->resizeSection(0, 40);
    makeReadable(dialog);
    EXPECT_EQ(dialog.viewMode(), QFileDialog::Detail);
    ASSERT_NO_FATAL_FAILURE(showLoaded());
    QHeaderView* header = view->header();
    const QAbstractItemView& base = *view;
    // Every name in full but one of 85 letters, which is cut rather than push the other
    // columns out of sight on this small screen; those as wide as what they show.
    for (const QString& name : kMissions.mid(0, kMissions.size() - 1)) {
        EXPECT_GT(header->sectionSize(0), view->fontMetrics().horizontalAdvance(name))
            << name.toStdString();
    }
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        SCOPED_TRACE(column);
        if (column > 0) {
            EXPECT_GE(header->sectionSize(column), base.sizeHintForColumn(column));
        }
        columns += header->sectionSize(column);
    }
    EXPECT_LE(columns, view->viewport()->width());
    const int screen = dialog.screen()->availableGeometry().width();
    EXPECT_LE(dialog.width(), screen);
}

// Qt brings back the last dialog's columns: a name column widened for a long name then
// is fitted afresh; one the user widens in this dialog stays as other folders show.
TEST_F(FileDialog, FitsTheNamesAfreshButKeepsWhatTheUserWidened) {
    view->header()->resizeSection(0, 900);
    makeReadable(dialog);
    EXPECT_LT(view->header()->sectionSize(0), 900);
    ASSERT_NO_FATAL_FAILURE(showLoaded());
    view->header()->resizeSection(0, 520);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Old missions"));
    auto* files = qobject_cast<QFileSystemModel*>(view->model());
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(dir.filePath("Old missions"));
    QTRY_VERIFY(!loaded.isEmpty());
    EXPECT_EQ(view->header()->sectionSize(0), 520);
}

TEST_F(FileDialog, IsLargerThanQtsOwnButFitsTheScreen) {
    const QSize qts = dialog.size();
    makeReadable(dialog);
    EXPECT_GT(dialog.width(), qts.width());
    EXPECT_GT(dialog.height(), qts.height());
    const QSize screen = dialog.screen()->availableGeometry().size();
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_LE(dialog.height(), screen.height());
}

} // namespace
} // namespace korvane::ui
