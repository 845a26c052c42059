// The clean-up of temporaries a killed save left: a writer at work, in this process or
// another, keeps its files; a killed one's go with the next save; another user's files,
// and names that only look like ours, stay.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "file_fixture.h"
#include "korvane/core/file_io.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w'};
constexpr const char* kLock = ".korvane.lock";

using SaveSweep = FileTest;

std::vector<std::string> temporaries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp")
            names.push_back(utf8Path(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A batch on a thread of its own that has written its file and waits to put it in place,
// as a save under way in another program does: locks are per open file, not per process.
class WriterAtWork {
public:
    WriterAtWork(const fs::path& target, const Bytes& data) {
        thread_ = std::thread([this, target, data] {
            SaveBatch batch;
            writeFileAtomic(target, data);
            written_.set_value();
            go_.get_future().wait();
            failures_ = batch.commit();
        });
        written_.get_future().wait();
    }
    ~WriterAtWork() { finish(); }
    std::vector<SaveBatch::Failure> finish() {
        if (thread_.joinable()) {
            go_.set_value();
            thread_.join();
        }
        return failures_;
    }

private:
    std::promise<void> written_, go_;
    std::vector<SaveBatch::Failure> failures_;
    std::thread thread_;
};

TEST_F(SaveSweep, AWriterAtWorkKeepsItsFilesWhileOthersSave) {
    WriterAtWork writer(dir_ / "batch.tie", kNew);
    const auto pending = temporaries(dir_);
    ASSERT_EQ(pending.size(), 1u);
    // The first save finds the lock file held; so do the next, single or batched.
    writeFileAtomic(dir_ / "m.tie", kOld);
    writeFileAtomic(dir_ / "m.tie", kNew);
    {
        SaveBatch other;
        writeFileAtomic(dir_ / "n.tie", kOld);
        EXPECT_TRUE(other.commit().empty());
    }
    EXPECT_EQ(temporaries(dir_), pending);
    EXPECT_TRUE(writer.finish().empty());
    EXPECT_EQ(readFile(dir_ / "batch.tie"), kNew);
    // The last writer out removes the lock file.
    EXPECT_EQ(entries(), (std::vector<std::string>{"batch.tie", "m.tie", "n.tie"}));
}

#ifndef _WIN32

// A process that began a batch of saves into dir and was killed before putting them in
// place, as a crash or a power cut leaves one.
void killedWriter(const fs::path& dir, const std::vector<std::string>& names) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveBatch batch;
        for (const auto& n : names)
            writeFileAtomic(dir / n, kNew);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

void age(const fs::path& p, std::chrono::hours by) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - by);
}

TEST_F(SaveSweep, AKilledWritersFilesGoWithTheNextSaveAndNothingElse) {
    killedWriter(dir_, {"a.tie", "b.tie"});
    const auto left = temporaries(dir_);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_TRUE(fs::exists(dir_ / kLock));
    const std::string tag = left[0].substr(9, 16);
    const std::string otherTag =
        tag == "ffffffffffffffff" ? "eeeeeeeeeeeeeeee" : "ffffffffffffffff";
    const std::vector<std::string> kept{
        ".korvane-" + otherTag + "-0123456789ab.tmp", // under a lock file that is not there
        ".korvane-1a2b3c4d-12345-0123456789ab.tmp",   // as earlier versions named them
        ".korvane-0123456789abcdef.tmp",
        ".korvane-" + tag + "-0123456789abc.tmp",     // one digit too many
        ".korvane-0000000000000000-aaaaaaaaaaaa.tmp", // made without a lock, and young
        "notes.tmp",
    };
    for (const auto& name : kept)
        std::ofstream(dir_ / name) << "x";
    // Made without a lock, a day old: no save takes that long.
    const std::string unlockedOld = ".korvane-0000000000000000-bbbbbbbbbbbb.tmp";
    std::ofstream(dir_ / unlockedOld) << "x";
    age(dir_ / unlockedOld, std::chrono::hours(25));
    const std::string folder = ".korvane-" + tag + "-abcdefabcdef.tmp";
    fs::create_directory(dir_ / folder); // only files go

    writeFileAtomic(dir_ / "m.tie", kOld);
    std::vector<std::string> expected = kept;
    expected.push_back(folder);
    expected.push_back("m.tie");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    EXPECT_FALSE(fs::exists(dir_ / "a.tie")) << "never put in place";
    EXPECT_EQ(readFile(dir_ / "m.tie"), kOld);
}

TEST_F(SaveSweep, AnotherUsersLeftoversStayAndKeepTheLockForThem) {
    if (!isRoot())
        GTEST_SKIP() << "only root may give a file to another user";
    killedWriter(dir_, {"a.tie", "b.tie"});
    const auto left = temporaries(dir_);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(::chown((dir_ / left[1]).c_str(), 4321, 4321), 0);
    writeFileAtomic(dir_ / "m.tie", kOld);
    EXPECT_EQ(temporaries(dir_), std::vector<std::string>{left[1]});
    EXPECT_TRUE(fs::exists(dir_ / kLock)) << "their next save finds their leftover";
    // Back in our hands, the next save finds it and takes the lock file with it.
    ASSERT_EQ(::chown((dir_ / left[1]).c_str(), ::geteuid(), ::getegid()), 0);
    writeFileAtomic(dir_ / "m.tie", kNew);
    EXPECT_EQ(entries(), std::vector<std::string>{"m.tie"});
}

#endif

} // namespace
} // namespace korvane
