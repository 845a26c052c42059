#pragma once
// The logic room's own words around the mission's names and numbers ("%1 after start",
// "order %1 target %2", "Primary Goals"). English unless the caller hands in a wording:
// korvane-cli prints the English, the editor's windows pass one that translates, so the
// Logic Map lays out and Find References lists the words the designer reads.
// All texts are the game's 8-bit characters (Latin-1), as the mission's names are.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace korvane::logic {

class Wording {
public:
    virtual ~Wording() = default;
    // One of logicPhrases() in the reader's language; its %1, %2 ... kept.
    virtual std::string say(std::string_view english) const { return std::string(english); }
    // A code table's word (an amount, an action, an order, a briefing event's type).
    virtual std::string code(std::string_view english) const { return std::string(english); }
};

// The English wording: the texts as they are.
const Wording& englishWording();

// Every text the logic room passes to Wording::say, in English.
std::span<const char* const> logicPhrases();

// text with %1, %2 ... (up to %9) replaced by the arguments in one pass, so that a
// mission name holding "%2" stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace korvane::logic
