/*
 * Works out which rows and parts differ between two states of a mission, and cuts selections to
 * the rows that exist. describeChange narrows each list to one span and compares the other parts
 * whole; wholeChange marks everything, and serves describeChange as the fallback when a difference
 * shows in none of them.
 */
#include "ui/mission_change.h"

#include <algorithm>

namespace korvane::ui {

namespace {

// The shortest span outside of which both lists hold the same records in the same order.
template <class Record> RowSpan spanOf(const std::vector<Record>& a, const std::vector<Record>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t ahead = 0;
    while (ahead < n && a[ahead] == b[ahead])
        ++ahead;
    std::size_t behind = 0;
    // Stopping at n - ahead keeps a record from counting at both ends. [A, A] to [A, A, A]: ahead
    // is 2, so behind stays 0 and the span is {2, 0, 1}; with n as the limit, behind would reach 2
    // and the subtraction below would wrap around.
    while (behind < n - ahead && a[a.size() - 1 - behind] == b[b.size() - 1 - behind])
        ++behind;
    // Equal lists give {0, 0, 0}, not {size, 0, 0}, so their span equals a default RowSpan.
    if (ahead == a.size() && ahead == b.size())
        return {};
    return {static_cast<int>(ahead), static_cast<int>(a.size() - ahead - behind),
            static_cast<int>(b.size() - ahead - behind)};
}

bool sameBriefing(const Mission& a, const Mission& b) {
    return a.briefing == b.briefing && a.events == b.events && a.tags == b.tags &&
           a.strings == b.strings && a.preQuestions == b.preQuestions &&
           a.postQuestions == b.postQuestions;
}

} // namespace

RowSelection RowSelection::range(int first, int count) {
    RowSelection s;
    if (first < 0 || count < 1)
        return s;
    for (int row = first; row < first + count; ++row)
        s.rows.push_back(row);
    s.current = first;
    return s;
}

RowSelection RowSelection::within(int count) const {
    RowSelection s;
    s.rows.reserve(rows.size());
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(s.rows),
                 [count](int row) { return row >= 0 && row < count; });
    // A current line that is gone becomes none rather than moving to a neighbour.
    s.current = current >= 0 && current < count ? current : -1;
    return s;
}

MissionSelection MissionSelection::within(const Mission& m) const {
    return {flightGroups.within(m.flightGroupCount()), messages.within(m.messageCount())};
}

MissionChange describeChange(const Mission& before, const Mission& after) {
    MissionChange c;
    c.flightGroups = spanOf(before.flightGroups, after.flightGroups);
    c.messages = spanOf(before.messages, after.messages);
    c.goals = !(before.globalGoals == after.globalGoals);
    c.briefing = !sameBriefing(before, after);
    // The counts follow the lists, which say so already.
    TMissionHeader counted = before.header;
    counted.setNumFlightGroups(after.header.NumFlightGroups());
    counted.setNumMessages(after.header.NumMessages());
    c.header = !(counted == after.header);
    c.trailing = before.trailing != after.trailing;
    // A part of the mission the comparisons above do not know yet: all of it is new.
    if (!c.any() && !(before == after)) {
        c = wholeChange(before, after);
        // wholeChange says Reset, which stands for another mission; this is still an edit.
        c.cause = ChangeCause::Edit;
    }
    return c;
}

MissionChange wholeChange(const Mission& before, const Mission& m) {
    MissionChange c;
    c.cause = ChangeCause::Reset;
    c.flightGroups = {0, before.flightGroupCount(), m.flightGroupCount()};
    c.messages = {0, before.messageCount(), m.messageCount()};
    c.goals = c.briefing = c.header = c.trailing = true;
    return c;
}

} // namespace korvane::ui
