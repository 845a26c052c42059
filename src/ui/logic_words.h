#pragma once
// The logic room's own words (the Logic Map's boxes, labels, times and tooltips, Find
// References' rows) in the editor's language. The library words them; this hands it the
// translations, so that the map lays out the words the designer reads.
#include <span>

#include "korvane/logic/logic_words.h"

namespace korvane::ui {

// The wording in the language installed. Its texts are Latin-1, as the mission's names.
const logic::Wording& logicWording();

// The library's phrases as listed here for the translators, in English.
std::span<const char* const> listedLogicPhrases();

} // namespace korvane::ui
