// The logic room's words go through the wording it is given: every fixed text is one of
// the listed phrases, nothing English is glued on outside them, and the English wording
// gives korvane-cli's texts unchanged.
#include "korvane/logic/logic_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "korvane/logic/condition_words.h"
#include "korvane/logic/find_references.h"
#include "korvane/logic/logic_fixture.h"
#include "korvane/logic/logic_graph.h"
#include "korvane/mission/reference_fixture.h"

namespace korvane::logic {
namespace {

// Marks what it words, and keeps what it was asked.
class MarkingWording : public Wording {
public:
    std::string say(std::string_view english) const override {
        said.emplace(english);
        return "[" + std::string(english) + "]";
    }
    std::string code(std::string_view english) const override {
        return "{" + std::string(english) + "}";
    }
    mutable std::set<std::string> said;
};

bool listed(const std::string& text) {
    const auto all = logicPhrases();
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(LogicWords, FillPutsEachArgumentAtItsNumberOnce) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* out;
    } cases[] = {
        {"%1 after %2", {"0:30", "Alpha"}, "0:30 after Alpha"},
        {"%2, %1", {"a", "b"}, "b, a"},         // a language may turn them round
        {"%1 and %2", {"%2", "x"}, "%2 and x"}, // a name holding "%2" stays as it is
        {"100% of %1", {"all"}, "100% of all"},
        {"%3 stays", {"a"}, "%3 stays"}, // no such argument
        {"ends in %", {"a"}, "ends in %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill(c.text, c.args), c.out) << c.text;
}

// Every field a reference can sit in reads in English as the place's own field text.
TEST(LogicWords, FieldsInEnglishAreThePlacesOwn) {
    for (int p = 0; p <= static_cast<int>(NamingPlace::BriefingTag); ++p) {
        const PlaceInfo& place = placeInfo(static_cast<NamingPlace>(p));
        EXPECT_EQ(fieldWords(place), place.field) << p;
        MarkingWording marking;
        EXPECT_NE(fieldWords(place, marking).find('['), std::string::npos) << p;
    }
}

// The map's boxes, labels, fields, words and times and Find References' rows are all
// worded by the wording: each fixed text a listed phrase, each piece marked.
TEST(LogicWords, EveryTextOfTheGraphAndFindReferencesIsWorded) {
    MarkingWording marking;
    const Graph g = buildGraph(test::logicMission(), marking);
    const auto worded = [](const std::string& text) {
        return text.find('[') != std::string::npos || text.find('{') != std::string::npos;
    };
    for (const Node& n : g.nodes) {
        // A group's or message's own line is its name; its time is worded.
        const bool named = n.kind == NodeKind::FlightGroup || n.kind == NodeKind::Message;
        EXPECT_TRUE(worded(named ? n.time : n.label)) << n.id;
    }
    for (const Edge& e : g.edges) {
        EXPECT_TRUE(worded(e.field)) << e.field;
        // A mothership's words are the group's line; a delay from start is its time alone.
        EXPECT_TRUE(e.kind == EdgeKind::Mothership || worded(e.words)) << e.words;
        EXPECT_TRUE(e.label.empty() || e.label[0] == '+' || worded(e.label)) << e.label;
    }
    const Mission refs = test::referenceMission();
    for (int fg = 0; fg < refs.flightGroupCount(); ++fg)
        for (const ReferencePlace& p : findReferences(refs, fg, marking)) {
            EXPECT_TRUE(worded(p.where)) << p.where;
            EXPECT_TRUE(worded(p.field)) << p.field;
        }
    EXPECT_TRUE(worded(noReferencesText(refs, 0, marking)));
    // And every short action of both tables, as edge labels take them.
    for (int action = 0; action < 24; ++action) {
        shortAction(action, codes::actionCondition, marking);
        shortAction(action, codes::actionGoal, marking);
    }
    for (const std::string& text : marking.said)
        EXPECT_TRUE(listed(text)) << "not listed for the translators: " << text;
    // Both fixtures together reach most of the list; none of it is listed twice.
    const auto all = logicPhrases();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

// The default wording is the English korvane-cli prints.
TEST(LogicWords, TheEnglishWordingChangesNothing) {
    const Mission m = test::logicMission();
    const Graph g = buildGraph(m);
    EXPECT_EQ(g.nodes[static_cast<std::size_t>(g.startNode())].label, "Mission start");
    EXPECT_EQ(g.nodes[static_cast<std::size_t>(g.flightGroupNode(1))].time, "0:45 after start");
    EXPECT_EQ(g.nodes[static_cast<std::size_t>(g.goalSetNode(0))].label, "Primary Goals");
    for (const Node& n : g.nodes) {
        if (n.kind == NodeKind::FlightGroup) {
            EXPECT_EQ(n.time, g.times.flightGroups[static_cast<std::size_t>(n.index)].text());
        }
    }
    const std::string charlie = g.times.flightGroups[2].text();
    EXPECT_EQ(charlie.substr(0, 11), "1:00 after ") << charlie;
    EXPECT_NE(charlie.find(" or "), std::string::npos) << charlie;
}

} // namespace
} // namespace korvane::logic
