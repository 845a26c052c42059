// The Battle Manager among things that are not what their names say: pipes, devices and
// folders where battle and mission files belong, links to missions and to other files.
// Nothing may hang, read without end, copy a foreign file or remove a folder.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <functional>

#include "battle_fixtures.h"
#include "hostile_files.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "scripted_prompter.h"

namespace korvane {
namespace {
using namespace test;
namespace fs = std::filesystem;

// The game's folders and a tour folder to import from, with what a case placed there.
struct Surroundings {
    // Declared first because the paths below are built from it, and destroyed last, so the watch
    // has joined its thread before the folder tree goes.
    TempDir root;
    fs::path resources = root / "resource", missions = root / "mission", tours = root / "tours";
    FifoWatch fifos;

    // "elsewhere" lies outside the game's folders; it holds the targets of links and receives the
    // exported file.
    Surroundings() {
        for (const auto& d : {resources, missions, tours, root / "elsewhere"})
            fs::create_directories(d);
    }
    // Only lists the missions in the battle file. The mission files themselves are left to the
    // case, which may put something else under such a name.
    void battle(const fs::path& file, const Strings& missionNames) {
        TBattleFile b = NewBattle();
        for (const auto& m : missionNames)
            AddMission(b, m);
        WriteBattleFile(b, file);
    }
    // Place pipes through this method: one made with makeFifo alone is unknown to the watch, and a
    // reader that opened it would wait for a writer.
    void fifo(const fs::path& p) {
        makeFifo(p);
        fifos.add(p);
    }
};

enum class Command { Prepare, Import, Export, Delete };

// place runs before the manager exists, command after prepare, check last. slot counts from 1 and
// is passed to the command; Prepare ignores it.
struct HostileCase {
    const char* name;
    std::function<void(Surroundings&)> place;
    Command command;
    int slot;
    // What must be true afterwards; the texts shown are given to check as well.
    std::function<void(Surroundings&, const BattleManager&, const Strings& shown)> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase; a failure then prints the case's name.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

bool contains(const Strings& shown, const std::string& part) {
    for (const auto& s : shown)
        if (s.find(part) != std::string::npos)
            return true;
    return false;
}

class HostileSurroundings : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSurroundings, NothingHangsOrIsTricked) {
    const HostileCase& c = GetParam();
    Surroundings s;
    c.place(s);
    ScriptedPrompter p;
    // Yes to up to three questions, so a refusal comes from the manager and not from the answers.
    p.answers = {true, true, true};
    p.importFile = s.tours / "tour.lfd";
    p.exportFile = s.root / "elsewhere" / "out.lfd";
    BattleManager m(s.resources.string(), s.missions.string());
    m.prepare(p);
    switch (c.command) {
    case Command::Prepare: break;
    case Command::Import: m.importBattle(c.slot, p); break;
    case Command::Export: m.exportBattle(c.slot, p); break;
    case Command::Delete: m.deleteBattle(c.slot, p); break;
    }
    // The watch raises its flag before it closes its end of the pipe. A reader waiting for the end
    // of the file gets it from that close, so the flag is already up once the command returns.
    EXPECT_FALSE(s.fifos.opened()) << "a pipe was opened for reading";
    c.check(s, m, p.texts());
}

// The slot file is a pipe, a device or a folder: the slot says so and stays as it is.
void slotIsNoFile(Surroundings& s, const BattleManager& m, const Strings& shown, int n) {
    const fs::path file = s.resources / ("battle" + std::to_string(n) + ".lfd");
    EXPECT_EQ(m.slot(n).state, SlotState::Unreadable);
    // Slots count from 1, lines from 0: battle3.lfd is checked at listLines()[2].
    EXPECT_EQ(m.listLines()[static_cast<std::size_t>(n - 1)],
              "Battle" + std::to_string(n) + " - Unreadable (" + NotAFileMessage(file) + ")");
    EXPECT_TRUE(contains(shown, NotAFileMessage(file))) << ::testing::PrintToString(shown);
    // symlink_status looks at the link itself, so the device case proves that the link is still
    // there and not just its target /dev/zero.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
}

// Import refused with a message naming the pack's mission file; nothing was written.
void importRefused(Surroundings& s, const BattleManager& m, const Strings& shown,
                   const std::string& why) {
    const std::string named = (s.tours / "m1.tie").string() + why;
    EXPECT_TRUE(contains(shown, named)) << ::testing::PrintToString(shown);
    EXPECT_TRUE(contains(shown, "The battle was not imported."));
    EXPECT_FALSE(fs::exists(s.resources / "battle1.lfd"));
    // A plain exists follows links and would miss a copied link whose target is gone;
    // symlink_status sees any entry of that name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(s.missions / "m1.tie")));
    EXPECT_EQ(m.slot(1).state, SlotState::Empty);
}

// The pack lists one mission, m1, and the callback puts whatever the case needs at that mission's
// path beside the battle file.
void packWith(Surroundings& s, const std::function<void(const fs::path&)>& mission) {
    s.battle(s.tours / "tour.lfd", {"m1"});
    mission(s.tours / "m1.tie");
}

const HostileCase kCases[] = {
    {"FifoSlotFile", [](Surroundings& s) { s.fifo(s.resources / "battle3.lfd"); }, Command::Prepare,
     3,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         slotIsNoFile(s, m, shown, 3);
     }},
    {"DeviceSlotFile",
     [](Surroundings& s) { fs::create_symlink("/dev/zero", s.resources / "battle4.lfd"); },
     Command::Prepare, 4,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         // /dev/zero gives zeros without end, so a reader that skips the type check would not
         // finish.
         slotIsNoFile(s, m, shown, 4);
     }},
    {"FifoSlotFileDeleted", [](Surroundings& s) { s.fifo(s.resources / "battle3.lfd"); },
     Command::Delete, 3,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         slotIsNoFile(s, m, shown, 3);
         EXPECT_TRUE(contains(shown, " It was not deleted."));
     }},
    {"FolderWithASlotsName",
     [](Surroundings& s) { fs::create_directory(s.resources / "battle5.lfd"); }, Command::Delete, 5,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         slotIsNoFile(s, m, shown, 5);
         // The folder is empty, and a plain fs::remove would delete an empty folder without error.
         EXPECT_TRUE(fs::is_directory(s.resources / "battle5.lfd"));
     }},
    {"FolderWithAMissionsName",
     [](Surroundings& s) {
         s.battle(s.resources / "battle1.lfd", {"m1", "m2"});
         fs::create_directory(s.missions / "m1.tie");
         writeFileAtomic(s.missions / "m2.tie", missionFile("two"));
     },
     Command::Delete, 1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         // One mission that cannot be deleted does not stop the rest: m2.tie and the slot file
         // still go and the slot becomes empty. A slot file that is itself no file, as in the
         // cases above, stays instead.
         EXPECT_TRUE(fs::is_directory(s.missions / "m1.tie"));
         EXPECT_TRUE(
             contains(shown, NotAFileMessage(s.missions / "m1.tie") + " It was not deleted."));
         EXPECT_FALSE(fs::exists(s.missions / "m2.tie"));
         EXPECT_FALSE(fs::exists(s.resources / "battle1.lfd"));
         EXPECT_EQ(m.slot(1).state, SlotState::Empty);
     }},
    {"FifoMissionInThePack", [](Surroundings& s) { packWith(s, [&](auto p) { s.fifo(p); }); },
     Command::Import, 1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         importRefused(s, m, shown, " is not a file.");
     }},
    {"DeviceMissionInThePack",
     [](Surroundings& s) { packWith(s, [](auto p) { fs::create_symlink("/dev/zero", p); }); },
     Command::Import, 1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         importRefused(s, m, shown, " is not a file.");
     }},
    {"FolderMissionInThePack",
     [](Surroundings& s) { packWith(s, [](auto p) { fs::create_directory(p); }); }, Command::Import,
     1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         importRefused(s, m, shown, " is not a file.");
     }},
    {"LinkToAnotherFile",
     [](Surroundings& s) {
         // The link leads to a regular file, so a check of the file type lets it through. The
         // contents have to give it away, hence the different message expected below.
         writeFileAtomic(s.root / "elsewhere" / "secret.txt", textFile("not for the game"));
         packWith(s, [&](auto p) { fs::create_symlink(s.root / "elsewhere" / "secret.txt", p); });
     },
     Command::Import, 1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         importRefused(s, m, shown, " is not a mission (");
     }},
    {"LinkToAMission",
     [](Surroundings& s) {
         writeFileAtomic(s.root / "elsewhere" / "real.tie", missionFile("real"));
         packWith(s, [&](auto p) { fs::create_symlink(s.root / "elsewhere" / "real.tie", p); });
     },
     Command::Import, 1,
     [](Surroundings& s, const BattleManager& m, const Strings& shown) {
         // The whole list is compared, so an extra warning or question would fail the case.
         EXPECT_EQ(shown, Strings{"open:"});
         EXPECT_EQ(m.slot(1).state, SlotState::Loaded);
         // The mission itself is copied, not the link.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(s.missions / "m1.tie")));
         EXPECT_EQ(readFile(s.missions / "m1.tie"), missionFile("real"));
     }},
    {"FifoMissionInTheGameOnExport",
     [](Surroundings& s) {
         s.battle(s.resources / "battle2.lfd", {"m1"});
         s.fifo(s.missions / "m1.tie");
     },
     Command::Export, 2,
     [](Surroundings& s, const BattleManager&, const Strings& shown) {
         EXPECT_TRUE(contains(shown, NotAFileMessage(s.missions / "m1.tie") +
                                         " The battle was not exported."));
         // The refusal leaves no partial pack at the chosen path.
         EXPECT_FALSE(fs::exists(s.root / "elsewhere" / "out.lfd"));
     }},
};

// gtest takes only letters, digits and underscores in these names, and no two alike.
INSTANTIATE_TEST_SUITE_P(Cases, HostileSurroundings, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
#endif
