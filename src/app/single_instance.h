#pragma once
// One editor per user and desktop session: a second start hands its files to the running
// editor through a local socket (on Windows a named pipe), and ends.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace korvane::ui {

// Reads the environment (tests pass their own).
using InstanceEnvironment = QString (*)(const char* name);

// The socket's name for this user and session: on Linux the user id, the login session
// and the display, in the user's runtime folder (the temporary folder without one); on
// Windows the user's name and the session's id (a pipe's name, under \\.\pipe\).
QString instanceServerName(InstanceEnvironment env = nullptr);

// What a second start sends: the files to open, each an absolute path.
QByteArray encodeHandover(const QStringList& absolutePaths);
// The files of a message, or nothing when it is not a whole, well-formed one (the end of
// a message that has not all arrived yet also gives nothing). Only absolute paths pass:
// whatever reaches the socket is a file to open, nothing else.
std::optional<QStringList> decodeHandover(const QByteArray& message);
// A message larger than this is refused unread.
inline constexpr int kHandoverLimit = 1 << 20;

// A second start: gives paths (made absolute from this process's folder) to the editor
// listening at name, and returns whether it took them.
bool handOver(const QString& name, const QStringList& paths, int timeoutMs = 3000);

// The running editor's end: listens at name, for the same user only, taking over a
// socket left by an editor that crashed (a pipe goes with its last handle: nothing is left).
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;
    // False when another editor answers at name, or the socket cannot be made.
    bool listen(const QString& name);

signals:
    // A second start's files (possibly none: it asks to bring the editor to the front).
    void filesReceived(const QStringList& paths);

private:
    // The platform's end: a local server on the GUI thread, or a pipe served by a thread.
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

class TTIEMainWindow;
// Brings the window to the front and opens the files a second start handed over, once
// no dialog is open.
void openHandedFiles(TTIEMainWindow& window, const QStringList& paths);

} // namespace korvane::ui
