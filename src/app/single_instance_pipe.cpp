// One editor on Windows: a named pipe, served by a thread of its own so the window never
// waits for a second start (the Qt for mingw has no network module, hence no QLocalServer).
#include "app/single_instance.h"

#ifdef Q_OS_WIN

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <list>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>

namespace korvane::ui {

namespace {

constexpr DWORD kBufferSize = 64 * 1024;
// A second start that has not said all within this time is dropped.
constexpr ULONGLONG kServerWaitMs = 5000;
// After the answer, the time a second start has to read it and hang up.
constexpr ULONGLONG kGoodbyeMs = 2000;
// Second starts served side by side, so one that says nothing holds up no other.
constexpr std::size_t kMaxSessions = 8;
constexpr ULONGLONG kNever = ~0ULL;

std::wstring pipePath(const QString& name) {
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(Handle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Handle& operator=(Handle&& o) noexcept {
        reset(std::exchange(o.h_, nullptr));
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    void reset(HANDLE h = nullptr) {
        if (valid())
            CloseHandle(h_);
        h_ = h;
    }
    HANDLE release() { return std::exchange(h_, nullptr); }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ && h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_ = nullptr;
};

// TOKEN_USER of a process, or nothing.
std::vector<char> processUser(HANDLE process) {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &raw))
        return {};
    const Handle token(raw);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<char> user(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID sidOf(const std::vector<char>& user) {
    return reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
}

// Whether the process runs as the user me names.
bool runsAs(ULONG pid, const std::vector<char>& me) {
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process.valid())
        return false;
    const std::vector<char> them = processUser(process.get());
    return !them.empty() && EqualSid(sidOf(them), sidOf(me));
}

// A pipe only this user may open: one entry, for the user's own SID (so not Everyone's
// read access that a pipe gets by default).
struct UserOnly {
    std::vector<char> user;
    std::vector<char> acl;
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};

    bool make() {
        user = processUser(GetCurrentProcess());
        if (user.empty())
            return false;
        const PSID sid = sidOf(user);
        const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid);
        acl.assign(size, 0);
        auto* list = reinterpret_cast<ACL*>(acl.data());
        // Write access holds FILE_CREATE_PIPE_INSTANCE, which the next instances need.
        if (!InitializeAcl(list, size, ACL_REVISION) ||
            !AddAccessAllowedAce(list, ACL_REVISION, GENERIC_READ | GENERIC_WRITE, sid) ||
            !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE))
            return false;
        attributes = {sizeof attributes, &descriptor, FALSE};
        return true;
    }
};

enum class Io { Done, Failed, TimedOut, Stopped };

// Ends an overlapped operation begun on h (started: what ReadFile, WriteFile or
// ConnectNamedPipe returned) by the deadline, or when stop is set. An operation left
// unfinished is cancelled and waited for, so ov is free when this returns.
Io finish(HANDLE h, OVERLAPPED& ov, BOOL started, HANDLE stop, ULONGLONG deadline, DWORD* bytes) {
    if (!started && GetLastError() != ERROR_IO_PENDING)
        return Io::Failed;
    const ULONGLONG now = GetTickCount64();
    const DWORD wait = deadline == kNever ? INFINITE
                       : now >= deadline
                           ? 0
                           : static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, INFINITE - 1));
    const HANDLE events[2] = {ov.hEvent, stop};
    const DWORD woken = WaitForMultipleObjects(stop ? 2 : 1, events, FALSE, wait);
    if (woken != WAIT_OBJECT_0) {
        CancelIoEx(h, &ov);
        GetOverlappedResult(h, &ov, bytes, TRUE);
        return woken == WAIT_OBJECT_0 + 1 ? Io::Stopped : Io::TimedOut;
    }
    return GetOverlappedResult(h, &ov, bytes, FALSE) ? Io::Done : Io::Failed;
}

