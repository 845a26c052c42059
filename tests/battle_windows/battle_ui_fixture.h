#pragma once
// Battle windows and the Battle Manager over temporary directories, with scripted
// message boxes and file dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialog_registry.h"
#include "battle_windows/battle_dlg.h"
#include "battle_windows/battle_window.h"
#include "battle_windows/progress_win.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "ui/preferences.h"
#include "ui/prompt.h"

namespace korvane::ui::test {

namespace fs = std::filesystem;

// A mission of a battle built in code: its name and its description lines.
struct MissionFixture {
    std::string name;
    std::vector<std::string> lines;
};

inline TBattleFile makeBattle(const std::string& name,
                              const std::vector<MissionFixture>& missions = {}) {
    TBattleFile b = NewBattle();
    SetBattleString(b, 0, 0, name);
    for (const auto& m : missions)
        AddMission(b, m.name);
    for (std::size_t i = 0; i < missions.size(); ++i)
        SetMissionDescription(b, static_cast<int>(i), missions[i].lines);
    return b;
}

// Sets a battle's mission list without the library's name check, as a hostile
// file would hold it.
inline void setRawMissions(TBattleFile& b, const std::vector<std::string>& names) {
    b.sections.resize(battle_text::FirstDescription);
    b.sections[battle_text::MissionsSection].strings = names;
    b.sections[battle_text::MissionsSection].strings.emplace_back();
    for (std::size_t i = 0; i < names.size(); ++i)
        b.sections.push_back(TTextSection{{""}});
}

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}

// The bytes of a real mission whose first tag is label: the Battle Manager copies only
// files that read as missions, and the label tells one copy from another.
inline std::string missionText(const std::string& label) {
    Mission m = Mission::makeNew();
    m.tags[0] = {static_cast<std::uint16_t>(label.size()), label};
    const Bytes b = writeMission(m);
    return {b.begin(), b.end()};
}

inline void writeMissionFile(const fs::path& p, const std::string& label) {
    writeText(p, missionText(label));
}

class BattleUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dialogRegistry().reset();
        dialogRegistry().setFactory<TProgressWin>(make<TProgressWin>);
        dialogRegistry().setFactory<TBattleDlg>(make<TBattleDlg>);
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        dialogRegistry().reset();
    }

    fs::path root() const { return fs::path(dir.path().toStdString()); }
    QString qpath(const fs::path& p) const { return QString::fromStdString(p.string()); }

    fs::path writeBattle(const fs::path& p, const TBattleFile& b) const {
        fs::create_directories(p.parent_path());
        WriteBattleFile(b, p);
        return p;
    }

    // A window holding the battle read from a file of its own.
    std::unique_ptr<TBattleWindow> openWindow(const TBattleFile& b,
                                              const std::string& file = "tour.lfd") {
        auto w = std::make_unique<TBattleWindow>(prefs);
        const QString p = qpath(writeBattle(root() / file, b));
        w->setDocumentPath(p, false);
        w->load(p);
        return w;
    }

    std::unique_ptr<TBattleWindow> newWindow() {
        auto w = std::make_unique<TBattleWindow>(prefs);
        w->setDocumentPath("NONAME1", true);
        w->newDocument();
        return w;
    }

    QStringList shownOfKind(const QString& kind) const {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == kind)
                out << s.text;
        return out;
    }

    QTemporaryDir dir;
    TPreferences prefs;
    ScopedScriptedPrompt prompts;
};

} // namespace korvane::ui::test
