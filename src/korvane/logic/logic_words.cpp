/*
 * Holds the fixed list of English phrases with numbered placeholders, the default wording that
 * returns them unchanged, and the routine that puts values into them. A caller has a wording
 * render a phrase first and fills it second, because a translation may move %1 and %2 about but
 * has to keep them. Nothing here changes after it is set up, so the calls share no mutable state.
 */
#include "korvane/logic/logic_words.h"

namespace korvane::logic {

namespace {

// Grouped as the windows show them; the editor's translators get this list.
constexpr const char* kPhrases[] = {
    // Boxes.
    "Mission start",
    "Primary Goals",
    "Secondary Goals",
    "Bonus Goals",
    "Secret Goals",
    "Flight group %1: names no flight group",
    "flight group %1 (names no flight group)",
    // When a box arrives or appears.
    "%1 after start",
    "never",
    "after %1",
    "%1 after %2",
    "%1 and %2",
    "%1 or %2",
    "%1, or at %2 after start",
    // Edge labels.
    "start",
    "arrives from",
    "departs to",
    "alt. arrives from",
    "alt. departs to",
    "order %1 target %2",
    "goal: %1",
    // The actions short enough for a label, of conditions and of own goals.
    "always",
    "created",
    "destroyed",
    "attacked",
    "captured",
    "identified",
    "boarded",
    "docked with",
    "disabled",
    "survived",
    "none",
    "completed its mission",
    "completed its primary mission",
    "failed its primary mission",
    "completed its secondary mission",
    "failed its secondary mission",
    "completed its bonus mission",
    "failed its bonus mission",
    "dropped off",
    "reinforced",
    "started to be captured",
    "blasted to 50% hull strength",
    "run out of missiles",
    "Always",
    "arrive",
    "completed its Primary Mission",
    "failed its Primary Mission",
    "completed its Secondary Mission",
    "failed its Secondary Mission",
    "completed its Bonus Mission",
    "failed its Bonus Mission",
    "blasted to 50% hull",
    // Fields.
    "arrival condition %1",
    "departure condition",
    "arrival mothership",
    "departure mothership",
    "alternate arrival mothership",
    "alternate departure mothership",
    "order %1, target %2",
    "condition %1",
    "primary condition %1",
    "secondary condition %1",
    "bonus condition %1",
    "flight group tag",
    "primary goal",
    "secondary goal",
    "secret goal",
    "bonus goal",
    // A condition, an own goal and an order target read out.
    "%1 %2 must %3",
    "%1 of this flight group must %2",
    // Find References.
    "Flight group %1 \"%2\" (%3)",
    "Message %1 \"%2\"",
    "Global goals",
    "Briefing event %1 at time %2",
    "Arrival",
    "Departure",
    "Arr/Dep Methods",
    "Orders",
    "Win Conditions",
    "No flight group, message, goal or briefing tag names %1.",
    "flight group %1",
    "%1: %2",
};

} // namespace

const Wording& englishWording() {
    // Built on the first call and shared by later ones, so the reference can serve as a default
    // argument and be kept.
    static const Wording english;
    return english;
}

// The view is over a static array, so it stays valid for the whole run and its length follows the
// list.
std::span<const char* const> logicPhrases() {
    return kPhrases;
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // For a next character below '1' this wraps to a huge number; the range test below rejects
        // it before n is used as an index.
        const auto n = static_cast<std::size_t>(next - '1');
        // A % that fits no argument is copied as text: "50% hull" keeps its sign, and %3 with two
        // arguments stays "%3". Only one digit is read, so "%12" is argument 1 followed by "2".
        if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += *(args.begin() + n);
            // Steps over the digit, which would otherwise be printed after the argument.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace korvane::logic
