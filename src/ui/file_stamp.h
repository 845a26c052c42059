#pragma once
// What a document window saw of its file when it read or last wrote it, so that a
// change made by another program (or another copy of the editor, or the Battle
// Manager) is noticed before the window's version is saved over it.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace korvane::ui {

struct FileStamp {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray digest; // of the content; compared only when time or size differ

    // The file at path as it is now.
    static FileStamp of(const QString& path);
};

enum class DiskChange { None, Changed, Removed };

// How the file at path differs from what stamp saw. A file whose time changed but whose
// content did not (touched, or copied over with itself) is no change; stamp then takes
// the new time, so it is not read again.
DiskChange diskChange(const QString& path, FileStamp& stamp);

// Whether a and b name the same file: through links, and on Windows in any case. A path
// where nothing is (yet) compares by its absolute form.
bool sameFile(const QString& a, const QString& b);

} // namespace korvane::ui
