// The file layer under every load and save: a save failed at each of its steps, files
// held open, links, and names outside ASCII.
#include "korvane/core/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include "file_fixture.h"
#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

#ifdef _WIN32
// The fault hook answers with the system's own error code, so the value differs by platform while
// the message expected from it, "Disk full", is the same.
constexpr int kDiskFullCode = ERROR_DISK_FULL;
#else
constexpr int kDiskFullCode = ENOSPC;
#endif

const Bytes kOld{'o', 'l', 'd'};
// Differs from kOld in length and holds a 0 and a 255, so bytes lost by treating the data as text
// would show in the comparison.
const Bytes kNew{'n', 'e', 'w', '!', 0, 255};

// --- a save failed at every step -------------------------------------------------------------

SaveStep failingStep;
// Shared by the tests that install recordStep, so each of them clears it before setting the hook.
std::vector<SaveStep> stepsSeen;

// A result of 0 lets the step go ahead; another value makes the save fail at that step as if the
// system had returned it.
int failAtStep(SaveStep s) {
    return s == failingStep ? kDiskFullCode : 0;
}
int recordStep(SaveStep s) {
    stepsSeen.push_back(s);
    return 0;
}

struct FaultCase {
    const char* name;
    SaveStep step;
    bool replacing; // an old file is there
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFault : public FileTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The hook outlives the test object. If a test ends early with it still set, the saves of
    // later tests would fail or be recorded too.
    void TearDown() override {
        setSaveFaultHook(nullptr);
        FileTest::TearDown();
    }
};

TEST_P(SaveFault, LeavesTheOldFileWholeAndNoTemporaryFile) {
    const fs::path p = dir_ / "old.tie";
    // The old file has to be written before the hook is set, or this save would fail as well.
    if (GetParam().replacing)
        writeFileAtomic(p, kOld);
    failingStep = GetParam().step;
    setSaveFaultHook(&failAtStep);
    expectErrorText([&] { writeFileAtomic(p, kNew); }, "old.tie: Disk full");
    setSaveFaultHook(nullptr);
    if (GetParam().replacing) {
        EXPECT_EQ(readFile(p), kOld);
        // The folder listing is compared whole, so a temporary file under any name would show up
        // here.
        EXPECT_EQ(entries(), std::vector<std::string>{"old.tie"});
    } else {
        EXPECT_TRUE(entries().empty());
    }
}

// Five rows fail a save over an existing file, one for each step. The last two have no old file,
// and then the folder must end up empty, without a partial target.
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveFault,
    ::testing::Values(FaultCase{"CreateTemporary", SaveStep::CreateTemporary, true},
                      FaultCase{"Write", SaveStep::Write, true},
                      FaultCase{"Flush", SaveStep::Flush, true},
                      FaultCase{"Close", SaveStep::Close, true},
                      FaultCase{"Replace", SaveStep::Replace, true},
                      FaultCase{"WriteOfANewFile", SaveStep::Write, false},
                      FaultCase{"ReplaceOfANewFile", SaveStep::Replace, false}),
    [](const auto& info) { return std::string(info.param.name); });

using SaveSteps = FileTest;

TEST_F(SaveSteps, TheTemporaryFileReachesTheDiskBeforeItReplacesTheTarget) {
    const fs::path p = dir_ / "steps.tie";
    stepsSeen.clear();
    setSaveFaultHook(&recordStep);
    writeFileAtomic(p, kNew);
    setSaveFaultHook(nullptr);
    EXPECT_EQ(readFile(p), kNew);
    // Flush has to come before Replace: otherwise a power cut could leave the target's name on
    // data that never reached the disk. Comparing the whole list also shows that a single save
    // passes through each step once.
    EXPECT_EQ(stepsSeen,
              (std::vector<SaveStep>{SaveStep::CreateTemporary, SaveStep::Write, SaveStep::Flush,
                                     SaveStep::Close, SaveStep::Replace}));
}

// --- many saves as one -----------------------------------------------------------------------

int replaceCalls = 0;
// The count rises only on Replace, because && skips the increment for other steps. The first
// replacement succeeds, the second fails and the third goes ahead. replaceCalls must be 0 before
// the hook is set.
int failSecondReplace(SaveStep s) {
    return s == SaveStep::Replace && ++replaceCalls == 2 ? kDiskFullCode : 0;
}
int failFlush(SaveStep s) {
    return s == SaveStep::Flush ? kDiskFullCode : 0;
}

