#pragma once
// The briefing dialogs' OK without widgets, untouched meaning unchanged: each form holds
// what its controls show, once as filled and once at OK, and a control still showing
// what it was filled with stores back exactly what it was filled from.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "korvane/briefing/canvas_edit.h"
#include "korvane/core/report_text.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission.h"

namespace korvane {

// A list's value: the code it stands for (its position, or the code of the extra entry
// that shows a stored code no name stands for); -1 without selection.
using ListCode = int;

// A box's whole decimal number, 0 when the text is none; RangeError outside lo to hi.
long long readNumberField(const std::string& text, long long lo, long long hi);

// Tag and string editor: the 32 cells. A row still showing its first text keeps its
// entry whole, length included; another row holds its text up to the first NUL.
using TextCells = std::array<std::string, 32>;
BriefingTexts storeTextCells(const BriefingTexts& entries, const TextCells& filled,
                             const TextCells& edited);

// Event Properties.
struct EventForm {
    std::string time, tag, x, y;
    ListCode type = -1, color = -1;
    bool operator==(const EventForm&) const = default;
};
// A box or list left as filled keeps the event's value; RangeError for a typed number
// outside 16 bits or a type without selection.
TBriefingEvent storeEventForm(const TBriefingEvent& event, const EventForm& filled,
                              const EventForm& edited);

// Briefing Options.
struct BriefingOptionsForm {
    ListCode officers = -1;
    std::string minutes, seconds, hundredths;
    std::array<std::string, 3> options;
    bool operator==(const BriefingOptionsForm&) const = default;
};
// The three time boxes count as one field: left as filled, the length keeps its word.
// Throws FieldError naming the control of a value that does not fit.
// Every place storeBriefingOptionsForm can name in its errors.
std::vector<ReportText> briefingOptionsPlaces();
void storeBriefingOptionsForm(Mission& m, const BriefingOptionsForm& filled,
                              const BriefingOptionsForm& edited);

// Briefing String Properties (a double-click on a map text).
struct TextPropsForm {
    std::string text;
    int entry = -1; // the list entry shown selected, -1 for a typed text
    ListCode color = -1;
    bool operator==(const TextPropsForm&) const = default;
};
// Nothing when left as filled; a colour left as filled keeps the event's colour and a
// text left as filled keeps its tag number; otherwise editTextEvent's rules.
BriefingEdit storeTextPropsForm(TBriefingEventTable& table, BriefingTexts& tags, int event,
                                const TextPropsForm& filled, const TextPropsForm& edited);

// Briefing Questions: one entry as shown.
struct QuestionForm {
    std::string question, answer; // as the dialog shows them
    ListCode state = -1, goals = -1;
    bool operator==(const QuestionForm&) const = default;
};
// Texts left as filled keep the entry's text bytes and length; conditions left as filled
// keep their bytes. The answer is in the form storeQuestion takes.
void storeQuestionForm(TQuestionEntry& entry, bool postMission, const QuestionForm& filled,
                       const QuestionForm& edited);

// Zoom Map and Move Map: the two slider values at OK. Nothing to insert when both still
// show what they were filled with; a slider left as filled gives the value it was filled
// from, also one its range could not show.
std::optional<SliderPair> changedMapValues(SliderPair current, SliderPair shownAtFill,
                                           SliderPair shownNow);

} // namespace korvane
