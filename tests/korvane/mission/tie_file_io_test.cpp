// Loading and saving through the file system: read-only files, missing folders, and
// saves that fail part-way without touching the old file.
#include "korvane/mission/tie_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "file_fixture.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

// --- files ---------------------------------------------------------------------------

using TieFiles = FileTest;

// Starts from bytes, not from a built mission, so the saved file can be compared byte for byte
// with its source as well as by value. The last check shows that the save leaves no second file
// beside the target.
TEST_F(TieFiles, SaveThenLoadThroughAFile) {
    const Bytes original = build(fullFixture());
    Mission m = readMission(original);
    const fs::path p = dir_ / "m.tie";
    saveMission(m, p);
    EXPECT_EQ(readFile(p), original);
    EXPECT_EQ(loadMission(p), m);
    EXPECT_EQ(entries(), std::vector<std::string>{"m.tie"});
}

TEST_F(TieFiles, AReadOnlyFileCanBeOpened) {
    const fs::path p = dir_ / "ro.tie";
    Mission m = Mission::makeNew();
    saveMission(m, p);
    // With every write bit gone, loading must open the file for reading only; asking for write
    // access as well would be refused to an ordinary user.
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(loadMission(p), m);
}

TEST_F(TieFiles, MissingFileIsFileNotFound) {
    expectErrorText([&] { loadMission(dir_ / "nothing.tie"); }, "nothing.tie: File not found");
}

TEST_F(TieFiles, SaveIntoAMissingDirectoryLeavesNothing) {
    Mission m = Mission::makeNew();
    // The expected text names the missing parent folder, not the file, and the empty listing shows
    // that the save does not create that folder itself.
    expectErrorText([&] { saveMission(m, dir_ / "no" / "such.tie"); },
                    shownPath(dir_ / "no") + ": no such folder");
    EXPECT_TRUE(entries().empty());
}

TEST_F(TieFiles, AFailedSaveLeavesTheOldFileAndNoTempFile) {
    const fs::path p = dir_ / "old.tie";
    Mission good = Mission::makeNew();
    saveMission(good, p);
    const Bytes before = readFile(p);

    Mission unwritable = readMission(build(fullFixture()));
    // This mission reads without error and only the changed question makes it unwritable, so the
    // exception comes from encoding and must arrive before old.tie is touched.
    unwritable.postQuestions[0] = {1, 0, 0, ""};
    EXPECT_THROW(saveMission(unwritable, p), FormatError);
    EXPECT_EQ(readFile(p), before);

    Mission tooLong = Mission::makeNew();
    tooLong.events.EventCount = kMaxBriefingEvents;
    // Every slot is filled so that all the counted entries are real events; the count alone stays
    // at the table's limit, and it is their packed size that is refused.
    for (auto& e : tooLong.events.Events)
        e = {1, EvTextTag1};
    expectErrorText([&] { saveMission(tooLong, p); }, kTooManyEvents);
    EXPECT_EQ(readFile(p), before);

    // The target is a folder: refused before anything is written.
    fs::create_directory(dir_ / "sub.tie");
    expectErrorText([&] { saveMission(good, dir_ / "sub.tie"); },
                    "sub.tie: a folder is not a file");
    // Checked once after all three refusals, so a temporary file left by any of them would show
    // here.
    EXPECT_EQ(entries(), (std::vector<std::string>{"old.tie", "sub.tie"}));
}

TEST_F(TieFiles, AWriteThatFailsPartWayLeavesTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "file size limits (setrlimit) are POSIX only";
#else
    const fs::path p = dir_ / "big.tie";
    Mission small = Mission::makeNew();
    saveMission(small, p);
    const Bytes before = readFile(p);
    Mission big = readMission(build(fullFixture(200, 200)));

    // Files may grow to 4 KiB only: the big mission's write fails after 4 KiB.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error instead, which the save reports as FileError.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise the
    // soft one again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The outcome is kept in a flag so that the process-wide limit and the signal handler are
    // restored before the expectations run and read or report anything.
    bool failed = false;
    try {
        saveMission(big, p);
    } catch (const FileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"big.tie"});
#endif
}

TEST_F(TieFiles, ASaveKeepsTheFilesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permission bits; a new file on Windows takes its folder's";
#else
    const fs::path p = dir_ / "shared.tie";
    Mission m = Mission::makeNew();
    saveMission(m, p);
    // Mode 0660 differs from what a new file usually gets (0644 under umask 022), so a replacement
    // that did not take over the old mode would be noticed.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write;
    fs::permissions(p, mode);
    Mission other = readMission(build(fullFixture()));
    saveMission(other, p);
    EXPECT_EQ(fs::status(p).permissions(), mode);
    // Shows that the new content did arrive; a save that did nothing would keep the permissions
    // too.
    EXPECT_EQ(readFile(p), writeMission(other));
#endif
}

TEST_F(TieFiles, AReadOnlyFileIsNotReplaced) {
    if (isRoot())
        GTEST_SKIP() << "root may write read-only files";
    const fs::path p = dir_ / "locked.tie";
    Mission m = Mission::makeNew();
    saveMission(m, p);
    const Bytes before = readFile(p);
    // The folder stays writable, and on POSIX that is enough to rename another file over this one.
    // The refusal therefore has to come from looking at the file's own permissions.
    fs::permissions(p, fs::perms::owner_read);
    Mission other = readMission(build(fullFixture()));
    // Read-only is the user's to change: the message says so, with the path.
    expectErrorText([&] { saveMission(other, p); },
                    utf8Path(p) + " is read-only, so it was left as it was. Save under another "
                                  "name, or make the file writable first.");
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"locked.tie"});
    fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(TieFiles, SaveIntoAReadOnlyDirectoryFails) {
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder on Windows still takes new files";
#endif
    if (isRoot())
        GTEST_SKIP() << "root writes into read-only directories";
    const fs::path p = dir_ / "m.tie";
    Mission m = Mission::makeNew();
    saveMission(m, p);
    const Bytes before = readFile(p);
    // Execute permission keeps the path reachable, and m.tie itself stays writable. What is denied
    // is adding or replacing entries in the folder, so the save fails although overwriting in
    // place would be allowed.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    Mission other = readMission(build(fullFixture()));
    expectErrorText([&] { saveMission(other, p); }, "m.tie: File access denied");
    // Full access returns before the checks, so the folder can be cleaned up even if one of them
    // fails.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"m.tie"});
}

} // namespace
} // namespace korvane
