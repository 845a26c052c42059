/*
 * Keeps each running editor's copies in a folder of its own, named at random under a shared root
 * and held by a lock file. Writes and removals are queued to one worker thread, so for any key the
 * last request wins. At start-up the same lock tells gone editors from running ones: a sibling
 * folder whose lock can be taken is claimed and its copies are listed. The caller then removes a
 * copy or moves it aside, directly and not through the queue, and releasing the claims deletes the
 * folders that hold no copies any more.
 */
#include "ui/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>

namespace korvane::ui {

namespace {

constexpr const char* kLockName = "editor.lock";
// Sits beside the editors' folders under the root, so claimLeftovers has to pass over it by name.
constexpr const char* kDamaged = "damaged";

std::filesystem::path fsPath(const QString& p) {
    return pathFromUtf8(p.toStdString());
}

// The keys and the time format must stay in step with readNote, which reads notes written by
// earlier runs.
QJsonObject noteJson(const RecoveryNote& n) {
    QJsonObject file{{"exists", n.seen.exists},
                     {"size", n.seen.size},
                     {"modified", n.seen.modified.toUTC().toString(Qt::ISODateWithMs)},
                     {"digest", QString::fromLatin1(n.seen.digest.toHex())}};
    return {{"path", n.path},
            {"kind", n.kind},
            {"untitled", n.untitled},
            {"kept", n.kept.toUTC().toString(Qt::ISODateWithMs)},
            {"file", file}};
}

// The note, or why it does not read.
QString readNote(const QString& file, RecoveryNote& n) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("korvane::ui::RecoveryStore", "the note cannot be read");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    const QJsonObject o = doc.object();
    // Only these three fields are required. JSON that is not an object gives an empty one here and
    // so counts as damaged too.
    if (error.error != QJsonParseError::NoError || !o["path"].isString() || !o["kind"].isString() ||
        !o["kept"].isString())
        return QCoreApplication::translate("korvane::ui::RecoveryStore", "its note is damaged");
    n.path = o["path"].toString();
    n.kind = o["kind"].toString();
    n.untitled = o["untitled"].toBool();
    n.kept = QDateTime::fromString(o["kept"].toString(), Qt::ISODateWithMs);
    const QJsonObject s = o["file"].toObject();
    n.seen.exists = s["exists"].toBool();
    // A missing size reads as -1, which keeps it apart from an empty file's 0.
    n.seen.size = static_cast<qint64>(s["size"].toDouble(-1));
    n.seen.modified = QDateTime::fromString(s["modified"].toString(), Qt::ISODateWithMs);
    n.seen.digest = QByteArray::fromHex(s["digest"].toString().toLatin1());
    return n.kept.isValid()
               ? QString()
               : QCoreApplication::translate("korvane::ui::RecoveryStore", "its note is damaged");
}

} // namespace

// A gone editor's folder, held by this one while it offers what is in it.
struct RecoveryStore::Claim {
    QString folder;
    ProcessLock lock;
};

// Qt builds this location from the application's and organization's names, so they must be set
// before the first call.
QString RecoveryStore::defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/recovery";
}

RecoveryStore::RecoveryStore(const QString& root, QObject* parent)
    : QObject(parent), root_(root.isEmpty() ? defaultRoot() : root) {
    writer_.setMaxThreadCount(1); // one after another, in the order asked
    const QString name = QString::number(QRandomGenerator::global()->generate64(), 16);
    const QString folder = root_ + "/" + name;
    // folder_ is set only once the folder exists and its lock is held; while it is empty, keep and
    // drop do nothing.
    if (QDir().mkpath(folder) && lock_.take(fsPath(folder + "/" + kLockName)))
        folder_ = folder;
}

RecoveryStore::~RecoveryStore() {
    // Drops still in the queue must finish first, or their files would be found below and the
    // folder would stay.
    waitForWrites();
    releaseLeftovers();
    if (folder_.isEmpty())
        return;
    // Every document closed took its copy with it: a normal end leaves nothing.
    QDir dir(folder_);
    // Anything beside the lock file, such as a copy never dropped, makes the lists differ and
    // leaves the folder for a later start to offer.
    if (dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot) ==
        QStringList{kLockName}) {
        QFile::remove(dir.filePath(kLockName));
        lock_.release();
        QDir().rmdir(folder_);
    }
}

// The keeper asks for these as it starts its timers, so a timer already running keeps its old
// delay.
void RecoveryStore::setDelays(int settleMs, int longestMs) {
    settleMs_ = settleMs;
    longestMs_ = longestMs;
}

