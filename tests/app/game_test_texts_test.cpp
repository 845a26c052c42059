// What Test in Game and the briefing compose in the library, in the editor's languages:
// every format the library can say is listed for the translators and translated in each
// language with its parts kept, the label a journal keeps reads back into its parts, and a
// refusal and a put-back read in German while their English stays as korvane-cli prints it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <set>
#include <string>

#include "app/game_test_session.h"
#include "app/game_test_texts.h"
#include "briefing_windows/briefing_messages.h"
#include "english_afterwards.h"
#include "korvane/briefing/event_list.h"
#include "korvane/core/file_io.h"
#include "korvane/testing/stand_in.h"
#include "korvane/testing/test_texts.h"
#include "ui/language.h"
#include "ui/prompt.h"

namespace korvane::ui::test {
namespace {
namespace fs = std::filesystem;

std::multiset<QString> partsOf(const QString& text) {
    std::multiset<QString> parts;
    static const QRegularExpression part("%[1-9n]");
    for (auto m = part.globalMatch(text); m.hasNext();)
        parts.insert(m.next().captured());
    return parts;
}

std::set<std::string> asSet(std::span<const char* const> texts) {
    return {texts.begin(), texts.end()};
}

TEST(LibraryMessages, EveryFormatIsListedAndTranslatedWithItsParts) {
    const struct {
        const char* context;
        std::set<std::string> listed, said;
    } lists[] = {
        {kGameTestContext, asSet(listedGameTestTexts()), asSet(test_texts::kAll)},
        {kBriefingMessagesContext, asSet(listedBriefingMessages()),
         [] {
             std::set<std::string> said = asSet(event_list_texts::kAll);
             said.insert({kBriefingLossAfterCut, kBriefingLossWords});
             return said;
         }()},
    };
    // Every listed event's line is one of the formats, and so is what the label says.
    for (std::int16_t type = 0; type <= 30; ++type) {
        const ReportText line = eventListLineText(TBriefingEvent{5, type, 1, 2, 3, 4});
        EXPECT_EQ(line.kind == ReportText::Kind::Format, isListedEventType(type)) << type;
        if (isListedEventType(type)) {
            EXPECT_TRUE(lists[1].said.count(line.text)) << type;
        }
    }
    EXPECT_TRUE(lists[0].said.count(test_texts::labelText("A.TIE (battle 1, mission 2)").text));

    for (const auto& list : lists) {
        EXPECT_EQ(list.listed, list.said) << list.context;
        for (const char* code : {"de", "fr", "es"}) {
            QTranslator translation;
            ASSERT_TRUE(translation.load(QString(":/i18n/korvane_%1.qm").arg(code)));
            for (const std::string& english : list.listed) {
                const QString said = translation.translate(list.context, english.c_str());
                EXPECT_FALSE(said.isEmpty()) << code << ": " << english;
                EXPECT_NE(said.toStdString(), english) << code;
                EXPECT_EQ(partsOf(said), partsOf(QString::fromStdString(english)))
                    << code << ": " << said.toStdString();
            }
        }
    }
}

TEST(LibraryMessages, AJournalsLabelReadsBackIntoItsParts) {
    EnglishAfterwards english;
    ASSERT_TRUE(installTranslations("de"));
    const struct {
        const char* label;
        const char* shown; // in German
    } cases[] = {
        {"B1M1FW.TIE (battle 1, mission 1)", "B1M1FW.TIE (Schlacht 1, Mission 1)"},
        {"B20M12.TIE (battle 20, mission 12)", "B20M12.TIE (Schlacht 20, Mission 12)"},
        // The numbers come from the end, so a name like a label stays whole.
        {"A (battle 1, mission 2).TIE (battle 3, mission 4)",
         "A (battle 1, mission 2).TIE (Schlacht 3, Mission 4)"},
        // No label standInLabel makes: shown as the journal has it.
        {"B1M1FW.TIE", "B1M1FW.TIE"},
        {"B1M1FW.TIE (battle 01, mission 1)", "B1M1FW.TIE (battle 01, mission 1)"},
        {"B1M1FW.TIE (battle 1, mission )", "B1M1FW.TIE (battle 1, mission )"},
        {" (battle 1, mission 1)", " (battle 1, mission 1)"},
        {"(battle 1, mission 1)", "(battle 1, mission 1)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const ReportText text = test_texts::labelText(c.label);
        EXPECT_EQ(englishText(text), c.label);
        EXPECT_EQ(shownStandInLabel(c.label), QString::fromUtf8(c.shown)) << c.label;
    }
}

// The user's data folder in a folder of the test's own, with a game's mission file in it.
class GermanGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        root = fs::path(scratch.path().toStdString());
        fs::create_directories(root / "MISSION");
        target = root / "MISSION" / "B1M1FW.TIE";
        writeFileAtomic(target, original);
        oldData = qgetenv(kDataVariable);
        qputenv(kDataVariable, QByteArray::fromStdString(utf8Path(root / "data")));
        ASSERT_TRUE(installTranslations("de"));
    }
    void TearDown() override {
        if (oldData.isNull())
            qunsetenv(kDataVariable);
        else
            qputenv(kDataVariable, oldData);
    }
#ifdef Q_OS_WIN
    static constexpr const char* kDataVariable = "LOCALAPPDATA";
#else
    static constexpr const char* kDataVariable = "XDG_DATA_HOME";
#endif
    EnglishAfterwards english;
    QTemporaryDir scratch;
    fs::path root, target;
    QByteArray oldData;
    const Bytes original{'o', 'l', 'd'}, mission{'n', 'e', 'w'};
    const std::string label = "B1M1FW.TIE (battle 1, mission 1)";
};

TEST_F(GermanGameTest, ARefusalAndWhatTheNextStartPutsBackReadInGermanTheJournalInEnglish) {
    GameTest test(defaultTestFolder());
    StandInJournal running = test.begin(utf8Path(root), target, mission, label);
    try {
        test.begin(utf8Path(root), target, mission, label);
        ADD_FAILURE() << "a second test of one file began";
    } catch (const std::exception& e) {
        // korvane-cli prints what(); the editor the same parts in German.
        const std::string process = std::to_string(running.owner);
        EXPECT_EQ(std::string(e.what()),
                  "B1M1FW.TIE stands in for a test of Korvane's (process " + process +
                      ") already; stop that test first; nothing in the game was changed.");
        EXPECT_EQ(gameTestError(e),
                  QString::fromUtf8("B1M1FW.TIE wird bereits für einen Test von Korvane "
                                    "vertreten (Prozess %1); beenden Sie zuerst diesen Test; im "
                                    "Spiel wurde nichts geändert.")
                      .arg(QString::fromStdString(process)));
    }

    // As a killed editor leaves it: the journal, its lock let go.
    running.lock.reset();
    ASSERT_EQ(test.journals().size(), 1u);
    EXPECT_EQ(test.journals()[0].label, label);
    ScopedScriptedPrompt prompts;
    restoreLeftGameTests(nullptr);
    EXPECT_EQ(readFile(target), original);
    ASSERT_EQ(prompts.shown.size(), 1);
    // The journal keeps the target absolute and normalised (on Windows, backslashes only).
    const QString folder = QString::fromStdString(
        korvane::shownPath(std::filesystem::absolute(target).lexically_normal().parent_path()));
    EXPECT_EQ(prompts.shown[0].text,
              QString::fromUtf8("Ein Test im Spiel, der beendet wurde, bevor er die Datei des "
                                "Spiels wiederherstellen konnte, hatte B1M1FW.TIE (Schlacht 1, "
                                "Mission 1) im Spiel gelassen. Die Originaldatei B1M1FW.TIE "
                                "(Schlacht 1, Mission 1) des Spiels ist wieder in %1.")
                  .arg(folder));
}

TEST_F(GermanGameTest, AFileNotThereIsToldInGermanAndNothingIsWritten) {
    GameTest test(defaultTestFolder());
    const fs::path gone = root / "MISSION" / "B9M9.TIE";
    try {
        test.checkCanStandIn(gone);
        ADD_FAILURE() << "a missing file can be stood in for";
    } catch (const std::exception& e) {
        const QString folder = QString::fromStdString(korvane::shownPath(gone.parent_path()));
        EXPECT_EQ(gameTestError(e),
                  QString::fromUtf8("B9M9.TIE ist nicht im Missionsordner %1; im Spiel wurde "
                                    "nichts geändert.")
                      .arg(folder));
        EXPECT_EQ(e.what(), "B9M9.TIE is not in the mission folder " +
                                korvane::shownPath(gone.parent_path()) +
                                "; nothing in the game was changed.");
    }
    EXPECT_FALSE(fs::exists(gone));
}

} // namespace
} // namespace korvane::ui::test
