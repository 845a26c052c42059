// The file layer at its edges: names that say what is wrong, names with control
// characters, saves killed half way, other links to
// the file, and the owner of a file saved by root.
#include "korvane/core/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "file_fixture.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w'};

std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

// --- what is wrong with a name ---------------------------------------------------------------

using FileNaming = FileTest;

TEST_F(FileNaming, AnEmptyNameIsSaidToBeOne) {
    const std::string expected = "An empty file name names no file";
    EXPECT_EQ(errorOf([] { readFile(""); }), expected);
    EXPECT_EQ(errorOf([] { writeFileAtomic("", kNew); }), expected);
    EXPECT_EQ(errorOf([] { removeFile(""); }), expected);
    EXPECT_EQ(errorOf([] { requireFile(""); }), expected);
}

TEST_F(FileNaming, AMissingFolderIsNamedInsteadOfTheFile) {
    const fs::path missing = dir_ / "nonexistent-dir";
    const std::string expected = shownPath(missing) + ": no such folder";
    EXPECT_EQ(errorOf([&] { readFile(missing / "deeper" / "m.tie"); }), expected);
    EXPECT_EQ(errorOf([&] { writeFileAtomic(missing / "m.tie", kNew); }), expected);
    EXPECT_EQ(errorOf([&] { requireFile(missing / "m.tie"); }), expected);
    // The folder is there: it is the file that is missing.
    EXPECT_EQ(errorOf([&] { readFile(dir_ / "m.tie"); }), "m.tie: File not found");
    // A file where a folder must be.
    writeFileAtomic(dir_ / "m.tie", kOld);
    EXPECT_EQ(errorOf([&] { readFile(dir_ / "m.tie" / "x.tie"); }),
              shownPath(dir_ / "m.tie") + ": not a folder, so it holds no x.tie");
    EXPECT_TRUE(entries().size() == 1);
}

TEST_F(FileNaming, ControlCharactersOfANameAreShownEscaped) {
    EXPECT_EQ(escapeControls("a\x1b[31mb\n\tc\r\x7f\x01"
                             "d\xC3\xA9"),
              "a\\x1b[31mb\\n\\tc\\r\\x7f\\x01d\xC3\xA9");
    const fs::path odd = dir_ / "red\x1b[31m\n.tie";
    EXPECT_EQ(fileLabel(odd), "red\\x1b[31m\\n.tie");
#ifndef _WIN32 // Windows' file systems take no control characters in names
    EXPECT_EQ(errorOf([&] { readFile(odd); }), "red\\x1b[31m\\n.tie: File not found");
    writeFileAtomic(odd, kNew); // the name itself is kept as it is
    EXPECT_EQ(entries(), std::vector<std::string>{"red\x1b[31m\n.tie"});
#endif
}

#ifdef __linux__
TEST_F(FileNaming, AFileTheSystemMakesAsItIsReadIsRefused) {
    EXPECT_EQ(errorOf([] { readFile("/proc/self/status"); }),
              "/proc/self/status is not a regular file: the system makes its contents as it "
              "is read");
}
#endif

#ifndef _WIN32

// --- other links to the file -----------------------------------------------------------------

TEST_F(FileNaming, AFileWithOtherNamesIsRefusedAndKeepsThemAll) {
    const fs::path p = dir_ / "m.tie";
    writeFileAtomic(p, kOld);
    fs::create_hard_link(p, dir_ / "other.tie");
    EXPECT_EQ(errorOf([&] { writeFileAtomic(p, kNew); }),
              "m.tie: the file has 1 other name (hard links), which saving would part from "
              "it; save it under another name");
    EXPECT_EQ(readFile(p), kOld);
    EXPECT_EQ(readFile(dir_ / "other.tie"), kOld);
    EXPECT_EQ(entries(), (std::vector<std::string>{"m.tie", "other.tie"}));
    fs::remove(dir_ / "other.tie");
    writeFileAtomic(p, kNew);
    EXPECT_EQ(readFile(p), kNew);
}

TEST_F(FileNaming, RootKeepsTheOwnerGroupAndModeOfAFileItSaves) {
    if (!isRoot())
        GTEST_SKIP() << "only root may give a file to another user";
    const fs::path p = dir_ / "theirs.tie";
    writeFileAtomic(p, kOld);
    ASSERT_EQ(::chown(p.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(p.c_str(), 02640), 0);
    writeFileAtomic(p, kNew);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(readFile(p), kNew);
}

// --- temporary files left behind -------------------------------------------------------------

// Saves killed at random moments: the target is always one whole file, and what a kill
// leaves is gone after the next save there.
TEST_F(FileNaming, SavesKilledHalfWayLeaveNothingAfterTheNextSave) {
    const fs::path p = dir_ / "big.tie";
    constexpr std::size_t kSize = 4 << 20;
    writeFileAtomic(p, Bytes(kSize, 0));
    int leftBehind = 0;
    for (int round = 1; round <= 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i)
                writeFileAtomic(p, Bytes(kSize, static_cast<std::uint8_t>(i)));
        }
        ::usleep(static_cast<useconds_t>(2000 + (round * 7919) % 40000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        leftBehind += static_cast<int>(entries().size()) - 1;

        const Bytes target = readFile(p);
        ASSERT_EQ(target.size(), kSize);
        EXPECT_EQ(std::count(target.begin(), target.end(), target[0]),
                  static_cast<std::ptrdiff_t>(kSize))
            << "a torn file after round " << round;
        writeFileAtomic(p, Bytes(kSize, 0));
        ASSERT_EQ(entries(), std::vector<std::string>{"big.tie"}) << "after round " << round;
    }
    // Unnamed temporary files leave nothing in all but the instant before the rename.
    RecordProperty("leftBehind", leftBehind);
}

#endif

} // namespace
} // namespace korvane