// Reads or writes all of data by the deadline.
Io transfer(bool write, HANDLE h, char* data, DWORD size, HANDLE event, HANDLE stop,
            ULONGLONG deadline) {
    DWORD done = 0;
    while (done < size) {
        // Empty reads (a client writing nothing, again and again) end by the deadline too.
        if (deadline != kNever && GetTickCount64() > deadline)
            return Io::TimedOut;
        OVERLAPPED ov{};
        ov.hEvent = event;
        const BOOL started = write ? WriteFile(h, data + done, size - done, nullptr, &ov)
                                   : ReadFile(h, data + done, size - done, nullptr, &ov);
        DWORD n = 0;
        if (const Io r = finish(h, ov, started, stop, deadline, &n); r != Io::Done)
            return r;
        done += n;
    }
    return Io::Done;
}

// The client's end of the pipe at path.
HANDLE openPipe(const std::wstring& path) {
    // Identification only: the far end may learn who asks, never act as this user.
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                       nullptr);
}

} // namespace

bool handOver(const QString& name, const QStringList& paths, int timeoutMs) {
    const std::wstring path = pipePath(name);
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max(timeoutMs, 0));
    Handle pipe;
    for (;;) {
        pipe.reset(openPipe(path));
        if (pipe.valid())
            break;
        // No such pipe: no editor runs. Busy: every instance serves someone; wait for one.
        const DWORD error = GetLastError();
        const ULONGLONG now = GetTickCount64();
        if (error != ERROR_PIPE_BUSY || now >= deadline)
            return false;
        WaitNamedPipeW(path.c_str(), static_cast<DWORD>(deadline - now));
    }
    // The files go only to this user's own editor, not to a pipe someone else named so.
    const std::vector<char> me = processUser(GetCurrentProcess());
    ULONG server = 0;
    if (me.empty() || !GetNamedPipeServerProcessId(pipe.get(), &server) || !runsAs(server, me))
        return false;
    QStringList absolute;
    for (const QString& p : paths)
        absolute << QFileInfo(p).absoluteFilePath();
    QByteArray message = encodeHandover(absolute);
    if (message.size() - 4 > kHandoverLimit)
        return false;
    // Windows lets only the program in front bring another to the front: this one was just
    // started by the user, so it passes that on.
    AllowSetForegroundWindow(server);
    const Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event.valid() ||
        transfer(true, pipe.get(), message.data(), static_cast<DWORD>(message.size()), event.get(),
                 nullptr, deadline) != Io::Done)
        return false;
    // The editor answers once it has the files, so none is lost to a server going away.
    char answer = 0;
    return transfer(false, pipe.get(), &answer, 1, event.get(), nullptr, deadline) == Io::Done &&
           answer == '1';
}

struct InstanceServer::Listener {
    explicit Listener(InstanceServer* o) : owner(o) {}

    // A second start served by a thread of its own.
    struct Session {
        std::thread thread;
        std::atomic<bool> ended{false};
    };

    InstanceServer* owner;
    std::wstring path;
    UserOnly access;
    Handle stop;
    std::thread worker;
    // The worker's own.
    std::list<Session> sessions;

    ~Listener() {
        if (worker.joinable()) {
            SetEvent(stop.get());
            worker.join();
        }
    }

    HANDLE createInstance(bool first) {
        // Remote clients are refused: the pipe is for this desktop's own programs.
        return CreateNamedPipeW(
            path.c_str(),
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, kBufferSize, kBufferSize, 0, &access.attributes);
    }

    // The worker: waits for a second start, has it served, and again, until stopped.
    void serve(Handle pipe) {
        const Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (event.valid())
            accept(std::move(pipe), event.get());
        for (Session& s : sessions)
            s.thread.join();
    }

    void accept(Handle pipe, HANDLE event) {
        for (;;) {
            endSessions();
            OVERLAPPED ov{};
            ov.hEvent = event;
            DWORD unused = 0;
            const BOOL started = ConnectNamedPipe(pipe.get(), &ov);
            // Connected between CreateNamedPipeW and now: there already.
            const bool there = !started && GetLastError() == ERROR_PIPE_CONNECTED;
            Io r = there ? Io::Done : finish(pipe.get(), ov, started, stop.get(), kNever, &unused);
            if (r == Io::Stopped)
                return;
            // While this one is served, the next start finds an instance of its own
            // waiting: it is never told that no editor runs.
            Handle next(createInstance(false));
            if (r == Io::Done && next.valid() && startSession(pipe)) {
                pipe = std::move(next);
                continue;
            }
            // Served here when no session can be had.
            if (r == Io::Done)
                serveClient(pipe.get(), event);
            DisconnectNamedPipe(pipe.get());
            if (next.valid())
                pipe = std::move(next);
            // A failure is not tried again at once, lest it spin.
            if (WaitForSingleObject(stop.get(), r == Io::Done ? 0 : 100) == WAIT_OBJECT_0)
                return;
        }
    }

