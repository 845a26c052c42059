/*
 * Turns arrival and message conditions into a fixed time after start, an event to wait for, or
 * never. arrivalTimes runs one Resolver over the flight groups, then the messages; each record's
 * two conditions are resolved apart, joined by and/or, and delayed last. A condition on another
 * group's creation recurses into that group, so results are kept per group and shared by later
 * lookups.
 */
#include "korvane/logic/arrival_times.h"

#include <algorithm>

#include "korvane/logic/condition_words.h"
#include "korvane/mission/never_arrives.h"

namespace korvane::logic {

namespace {

using Kind = Arrival::Kind;

Arrival after(std::string event) {
    return {Kind::After, 0, std::move(event)};
}
Arrival atStart(int seconds) {
    return {Kind::Start, seconds, {}};
}
Arrival never() {
    return {Kind::Never, 0, {}};
}

// Two fixed times give the later: 30 and 90 seconds give 90. Beside an event, the fixed time is
// dropped and only the event is reported.
Arrival both(const Arrival& a, const Arrival& b, const Wording& w) {
    if (a.kind == Kind::Never || b.kind == Kind::Never)
        return never();
    if (a.kind == Kind::Start && b.kind == Kind::Start)
        return atStart(std::max(a.seconds, b.seconds));
    if (a.kind == Kind::Start)
        return b;
    if (b.kind == Kind::Start)
        return a;
    return after(fill(w.say("%1 and %2"), {a.event, b.event}));
}

Arrival either(const Arrival& a, const Arrival& b, const Wording& w) {
    if (a.kind == Kind::Never)
        return b;
    if (b.kind == Kind::Never)
        return a;
    if (a.kind == Kind::Start && b.kind == Kind::Start)
        return atStart(std::min(a.seconds, b.seconds));
    // Start at 0 cannot be beaten by any event, so the other side's words are left out.
    if ((a.kind == Kind::Start && a.seconds == 0) || (b.kind == Kind::Start && b.seconds == 0))
        return atStart(0);
    // A time after start on one side bounds the wait for the other.
    const std::string orAt = w.say("%1, or at %2 after start");
    // The time goes into the event text, as in "X, or at 1:30 after start", and seconds stays 0
    // for the record's own delay.
    if (a.kind == Kind::Start)
        return after(fill(orAt, {b.event, clockText(a.seconds)}));
    if (b.kind == Kind::Start)
        return after(fill(orAt, {a.event, clockText(b.seconds)}));
    return after(fill(w.say("%1 or %2"), {a.event, b.event}));
}

// Never keeps 0 seconds, so all never results compare equal under Arrival's defaulted ==.
Arrival delayed(Arrival a, int seconds) {
    if (a.kind != Kind::Never)
        a.seconds += seconds;
    return a;
}

class Resolver {
public:
    Resolver(const Mission& mission, const Wording& wording)
        : mission_(mission), wording_(wording), names_(MissionNames::of(mission)),
          never_(flightGroupsThatNeverArrive(mission)),
          state_(mission.flightGroups.size(), State::Open), times_(mission.flightGroups.size()) {}

    // Busy must be set before combine, which can come back to this group through condition();
    // without it, two groups waiting on each other would recurse without end.
    Arrival flightGroup(int i) {
        const auto at = static_cast<std::size_t>(i);
        if (state_[at] == State::Done)
            return times_[at];
        state_[at] = State::Busy;
        const TFlightGroup& fg = mission_.flightGroups[at];
        times_[at] = combine(fg.Arrival1(), fg.Arrival2(), fg.ArrivalOr() == 1, arrivalDelay(fg));
        state_[at] = State::Done;
        return times_[at];
    }

    Arrival message(const TMissionMessage& m) {
        return combine(m.Condition1(), m.Condition2(), m.isOr(), messageDelay(m));
    }

private:
    enum class State { Open, Busy, Done };

    Arrival combine(const TTrigger& c1, const TTrigger& c2, bool isOr, int delay) {
        const Arrival a = condition(c1), b = condition(c2);
        return delayed(isOr ? either(a, b, wording_) : both(a, b, wording_), delay);
    }

    // With group 0 at start plus 30 seconds, a group created on it with its own 60 second delay
    // gets 30 here and 90 in combine.
    Arrival condition(const TTrigger& c) {
        if (c.Action() == action::Always)
            return atStart(0);
        // "none", or waiting on a group that never arrives.
        if (conditionNeverMet(c, never_))
            return never();
        // A group's creation is its arrival; a group still being resolved closes a cycle.
        const int fg = c.Param();
        // The bound check has to come before state_ is indexed, as a parameter can name a group
        // past the list.
        if (namesFlightGroup(c) && c.Action() == action::Created &&
            fg < mission_.flightGroupCount() &&
            state_[static_cast<std::size_t>(fg)] != State::Busy) {
            const Arrival t = flightGroup(fg);
            // Only a fixed time is passed on. Otherwise the condition's own words stand, so the
            // text names the direct event and not the chain behind it.
            if (t.kind == Kind::Start)
                return t;
        }
        return after(conditionWords(c, names_, wording_));
    }

    const Mission& mission_;
    const Wording& wording_;
    MissionNames names_;
    std::vector<bool> never_;
    std::vector<State> state_;
    std::vector<Arrival> times_;
};

} // namespace

std::string Arrival::text(const Wording& wording) const {
    switch (kind) {
    case Kind::Start: return fill(wording.say("%1 after start"), {clockText(seconds)});
    case Kind::Never: return wording.say("never");
    case Kind::After: break;
    }
    // A zero delay drops the clock: "after X" instead of "0:00 after X".
    return seconds > 0 ? fill(wording.say("%1 after %2"), {clockText(seconds), event})
                       : fill(wording.say("after %1"), {event});
}

int arrivalDelay(const TFlightGroup& fg) {
    return fg.ArrivalMinutes() * 60 + fg.ArrivalSeconds();
}

int messageDelay(const TMissionMessage& message) {
    return message.Delay() * 5;
}

ArrivalTimes arrivalTimes(const Mission& mission, const Wording& wording) {
    Resolver resolver(mission, wording);
    ArrivalTimes out;
    for (int i = 0; i < mission.flightGroupCount(); ++i)
        out.flightGroups.push_back(resolver.flightGroup(i));
    for (const TMissionMessage& m : mission.messages)
        out.messages.push_back(resolver.message(m));
    return out;
}

} // namespace korvane::logic
