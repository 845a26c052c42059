/*
 * Compares two JSON documents and describes each difference found as a line of text. diffDocuments
 * refuses documents of different kinds, then passes the top-level members to one Differ. Its value
 * method decides by type whether to go on into array or object, which call value again for what
 * they hold, until a changed leaf is turned into text. The results gather in lines, in the order
 * of the first document's keys, with keys that the second alone has coming after them.
 */
#include "korvane/text/json_diff.h"

#include "korvane/text/record_json.h"

namespace korvane::text {

namespace {

// The key that names an element of a top-level list, for the place of its lines.
const char* labelKey(const std::string& list) {
    if (list == "flightGroups")
        return "Name";
    if (list == "messages")
        return "Text";
    return nullptr;
}

std::string show(const Json& v) {
    return shownValue(v);
}

// "5" or, with the words beside it, "5 (TIE Fighter)".
std::string withWords(const Json& v, const Json* words) {
    if (!words || !words->is_string())
        return show(v);
    return show(v) + " (" + shownText(*words) + ")";
}

// Null means there are no words beside the key, and withWords then shows the bare value.
const Json* wordsOf(const Json& object, const std::string& key) {
    auto it = object.find(key + kWordsSuffix);
    return it == object.end() ? nullptr : &*it;
}

class Differ {
public:
    std::vector<std::string> lines;

    void value(const std::string& place, const std::string& path, const Json& a, const Json& b,
               const Json* wordsA = nullptr, const Json* wordsB = nullptr) {
        // Numbers compare by value, so 3 and 3.0 give no line.
        if (a == b)
            return;
        if (a.is_object() && b.is_object()) {
            object(place, path, a, b);
        } else if (a.is_array() && b.is_array()) {
            array(place, path, a, b, nullptr);
        } else {
            line(place, path, withWords(a, wordsA) + " -> " + withWords(b, wordsB));
        }
    }

    void array(const std::string& place, const std::string& path, const Json& a, const Json& b,
               const char* label) {
        // Elements are paired by index, not matched by content. [1,2,3] against [2,3] gives 1 ->
        // 2, 2 -> 3 and "removed 3", so a deletion near the front shows as changes all the way
        // down.
        const std::size_t common = std::min(a.size(), b.size());
        // Elements of a top-level list are places of their own.
        auto where = [&](std::size_t i, const Json& element) {
            // An empty path marks a list that is itself a place. Inside a record the place stays
            // and the path grows, as from Orders to Orders[1].
            if (!path.empty())
                return std::pair{place, at(path, i)};
            std::string p = at(place, i);
            // The contains test must come first, since operator[] on a const object may not be
            // given an absent key.
            if (label && element.is_object() && element.contains(label))
                p += " " + shownValue(element[label]);
            return std::pair{p, std::string()};
        };
        for (std::size_t i = 0; i < common; ++i) {
            auto [p, q] = where(i, a[i]);
            value(p, q, a[i], b[i]);
        }
        for (std::size_t i = common; i < a.size(); ++i) {
            auto [p, q] = where(i, a[i]);
            // In a labelled list the place already names the element, so its whole record is not
            // printed.
            line(p, q, label ? "removed" : "removed " + show(a[i]));
        }
        for (std::size_t i = common; i < b.size(); ++i) {
            auto [p, q] = where(i, b[i]);
            line(p, q, label ? "added" : "added " + show(b[i]));
        }
    }

private:
    void object(const std::string& place, const std::string& path, const Json& a, const Json& b) {
        for (const auto& [key, va] : a.items()) {
            // Words are not compared in their own right. They appear in brackets after the value
            // they stand beside, so a change in words alone gives no line.
            if (isWordsKey(a, key))
                continue;
            const std::string p = dot(path, key);
            auto it = b.find(key);
            if (it == b.end())
                line(place, p, "removed " + show(va));
            else
                value(place, p, va, *it, wordsOf(a, key), wordsOf(b, key));
        }
        for (const auto& [key, vb] : b.items())
            if (!a.contains(key) && !isWordsKey(b, key))
                line(place, dot(path, key), "added " + show(vb));
    }

    void line(const std::string& place, const std::string& path, const std::string& change) {
        lines.push_back(place + ": " + (path.empty() ? "" : path + " ") + change);
    }
};

} // namespace

std::vector<std::string> diffDocuments(const Json& a, const Json& b) {
    // Called for the check alone: value() below works on objects only.
    objectFromJson(a, "the first document");
    objectFromJson(b, "the second document");
    // A missing kind reads as null, so two documents that both lack one can still be compared.
    const Json kindA = a.value("kind", Json()), kindB = b.value("kind", Json());
    if (kindA != kindB)
        throw TextFormError("kind",
                            "cannot compare " + shownValue(kindA) + " with " + shownValue(kindB));
    Differ d;
    for (const auto& [key, va] : a.items()) {
        // A key that b lacks reads as null and shows as "5 -> null", not as "removed".
        const Json vb = b.value(key, Json());
        // Lists go to array directly because value would pass no label for them.
        if (va.is_array() && vb.is_array())
            d.array(key, "", va, vb, labelKey(key));
        else
            d.value(key, "", va, vb);
    }
    for (const auto& [key, vb] : b.items())
        if (!a.contains(key))
            d.value(key, "", Json(), vb);
    return d.lines;
}

} // namespace korvane::text
