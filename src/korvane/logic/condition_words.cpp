#include "korvane/logic/condition_words.h"

#include <array>
#include <string_view>

#include "korvane/mission/code_tables.h"
#include "korvane/mission/orders.h"

namespace korvane::logic {

namespace {

std::string parameterWords(int category, int param, const MissionNames& names,
                           const Wording& wording) {
    // A flight group's line straight from the names: building the whole list for every
    // condition of a 255-group mission would cost more than the rest of the graph.
    if (category == depend::FlightGroup && param >= 0 &&
        param < static_cast<int>(names.flightGroupLines.size()))
        return names.flightGroupLines[static_cast<std::size_t>(param)];
    // A table's entry is a code word; names of groups, craft types and IFFs are shown as
    // they are, as the editors' parameter lists show them.
    const bool named = category == depend::FlightGroup || category == depend::ShipType ||
                       category == depend::IffCode;
    if (auto text = conditionParameterText(category, param, names))
        return named ? *text : wording.code(*text);
    if (category == depend::FlightGroup)
        return noFlightGroupWords(param, wording);
    return wording.code(extraEntryText(param));
}

} // namespace

std::string noFlightGroupWords(int target, const Wording& wording) {
    return fill(wording.say("flight group %1 (names no flight group)"), {std::to_string(target)});
}

std::string conditionWords(const TTrigger& condition, const MissionNames& names,
                           const Wording& wording) {
    const int action = condition.Action();
    const std::string actionText = wording.code(codes::actionCondition.text(action));
    if (!actionTakesTarget(action))
        return actionText;
    return fill(wording.say("%1 %2 must %3"),
                {wording.code(codes::amount.text(condition.Amount())),
                 parameterWords(condition.Depend(), condition.Param(), names, wording),
                 actionText});
}

std::string ownGoalWords(const TGoal& goal, const Wording& wording) {
    return fill(wording.say("%1 of this flight group must %2"),
                {wording.code(codes::goalAmountEditor.text(goal.Amount())),
                 wording.code(codes::actionGoal.text(goal.Condition()))});
}

std::string orderTargetWords(const TOrder& order, int target, const MissionNames& names,
                             const Wording& wording) {
    const int category = order.targetDepend(target);
    const int param = order.targetParam(target);
    // Only category 7 lists its own targets; the others are the conditions' parameters.
    const std::string name = wording.code(orderName(order.Order()));
    if (category != depend::Unknown7)
        return fill(wording.say("%1: %2"), {name, parameterWords(category, param, names, wording)});
    const std::vector<std::string> list = orderTargetList(category, names);
    const std::string what = param >= 0 && param < static_cast<int>(list.size())
                                 ? list[static_cast<std::size_t>(param)]
                                 : extraEntryText(param);
    return fill(wording.say("%1: %2"), {name, wording.code(what)});
}

std::string shortAction(int action, const CodeTable& table, const Wording& wording) {
    std::string text = table.text(action);
    for (std::string_view lead : {"be ", "have "})
        if (text.starts_with(lead))
            text = text.substr(lead.size());
    // An unused code's "---" is no word.
    return text == "---" ? text : wording.say(text);
}

std::string clockText(int seconds) {
    // Minutes are not carried into hours, and seconds below ten get a leading zero: 3725 gives
    // "62:05".
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

} // namespace korvane::logic
