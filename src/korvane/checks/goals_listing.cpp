/*
 * Builds the goals listing in two stages. The constructor copies what it needs from the mission:
 * one table of conditions per goal kind, the groups' names and craft types, and the IFF names.
 * texts then turns a table into formats with parts, asking subject to word what each goal is
 * about, and lines gives the same in English. Since everything is copied, later changes to the
 * mission do not show in a listing already built.
 */
#include "korvane/checks/goals_listing.h"

#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission_text.h"

namespace korvane {

namespace {

// Where a kind has a global set, its two conditions fill rows 0 and 1, so row k from 2 on belongs
// to flight group k - 2.
constexpr int kGlobalEntries = 2;

// The listing's formats; a test holds the window's list equal to this one.
constexpr const char* kFormats[] = {
    "%1AND",
    "%1OR",
    "%1 %2 must %3",
    "ships in %1 group %2",
    "ships in missing flight group %1",
    "%1s",
    "%1 craft",
};
// The values index kFormats, so both lists must keep the same order.
enum FormatIndex { And, Or, Line, InGroup, MissingGroup, OfType, OfIff };

ReportText listed(FormatIndex f, std::vector<ReportText> parts) {
    return ReportText::format(kFormats[f], std::move(parts));
}

GoalKind flightGroupGoal(GoalListKind kind) {
    switch (kind) {
    case GoalListKind::Primary: return GoalKind::Primary;
    case GoalListKind::Secondary: return GoalKind::Secondary;
    case GoalListKind::Bonus: return GoalKind::Bonus;
    case GoalListKind::Secret: break;
    }
    return GoalKind::Secret;
}

// Also guards isOr_, which has room for three kinds only: Secret is 3 and would index past its
// end.
bool hasGlobalSet(GoalListKind kind) {
    return kind != GoalListKind::Secret;
}

std::size_t index(GoalListKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

std::string goalCombinationLine(bool isOr) {
    return englishText(listed(isOr ? Or : And, {ReportText::name(std::string(62, ' '))}));
}

std::span<const char* const> goalListingFormats() {
    return kFormats;
}

MissionGoalsListing::MissionGoalsListing(const Mission& mission) {
    for (const auto& fg : mission.flightGroups)
        groups_.push_back({fg.Name(), fg.CraftType()});
    iffNames_ = iffDisplayNames(mission.header);
    for (int k = 0; k < 4; ++k) {
        const auto kind = static_cast<GoalListKind>(k);
        auto& table = tables_[index(kind)];
        if (hasGlobalSet(kind)) {
            // k is cast to both enums, so they must number primary, secondary and bonus alike.
            const TGoalSet set = mission.globalGoals.set(static_cast<GoalSetKind>(k));
            table.push_back(set.Condition1());
            table.push_back(set.Condition2());
            isOr_[index(kind)] = set.isOr();
        }
        // Every group gets a row, even one whose goal is not listed, so row numbers keep matching
        // groups; texts leaves the unlisted ones out.
        for (std::size_t i = 0; i < mission.flightGroups.size(); ++i) {
            const TGoal goal = mission.flightGroups[i].goal(flightGroupGoal(kind));
            table.push_back(TTrigger::make(goal.Condition(), depend::FlightGroup,
                                           static_cast<std::uint8_t>(i), goal.Amount()));
        }
    }
}

const std::vector<TTrigger>& MissionGoalsListing::table(GoalListKind kind) const {
    return tables_[index(kind)];
}

ReportText MissionGoalsListing::subject(const TTrigger& goal) const {
    using T = ReportText;
    const int p = goal.Param();
    switch (goal.Depend()) {
    case depend::FlightGroup:
        // With 5 groups copied, parameters 0 to 4 find a group and 5 is already missing.
        if (p < static_cast<int>(groups_.size())) {
            const Group& g = groups_[static_cast<std::size_t>(p)];
            return listed(InGroup, {T::name(craftTypeName(g.craftType)), T::name(g.name)});
        }
        // After a deletion a goal may name a flight group that is gone.
        return listed(MissingGroup, {T::number(p)});
    // The parameter is one below the craft type number: parameter 0 asks for the name of type 1.
    case depend::ShipType: return listed(OfType, {T::name(craftTypeName(p + 1))});
    case depend::ShipCategory: return T::codeWord(codes::shipCategory.text(p));
    case depend::ObjectCategory: return T::codeWord(codes::objectCategory.text(p));
    // A parameter at or past kIffCount has no entry in iffNames_, so it is worded as an unknown
    // code, numbered one higher than the parameter.
    case depend::IffCode:
        return listed(OfIff, {T::name(p < kIffCount ? iffNames_[static_cast<std::size_t>(p)]
                                                    : unknownCodeText("IFF", p + 1))});
    case depend::ShipOrders: return T::codeWord(codes::orderGroup.text(p));
    case depend::Miscellaneous: return T::codeWord(codes::miscellaneous.text(p));
    // An unlisted kind of condition gives an empty subject, so the goal still keeps its line.
    default: return T::name({});
    }
}

std::vector<std::string> MissionGoalsListing::lines(GoalListKind kind) const {
    std::vector<std::string> out;
    for (const ReportText& text : texts(kind))
        out.push_back(englishText(text));
    return out;
}

std::vector<ReportText> MissionGoalsListing::texts(GoalListKind kind) const {
    using T = ReportText;
    std::vector<ReportText> out;
    const auto& table = tables_[index(kind)];
    const bool global = hasGlobalSet(kind);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TTrigger& goal = table[k];
        if (goal.Action() == 0 || goal.Action() == 10)
            continue;
        // k counts table rows, not lines written, so a skipped goal does not shift which rows
        // count as global.
        const bool isGlobal = global && k < kGlobalEntries;
        // Comes after the skip above, so an unlisted second goal brings no AND or OR line with it.
        if (isGlobal && k == 1)
            out.push_back(listed(isOr_[index(kind)] ? Or : And, {T::name(std::string(62, ' '))}));
        const CodeTable& amounts = isGlobal ? codes::amount : codes::goalAmountListing;
        out.push_back(listed(Line, {T::codeWord(amounts.text(goal.Amount())), subject(goal),
                                    T::codeWord(codes::actionListing.text(goal.Action()))}));
    }
    return out;
}

std::vector<std::string> goalListingLines(const Mission& mission, GoalListKind kind) {
    return MissionGoalsListing(mission).lines(kind);
}

} // namespace korvane
