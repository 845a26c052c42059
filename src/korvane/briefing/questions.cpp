/*
 * Finds a question entry by category and number, and converts between its single stored text and
 * the separate question and answer of the dialog. Storing joins the two with one line feed and
 * loading splits at the first one, so the question has to be a single line. The caller's
 * postMission flag must match the entry's category, because it decides whether Length includes the
 * two condition bytes.
 */
#include "korvane/briefing/questions.h"

#include <algorithm>
#include <limits>

#include "korvane/core/error.h"

namespace korvane {

namespace {

constexpr std::size_t kMaxLength = std::numeric_limits<std::uint16_t>::max();

// Gives the index within the pre- or post-mission list, which questionEntry picks separately. The
// remainder selects the officer or secret order half: category 3, number 4 gives 1 * 5 + 4 = 9.
std::size_t entryIndex(int category, int number) {
    if (category < 0 || category >= kQuestionCategoryCount || number < 0 ||
        number >= kQuestionsPerCategory)
        throw RangeError();
    return static_cast<std::size_t>((category % 2) * kQuestionsPerCategory + number);
}

// Shown form of stored text: highlight bytes as brackets, line feeds as CR LF.
std::string toShown(std::string_view stored) {
    std::string out;
    // The extra eighth is room for the carriage returns added below; the string still grows if
    // there are more.
    out.reserve(stored.size() + stored.size() / 8);
    for (char c : stored) {
        if (c == kHighlightClose)
            out += ']';
        else if (c == kHighlightOpen)
            out += '[';
        else if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

// Stored form of a shown answer; a lone line feed (as some editors give) stays one.
std::string toStored(std::string_view shown) {
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        // A CR LF pair is consumed as a whole and stored as one line feed, while a carriage return
        // on its own is kept.
        if (c == ']')
            out += kHighlightClose;
        else if (c == '[')
            out += kHighlightOpen;
        else if (c == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n')
            out += '\n', ++i;
        else
            out += c;
    }
    return out;
}

// Rejects -1, the value for no selection, which the cast would otherwise turn into 255.
std::uint8_t conditionByte(int index) {
    if (index < 0 || index > 255)
        throw RangeError();
    return static_cast<std::uint8_t>(index);
}

} // namespace

bool isPostMissionCategory(int category) {
    return category == 2 || category == 3;
}

TQuestionEntry& questionEntry(Mission& mission, int category, int number) {
    const std::size_t i = entryIndex(category, number);
    return isPostMissionCategory(category) ? mission.postQuestions[i] : mission.preQuestions[i];
}

const TQuestionEntry& questionEntry(const Mission& mission, int category, int number) {
    const std::size_t i = entryIndex(category, number);
    return isPostMissionCategory(category) ? mission.postQuestions[i] : mission.preQuestions[i];
}

QuestionText loadQuestion(const TQuestionEntry& entry, bool postMission) {
    // A post-mission Length of 12 means 10 bytes of text. A Length below 2 goes negative here and
    // is caught by the next test.
    const int length = postMission ? entry.Length - 2 : entry.Length;
    if (length < 1)
        return {};
    // The view ends at the shorter of Length and the actual text, so a Length that is too large
    // cannot read past the string.
    const std::string_view stored(entry.Text.data(),
                                  std::min<std::size_t>(entry.Text.size(), length));
    const std::string shown = toShown(stored);
    // toShown has turned each line feed into CR LF, so this finds the first stored one. Text
    // without a line feed loads as two empty strings.
    const auto br = shown.find("\r\n");
    if (br == std::string::npos)
        return {};
    return {shown.substr(0, br), shown.substr(br + 2)};
}

void storeQuestion(TQuestionEntry& entry, bool postMission, std::string_view question,
                   std::string_view answer, int state, int goals) {
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
    // Runs before the empty-text case, so a bad index throws even when both texts are empty. For
    // pre-mission entries state and goals are ignored.
    if (postMission) {
        byte1 = conditionByte(state);
        byte2 = conditionByte(goals);
    }
    if (question.empty() && answer.empty()) {
        // The file cannot hold condition bytes without a text, so none are kept.
        entry = TQuestionEntry{};
        return;
    }
    std::string text(question);
    text += '\n';
    // Only the answer is converted; brackets in the question are stored as typed.
    text += toStored(answer);
    // The two condition bytes count towards the 16-bit limit, which leaves 65533 bytes of text for
    // a post-mission entry.
    const std::size_t length = text.size() + (postMission ? 2 : 0);
    if (length > kMaxLength)
        throw RangeError();
    entry.Length = static_cast<std::uint16_t>(length);
    entry.Text = std::move(text);
    if (postMission) {
        entry.Byte1 = byte1;
        entry.Byte2 = byte2;
    }
}

} // namespace korvane