class SaveBatchTest : public FileTest {
protected:
    void TearDown() override {
        setSaveFaultHook(nullptr);
        FileTest::TearDown();
    }
    // a.tie and b.tie hold the old bytes, c.tie is not there yet.
    std::vector<fs::path> targets() {
        // The order of the result matters: the tests address the files by index and rely on the
        // second replacement being that of b.tie.
        writeFileAtomic(dir_ / "a.tie", kOld);
        writeFileAtomic(dir_ / "b.tie", kOld);
        return {dir_ / "a.tie", dir_ / "b.tie", dir_ / "c.tie"};
    }
};

TEST_F(SaveBatchTest, ReplacesNothingBeforeCommitThenEverythingAfterOneFlush) {
    const auto files = targets();
    stepsSeen.clear();
    setSaveFaultHook(&recordStep);
    {
        // The batch is not passed to writeFileAtomic. Its mere existence makes the saves that
        // follow wait for commit, so its scope decides which saves belong to it.
        SaveBatch batch;
        for (const auto& f : files)
            writeFileAtomic(f, kNew);
        EXPECT_EQ(readFile(files[0]), kOld);
        EXPECT_EQ(readFile(files[1]), kOld);
        EXPECT_FALSE(fileExists(files[2]));
        EXPECT_TRUE(batch.commit().empty());
    }
    setSaveFaultHook(nullptr);
    for (const auto& f : files)
        EXPECT_EQ(readFile(f), kNew) << f;
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.tie", "b.tie", "c.tie"}));
    // Every file reaches the disk before the first target is replaced.
    const auto firstReplace = std::find(stepsSeen.begin(), stepsSeen.end(), SaveStep::Replace);
    // The searches below start from this position, so the test stops here if no replacement was
    // recorded.
    ASSERT_NE(firstReplace, stepsSeen.end());
    EXPECT_EQ(std::find(firstReplace, stepsSeen.end(), SaveStep::Flush), stepsSeen.end());
    EXPECT_EQ(std::count(firstReplace, stepsSeen.end(), SaveStep::Replace), 3);
    // At least one, not exactly three: the files may be flushed one by one as they are written or
    // all together at commit.
    EXPECT_GE(std::count(stepsSeen.begin(), firstReplace, SaveStep::Flush), 1);
}

TEST_F(SaveBatchTest, ABatchNotCommittedLeavesEveryTargetAsItWas) {
    const auto files = targets();
    {
        // The batch goes out of scope without a commit. That must drop the three pending saves and
        // remove their temporary files, which the folder listing below confirms.
        SaveBatch batch;
        for (const auto& f : files)
            writeFileAtomic(f, kNew);
    }
    EXPECT_EQ(readFile(files[0]), kOld);
    EXPECT_EQ(readFile(files[1]), kOld);
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.tie", "b.tie"}));
    // Outside a batch, saves replace at once again.
    writeFileAtomic(files[2], kNew);
    EXPECT_EQ(readFile(files[2]), kNew);
}

TEST_F(SaveBatchTest, ATargetThatCannotBeReplacedIsToldAndKeepsItsOldBytes) {
    const auto files = targets();
    // The counter is a global that earlier runs may have left above 0, in which case the wrong
    // replacement, or none, would fail.
    replaceCalls = 0;
    SaveBatch batch;
    for (const auto& f : files)
        writeFileAtomic(f, kNew);
    setSaveFaultHook(&failSecondReplace);
    const auto failures = batch.commit();
    setSaveFaultHook(nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, files[1]);
    EXPECT_EQ(failures[0].message, "b.tie: Disk full");
    // A failed replacement neither undoes the one before it nor stops the one after it. A commit
    // with failures can therefore leave a mix of new and old files, and the returned list tells
    // which targets kept their old bytes.
    EXPECT_EQ(readFile(files[0]), kNew);
    EXPECT_EQ(readFile(files[1]), kOld);
    EXPECT_EQ(readFile(files[2]), kNew);
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.tie", "b.tie", "c.tie"}));
}

TEST_F(SaveBatchTest, AFailedFlushReplacesNothing) {
    const auto files = targets();
    // Set before the writes, since the flush may happen in writeFileAtomic or in commit. The test
    // gathers the messages of both and expects the same three either way.
    setSaveFaultHook(&failFlush);
    SaveBatch batch;
    std::vector<std::string> told;
    for (const auto& f : files) {
        try {
            writeFileAtomic(f, kNew); // where each file is flushed as it is written
        } catch (const FileError& e) {
            told.push_back(e.what());
        }
    }
    for (const auto& failure : batch.commit()) // where they are flushed together
        told.push_back(failure.message);
    setSaveFaultHook(nullptr);
    // Exactly three lines in file order: a file whose write has already thrown must not be
    // reported again by commit.
    EXPECT_EQ(told, (std::vector<std::string>{"a.tie: Disk full", "b.tie: Disk full",
                                              "c.tie: Disk full"}));
    EXPECT_EQ(readFile(files[0]), kOld);
    EXPECT_EQ(readFile(files[1]), kOld);
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.tie", "b.tie"}));
}

