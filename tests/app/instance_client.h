#pragma once
// A client of the running editor's socket (on Windows its pipe) that says only what a
// test wants it to, unlike a second start.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#ifdef _WIN32
#include <string>
#include <windows.h>
#else
#include <QLocalSocket>
#endif

namespace korvane::ui::test {

class RawClient {
public:
    // Connects to an instanceServerName, waiting up to ms for the editor to take it.
    explicit RawClient(const QString& name, int ms = 2000) {
#ifdef _WIN32
        const std::wstring path = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
        QElapsedTimer t;
        t.start();
        for (;;) {
            h_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             0, nullptr);
            if (h_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_PIPE_BUSY ||
                t.elapsed() >= ms)
                return;
            WaitNamedPipeW(path.c_str(), static_cast<DWORD>(ms - t.elapsed()));
        }
#else
        s_.connectToServer(name);
        s_.waitForConnected(ms);
#endif
    }
    ~RawClient() {
#ifdef _WIN32
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
#endif
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const {
#ifdef _WIN32
        return h_ != INVALID_HANDLE_VALUE;
#else
        return s_.state() == QLocalSocket::ConnectedState;
#endif
    }
    bool send(const QByteArray& bytes) {
#ifdef _WIN32
        DWORD written = 0;
        return WriteFile(h_, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                         nullptr) &&
               written == static_cast<DWORD>(bytes.size());
#else
        return s_.write(bytes) == bytes.size() && s_.waitForBytesWritten(2000);
#endif
    }
    // Whether the editor has hung up (without waiting for it).
    bool hungUp() {
#ifdef _WIN32
        DWORD available = 0;
        return !PeekNamedPipe(h_, nullptr, 0, nullptr, &available, nullptr);
#else
        if (s_.state() == QLocalSocket::ConnectedState)
            s_.waitForReadyRead(0);
        return s_.state() != QLocalSocket::ConnectedState;
#endif
    }
#ifdef _WIN32
    HANDLE handle() const {
        return h_;
    }
#endif

private:
#ifdef _WIN32
    HANDLE h_ = INVALID_HANDLE_VALUE;
#else
    QLocalSocket s_;
#endif
};

// Whether an editor listens at name.
inline bool listensAt(const QString& name) {
    return RawClient(name, 200).connected();
}

} // namespace korvane::ui::test
