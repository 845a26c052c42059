/*
 * Turns a mission message into editor controls and back. The store fills a second form from base
 * and writes the texts, the combination and the delay only where the two forms differ. Conditions
 * go through storeConditionFields, which gets base's condition to work from.
 */
#include "korvane/forms/message_form.h"

namespace korvane {

const ConditionControlNames kMessageCondition1Controls{"Depend1", "Percent1", "Param1", "Action1",
                                                       "Condition 1"};
const ConditionControlNames kMessageCondition2Controls{"Depend2", "Percent2", "Param2", "Action2",
                                                       "Condition 2"};

std::vector<ReportText> messageFormPlaces() {
    // The texts are stored without a place, so only the delay and the two conditions have entries.
    std::vector<ReportText> out{fieldPlace("Time Delay")};
    for (const auto* c : {&kMessageCondition1Controls, &kMessageCondition2Controls})
        for (ReportText& p : c->places())
            out.push_back(std::move(p));
    return out;
}

MessageForm fillMessageForm(const TMissionMessage& message, const MissionNames& names) {
    MessageForm f;
    f.names = names;
    const MessageText t = messageTextFromField(message.Text());
    f.colour = t.colour;
    f.msg = t.text;
    f.shortMsg = message.ShortText();
    f.orButton = message.isOr();
    f.delay = std::to_string(delaySeconds(message.Delay()));
    f.condition1 = fillConditionRow(message.Condition1(), names);
    f.condition2 = fillConditionRow(message.Condition2(), names);
    return f;
}

TMissionMessage storeMessageForm(const MessageForm& form, const TMissionMessage& base) {
    // Rebuilt from base and not remembered from opening, so base must be the message the form was
    // filled from. With another one, untouched controls would look edited.
    const MessageForm filled = fillMessageForm(base, form.names);
    TMissionMessage out = base;
    // A leading "0" or a text filling the whole field is kept while neither colour nor
    // text was touched.
    if (form.colour != filled.colour || form.msg != filled.msg)
        out.setText(messageFieldFromText({form.colour, form.msg}));
    if (form.shortMsg != filled.shortMsg)
        out.setShortText(form.shortMsg);
    if (form.orButton != filled.orButton)
        out.setCombination(form.orButton ? 1 : 0);
    // Compared as text: where a stored 2 shows as 10, typing 12 counts as a change but stores 2
    // again, because 12 / 5 drops the remainder.
    if (form.delay != filled.delay)
        out.setDelay(storeField(kMessageDelayControl, fieldPlace("Time Delay"),
                                [&] { return delayFromText(form.delay); }));
    out.setCondition1(storeConditionFields(form.condition1, base.Condition1(), form.names,
                                           kMessageCondition1Controls));
    out.setCondition2(storeConditionFields(form.condition2, base.Condition2(), form.names,
                                           kMessageCondition2Controls));
    return out;
}

} // namespace korvane