// --- the tests' own scratch folders ----------------------------------------------------------

// A parameterized test's name holds a '/': its folder must still lie straight in the
// temporary folder, or the removal would leave the parent behind after every run.
class ScratchFolder : public FileTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScratchFolder, LiesInTheTemporaryFolderAndGoesWithTheTest) {
    // Compared by name: Windows' C library gives folders no identity that equivalent() can use.
    EXPECT_EQ((dir_.parent_path() / "").lexically_normal(),
              (fs::temp_directory_path() / "").lexically_normal())
        << dir_;
    fs::create_directories(dir_ / "sub");
    writeFileAtomic(dir_ / "sub" / "m.tie", kNew);
    // On POSIX systems a file can be removed only if its folder is writable. Taking that right
    // away makes TearDown restore it before it can delete m.tie.
    fs::permissions(dir_ / "sub", fs::perms::owner_read | fs::perms::owner_exec);
    // Called by hand so that the result can be checked. GoogleTest calls it again after the test,
    // so it has to cope with a folder that is already gone.
    TearDown();
    EXPECT_FALSE(fs::exists(dir_)) << dir_;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScratchFolder, ::testing::Values(1),
                         [](const auto&) { return std::string("Nested"); });

// --- limits and removal ----------------------------------------------------------------------

TEST_F(FileTest, ReadingStopsAtTheLimitOfItsKind) {
    const fs::path p = dir_ / "ten.bin";
    writeFileAtomic(p, Bytes(10, 7));
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9. The second
    // value is the word the error message uses for the kind of file.
    EXPECT_EQ(readFile(p, {10, "thing"}), Bytes(10, 7));
    expectErrorText(
        [&] {
            readFile(p, {9, "thing"});
        },
        "ten.bin: more than 9 bytes, larger than any thing can be");
}

TEST_F(FileTest, RemoveTakesFilesOnlyAndNamesWhatItRefuses) {
    writeFileAtomic(dir_ / "gone.tie", kOld);
    removeFile(dir_ / "gone.tie");
    // Named like a mission file, so that the refusal must come from what the entry is and not from
    // its name.
    fs::create_directory(dir_ / "kept.tie");
    expectErrorText([&] { removeFile(dir_ / "kept.tie"); }, "kept.tie: a folder is not a file");
    expectErrorText([&] { removeFile(dir_ / "none.tie"); }, "none.tie: File not found");
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.tie"});
}

TEST_F(FileTest, SavingOntoADeviceIsRefusedAndLeavesIt) {
#ifdef _WIN32
    const fs::path device = "NUL";
    const std::string error = "NUL: a device is not a file";
#else
    const fs::path device = "/dev/null";
    // The message gives the last part of the path, so /dev/null appears as "null".
    const std::string error = "null: a device is not a file";
#endif
    expectErrorText([&] { writeFileAtomic(device, kNew); }, error);
#ifndef _WIN32
    EXPECT_TRUE(fs::is_character_file(device)); // root's rename would have replaced it
#endif
}

// --- files held open -------------------------------------------------------------------------

TEST_F(FileTest, AFileHeldOpenIsReplacedWhileItsReaderKeepsTheOldBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to replace a file held open (next test)";
#else
    const fs::path p = dir_ / "held.tie";
    writeFileAtomic(p, kOld);
    std::ifstream reader(p, std::ios::binary);
    writeFileAtomic(p, kNew);
    // Read only after the save. Replacing moves the name to a new file, while the open stream
    // still refers to the old one, which lives on until it is closed. Writing into the old file in
    // place would show the new bytes here.
    const Bytes seen{std::istreambuf_iterator<char>(reader), {}};
    EXPECT_EQ(seen, kOld);
    EXPECT_EQ(readFile(p), kNew);
    EXPECT_EQ(entries(), std::vector<std::string>{"held.tie"});
#endif
}

TEST_F(FileTest, AFileHeldOpenIsRetriedBrieflyThenRefused) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows refuses to replace a file held open";
#else
    const fs::path p = dir_ / "held.tie";
    writeFileAtomic(p, kOld);
    // As another program's reader holds it: others may read and write, not delete.
    auto hold = [&] {
        return ::CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE h = hold();
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    expectErrorText([&] { writeFileAtomic(p, kNew); }, std::string("held.tie: ") + kFileInUse);
    expectErrorText([&] { removeFile(p); }, std::string("held.tie: ") + kFileInUse);
    ::CloseHandle(h);
    EXPECT_EQ(readFile(p), kOld);
    EXPECT_EQ(entries(), std::vector<std::string>{"held.tie"});

    // Let go a moment after the save began, as a virus scanner does: the save goes through.
    h = hold();
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The handle is released 150 milliseconds into the save, so the retries must go on for longer
    // than that for the save to succeed.
    std::thread release([h] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::CloseHandle(h);
    });
    writeFileAtomic(p, kNew);
    // Joined before the checks, as destroying a std::thread that is still joinable ends the
    // program.
    release.join();
    EXPECT_EQ(readFile(p), kNew);
    EXPECT_EQ(entries(), std::vector<std::string>{"held.tie"});
