// What may stand where a mission or a battle is expected: pipes, devices, folders, huge
// files, links. Each is refused at once with a message naming it, or read as what it
// points to; none may block or read without end.
#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "file_fixture.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

enum class Kind { Mission, Battle };
// Where a case can be made: named pipes, devices and links as POSIX systems have them, or
// Windows' reserved device names.
enum class On { Both, Posix, Windows };

struct Surrounding {
    const char* name;
    Kind kind;
    // Makes what the case is about in dir; returns the path to open.
    std::function<fs::path(const fs::path& dir)> make;
    std::string error; // empty: it reads
    On on = On::Both;
};

void PrintTo(const Surrounding& s, std::ostream* os) {
    *os << s.name;
}

void load(Kind kind, const fs::path& p) {
    if (kind == Kind::Mission)
        loadMission(p);
    else
        ReadBattleFile(p);
}

fs::path sparse(const fs::path& p, std::uintmax_t size) {
    writeFileAtomic(p, Bytes{});
    fs::resize_file(p, size);
    return p;
}

fs::path fifo(const fs::path& p) {
#ifndef _WIN32
    if (::mkfifo(p.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed");
#endif
    return p;
}

fs::path link(const fs::path& target, const fs::path& p) {
    fs::create_symlink(target, p);
    return p;
}

fs::path mission(const fs::path& p) {
    Mission m = Mission::makeNew();
    saveMission(m, p);
    return p;
}

const std::string kBigMission = "more than " + std::to_string(tie_layout::MaxFileSize) +
                                " bytes, larger than any mission can be";
const std::string kBigBattle = "more than " + std::to_string(lfd_layout::MaxFileSize) +
                               " bytes, larger than any battle can be";

class HostileFiles : public FileTest, public ::testing::WithParamInterface<Surrounding> {};

TEST_P(HostileFiles, AreRefusedAtOnceNamingTheFile) {
    const Surrounding& c = GetParam();
#ifdef _WIN32
    if (c.on == On::Posix)
        GTEST_SKIP() << "needs named pipes, devices or links as POSIX systems have them";
#else
    if (c.on == On::Windows)
        GTEST_SKIP() << "a device name that only Windows reserves";
#endif
    const fs::path p = c.make(dir_);
    if (c.error.empty()) {
        EXPECT_NO_THROW(load(c.kind, p));
        return;
    }
    expectErrorText([&] { load(c.kind, p); }, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFiles,
    ::testing::Values(
        Surrounding{"MissionFifo", Kind::Mission, [](auto& d) { return fifo(d / "pipe.tie"); },
                    "pipe.tie: a named pipe is not a file", On::Posix},
        Surrounding{"BattleFifo", Kind::Battle, [](auto& d) { return fifo(d / "battle1.lfd"); },
                    "battle1.lfd: a named pipe is not a file", On::Posix},
        Surrounding{"Device", Kind::Mission, [](auto&) { return fs::path("/dev/zero"); },
                    "zero: a device is not a file", On::Posix},
        Surrounding{"WindowsDevice", Kind::Mission, [](auto&) { return fs::path("NUL"); },
                    "NUL: a device is not a file", On::Windows},
        Surrounding{"LinkToADevice", Kind::Battle,
                    [](auto& d) { return link("/dev/zero", d / "battle2.lfd"); },
                    "battle2.lfd: a device is not a file", On::Posix},
        Surrounding{"Folder", Kind::Mission,
                    [](auto& d) {
                        fs::create_directory(d / "b1m1.tie");
                        return d / "b1m1.tie";
                    },
                    "b1m1.tie: a folder is not a file"},
        Surrounding{"OversizedSparseMission", Kind::Mission,
                    [](auto& d) { return sparse(d / "big.tie", tie_layout::MaxFileSize + 1); },
                    "big.tie: " + kBigMission},
        Surrounding{"OversizedSparseBattle", Kind::Battle,
                    [](auto& d) { return sparse(d / "big.lfd", lfd_layout::MaxFileSize + 1); },
                    "big.lfd: " + kBigBattle},
        Surrounding{"LinkToAMission", Kind::Mission,
                    [](auto& d) { return link(mission(d / "real.tie"), d / "link.tie"); }, "",
                    On::Posix}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound must not refuse a mission the format allows: every count and every
// length at its largest.
TEST_F(FileTest, TheLargestMissionTheFormatAllowsLoads) {
    FileSpec f = fullFixture(256, 256);
    for (std::size_t i = 0; i < f.entries.size(); ++i)
        f.entries[i] = i < 74 ? TextEntry{0xFFFF, text(0xFFFF, 't')}
                              : TextEntry{0xFFFF, "\x01\x02" + text(0xFFFD, 'q')};
    const Bytes bytes = build(f);
    ASSERT_EQ(bytes.size(), tie_layout::MaxFileSize);
    writeFileAtomic(dir_ / "huge.tie", bytes);
    const Mission m = loadMission(dir_ / "huge.tie");
    EXPECT_EQ(m.flightGroupCount(), 256);
    EXPECT_EQ(m.postQuestions[9].Text.size(), 0xFFFDu);
}

} // namespace
} // namespace korvane
