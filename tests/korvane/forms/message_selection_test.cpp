/*
 * Checks editing several messages through one form. Filling shows the values the selected messages
 * share and lists in various the controls on which they differ; storing returns one record per
 * selected message. Every control is tried with agreeing and differing messages, changed and
 * unchanged, and the expected record is always worked out from that message's own bytes. A store
 * that copied one message over the others would therefore fail.
 */
#include "korvane/forms/message_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

using Msg = TMissionMessage;
const std::vector<int> kSelected{0, 1, 3}; // message 2 is not selected

// Four messages that agree on every control; a byte after the text's zero of each differs.
Mission fourMessages() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 4; ++i) {
        Msg msg = Msg::makeDefault();
        msg.setText("2Hold position");
        // The text takes 14 characters and a zero, so byte 40 lies beyond it, and 0xC0 to 0xC3
        // tell the four records apart.
        msg.raw[40] = static_cast<std::uint8_t>(0xC0 + i);
        msg.setShortText("Hold");
        msg.setDelay(3);
        msg.setCondition1(TTrigger::make(2, 1, 0, 0));
        m.messages.push_back(msg);
    }
    m.syncCounts();
    return m;
}

// One control under test. control must be spelt as in various; differ alters one message, change
// edits the form, and expect makes the same edit directly on a message.
struct MessageCase {
    std::string control;
    std::function<void(Msg&)> differ;
    std::function<void(MessageForm&)> change;
    std::function<void(Msg&)> expect;
};

// The text keeps each message's own words when only the colour changes.
void recolour(Msg& m, MessageColour c) {
    MessageText t = messageTextFromField(m.Text());
    // A message that already has the colour is left alone, so its field is not rewritten for
    // nothing.
    if (t.colour != c)
        m.setText(messageFieldFromText({c, t.text}));
}

std::vector<MessageCase> cases() {
    return {
        {"Msg", [](Msg& m) { m.setText("2Break off"); }, [](MessageForm& f) { f.msg = "Attack"; },
         [](Msg& m) {
             // The typed text carries no digit. The messages are all blue, so the stored field
             // becomes "2Attack".
             m.setText(messageFieldFromText({MessageColour::Blue, "Attack"}));
         }},
        {"ShortMsg", [](Msg& m) { m.setShortText("Go"); },
         [](MessageForm& f) { f.shortMsg = "Now"; }, [](Msg& m) { m.setShortText("Now"); }},
        {"Delay", [](Msg& m) { m.setDelay(9); }, [](MessageForm& f) { f.delay = "25"; },
         [](Msg& m) { m.setDelay(5); }},
        // A differing text stays each message's own when only the colour is picked.
        {"MessageColor", [](Msg& m) { m.setText("3Hold position"); },
         [](MessageForm& f) { f.colour = MessageColour::Green; },
         [](Msg& m) { recolour(m, MessageColour::Green); }},
        // 7 reads as OR too, and stays 7 where it was.
        {"AndButton", [](Msg& m) { m.setCombination(7); },
         [](MessageForm& f) { f.orButton = true; },
         [](Msg& m) {
             // Only a message that does not yet read as OR gets the 1.
             if (!m.isOr())
                 m.setCombination(1);
         }},
        {"Action1", [](Msg& m) { m.setCondition1(TTrigger::make(2, 1, 3, 0)); },
         [](MessageForm& f) { f.condition1.action = 4; },
         [](Msg& m) {
             // Just the action is replaced; category, parameter and amount stay those of each
             // message, even where the actions differed.
             TTrigger t = m.Condition1();
             t.setAction(4);
             m.setCondition1(t);
         }},
        {"Depend2", [](Msg& m) { m.setCondition2(TTrigger::make(0, 0, 0, 5)); },
         // Craft types: a list whatever the mission holds.
         [](MessageForm& f) { f.condition2.rebuild(2, f.names); },
         [](Msg& m) {
             // Choosing a category resets the parameter to the first entry, but the amount stays,
             // such as the 5 of the differing message.
             TTrigger t = m.Condition2();
             t.setDepend(2);
             t.setParam(0);
             m.setCondition2(t);
         }},
    };
}

class MessageSelectionControl : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageSelectionControl, ShowsAgreementAndStoresOnlyWhatChanged) {
    const MessageCase& c = GetParam();
    for (const bool differ : {false, true})
        for (const bool change : {false, true}) {
            SCOPED_TRACE(c.control + (differ ? ", messages differ" : ", messages agree") +
                         (change ? ", changed" : ", unchanged"));
            Mission m = fourMessages();
            // Message 3 is the last one selected, so a fill that looked only at the first messages
            // would miss the difference.
            if (differ)
                c.differ(m.messages[3]);
            const MessageSelection sel = fillMessageSelection(m, kSelected);
            EXPECT_EQ(sel.shown.various.contains(c.control), differ);
            // A copy is edited, so sel still holds the form as first shown when both go to the
            // store.
            MessageForm form = sel.shown;
            if (change) {
                c.change(form);
                // An edited control no longer counts as differing, so its new value goes to every
                // selected message.
                form.various.erase(c.control);
            }
            const std::vector<Msg> out = storeMessageSelection(form, sel);
            // The loop reads out by position, so a wrong size has to end the test here.
            ASSERT_EQ(out.size(), kSelected.size());
            for (std::size_t k = 0; k < out.size(); ++k) {
                // Results follow the selection, not the mission: out[2] belongs to message 3.
                Msg expected = m.messages[static_cast<std::size_t>(kSelected[k])];
                if (change)
                    c.expect(expected);
                EXPECT_EQ(out[k].raw, expected.raw) << "message " << kSelected[k];
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, MessageSelectionControl, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return caseName(info.param.control); });

TEST(MessageSelection, DifferingTextShowsEmptyAndAFailureStoresNothing) {
    Mission m = fourMessages();
    m.messages[1].setText("Other");
    const MessageSelection sel = fillMessageSelection(m, {1, 0});
    // The indices come back in ascending order whatever the order of selection.
    EXPECT_EQ(sel.indices, (std::vector<int>{0, 1}));
    EXPECT_EQ(sel.shown.msg, "");
    // "Other" has no digit and so reads as red.
    EXPECT_TRUE(sel.shown.various.contains("MessageColor")) << "red and blue";
    MessageForm form = sel.shown;
    // 2000 / 5 is 400, more than the delay byte holds.
    form.delay = "2000";
    try {
        storeMessageSelection(form, sel);
        ADD_FAILURE() << "stored";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), kMessageDelayControl);
    }
    // Four messages make 3 the last index; an empty selection is refused as well.
    EXPECT_THROW(fillMessageSelection(m, {0, 4}), RangeError);
    EXPECT_THROW(fillMessageSelection(m, {}), RangeError);
}

} // namespace
} // namespace korvane
