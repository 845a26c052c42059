/*
 * Hands the logic library its phrases in the installed language through one shared wording object.
 * The English phrase is itself the lookup key: QCoreApplication finds the translation and
 * toGameText turns it into the game's text form. Sentences and labels are looked up in one
 * translation context, the words of the code tables in another. The listed phrases take no part in
 * the lookup: they put the texts where lupdate finds them and let a test compare them with the
 * library's own.
 */
#include "ui/logic_words.h"

#include <QCoreApplication>
#include <string>

#include "ui/game_text.h"

namespace korvane::ui {

namespace {

// Must be spelt exactly as the context in the entries of kListed. lupdate reads the source and
// files a phrase under the literal it finds in the macro, so the entries can't use this constant;
// if the two differed, say() would find no translation and return English.
constexpr const char* kContext = "korvane::ui::LogicWords";
// The code tables' words' own context.
constexpr const char* kCodesContext = "korvane::Codes";

// logic::logicPhrases() again, for lupdate; a test holds the two lists equal.
constexpr const char* kListed[] = {
    // Boxes.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Mission start"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Primary Goals"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Secondary Goals"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Bonus Goals"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Secret Goals"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Flight group %1: names no flight group"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "flight group %1 (names no flight group)"),
    // When a box arrives or appears.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 after start"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "never"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "after %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 after %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 and %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 or %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1, or at %2 after start"),
    // Edge labels.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "start"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "arrives from"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "departs to"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "alt. arrives from"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "alt. departs to"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "order %1 target %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "goal: %1"),
    // The actions short enough for a label, of conditions and of own goals.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "always"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "created"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "destroyed"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "attacked"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "captured"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "identified"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "boarded"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "docked with"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "disabled"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "survived"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "none"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its primary mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its primary mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its secondary mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its secondary mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its bonus mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its bonus mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "dropped off"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "reinforced"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "started to be captured"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "blasted to 50% hull strength"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "run out of missiles"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Always"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "arrive"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its Primary Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its Primary Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its Secondary Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its Secondary Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "completed its Bonus Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "failed its Bonus Mission"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "blasted to 50% hull"),
    // Fields.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "arrival condition %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "departure condition"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "arrival mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "departure mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "alternate arrival mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "alternate departure mothership"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "order %1, target %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "condition %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "primary condition %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "secondary condition %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "bonus condition %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "flight group tag"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "primary goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "secondary goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "secret goal"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "bonus goal"),
    // A condition, an own goal and an order target read out.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 %2 must %3"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1 of this flight group must %2"),
    // Find References.
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Flight group %1 \"%2\" (%3)"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Message %1 \"%2\""),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Global goals"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Briefing event %1 at time %2"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Arrival"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Departure"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Arr/Dep Methods"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Orders"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "Win Conditions"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords",
                      "No flight group, message, goal or briefing tag names %1."),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "flight group %1"),
    QT_TRANSLATE_NOOP("korvane::ui::LogicWords", "%1: %2"),
};

// Holds no data: both methods ask the application at the moment of the call, so a translator
// installed later counts from the next call on, while strings already returned keep the old
// language. The methods differ only in the context they search, which lets one English word have
// one translation as a label and another as a code table entry.
class TranslatedWording : public logic::Wording {
public:
    // The phrase has to match a listed one to the letter, case included: "always" and "Always" are
    // separate keys, and so are "failed its primary mission" and "failed its Primary Mission".
    // Without a translation, translate() returns its source text, so the phrase stays English.
    // Placeholders are left unfilled: "%1 after %2" comes back with its marks in whichever order
    // the translation puts them, so they must be filled by number and not by position.
    std::string say(std::string_view english) const override {
        // translate() wants a null-terminated string, which a string_view doesn't promise, hence
        // the std::string copy. It lives until the whole expression is done, and translate() has
        // returned its own QString by then.
        return toGameText(QCoreApplication::translate(kContext, std::string(english).c_str()));
    }
    // The code tables' words in the translations of the code tables themselves, so that a
    // condition here reads as the editors' lists show it; a word not listed stays as it is.
    std::string code(std::string_view english) const override {
        // Copied for the terminator, as in say(). A word translated only under kContext isn't
        // found here.
        return toGameText(QCoreApplication::translate(kCodesContext, std::string(english).c_str()));
    }
};

} // namespace

// The same object on each call, so a caller may keep the reference even across a change of
// language.
const logic::Wording& logicWording() {
    // Built on the first call; C++ runs that construction once even when several threads arrive
    // together.
    static const TranslatedWording wording;
    return wording;
}

// A view, with no copy made: the array and its literals last as long as the program.
// QT_TRANSLATE_NOOP expands to its second argument alone, so the entries are the English phrases
// whatever language is installed. When a phrase changes in the library, kListed has to follow,
// because the translation is looked up by that very text.
std::span<const char* const> listedLogicPhrases() {
    return kListed;
}

} // namespace korvane::ui
