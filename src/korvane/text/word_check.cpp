/*
 * Walks the given and the built JSON side by side, following the keys and indices they share, and
 * adds a sentence for each words key whose value differs from the one built. Differences in other
 * values are passed over.
 */
#include "korvane/text/word_check.h"

#include <algorithm>
#include <string_view>

#include "korvane/text/record_json.h"

namespace korvane::text {

namespace {

void compare(const Json& given, const Json& built, const std::string& path,
             std::vector<std::string>& out) {
    if (given.is_array() && built.is_array()) {
        // Entries beyond the shorter list have no counterpart to compare.
        for (std::size_t i = 0; i < std::min(given.size(), built.size()); ++i)
            compare(given[i], built[i], at(path, i), out);
        return;
    }
    if (!given.is_object() || !built.is_object())
        return;
    for (const auto& [key, value] : given.items()) {
        if (!isWordsKey(given, key)) {
            if (auto it = built.find(key); it != built.end())
                compare(value, *it, dot(path, key), out);
            continue;
        }
        // SkillText becomes Skill, whose built value is quoted in the sentence.
        const std::string code = key.substr(0, key.size() - std::string_view(kWordsSuffix).size());
        auto codeValue = built.find(code);
        if (codeValue == built.end())
            continue; // not a code the built document has: reported by the build
        auto words = built.find(key);
        if (words != built.end() && *words == value)
            continue;
        // A built code can lack words, such as a value its table does not have; any word given
        // beside it then counts as a disagreement.
        const std::string is = words == built.end() ? " has no words" : " is " + shownText(*words);
        out.push_back(dot(path, key) + " says " + shownValue(value) + " but " + code + " " +
                      shownValue(*codeValue) + is + "; the word is ignored");
    }
}

} // namespace

std::vector<std::string> wordDisagreements(const Json& given, const Json& built) {
    std::vector<std::string> out;
    compare(given, built, "", out);
    return out;
}

} // namespace korvane::text
