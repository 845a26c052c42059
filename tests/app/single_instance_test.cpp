// One editor per user and desktop: the message a second start sends, the socket's name,
// and two real editors.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <filesystem>

#include "app/single_instance.h"
#include "case_name.h"
#include "instance_client.h"
#include "korvane/mission/tie_file.h"

#ifdef _WIN32
#include "ui/preferences.h"
#else
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace korvane::ui::test {
namespace {

#ifdef _WIN32
// The decoder takes absolute paths only, and what counts as absolute differs by platform: Windows
// needs the drive letter, the others a leading slash.
const QString kRoot = "C:/missions/";
#else
const QString kRoot = "/home/pilot/";
#endif

TEST(Handover, FilesComeThroughAsSentInOrder) {
    // The names hold what a text format split at lines or kept in an 8-bit code page would lose:
    // accents, Chinese characters and a line break inside one path.
    const QStringList sent{kRoot + "B2M1FW.TIE", kRoot + QString::fromUtf8(u8"Été 帝国.tie"),
                           kRoot + "line\nbreak.lfd"};
    EXPECT_EQ(decodeHandover(encodeHandover(sent)), sent);
    // A start without files asks the editor to come to the front.
    EXPECT_EQ(decodeHandover(encodeHandover({})), QStringList{});
}

// A 32-bit length and a body, as the framing is.
QByteArray framed(const QByteArray& body) {
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // A quint32 is four big-endian bytes in each stream version, so none is set here. The body is
    // then appended raw, since streaming a QByteArray would put a second length in front of it.
    s << static_cast<quint32>(body.size());
    return out + body;
}

// The count is given apart from the paths so that a case can claim more than it carries, such as 3
// with a single path.
QByteArray bodyOf(const QByteArray& magic, quint32 count, const QStringList& paths) {
    QByteArray body;
    QDataStream s(&body, QIODevice::WriteOnly);
    // Pinned so that the bytes do not change with the Qt the tests are built against.
    s.setVersion(QDataStream::Qt_6_0);
    s << magic << count;
    for (const QString& p : paths)
        s << p;
    return body;
}

struct BadCase {
    const char* name;
    // The whole message as it would arrive, length included, since decodeHandover takes it in that
    // form.
    QByteArray message;
};

class HandoverRefuses : public ::testing::TestWithParam<BadCase> {};

// A refusal is an empty optional. It must stay apart from an accepted list with no paths in it,
// which asks the editor to come to the front.
TEST_P(HandoverRefuses, WhatIsNoWholeListOfAbsolutePaths) {
    EXPECT_FALSE(decodeHandover(GetParam().message).has_value());
}

// Uses kRoot, which must stay above it: globals of one file are initialized in the order they are
// written.
const QByteArray kGood = encodeHandover({kRoot + "a.tie", kRoot + "b.tie"});

// Each message is meant to be wrong in one way, so that a refusal has one cause. The path cases
// keep the right magic and a matching count; "HalfALength" has two of the four length bytes;
// "Truncated" ends three bytes inside the last path; "HugeCount" claims 4294967295 paths and holds
// none, so the count cannot be believed before the paths are read.
INSTANTIATE_TEST_SUITE_P(
    Messages, HandoverRefuses,
    ::testing::Values(
        BadCase{"Empty", {}}, BadCase{"HalfALength", kGood.left(2)},
        BadCase{"Truncated", kGood.left(kGood.size() - 3)}, BadCase{"TrailingBytes", kGood + "x"},
        BadCase{"OtherMagic", framed(bodyOf("SOMETHING-ELSE", 1, {kRoot + "a.tie"}))},
        BadCase{"RelativePath", framed(bodyOf("KORVANE-OPEN-1", 1, {"a.tie"}))},
        BadCase{"OptionLike", framed(bodyOf("KORVANE-OPEN-1", 1, {"--new-instance"}))},
        BadCase{"EmptyPath", framed(bodyOf("KORVANE-OPEN-1", 1, {""}))},
        BadCase{"CountBeyondItsPaths", framed(bodyOf("KORVANE-OPEN-1", 3, {kRoot + "a.tie"}))},
        BadCase{"HugeCount", framed(bodyOf("KORVANE-OPEN-1", 0xFFFFFFFF, {}))},
        BadCase{"LengthBeyondTheLimit", framed(QByteArray(kHandoverLimit + 1, 'x'))}),
    [](const auto& info) { return std::string(info.param.name); });

// The function lookup() keeps no state of its own and reads the variables through this pointer. A
// test points it at a local list just before it calls instanceServerName, and it is good only as
// long as that list lives.
QStringList* currentEnv = nullptr;
QString lookup(const char* name) {
    // The name is what stands before the first "=", and the value is all that follows it, so a
    // value with an "=" of its own stays whole. The first entry of a name wins.
    for (const QString& e : *currentEnv)
        if (e.section('=', 0, 0) == name)
            return e.section('=', 1);
    // An unset variable gives a null string.
    return {};
}

#ifdef _WIN32
// A pipe's name: the user's and the session's, nothing of them that could leave the
// pipe folder or name another's.
TEST(InstanceName, NamesTheUserAndTheSession) {
    // The session number differs from one logon to the next, so the expected names are built from
    // the one this process runs in.
    DWORD session = 0;
    ASSERT_TRUE(ProcessIdToSessionId(GetCurrentProcessId(), &session));
    const QString id = "-" + QString::number(session);
    // Backslashes and spaces become underscores while dots stay: "..\\..\\x" turns into ".._.._x",
    // which has no separator left to climb with. An empty user name still gives a name, told apart
    // by the session alone.
    const struct {
        const char* user;
        QString expected;
    } cases[] = {{"pilot", "korvane-pilot" + id},
                 {"CORP\\Jean Dupont", "korvane-CORP_Jean_Dupont" + id},
                 {"..\\..\\x", "korvane-.._.._x" + id},
                 {"", "korvane-" + id}};
    for (const auto& c : cases) {
        QStringList env{QString("USERNAME=") + c.user};
        currentEnv = &env;
        EXPECT_EQ(instanceServerName(lookup), c.expected) << c.user;
    }
}
#else
// The texts hold @RUNTIME@, @UID@ and @TEMP@ because the folder and the user are known only when
// the test runs; the test body fills them in.
struct NameCase {
    const char* name;
    QStringList env; // NAME=value
    QString expectedName;
};

class InstanceName : public ::testing::TestWithParam<NameCase> {};

TEST_P(InstanceName, NamesTheUserAndTheSessionInTheRuntimeFolder) {
    QTemporaryDir runtime;
    QStringList env = GetParam().env;
    // Done before the lookup, so that the code under test sees a folder that exists. The
    // "RuntimeFolderMissing" case has no mark to replace and keeps its missing path.
    env.replaceInStrings("@RUNTIME@", runtime.path());
    currentEnv = &env;
    const QString uid = QString::number(getuid());
    QString expected = GetParam().expectedName;
    expected.replace("@UID@", uid).replace("@RUNTIME@", runtime.path());
    expected.replace("@TEMP@", QDir::tempPath());
    EXPECT_EQ(instanceServerName(lookup), expected);
}

// Login session and display are added with a dash when they are set, and a colon or slash in them
// becomes an underscore: ":0" gives "-_0", session 3 with wayland-0 gives "-3-wayland-0". A
// runtime folder that is unset or does not exist makes way for the temporary folder.
INSTANTIATE_TEST_SUITE_P(
    Sessions, InstanceName,
    ::testing::Values(
        NameCase{"X11", {"XDG_RUNTIME_DIR=@RUNTIME@", "DISPLAY=:0"}, "@RUNTIME@/korvane-@UID@-_0"},
        NameCase{"LoginSessionAndWayland",
                 {"XDG_RUNTIME_DIR=@RUNTIME@", "XDG_SESSION_ID=3", "WAYLAND_DISPLAY=wayland-0"},
                 "@RUNTIME@/korvane-@UID@-3-wayland-0"},
        NameCase{"RemoteDisplay",
                 {"XDG_RUNTIME_DIR=@RUNTIME@", "DISPLAY=localhost:10.0"},
                 "@RUNTIME@/korvane-@UID@-localhost_10.0"},
        NameCase{"SlashesCannotLeaveTheFolder",
                 {"XDG_RUNTIME_DIR=@RUNTIME@", "DISPLAY=../../x"},
                 "@RUNTIME@/korvane-@UID@-.._.._x"},
        NameCase{"NoRuntimeFolder", {"DISPLAY=:1"}, "@TEMP@/korvane-@UID@-_1"},
        NameCase{"RuntimeFolderMissing",
                 {"XDG_RUNTIME_DIR=/nonexistent-korvane", "DISPLAY=:1"},
                 "@TEMP@/korvane-@UID@-_1"}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

#ifdef KORVANE_APP_PROGRAM
// Real editors on the offscreen platform, with settings and a runtime folder of their own
// (on Windows a user name of their own, which names their pipe, and the registry's
// settings put back as they were).
class TwoEditors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
        // The process id keeps two test runs at the same time on different pipes.
        env.insert("USERNAME", "korvane-test-" + QString::number(GetCurrentProcessId()));
        QSettings settings(kRegistryKey, QSettings::NativeFormat);
        for (const QString& key : settings.allKeys())
            savedSettings.insert(key, settings.value(key));
        // No saved values can mean a key that is empty or one that is absent. The look at the
        // parent's groups tells them apart, so that TearDown removes only a key the test itself
        // brought about.
        hadSettings = !savedSettings.isEmpty() ||
                      QSettings("HKEY_CURRENT_USER\\Software", QSettings::NativeFormat)
                          .childGroups()
                          .contains("Korvane");
#else
        QDir(dir.path()).mkpath("config");
        QDir(dir.path()).mkpath("runtime");
        // A runtime folder is by convention open to its owner alone.
        QFile::setPermissions(dir.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("HOME", dir.path());
        // These would add parts to the socket's name, and serverName() counts on a name that ends
        // with the user id.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_ID"})
            env.remove(name);
#endif
    }
    void TearDown() override {
        // The editors must be gone before the settings are put back, or one still running could
        // write over them. It also comes before the temporary folder is removed, which happens
        // when the fixture is destroyed.
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
#ifdef _WIN32
        QSettings settings(kRegistryKey, QSettings::NativeFormat);
        // Cleared first, so that values the editors added do not stay beside the restored ones.
        settings.clear();
        for (auto it = savedSettings.cbegin(); it != savedSettings.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (!hadSettings)
            QSettings("HKEY_CURRENT_USER\\Software", QSettings::NativeFormat).remove("Korvane");
#endif
    }

    // On Windows the name comes from the function the editor uses, fed with the children's user
    // name instead of this process's own. Elsewhere it is spelled out, which holds because SetUp
    // removed the display and session variables.
    QString serverName() const {
#ifdef _WIN32
        QStringList vars{"USERNAME=" + env.value("USERNAME")};
        currentEnv = &vars;
        return instanceServerName(lookup);
#else
        return dir.filePath("runtime/korvane-" + QString::number(getuid()));
#endif
    }

    QProcess* start(const QStringList& args) {
        auto* p = new QProcess;
        // Listed before it starts, so TearDown deletes it even when the start fails.
        started << p;
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir.path());
        p->start(KORVANE_APP_PROGRAM, args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Started and listening.
    QProcess* startFirst(const QStringList& args = {}) {
        QProcess* p = start(args);
        // A second start made before the first one listens would find no editor to hand its files
        // to.
        EXPECT_TRUE(waitFor([&] { return answers(); })) << "no editor listens";
        return p;
    }
    bool answers() const {
        return listensAt(serverName());
    }
    // Asks the condition before the clock, so one that already holds returns at once. The time is
    // looked at between polls, so the wait can run somewhat past the limit.
    static bool waitFor(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(50);
        }
        return true;
    }
    // The files the running editor has opened, by its Recent Files.
    QStringList recentFiles() const {
#ifdef _WIN32
        QSettings s(kRegistryKey, QSettings::NativeFormat);
#else
        // Made anew for each call, so that it reads what the other process has written since the
        // last one.
        QSettings s(dir.filePath("config/Korvane/Korvane.conf"), QSettings::IniFormat);
#endif
        return s.value("Recent Files").toStringList();
    }
    bool opened(const QString& file) const {
        return recentFiles().contains(QDir::toNativeSeparators(file));
    }
    QString mission(const QString& name) {
        Mission m = Mission::makeNew();
        const QString p = dir.filePath(name);
        saveMission(m, std::filesystem::path(p.toStdString()));
        return p;
    }
    // Ends within the time a start takes, with status 0.
    static void expectEndsAtOnce(QProcess& p) {
        // A failure here leaves this helper only, before the exit status of a process still
        // running is read.
        ASSERT_TRUE(p.waitForFinished(10000)) << "the second editor did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    QTemporaryDir dir;
    QProcessEnvironment env;
    QList<QProcess*> started;
#ifdef _WIN32
    QMap<QString, QVariant> savedSettings;
    bool hadSettings = false;
#endif
};

TEST_F(TwoEditors, ASecondStartOpensItsFileInTheRunningEditorAndEnds) {
    startFirst();
    const QString file = mission("B2M1FW.TIE");
    // Named relative to the second start's folder: the running editor gets the full path.
    QProcess* second = start({"B2M1FW.TIE"});
    expectEndsAtOnce(*second);
    // The second start may end before the first editor has opened the file and noted it, so this
    // has to wait.
    EXPECT_TRUE(waitFor([&] { return opened(file); })) << recentFiles().join(", ").toStdString();
    // A start without files only brings it to the front, and ends too.
    expectEndsAtOnce(*start({}));
}

TEST_F(TwoEditors, NewInstanceStartsAnEditorOfItsOwnThatServesNoOne) {
    QProcess* first = startFirst();
    QProcess* own = start({"--new-instance", mission("SOLO.TIE")});
    // Running out the three seconds is the wanted result: a start that handed its file over would
    // have ended by then.
    EXPECT_FALSE(own->waitForFinished(3000)) << "it ended instead of running";
    EXPECT_EQ(first->state(), QProcess::Running);
    // With the first editor gone, an answer at the shared name could come only from the other one.
    first->kill();
    first->waitForFinished(5000);
    // The socket is the first one's, left behind; the editor of its own does not answer.
    QThread::msleep(300);
    EXPECT_FALSE(answers());
    EXPECT_EQ(own->state(), QProcess::Running);
}

#ifdef _WIN32
// A pipe goes with its editor: after a kill the next editor simply makes it anew.
TEST_F(TwoEditors, AnEditorKilledLeavesThePipeToTheNext) {
    QProcess* crashed = startFirst();
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished(5000));
    ASSERT_FALSE(answers());
    // Returns only once the name answers again, which shows that the pipe was made anew.
    QProcess* next = startFirst();
    const QString file = mission("AFTER1.TIE");
    expectEndsAtOnce(*start({file}));
    EXPECT_TRUE(waitFor([&] { return opened(file); }));
    next->kill();
    next->waitForFinished(5000);
}
#else
// A socket file nobody listens at, as an editor that was killed leaves it.
void leaveStaleSocket(const QString& path) {
    // Binding creates the file and closing the descriptor does not remove it. As listen() is not
    // called, connecting to it is refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // Strictly less, so that a zero byte from the cleared structure still ends the path.
    ASSERT_LT(static_cast<size_t>(p.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

TEST_F(TwoEditors, ASocketLeftByACrashIsTakenOver) {
    // Both rounds share one folder and one socket name, so each ends by killing its editor to
    // leave nobody listening for the next.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "an editor killed" : "a socket file left");
        if (killed) {
            QProcess* crashed = startFirst();
            ::kill(static_cast<pid_t>(crashed->processId()), SIGKILL);
            crashed->waitForFinished(5000);
        } else {
            // The first round leaves its socket file here, and binding to a path that exists
            // fails.
            QFile::remove(serverName());
            leaveStaleSocket(serverName());
        }
        ASSERT_TRUE(QFileInfo::exists(serverName()));
        // The file is there and nobody answers: without both, the start below would prove nothing
        // about taking over.
        ASSERT_FALSE(answers());
        QProcess* next = startFirst();
        // A name for each round, since the first one's file is still in Recent Files during the
        // second and would satisfy the check at once.
        const QString file = mission(killed ? "AFTER1.TIE" : "AFTER2.TIE");
        expectEndsAtOnce(*start({file}));
        EXPECT_TRUE(waitFor([&] { return recentFiles().contains(file); }));
        next->kill();
        next->waitForFinished(5000);
    }
}
#endif
#endif

} // namespace
} // namespace korvane::ui::test