    // Hands the connected pipe to a thread of its own, unless too many are at work.
    bool startSession(Handle& pipe) {
        if (sessions.size() >= kMaxSessions)
            return false;
        Session& s = sessions.emplace_back();
        try {
            s.thread = std::thread([this, &s, h = pipe.get()] {
                {
                    const Handle connected(h);
                    const Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
                    if (event.valid())
                        serveClient(h, event.get());
                    DisconnectNamedPipe(h);
                }
                s.ended = true;
            });
        } catch (const std::system_error&) {
            sessions.pop_back();
            return false;
        }
        pipe.release();
        return true;
    }

    void endSessions() {
        for (auto it = sessions.begin(); it != sessions.end();) {
            if (it->ended) {
                it->thread.join();
                it = sessions.erase(it);
            } else {
                ++it;
            }
        }
    }

    void serveClient(HANDLE pipe, HANDLE event) {
        // The DACL lets only this user in; the process at the other end is checked too.
        ULONG client = 0;
        if (!GetNamedPipeClientProcessId(pipe, &client) || !runsAs(client, access.user))
            return;
        const ULONGLONG deadline = GetTickCount64() + kServerWaitMs;
        QByteArray message(4, '\0');
        if (transfer(false, pipe, message.data(), 4, event, stop.get(), deadline) != Io::Done)
            return;
        // The framing's length, big-endian as QDataStream writes it.
        const auto* head = reinterpret_cast<const unsigned char*>(message.constData());
        const quint32 length = quint32(head[0]) << 24 | quint32(head[1]) << 16 |
                               quint32(head[2]) << 8 | quint32(head[3]);
        if (length > static_cast<quint32>(kHandoverLimit))
            return;
        message.resize(4 + static_cast<qsizetype>(length));
        if (transfer(false, pipe, message.data() + 4, length, event, stop.get(), deadline) !=
            Io::Done)
            return;
        const std::optional<QStringList> paths = decodeHandover(message);
        if (!paths)
            return;
        char answer = '1';
        if (transfer(true, pipe, &answer, 1, event, stop.get(), GetTickCount64() + kGoodbyeMs) !=
            Io::Done)
            return;
        // On the GUI thread, later: opening may show messages for a while.
        QMetaObject::invokeMethod(
            owner, [o = owner, p = *paths] { emit o->filesReceived(p); }, Qt::QueuedConnection);
        // Disconnecting throws away what the other end has not read: wait until it hangs up.
        char more = 0;
        transfer(false, pipe, &more, 1, event, stop.get(), GetTickCount64() + kGoodbyeMs);
    }
};

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>(this)) {}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen(const QString& name) {
    Listener& l = *listener_;
    if (l.worker.joinable() || !l.access.make())
        return false;
    l.path = pipePath(name);
    // Another editor holds the name when its pipe opens (or is busy). Asked first, as
    // wine makes a second instance even for FILE_FLAG_FIRST_PIPE_INSTANCE.
    const Handle probe(openPipe(l.path));
    if (probe.valid() || GetLastError() == ERROR_PIPE_BUSY)
        return false;
    // The first instance of the name, or none: another editor has just taken it. A
    // crashed editor leaves nothing, as a pipe goes with its last handle.
    Handle first(l.createInstance(true));
    l.stop.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!first.valid() || !l.stop.valid())
        return false;
    l.worker = std::thread([&l, h = first.release()] { l.serve(Handle(h)); });
    return true;
}

} // namespace korvane::ui

#endif // Q_OS_WIN
