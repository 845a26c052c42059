#pragma once
// The message editor without widgets: its controls filled from a message and stored back
// into a copy of it. What the user did not change stores the bytes it was filled from.
#include <set>
#include <string>

#include "korvane/forms/field_store.h"
#include "korvane/forms/message_edit.h"
#include "korvane/mission/conditions.h"

namespace korvane {

struct MessageForm {
    MissionNames names; // for the parameter lists, as at opening
    MessageColour colour = MessageColour::Red;
    std::string msg, shortMsg, delay; // 8-bit texts of Msg, ShortMsg, Delay
    bool orButton = false;
    ConditionRow condition1, condition2;
    // Several messages at once (message_selection.h): the controls showing no value.
    std::set<std::string, std::less<>> various;
};

extern const ConditionControlNames kMessageCondition1Controls;
extern const ConditionControlNames kMessageCondition2Controls;
inline constexpr std::string_view kMessageDelayControl = "Delay";

// Every place the message store can name in its errors.
std::vector<ReportText> messageFormPlaces();
MessageForm fillMessageForm(const TMissionMessage& message, const MissionNames& names);
// OK: base, the message the form was filled from, with the form stored into it in the
// editor's order (text, short text, combination, delay, conditions). Throws FieldError
// naming the first control whose value does not fit, and where it is.
TMissionMessage storeMessageForm(const MessageForm& form, const TMissionMessage& base);

} // namespace korvane
