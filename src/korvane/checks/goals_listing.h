#pragma once
// The Mission Goals listing: one line per goal of the mission, the global goal sets
// together with every flight group's own goals, for one goal kind at a time.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/core/report_text.h"
#include "korvane/mission/mission.h"

namespace korvane {

enum class GoalListKind { Primary = 0, Secondary = 1, Bonus = 2, Secret = 3 };

inline constexpr std::array<const char*, 4> kGoalListKindNames = {
    "Primary Goals", "Secondary Goals", "Bonus Goals", "Secret Goals"};

// Room the listing keeps per kind: the two global goals and a goal per flight group.
inline constexpr int kGoalTableSize = 301;

// "AND" or "OR" after 62 spaces, between the two global goals when both are listed.
std::string goalCombinationLine(bool isOr);

// Every format a line of the listing is made from, in English, for the translators.
std::span<const char* const> goalListingFormats();

// What the listing takes from the mission when it opens; nothing is written back.
class MissionGoalsListing {
public:
    explicit MissionGoalsListing(const Mission& mission);

    // The goals of one kind as conditions: for primary, secondary and bonus the two
    // global conditions first; then one {goal condition, flight group, i, goal amount}
    // per flight group i.
    const std::vector<TTrigger>& table(GoalListKind kind) const;

    // One line per goal whose action is neither "always" (0) nor "none" (10). Codes that
    // no table holds are named by their code, so one stray value hides no other goal.
    std::vector<std::string> lines(GoalListKind kind) const;
    // The same lines as formats and parts, for a window to word in its language; their
    // English is lines(). The combination line's part is its 62 spaces.
    std::vector<ReportText> texts(GoalListKind kind) const;

private:
    ReportText subject(const TTrigger& goal) const;

    struct Group {
        std::string name;
        int craftType;
    };
    std::array<std::vector<TTrigger>, 4> tables_;
    std::array<bool, 3> isOr_{};
    std::vector<Group> groups_;
    std::array<std::string, 6> iffNames_;
};

std::vector<std::string> goalListingLines(const Mission& mission, GoalListKind kind);

} // namespace korvane
