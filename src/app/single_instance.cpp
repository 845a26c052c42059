#include "app/single_instance.h"

#include "app/main_window.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#ifndef Q_OS_WIN
#include <QLocalServer>
#include <QLocalSocket>
#endif
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace korvane::ui {

namespace {

const QByteArray kMagic = "KORVANE-OPEN-1";
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
// A second start that says nothing within this time is dropped.
constexpr int kServerWaitMs = 5000;
constexpr quint32 kMaxFiles = 10000;

QString fromEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

// Only what a file name can hold in any system, so no part can make a path of the name.
QString part(const QString& s) {
    QString out;
    for (const QChar c : s)
        out += c.isLetterOrNumber() || c == '-' || c == '.' ? c : QChar('_');
    return out;
}

enum class Received { Partial, Whole, Bad };

// The message's files, once it is all there; the framing is a 32-bit length first.
Received readHandover(const QByteArray& buffer, QStringList* paths) {
    if (buffer.size() < 4)
        return Received::Partial;
    QDataStream head(buffer);
    head.setVersion(kStreamVersion);
    quint32 length = 0;
    head >> length;
    if (length > static_cast<quint32>(kHandoverLimit))
        return Received::Bad;
    if (static_cast<quint32>(buffer.size() - 4) < length)
        return Received::Partial;
    if (static_cast<quint32>(buffer.size() - 4) > length)
        return Received::Bad;
    QDataStream in(buffer.mid(4));
    in.setVersion(kStreamVersion);
    QByteArray magic;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || count > kMaxFiles)
        return Received::Bad;
    QStringList out;
    for (quint32 i = 0; i < count; ++i) {
        QString p;
        in >> p;
        if (in.status() != QDataStream::Ok || p.isEmpty() || p.contains(QChar(0)) ||
            !QDir::isAbsolutePath(p))
            return Received::Bad;
        out << p;
    }
    if (!in.atEnd())
        return Received::Bad;
    *paths = out;
    return Received::Whole;
}

} // namespace

QString instanceServerName(InstanceEnvironment env) {
    if (!env)
        env = fromEnvironment;
#ifdef Q_OS_WIN
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return "korvane-" + part(env("USERNAME")) + "-" + QString::number(session);
#else
    QString name = "korvane-" + QString::number(getuid());
    for (const char* var : {"XDG_SESSION_ID", "WAYLAND_DISPLAY", "DISPLAY"})
        if (const QString v = env(var); !v.isEmpty())
            name += "-" + part(v);
    // The runtime folder is the user's own; the temporary folder is everyone's, where the
    // socket's own permissions keep others out.
    const QString runtime = env("XDG_RUNTIME_DIR");
    const QString folder =
        !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    return QDir(folder).filePath(name);
#endif
}

QByteArray encodeHandover(const QStringList& absolutePaths) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << static_cast<quint32>(absolutePaths.size());
    for (const QString& p : absolutePaths)
        out << p;
    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    frame.setVersion(kStreamVersion);
    frame << static_cast<quint32>(body.size());
    return framed + body;
}

std::optional<QStringList> decodeHandover(const QByteArray& message) {
    QStringList paths;
    if (readHandover(message, &paths) != Received::Whole)
        return std::nullopt;
    return paths;
}

// On Windows a named pipe instead: single_instance_pipe.cpp.
#ifndef Q_OS_WIN
bool handOver(const QString& name, const QStringList& paths, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QStringList absolute;
    for (const QString& p : paths)
        absolute << QFileInfo(p).absoluteFilePath();
    const QByteArray message = encodeHandover(absolute);
    if (message.size() - 4 > kHandoverLimit)
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The editor answers once it has the files, so none is lost to a server going away.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.read(1) == "1";
}

namespace {

void acceptConnections(InstanceServer& self, QLocalServer& server) {
    while (QLocalSocket* raw = server.nextPendingConnection()) {
        auto* buffer = new QByteArray;
        QObject::connect(raw, &QObject::destroyed, &self, [buffer] { delete buffer; });
        QObject::connect(raw, &QLocalSocket::disconnected, raw, &QObject::deleteLater);
        QTimer::singleShot(kServerWaitMs, raw, [raw] { raw->abort(); });
        QObject::connect(raw, &QLocalSocket::readyRead, &self, [&self, raw, buffer] {
            buffer->append(raw->readAll());
            QStringList paths;
            switch (readHandover(*buffer, &paths)) {
            case Received::Partial: return;
            case Received::Bad: raw->abort(); return;
            case Received::Whole:
                raw->write("1");
                raw->flush();
                raw->disconnectFromServer();
                // Out of the socket's own signal: opening may show messages for a while.
                QTimer::singleShot(0, &self, [&self, paths] { emit self.filesReceived(paths); });
                return;
            }
        });
    }
}

} // namespace

struct InstanceServer::Listener {
    QLocalServer* server;
};

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), listener_(new Listener{new QLocalServer(this)}) {
    // The socket only for this user (its permissions).
    listener_->server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(listener_->server, &QLocalServer::newConnection, this,
            [this] { acceptConnections(*this, *listener_->server); });
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& name) {
    // Someone answers there: a running editor. Asked first, as Qt's listen with access
    // options binds beside the name and renames onto it, taking it from a running one.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(500))
        return false;
    // Nobody: no socket, or one a crashed editor left.
    QLocalServer::removeServer(name);
    return listener_->server->listen(name);
}

#endif

void openHandedFiles(TTIEMainWindow& window, const QStringList& paths) {
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    // A dialog the user is in keeps its place: the files open once it is closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, &window, [&window, paths] { openHandedFiles(window, paths); });
        return;
    }
    window.openFiles(paths);
}

} // namespace korvane::ui
