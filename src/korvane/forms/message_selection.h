#pragma once
// The Message Editor on several messages at once: the colour, the delay, the combination
// and the conditions the messages agree on, or an indeterminate state where they differ;
// OK writes only what the user changed into every message, the text only when typed.
#include <string_view>
#include <vector>

#include "korvane/forms/message_form.h"
#include "korvane/forms/various.h"

namespace korvane {

struct Mission;

// The radio groups by a name of their own in MessageForm::various.
inline constexpr std::string_view kMessageColourControl = "MessageColor";
inline constexpr std::string_view kMessageAndOrControl = "AndButton";

struct MessageSelection {
    std::vector<int> indices; // ascending
    std::vector<TMissionMessage> messages;
    // What the controls show: an empty text, a condition row with "(various)" in every
    // list, or the control named in shown.various (the colour, AND/OR: none selected).
    MessageForm shown;

    int count() const { return static_cast<int>(messages.size()); }
};

// RangeError for an index the mission does not have, or none.
MessageSelection fillMessageSelection(const Mission& mission, const std::vector<int>& indices);
// Each message with what the user changed written into it, in the selection's order. All or
// nothing: FieldError names the first control whose value does not fit.
std::vector<TMissionMessage> storeMessageSelection(const MessageForm& form,
                                                   const MessageSelection& selection);

} // namespace korvane
