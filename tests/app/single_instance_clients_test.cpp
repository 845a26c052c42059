// The running editor's end against what is no second start (silence, garbage, a message
// cut short), a second editor at the same name, its end at exit, and who may connect.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

#include "app/single_instance.h"
#include "app_fixture.h"
#include "instance_client.h"

#ifdef _WIN32
#include <aclapi.h>
#endif

namespace korvane::ui::test {
namespace {

#ifdef _WIN32
const QString kFile = "C:/missions/B2M1FW.TIE";
#else
const QString kFile = "/home/pilot/B2M1FW.TIE";
#endif

// A name no editor of the user's uses.
class ServerAt : public ::testing::Test {
protected:
    QString name() const {
#ifdef _WIN32
        return "korvane-test-" + QString::number(GetCurrentProcessId()) + "-" +
               QString::number(quintptr(this));
#else
        return dir.filePath("korvane-test");
#endif
    }
    QTemporaryDir dir;
};

QByteArray framed(const QByteArray& body) {
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << static_cast<quint32>(body.size());
    return out + body;
}

struct Bad {
    const char* what;
    QByteArray bytes;
};

using ServerClients = ServerAt;

TEST_F(ServerClients, WhatIsNoSecondStartIsHungUpOnAndTheNextStartStillGetsThrough) {
    InstanceServer server;
    ASSERT_TRUE(server.listen(name()));
    QList<QStringList> received;
    bool onGuiThread = true;
    QObject::connect(&server, &InstanceServer::filesReceived, [&](const QStringList& paths) {
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        received << paths;
    });

    const QByteArray whole = encodeHandover({kFile});
    // Silence and a message cut short are hung up on once the server's wait is over;
    // garbage and a length beyond the limit at once.
    const Bad bad[] = {{"silent", {}},
                       {"cut short", whole.left(whole.size() - 2)},
                       {"garbage", framed("not a list of files")},
                       {"beyond the limit", QByteArray("\xff\xff\xff\xff", 4)}};
    std::vector<std::unique_ptr<RawClient>> clients;
    for (const Bad& b : bad) {
        clients.push_back(std::make_unique<RawClient>(name(), 15000));
        ASSERT_TRUE(clients.back()->connected()) << b.what;
        if (!b.bytes.isEmpty()) {
            ASSERT_TRUE(clients.back()->send(b.bytes)) << b.what;
        }
    }
    // A second start meanwhile, from a thread of its own: this one runs the server's
    // events. It is not held up by those still waiting, whose time is not over yet.
    std::atomic<int> handed{-1};
    std::thread second([&] { handed = handOver(name(), {kFile}) ? 1 : 0; });
    const bool ended = spinUntil([&] { return handed != -1; }, 10000);
    second.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(clients[0]->hungUp()) << "the silent one's time was over before";
    EXPECT_TRUE(spinUntil([&] { return !received.isEmpty(); }, 5000));
    for (std::size_t i = 0; i < clients.size(); ++i)
        EXPECT_TRUE(spinUntil([&] { return clients[i]->hungUp(); }, 15000)) << bad[i].what;
    // Only the second start's files came, once, on the window's thread.
    spinUntil([] { return false; }, 200);
    EXPECT_EQ(received, QList<QStringList>{QStringList{kFile}});
    EXPECT_TRUE(onGuiThread);
}

TEST_F(ServerClients, ASecondEditorAtTheNameIsRefusedAndTheNameIsFreeAfterExit) {
    auto first = std::make_unique<InstanceServer>();
    ASSERT_TRUE(first->listen(name()));
    EXPECT_FALSE(InstanceServer().listen(name())) << "two editors serve one desktop";
    {
        // A client that never speaks does not keep the editor from ending.
        RawClient silent(name());
        ASSERT_TRUE(silent.connected());
        spinUntil([] { return false; }, 200);
        QElapsedTimer t;
        t.start();
        first.reset();
        EXPECT_LT(t.elapsed(), 1500) << "the server's end waited for its client";
    }
    EXPECT_FALSE(listensAt(name()));
    EXPECT_FALSE(handOver(name(), {kFile}, 500)) << "files went to no editor";
    InstanceServer next;
    EXPECT_TRUE(next.listen(name()));
    EXPECT_TRUE(listensAt(name()));
}

#ifdef _WIN32
// The pipe's access list names this user alone: nobody else's program may open it, nor
// may anyone from another machine (the pipe refuses remote clients).
TEST_F(ServerClients, OnlyThisUserMayOpenThePipe) {
    InstanceServer server;
    ASSERT_TRUE(server.listen(name()));
    RawClient client(name());
    ASSERT_TRUE(client.connected());
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetSecurityInfo(client.handle(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor),
              ERROR_SUCCESS);
    ASSERT_NE(dacl, nullptr) << "no access list: everyone may open it";
    ASSERT_EQ(dacl->AceCount, 1);
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(dacl, 0, &ace));
    const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
    EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);

    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    char buffer[256];
    DWORD size = 0;
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size));
    CloseHandle(token);
    const PSID me = reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid;
    EXPECT_TRUE(EqualSid(const_cast<DWORD*>(&allowed->SidStart), me));
    LocalFree(descriptor);
}
#endif

} // namespace
} // namespace korvane::ui::test
