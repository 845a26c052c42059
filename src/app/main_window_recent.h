#pragma once
// The files last opened or saved, newest first, kept in the settings under a value of
// their own beside the preferences. Read from the settings each time: no copy of the
// list can go stale.
#include <QString>
#include <QStringList>

class QSettings;

namespace korvane::ui {

class RecentFiles {
public:
    static constexpr int kLimit = 8;
    static constexpr const char* kSettingsName = "Recent Files";

    explicit RecentFiles(QSettings& settings) : settings_(settings) {}

    // At most kLimit full paths, newest first; whatever else the value holds is ignored.
    QStringList paths() const;
    // Puts path at the top; an older entry for the same file goes, the oldest past the limit.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
    QSettings& settings_;
};

} // namespace korvane::ui
