/*
 * Lets one message form stand for several messages. Filling starts from the first message's form
 * and marks in various the controls on which the messages differ. Storing compares the edited form
 * with the one first shown, and copies the differences into a fresh form of each message, which
 * storeMessageForm then writes over that message. What the user left alone thus keeps each
 * message's own value.
 */
#include "korvane/forms/message_selection.h"

#include <algorithm>

#include "korvane/core/error.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

// A radio group changed: picked where none was, or another one than all had.
template <class T>
bool radioChanged(const MessageForm& form, const MessageForm& shown, std::string_view control,
                  T MessageForm::*member) {
    // With no common value, any pick is a change, even one equal to the first message's value that
    // shown still holds.
    if (shown.various.contains(control))
        return !form.various.contains(control);
    return !(form.*member == shown.*member);
}

// Pairs a form's row with the getter of the stored condition, so both conditions go through the
// same loops.
constexpr std::array<std::pair<ConditionRow MessageForm::*, TTrigger (TMissionMessage::*)() const>,
                     2>
    kRows{{{&MessageForm::condition1, &TMissionMessage::Condition1},
           {&MessageForm::condition2, &TMissionMessage::Condition2}}};

} // namespace

MessageSelection fillMessageSelection(const Mission& mission, const std::vector<int>& indices) {
    MessageSelection sel;
    // Throws for an empty selection, which is why fills.front() below has an element.
    sel.indices = selectionIndices(indices, mission.messageCount());
    const MissionNames names = MissionNames::of(mission);
    std::vector<MessageForm> fills;
    for (int i : sel.indices) {
        sel.messages.push_back(mission.messages[static_cast<std::size_t>(i)]);
        fills.push_back(fillMessageForm(sel.messages.back(), names));
    }
    MessageForm& s = sel.shown;
    s = fills.front();
    auto differ = [&](auto same) {
        return !std::all_of(fills.begin(), fills.end(),
                            [&](const MessageForm& f) { return same(f, fills.front()); });
    };
    auto text = [&](std::string MessageForm::*member, std::string_view control) {
        if (differ([&](const MessageForm& a, const MessageForm& b) {
                return a.*member == b.*member;
            })) {
            // Left empty on OK, the text equals what was shown and each message keeps its own.
            s.*member = {};
            s.various.insert(std::string(control));
        }
    };
    text(&MessageForm::msg, "Msg");
    text(&MessageForm::shortMsg, "ShortMsg");
    text(&MessageForm::delay, kMessageDelayControl);
    // The colour field keeps the first message's value; the entry in various is what says that
    // none is selected.
    if (differ([](const MessageForm& a, const MessageForm& b) { return a.colour == b.colour; }))
        s.various.insert(std::string(kMessageColourControl));
    if (differ([](const MessageForm& a, const MessageForm& b) { return a.orButton == b.orButton; }))
        s.various.insert(std::string(kMessageAndOrControl));
    const ConditionControlNames* names2[] = {&kMessageCondition1Controls,
                                             &kMessageCondition2Controls};
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const auto get = kRows[r].second;
        // Compares the stored conditions, so a difference in one list makes the whole row various.
        const bool agree =
            std::all_of(sel.messages.begin(), sel.messages.end(), [&](const TMissionMessage& m) {
                return (m.*get)() == (sel.messages.front().*get)();
            });
        if (!agree) {
            s.*kRows[r].first = variousConditionRow();
            for (const std::string* n :
                 {&names2[r]->depend, &names2[r]->amount, &names2[r]->param, &names2[r]->action})
                s.various.insert(*n);
        }
    }
    return sel;
}

std::vector<TMissionMessage> storeMessageSelection(const MessageForm& form,
                                                   const MessageSelection& sel) {
    const MessageForm& shown = sel.shown;
    std::vector<TMissionMessage> out;
    for (const TMissionMessage& m : sel.messages) {
        // Filled per message: picking purple for "1Go" and "2Stop" stores "3Go" and "3Stop", as
        // each text comes from its own message.
        MessageForm f = fillMessageForm(m, form.names);
        if (radioChanged(form, shown, kMessageColourControl, &MessageForm::colour))
            f.colour = form.colour;
        if (radioChanged(form, shown, kMessageAndOrControl, &MessageForm::orButton))
            f.orButton = form.orButton;
        for (auto member : {&MessageForm::msg, &MessageForm::shortMsg, &MessageForm::delay})
            if (form.*member != shown.*member)
                f.*member = form.*member;
        for (const auto& [row, get] : kRows)
            copyChangedLists(form.*row, shown.*row, f.*row);
        // A throw here discards out, so no message is returned changed when a later one fails.
        out.push_back(storeMessageForm(f, m));
    }
    return out;
}

} // namespace korvane
