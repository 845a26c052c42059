// Battles whose mission names would lead outside the game's directories: every
// command refuses them, with the name, before it touches a file.
#include <QListWidget>
#include <map>

#include "battle_ui_fixture.h"

namespace korvane::ui::test {
namespace {

// Runs Import, Export and Delete against battles holding one unacceptable mission name, giving 6
// names times 3 commands, 18 tests. The fixture builds a small game tree and plants files where
// such names could lead. The test body then puts the battle where the command will look for it,
// prepares the dialog, records the tree, clicks the button and compares the tree again.
struct HostileCase {
    const char* label;
    const char* name;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its
// mission name rather than the raw bytes of two pointers.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

const HostileCase kNames[] = {
    {"ParentDirectory", "../evil"}, {"BackslashParent", "..\\evil"}, {"Slash", "a/b"},
    {"DriveColon", "c:evil"},       {"TooLong", "waytoolong"},       {"Empty", ""},
};

enum class Command { Import, Export, Delete };

class HostileNameTest : public BattleUiTest,
                        public ::testing::WithParamInterface<std::tuple<HostileCase, Command>> {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        for (const char* d : {"game/resource", "game/mission", "tours"})
            fs::create_directories(root() / d);
        prefs.resourceDirectory = qpath(root() / "game" / "resource");
        prefs.missionDirectory = qpath(root() / "game" / "mission");
        // Files a hostile name could reach.
        for (const char* f : {"evil.tie", "game/evil.tie", "game/resource/evil.tie", "b.tie"})
            writeText(root() / f, "outside");
    }
    // The good name comes first, so a command that worked mission by mission would already have
    // handled "fine" before meeting the bad one, and the snapshot would show it.
    TBattleFile hostile(const std::string& name) {
        TBattleFile b = makeBattle("Hostile");
        setRawMissions(b, {"fine", name});
        return b;
    }
    // Every file under the temporary directory with its contents.
    std::map<std::string, std::string> snapshot() const {
        // Keyed by path, so an added, removed or altered file makes two snapshots unequal.
        // Directories are not recorded.
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root()))
            if (e.is_regular_file())
                out[e.path().string()] = readText(e.path());
        return out;
    }
};

TEST_P(HostileNameTest, TheCommandIsRefusedWithTheNameAndNothingChanges) {
    const auto [c, command] = GetParam();
    const fs::path slot = root() / "game" / "resource" / "battle1.lfd";
    const fs::path tour = root() / "tours" / "hostile.lfd";
    // Import reads the tour and leaves slot 1 empty, while Export and Delete work on the battle
    // already in slot 1.
    writeBattle(command == Command::Import ? tour : slot, hostile(c.name));
    writeMissionFile(root() / "tours" / "fine.tie", "tour fine");
    writeMissionFile(root() / "game" / "mission" / "fine.tie", "game fine");

    auto* dlg = dialogs().get<TBattleDlg>();
    ASSERT_TRUE(dlg);
    dlg->prepare(prefs);
    // Taken after prepare, so that only the click can account for a difference.
    const auto before = snapshot();
    prompts.shown.clear();
    // Yes is queued for any question, so a command that stops cannot owe it to a No.
    prompts.yesNoAnswers << true << true << true;
    prompts.fileNames << qpath(command == Command::Export ? root() / "tours" / "out.lfd" : tour);
    (command == Command::Import   ? dlg->ImportBtn
     : command == Command::Export ? dlg->ExportBtn
                                  : dlg->DelBtn)
        ->click();

    const QStringList errors = shownOfKind("error");
    ASSERT_EQ(errors.size(), 1);
    // The quotes matter for the empty name: the text must contain "" as two quote characters,
    // whereas a search for nothing would match any message.
    EXPECT_TRUE(errors[0].contains(QString::fromStdString("\"" + std::string(c.name) + "\"")))
        << errors[0].toStdString();
    EXPECT_EQ(snapshot(), before);
    // Refused before any question: nothing is asked that could not be carried out.
    EXPECT_TRUE(shownOfKind("yesno").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest,
                         ::testing::Combine(::testing::ValuesIn(kNames),
                                            ::testing::Values(Command::Import, Command::Export,
                                                              Command::Delete)),
                         [](const auto& info) {
                             // Test names must be unique and hold only letters, digits or
                             // underscores, hence the label and not the mission name: "a/b" with
                             // Import becomes SlashImport.
                             const Command cmd = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) +
                                    (cmd == Command::Import   ? "Import"
                                     : cmd == Command::Export ? "Export"
                                                              : "Delete");
                         });

} // namespace
} // namespace korvane::ui::test