#endif
}

// --- links -----------------------------------------------------------------------------------

TEST_F(FileTest, SavingOntoALinkReplacesTheFileItPointsToAndKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need extra rights on Windows";
#else
    fs::create_directory(dir_ / "real");
    writeFileAtomic(dir_ / "real" / "m.tie", kOld);
    // A relative link target is resolved from the folder of the link, not from the current
    // directory, so this one leads to dir_ / "real" / "m.tie".
    fs::create_symlink("real/m.tie", dir_ / "link.tie");
    fs::create_symlink("link.tie", dir_ / "second.tie"); // a link to a link
    writeFileAtomic(dir_ / "second.tie", kNew);
    // Both links must still hold their own target text. A rename onto second.tie itself would have
    // put a regular file in the link's place and left real/m.tie with the old bytes.
    EXPECT_EQ(fs::read_symlink(dir_ / "link.tie"), "real/m.tie");
    EXPECT_EQ(fs::read_symlink(dir_ / "second.tie"), "link.tie");
    EXPECT_EQ(readFile(dir_ / "real" / "m.tie"), kNew);
    EXPECT_EQ(entries(), (std::vector<std::string>{"link.tie", "real", "second.tie"}));
    EXPECT_EQ(entries(dir_ / "real"), std::vector<std::string>{"m.tie"});

    // A link to nothing yet makes the file it names; a loop of links is refused.
    fs::create_symlink("real/new.tie", dir_ / "ahead.tie");
    // The link's target does not exist yet, so following the link must give the path of the new
    // file instead of an error.
    writeFileAtomic(dir_ / "ahead.tie", kNew);
    EXPECT_EQ(readFile(dir_ / "real" / "new.tie"), kNew);
    fs::create_symlink("loop2.tie", dir_ / "loop1.tie");
    fs::create_symlink("loop1.tie", dir_ / "loop2.tie");
    expectErrorText([&] { writeFileAtomic(dir_ / "loop1.tie", kNew); },
                    "loop1.tie: Too many levels of symbolic links");

    // Removing a link removes the link only.
    removeFile(dir_ / "link.tie");
    EXPECT_EQ(readFile(dir_ / "real" / "m.tie"), kNew);
#endif
}

// --- names -----------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    // UTF-8 strings, because fs::path reads a char8_t string as UTF-8 on every platform, whereas a
    // plain char string would depend on the system's encoding.
    std::u8string folder, file;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class FileNames : public FileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNames, SaveLoadReplaceAndRemoveUnderTheName) {
    const fs::path folder = dir_ / fs::path(GetParam().folder);
    fs::create_directory(folder);
    const fs::path p = folder / fs::path(GetParam().file);
    const std::string name = u8text(GetParam().file);

    Mission m = readMission(build(fullFixture()));
    saveMission(m, p);
    EXPECT_EQ(loadMission(p), m);
    Mission other = Mission::makeNew();
    saveMission(other, p); // replaces it
    // Compares the raw bytes with a fresh serialization, so anything left over from the first,
    // fuller mission would be found.
    EXPECT_EQ(readFile(p), writeMission(other));
    EXPECT_EQ(entries(folder), std::vector<std::string>{name});
    // The path must survive the way to UTF-8 text and back without a change, also for names
    // outside ASCII.
    EXPECT_EQ(pathFromUtf8(utf8Path(p)), p);

    removeFile(p);
    EXPECT_TRUE(entries(folder).empty());
    expectErrorText([&] { loadMission(p); }, name + ": File not found");
}

// With ".tie" the long names come to 229 + 4 = 233 and 251 + 4 = 255 bytes, the latter being the
// usual limit for one name. A temporary name made by adding a suffix to the target's name would
// exceed it.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNames,
    ::testing::Values(NameCase{"Latin1", u8"José", u8"Attaque d'Été.tie"},
                      NameCase{"Cjk", u8"任務", u8"帝国の反撃.tie"},
                      NameCase{"Long233Bytes", u8"long", std::u8string(229, u8'a') + u8".tie"},
                      NameCase{"Long255Bytes", u8"long", std::u8string(251, u8'b') + u8".tie"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