void RecoveryStore::keep(const QString& key, const QByteArray& bytes, const RecoveryNote& note) {
    if (folder_.isEmpty())
        return;
    const QString base = folder_ + "/" + key;
    // The note is turned to bytes on the caller's thread; the task holds its own values and
    // touches neither the note nor the store.
    const QByteArray json = QJsonDocument(noteJson(note)).toJson(QJsonDocument::Compact);
    run([base, bytes, json] {
        // The copy first: a note always tells of a whole copy.
        try {
            const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.constData());
            writeFileAtomic(fsPath(base + ".copy"), {b, static_cast<std::size_t>(bytes.size())});
            const auto* j = reinterpret_cast<const std::uint8_t*>(json.constData());
            writeFileAtomic(fsPath(base + ".json"), {j, static_cast<std::size_t>(json.size())});
        } catch (const std::exception&) {
            // A copy that cannot be kept (a full disk) costs the user nothing now; the next
            // change tries again.
        }
    });
}

void RecoveryStore::drop(const QString& key) {
    if (folder_.isEmpty())
        return;
    const QString base = folder_ + "/" + key;
    run([base] {
        // The reverse of keep's order: cut short in between, this leaves a copy without a note,
        // never a note without its copy.
        QFile::remove(base + ".json");
        QFile::remove(base + ".copy");
    });
}

void RecoveryStore::run(std::function<void()> task) {
    writer_.start(std::move(task));
}

void RecoveryStore::waitForWrites() {
    writer_.waitForDone();
}

QList<RecoveryCopy> RecoveryStore::claimLeftovers() {
    QList<RecoveryCopy> found;
    const QDir root(root_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = root.filePath(name);
        if (folder == folder_ || name == kDamaged)
            continue;
        auto claim = std::make_shared<Claim>();
        claim->folder = folder;
        // An editor still running holds its folder; so does another one offering it.
        if (!claim->lock.take(fsPath(folder + "/" + kLockName)))
            continue;
        // A folder with no copies is claimed as well, so that releaseLeftovers can clear it away.
        claims_.append(claim);
        const QDir dir(folder);
        for (const QString& note : dir.entryList({"*.json"}, QDir::Files)) {
            RecoveryCopy c;
            c.note = dir.filePath(note);
            // Both endings are five characters long: "3f9c.json" is cut to "3f9c" and becomes
            // "3f9c.copy".
            c.copy = c.note.chopped(5) + ".copy";
            c.problem = readNote(c.note, c.info);
            if (c.problem.isEmpty() && !QFileInfo(c.copy).isFile())
                c.problem = QCoreApplication::translate("korvane::ui::RecoveryStore",
                                                        "the copy itself is missing");
            // A note that does not read gives no time, so its file's own time stands in and the
            // sort below has something to compare.
            if (!c.info.kept.isValid())
                c.info.kept = QFileInfo(c.note).lastModified().toUTC();
            found.append(c);
        }
        // A copy whose note never came (a write cut short) is told as the others are.
        for (const QString& copy : dir.entryList({"*.copy"}, QDir::Files)) {
            RecoveryCopy c;
            c.copy = dir.filePath(copy);
            c.note = c.copy.chopped(5) + ".json";
            // The loop above has listed this one already, with its note.
            if (QFileInfo::exists(c.note))
                continue;
            c.problem =
                QCoreApplication::translate("korvane::ui::RecoveryStore", "its note is missing");
            c.info.kept = QFileInfo(c.copy).lastModified().toUTC();
            found.append(c);
        }
    }
    std::sort(found.begin(), found.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.info.kept > b.info.kept;
    });
    return found;
}

void RecoveryStore::releaseLeftovers() {
    for (const auto& claim : claims_) {
        QDir dir(claim->folder);
        // What was offered and kept (Later) keeps the folder.
        if (!dir.entryList({"*.json", "*.copy"}, QDir::Files).isEmpty())
            continue;
        QFile::remove(dir.filePath(kLockName));
        QFile::remove(dir.filePath(".korvane.lock"));
        claim->lock.release();
        // rmdir takes only an empty folder, so one with any other file in it stays.
        QDir().rmdir(claim->folder);
    }
    claims_.clear();
}

bool RecoveryStore::remove(const RecoveryCopy& c) {
    // A note that was never there counts as gone: for a copy without one, remove fails, exists is
    // false and the result is true.
    const bool noteGone = QFile::remove(c.note) || !QFileInfo::exists(c.note);
    QFile::remove(c.copy);
    return noteGone;
}

QString RecoveryStore::moveAside(const RecoveryCopy& c) const {
    // The gone editor's folder name is kept: a note at root/ab12/77.json goes to
    // root/damaged/ab12. c.note is filled in even when no such file exists, so this works for a
    // copy alone.
    const QString aside =
        root_ + "/" + kDamaged + "/" + QFileInfo(QFileInfo(c.note).path()).fileName();
    QDir().mkpath(aside);
    for (const QString& f : {c.note, c.copy}) {
        if (!QFileInfo::exists(f))
            continue;
        // Never over what an earlier move put there.
        QString to = aside + "/" + QFileInfo(f).fileName();
        // With 77.json taken, 2-77.json is tried, then 3-77.json, until a name is free.
        for (int n = 2; QFileInfo::exists(to); ++n)
            to = aside + "/" + QString::number(n) + "-" + QFileInfo(f).fileName();
        QFile::rename(f, to);
    }
    return aside;
}

} // namespace korvane::ui
