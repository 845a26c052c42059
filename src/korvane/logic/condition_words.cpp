#include "korvane/logic/condition_words.h"

#include <array>
#include <string_view>

#include "korvane/mission/code_tables.h"
#include "korvane/mission/orders.h"

namespace korvane::logic {

namespace {

std::string parameterWords(int category, int param, const MissionNames& names) {
    // A flight group's line straight from the names: building the whole list for every
    // condition of a 255-group mission would cost more than the rest of the graph.
    if (category == depend::FlightGroup && param >= 0 &&
        param < static_cast<int>(names.flightGroupLines.size()))
        return names.flightGroupLines[static_cast<std::size_t>(param)];
    if (auto text = conditionParameterText(category, param, names))
        return *text;
    if (category == depend::FlightGroup)
        return "flight group " + std::to_string(param) + " (names no flight group)";
    return extraEntryText(param);
}

} // namespace

std::string conditionWords(const TTrigger& condition, const MissionNames& names) {
    const int action = condition.Action();
    if (!actionTakesTarget(action))
        return codes::actionCondition.text(action);
    return codes::amount.text(condition.Amount()) + " " +
           parameterWords(condition.Depend(), condition.Param(), names) + " must " +
           codes::actionCondition.text(action);
}

std::string ownGoalWords(const TGoal& goal) {
    return codes::goalAmountEditor.text(goal.Amount()) + " of this flight group must " +
           codes::actionGoal.text(goal.Condition());
}

std::string orderTargetWords(const TOrder& order, int target, const MissionNames& names) {
    const int category = order.targetDepend(target);
    const int param = order.targetParam(target);
    // Only category 7 lists its own targets; the others are the conditions' parameters.
    if (category != depend::Unknown7)
        return orderName(order.Order()) + ": " + parameterWords(category, param, names);
    const std::vector<std::string> list = orderTargetList(category, names);
    const std::string what = param >= 0 && param < static_cast<int>(list.size())
                                 ? list[static_cast<std::size_t>(param)]
                                 : extraEntryText(param);
    return orderName(order.Order()) + ": " + what;
}

std::string shortAction(int action, const CodeTable& wording) {
    std::string text = wording.text(action);
    for (std::string_view lead : {"be ", "have "})
        if (text.starts_with(lead))
            return text.substr(lead.size());
    return text;
}

std::string clockText(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

} // namespace korvane::logic
