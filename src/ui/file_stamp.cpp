/*
 * Compares a file with an earlier stamp of it, cheapest test first: presence, then size and time,
 * then a SHA-256 digest when the size agrees but the time does not. Taking a full stamp reads the
 * whole file for that digest. A separate test decides whether two paths lead to one file.
 */
#include "ui/file_stamp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace korvane::ui {

namespace {

QByteArray digestOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

FileStamp quickStamp(const QString& path) {
    const QFileInfo info(path);
    FileStamp s;
    // False for a folder, so a folder at this path counts as no file.
    s.exists = info.isFile();
    if (s.exists) {
        s.size = info.size();
        s.modified = info.lastModified();
    }
    return s;
}

std::filesystem::path nativePath(const QString& p) {
    return std::filesystem::path(p.toStdU16String());
}

} // namespace

FileStamp FileStamp::of(const QString& path) {
    FileStamp s = quickStamp(path);
    if (s.exists)
        s.digest = digestOf(path);
    return s;
}

DiskChange diskChange(const QString& path, FileStamp& stamp) {
    const FileStamp now = quickStamp(path);
    if (!now.exists)
        return stamp.exists ? DiskChange::Removed : DiskChange::None;
    if (!stamp.exists)
        return DiskChange::Changed; // something has been put where nothing was
    if (now.size == stamp.size && now.modified == stamp.modified)
        return DiskChange::None;
    // Different sizes already prove different content, so only equal sizes are worth hashing.
    if (now.size == stamp.size && digestOf(path) == stamp.digest) {
        stamp.modified = now.modified;
        return DiskChange::None;
    }
    return DiskChange::Changed;
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    // A path that does not exist makes this report an error; with ec that comes back as a value
    // instead of an exception, and the names decide below.
    if (std::filesystem::equivalent(nativePath(a), nativePath(b), ec) && !ec)
        return true;
    if (QFileInfo::exists(a) && QFileInfo::exists(b))
        return false; // two files, whatever their names
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), kCase) == 0;
}

} // namespace korvane::ui
