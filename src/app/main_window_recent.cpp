#include "app/main_window_recent.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace korvane::ui {

namespace {

// Windows file names ignore case; elsewhere two spellings are two files.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

QString normalised(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void removeFrom(QStringList& list, const QString& path) {
    list.removeIf([&](const QString& p) { return p.compare(path, kPathCase) == 0; });
}

} // namespace

QStringList RecentFiles::paths() const {
    QStringList out;
    for (const QString& p : settings_.value(kSettingsName).toStringList()) {
        if (p.isEmpty() || out.contains(p, kPathCase))
            continue;
        out << p;
        if (out.size() == kLimit)
            break;
    }
    return out;
}

void RecentFiles::add(const QString& path) {
    const QString full = normalised(path);
    QStringList list = paths();
    removeFrom(list, full);
    list.prepend(full);
    store(list.mid(0, kLimit));
}

void RecentFiles::remove(const QString& path) {
    QStringList list = paths();
    removeFrom(list, path);
    removeFrom(list, normalised(path));
    store(list);
}

void RecentFiles::store(const QStringList& paths) {
    // Written back by the settings themselves, soon after and at the latest on exit:
    // writing the file at every open is felt on a large mission.
    settings_.setValue(kSettingsName, paths);
}

} // namespace korvane::ui
