#pragma once
// Briefing questions: the 20 entries of a mission by category and number, and the
// conversion between an entry's stored text and the question and answer shown.
#include <array>
#include <string>
#include <string_view>

#include "korvane/mission/mission.h"

namespace korvane {

inline constexpr int kQuestionCategoryCount = 4;
inline constexpr int kQuestionsPerCategory = 5;

inline constexpr std::array<const char*, kQuestionCategoryCount> kQuestionCategoryNames = {
    "Pre-Mission Officer Questions", "Pre-Mission Secret Order Questions",
    "Post-Mission Officer Questions", "Post-Mission Secret Order Questions"};

// The state the goals must have (first condition byte).
inline constexpr std::array<const char*, 11> kQuestionStateNames = {
    "None",   "Item 1", "Item 2",  "Item 3", "successful", "failed",
    "Item 6", "Item 7", "Item 8 ", "Item 9", "Item 10"};

// The goals that are tested (second condition byte).
inline constexpr std::array<const char*, 11> kQuestionGoalNames = {
    "None",   "Primary Goals", "Secondary Goals", "Item 3", "Item 4", "Item 5",
    "Item 6", "Item 7",        "Item 8",          "Item 9", "Item 10"};

// Stored bytes that stand for the brackets of a highlighted stretch.
inline constexpr char kHighlightOpen = 2;
inline constexpr char kHighlightClose = 1;

// Categories 2 and 3 are after the mission and carry the two condition bytes.
bool isPostMissionCategory(int category);

// Category 0 to 3, number 0 to 4; anything else is a RangeError.
TQuestionEntry& questionEntry(Mission& mission, int category, int number);
const TQuestionEntry& questionEntry(const Mission& mission, int category, int number);

// What the dialog shows of an entry. The answer's lines end in carriage return and
// line feed; highlighted stretches are in brackets.
struct QuestionText {
    std::string question;
    std::string answer;
    bool operator==(const QuestionText&) const = default;
};

QuestionText loadQuestion(const TQuestionEntry& entry, bool postMission);

// Stores question and answer into the entry; for post-mission entries also the state
// (first byte) and the goals (second byte), list indices 0 to 255, -1 for none selected.
// Checks everything first: on an error (RangeError) the entry is unchanged.
// Both texts empty give an empty entry (length 0, no text): there is no question.
void storeQuestion(TQuestionEntry& entry, bool postMission, std::string_view question,
                   std::string_view answer, int state = 0, int goals = 0);

} // namespace korvane
