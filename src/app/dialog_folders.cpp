/*
 * Chooses the folder a file dialog starts in, remembers the last one in the settings, and settles
 * the spelling of a chosen file name. A remembered folder may be gone by the next run, so
 * firstFolder tests each candidate on disk.
 */
#include "app/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace korvane::ui {

namespace {
const char* kLastFolder = "Last Folder";
}

QString firstFolder(const QStringList& candidates) {
    for (const QString& c : candidates)
        if (!c.isEmpty() && QDir::isAbsolutePath(c) && QFileInfo(c).isDir())
            return QDir::cleanPath(c);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString rememberedFolder(const QSettings& settings) {
    return settings.value(kLastFolder).toString();
}

void rememberFolder(QSettings& settings, const QString& folder) {
    if (!folder.isEmpty())
        settings.setValue(kLastFolder, QDir::toNativeSeparators(folder));
}

QString keepNameCase(const QString& chosen, const QString& current) {
    const QFileInfo c(chosen), own(current);
    // With "/m/B1.TIE" open, choosing "/m/b1.tie" gives back "/m/B1.TIE". The folders must match
    // exactly, including case; only the file name is compared without it.
    if (c.absolutePath() == own.absolutePath() &&
        c.fileName().compare(own.fileName(), Qt::CaseInsensitive) == 0)
        return QDir(c.absolutePath()).filePath(own.fileName());
    return chosen;
}

} // namespace korvane::ui
