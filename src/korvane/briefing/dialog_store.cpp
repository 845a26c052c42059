/*
 * Stores what the briefing dialogs show back into events, texts, options and questions, comparing
 * the form as filled with the form at OK so that untouched controls keep their stored values.
 * Typed numbers pass through readNumberField, which sets the rule for text that is no number and
 * for values out of range. Most functions here work on a copy or check before writing, so a
 * refused number leaves the caller's data alone. Changed map texts go on to editTextEvent, and
 * changed question texts to storeQuestion.
 */
#include "korvane/briefing/dialog_store.h"

#include <limits>

#include "korvane/briefing/questions.h"
#include "korvane/briefing/texts.h"
#include "korvane/forms/field_store.h"
#include "korvane/mission/coordinates.h"

namespace korvane {

namespace {

constexpr long long kWordMin = std::numeric_limits<std::int16_t>::min();
constexpr long long kWordMax = std::numeric_limits<std::int16_t>::max();

// An untouched box returns the stored word without parsing. A changed box must fit 16 signed bits:
// "40000" throws RangeError, "abc" gives 0.
std::int16_t wordField(const std::string& filled, const std::string& edited, std::int16_t value) {
    if (edited == filled)
        return value;
    return static_cast<std::int16_t>(readNumberField(edited, kWordMin, kWordMax));
}

// A header word of the briefing that the dialog shows as 0 to 32767.
std::int16_t headerField(const char* control, const char* where, const std::string& filled,
                         const std::string& edited, std::int16_t value) {
    // Texts are compared rather than numbers, so a stored word outside 0 to 32767 survives while
    // its box is untouched: -5 stays -5, but a newly typed -5 is refused.
    if (edited == filled)
        return value;
    return storeField(control, fieldPlace(where), [&] {
        return static_cast<std::int16_t>(readNumberField(edited, 0, kWordMax));
    });
}

constexpr const char* kLengthPlace = "Briefing Reset Time";
constexpr const char* kOptionPlaces[] = {"Option 1", "Option 2", "Option 3"};

} // namespace

long long readNumberField(const std::string& text, long long lo, long long hi) {
    const auto n = parseWholeNumber(text);
    if (!n)
        return 0;
    // The bounds are inclusive, and they are not applied to the 0 given for unreadable text, even
    // where lo is above 0.
    if (*n < lo || *n > hi)
        throw RangeError();
    return *n;
}

BriefingTexts storeTextCells(const BriefingTexts& entries, const TextCells& filled,
                             const TextCells& edited) {
    BriefingTexts out = entries;
    for (std::size_t r = 0; r < out.size(); ++r) {
        if (edited[r] == filled[r])
            continue;
        // Without a NUL, find gives npos and min keeps the whole size; with one, the four
        // characters A, B, NUL, C shrink to "AB".
        std::string text = edited[r];
        // An entry's text ends at its first NUL.
        text.resize(std::min(text.size(), text.find('\0')));
        setBriefingText(out[r], text);
    }
    return out;
}

TBriefingEvent storeEventForm(const TBriefingEvent& event, const EventForm& filled,
                              const EventForm& edited) {
    TBriefingEvent e = event;
    e.Time = wordField(filled.time, edited.time, event.Time);
    // The type has no stored fallback once it differs from the filled one: a cleared selection
    // (-1) throws, and since the edits go into a copy, the caller's event is unaffected.
    if (edited.type != filled.type) {
        if (edited.type < 0)
            throw RangeError();
        e.EventType = static_cast<std::int16_t>(edited.type);
    }
    e.Tag = wordField(filled.tag, edited.tag, event.Tag);
    e.X = wordField(filled.x, edited.x, event.X);
    e.Y = wordField(filled.y, edited.y, event.Y);
    if (edited.color != filled.color)
        e.Color = static_cast<std::int16_t>(edited.color);
    return e;
}

std::vector<ReportText> briefingOptionsPlaces() {
    std::vector<ReportText> out{fieldPlace(kLengthPlace)};
    for (const char* p : kOptionPlaces)
        out.push_back(fieldPlace(p));
    return out;
}

void storeBriefingOptionsForm(Mission& m, const BriefingOptionsForm& filled,
                              const BriefingOptionsForm& edited) {
    // All changes go into this copy and reach m in the last statement, so an error in a later box
    // also discards the officers and length already set.
    Mission out = m;
    if (edited.officers != filled.officers && edited.officers >= 0)
        out.header.setBriefingOfficers(static_cast<std::uint16_t>(edited.officers));
    const bool lengthKept = edited.minutes == filled.minutes && edited.seconds == filled.seconds &&
                            edited.hundredths == filled.hundredths;
    // One changed box makes all three count again: 1 minute, 30 seconds, 50 hundredths give 720 +
    // 360 + 6 = 1086 ticks.
    if (!lengthKept) {
        // Single boxes may hold any int because the limit applies to the total: 0 minutes and 90
        // seconds is a valid 1080 ticks.
        constexpr long long lo = std::numeric_limits<int>::min(),
                            hi = std::numeric_limits<int>::max();
        const auto part = [&](const char* control, const std::string& text) {
            return storeField(control, fieldPlace(kLengthPlace),
                              [&] { return readNumberField(text, lo, hi); });
        };
        const long long minutes = part("BrfLenMin", edited.minutes);
        const long long seconds = part("BrfLenSec", edited.seconds);
        const long long hundredths = part("BrfLenHSec", edited.hundredths);
        // A total outside 0 to 32767 belongs to no single box, so the error names the minutes box.
        // The cast cannot lose bits after that check.
        out.events.BriefingLength =
            static_cast<std::int16_t>(storeField("BrfLenMin", fieldPlace(kLengthPlace), [&] {
                return briefingLengthFromParts(minutes, seconds, hundredths);
            }));
    }
    const char* names[] = {"BrfOption1", "BrfOption2", "BrfOption3"};
    std::int16_t* words[] = {&out.events.Option1, &out.events.Option2, &out.events.Option3};
    for (std::size_t i = 0; i < 3; ++i)
        *words[i] = headerField(names[i], kOptionPlaces[i], filled.options[i], edited.options[i],
                                *words[i]);
    m = std::move(out);
}

BriefingEdit storeTextPropsForm(TBriefingEventTable& table, BriefingTexts& tags, int event,
                                const TextPropsForm& filled, const TextPropsForm& edited) {
    if (edited == filled)
        return BriefingEdit::Nothing;
    const TBriefingEvent before = table.Events.at(static_cast<std::size_t>(event));
    // A list without selection (-1) counts as unchanged and keeps the event's own colour.
    const int color =
        edited.color != filled.color && edited.color >= 0 ? edited.color : before.Color;
    // With text and entry both unchanged, the tag number stays and no text lookup takes place.
    // Picking another entry with the same wording still goes through editTextEvent.
    if (edited.text == filled.text && edited.entry == filled.entry) {
        table.Events.at(static_cast<std::size_t>(event)).Color = static_cast<std::int16_t>(color);
        return BriefingEdit::Done;
    }
    return editTextEvent(table, tags, event, edited.text, color);
}

void storeQuestionForm(TQuestionEntry& entry, bool postMission, const QuestionForm& filled,
                       const QuestionForm& edited) {
    if (edited == filled)
        return;
    // Returns int, not a byte, so that a code above 255 reaches the range check below instead of
    // wrapping.
    const auto byte = [](ListCode filledCode, ListCode code, std::uint8_t value) {
        return code == filledCode || code < 0 ? value : code;
    };
    const int state = byte(filled.state, edited.state, entry.Byte1);
    const int goals = byte(filled.goals, edited.goals, entry.Byte2);
    const bool textsKept = edited.question == filled.question && edited.answer == filled.answer;
    // An empty entry has no room for its condition bytes: storing them stores a text.
    if (textsKept && (!postMission || entry.Length >= 2)) {
        // Before the mission there are no conditions to store, so a form differing just in its
        // state or goals changes nothing.
        if (postMission) {
            // Both codes are checked before either byte is written, so a refusal cannot leave one
            // new and one old.
            if (state > 255 || goals > 255)
                throw RangeError();
            entry.Byte1 = static_cast<std::uint8_t>(state);
            entry.Byte2 = static_cast<std::uint8_t>(goals);
        }
        return;
    }
    storeQuestion(entry, postMission, edited.question, edited.answer, state, goals);
}

std::optional<SliderPair> changedMapValues(SliderPair current, SliderPair shownAtFill,
                                           SliderPair shownNow) {
    if (shownNow == shownAtFill)
        return std::nullopt;
    // Each axis is decided by itself. With current (400, 50) shown as (300, 50) on a slider ending
    // at 300, moving y to 60 gives (400, 60), not (300, 60).
    return SliderPair{shownNow.x == shownAtFill.x ? current.x : shownNow.x,
                      shownNow.y == shownAtFill.y ? current.y : shownNow.y};
}

} // namespace korvane
