/*
 * Turns a Mission into its JSON document and back. dumpMission writes records through their
 * layouts and held texts through small converters, and buildMission reads the same members with
 * the matching readers. Building ends with a round trip: the mission is written to a file image,
 * the stored briefing is laid over its section, and the image is read again, so what is returned
 * has the state that loading gives. Errors on the way are thrown with the place in the document.
 */
#include "korvane/text/mission_json.h"

#include <algorithm>

#include "korvane/briefing/questions.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/record_tables.h"
#include "korvane/mission/tie_file.h"
#include "korvane/text/briefing_json.h"
#include "korvane/text/record_json.h"

namespace korvane::text {

namespace {

constexpr const char* kLength = "Length";
constexpr const char* kText = "Text";

// Top-level keys, in file order.
const std::vector<std::string> kMissionKeys = {
    "kind", "header",  "flightGroups", "messages",      "globalGoals", "briefing",
    "tags", "strings", "preQuestions", "postQuestions", "trailing"};

// A held text whose length word says more than its bytes carries the word too.
Json entryToJson(std::uint16_t length, const std::string& text) {
    // The plain string is used only when the length can be worked out again from the text. A text
    // of 4 bytes with length 10 becomes an object with Text and Length 10.
    if (length == text.size())
        return textToJson(text);
    Json j = Json::object();
    j[kText] = textToJson(text);
    j[kLength] = length;
    return j;
}

// length is the word as the file holds it, so it may exceed the size of text, and for a post
// question it also counts the two bytes beside the text.
struct HeldText {
    std::uint16_t length;
    std::string text;
};

// A string (the length is its bytes and extra) or an object with Text and Length.
HeldText entryFromJson(const Json& j, const std::string& path, std::size_t extra,
                       const std::vector<std::string>& otherKeys = {}) {
    HeldText e;
    const Json* length = nullptr;
    if (j.is_object()) {
        // otherKeys are accepted here but not read: the caller that names them takes their values
        // itself.
        std::vector<std::string> allowed = otherKeys;
        allowed.push_back(kText);
        allowed.push_back(kLength);
        checkKeys(j, allowed, path);
        e.text = textFromJson(member(j, kText, path), dot(path, kText));
        if (auto it = j.find(kLength); it != j.end())
            length = &*it;
    } else if (j.is_string()) {
        e.text = textFromJson(j, path);
    } else {
        throw TextFormError(path, "expected a string or an object, found " + jsonTypeName(j));
    }
    if (e.text.find('\0') != std::string::npos)
        throw TextFormError(path, "a zero character would end the text there");
    const std::size_t least = e.text.size() + extra;
    // Tested before the cast to 16 bits, which would turn 65536 into 0.
    if (least > 65535)
        throw TextFormError(path, "a text of " + std::to_string(e.text.size()) +
                                      " characters does not fit a length word");
    e.length = static_cast<std::uint16_t>(least);
    if (length) {
        const std::string lengthPath = dot(path, kLength);
        // A given Length can raise the word but not lower it below what the text and extra need.
        // For the text "Yes" with extra 2 the range is 5 to 65535.
        e.length = static_cast<std::uint16_t>(
            integerFromJson(*length, lengthPath, static_cast<std::int64_t>(least), 65535));
    }
    return e;
}

Json questionToJson(const TQuestionEntry& q, bool post) {
    // null marks an entry of length 0, and questionFromJson turns it back into a default entry.
    if (q.Length == 0)
        return nullptr;
    if (!post)
        return entryToJson(q.Length, q.Text);
    // A post question is an object even when its length is the plain one, because its two bytes
    // need a place.
    Json j = Json::object();
    j[kText] = textToJson(q.Text);
    j["Byte1"] = q.Byte1;
    // The name is added only if the table has one for the code. The number alone is read back, so
    // a code beyond the table still survives the round trip.
    if (q.Byte1 < kQuestionStateNames.size())
        j["Byte1Text"] = kQuestionStateNames[q.Byte1];
    j["Byte2"] = q.Byte2;
    if (q.Byte2 < kQuestionGoalNames.size())
        j["Byte2Text"] = kQuestionGoalNames[q.Byte2];
    // The length word counts Byte1 and Byte2 too: a text of 10 bytes normally has length 12, and
    // only another value is written out.
    if (q.Length != q.Text.size() + 2)
        j[kLength] = q.Length;
    return j;
}

TQuestionEntry questionFromJson(const Json& j, const std::string& path, bool post) {
    TQuestionEntry q;
    if (j.is_null())
        return q;
    if (!post) {
        // Before the mission an entry is text alone, so nothing is added to its length. An empty
        // string gives length 0 and is dumped as null the next time.
        HeldText e = entryFromJson(j, path, 0);
        q.Length = e.length;
        q.Text = e.length ? e.text : std::string();
        return q;
    }
    // Needed because entryFromJson would also take a bare string, which has no room for the two
    // bytes.
    objectFromJson(j, path);
    // The two name keys are allowed so that a dump reads back, but they are ignored: editing the
    // words changes nothing, editing the number does.
    HeldText e = entryFromJson(j, path, 2, {"Byte1", "Byte1Text", "Byte2", "Byte2Text"});
    q.Length = e.length;
    q.Text = e.text;
    q.Byte1 = static_cast<std::uint8_t>(
        integerFromJson(member(j, "Byte1", path), dot(path, "Byte1"), 0, 255));
    q.Byte2 = static_cast<std::uint8_t>(
        integerFromJson(member(j, "Byte2", path), dot(path, "Byte2"), 0, 255));
    return q;
}

template <class Entries, class ToJson> Json listToJson(const Entries& entries, ToJson toJson) {
    Json list = Json::array();
    for (const auto& e : entries)
        list.push_back(toJson(e));
    return list;
}

// A list of exactly the entries the mission has.
const Json& fixedList(const Json& top, const char* key, std::size_t count) {
    // The count must match exactly, since callers walk their own entries and index this list with
    // the same number. The reference points into top, which has to outlive it.
    const Json& list = arrayFromJson(member(top, key, ""), key);
    if (list.size() != count)
        throw TextFormError(key, std::to_string(list.size()) + " entries where a mission has " +
                                     std::to_string(count));
    return list;
}

template <class R>
std::vector<R> recordsFromJson(const Json& top, const char* key, const RecordLayout& layout,
                               const char* what) {
    const Json& list = arrayFromJson(member(top, key, ""), key);
    // Checked before the vector is sized, so an overlong list is refused before records are made
    // for it.
    if (list.size() > static_cast<std::size_t>(kMaxRecords))
        throw TextFormError(key, std::to_string(list.size()) + " " + what +
                                     " where a mission holds at most " +
                                     std::to_string(kMaxRecords));
    std::vector<R> records(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        recordFromJson(layout, list[i], records[i].raw, at(key, i));
    return records;
}

void checkKind(const Json& j, const char* kind) {
    objectFromJson(j, "the document");
    const Json& k = member(j, "kind", "");
    // The type is tested first because get<std::string> on another type throws the library's own
    // error, without a path.
    if (!k.is_string() || k.get<std::string>() != kind)
        throw TextFormError("kind", "expected \"" + std::string(kind) + "\", found " + k.dump());
}

// Where the briefing section starts in the file of this mission.
std::size_t briefingOffset(const Mission& m) {
    using namespace tie_layout;
    // Must follow the order in which the file holds its sections. With 2 flight groups and 1
    // message it is the header, two group records, one message record and the global goals.
    return HeaderSize + FlightGroupSize * m.flightGroups.size() + MessageSize * m.messages.size() +
           GlobalGoalsSize;
}

} // namespace

Json dumpMission(const Mission& m) {
    const MissionNames names = MissionNames::of(m);
    // Holds pointers to the header and to names, so both must stay alive until the last
    // recordToJson call below.
    const CodeContext context{&m.header, &names};
    Json j = Json::object();
    j["kind"] = kMissionKind;
    j["header"] = recordToJson(kMissionHeaderLayout, m.header.raw, context);
    j["flightGroups"] = listToJson(m.flightGroups, [&](const TFlightGroup& fg) {
        return recordToJson(kFlightGroupLayout, fg.raw, context);
    });
    j["messages"] = listToJson(m.messages, [&](const TMissionMessage& msg) {
        return recordToJson(kMessageLayout, msg.raw, context);
    });
    j["globalGoals"] = recordToJson(kGlobalGoalsLayout, m.globalGoals.raw, context);
    j["briefing"] = briefingToJson(m.briefing, m.events);
    auto entry = [](const TBriefingTextEntry& e) { return entryToJson(e.Length, e.Text); };
    j["tags"] = listToJson(m.tags, entry);
    j["strings"] = listToJson(m.strings, entry);
    j["preQuestions"] = listToJson(
        m.preQuestions, [](const TQuestionEntry& q) { return questionToJson(q, false); });
    j["postQuestions"] = listToJson(
        m.postQuestions, [](const TQuestionEntry& q) { return questionToJson(q, true); });
    // Only when the file has them, so the dump of an ordinary mission stays as it was.
    if (!m.trailing.empty())
        j["trailing"] = toHexLines(m.trailing);
    return j;
}

Mission buildMission(const Json& j) {
    // The kind comes before the keys, so a document of another kind is refused for that and not
    // for its first unfamiliar key.
    checkKind(j, kMissionKind);
    checkKeys(j, kMissionKeys, "");
    Mission m;
    recordFromJson(kMissionHeaderLayout, member(j, "header", ""), m.header.raw, "header");
    m.flightGroups =
        recordsFromJson<TFlightGroup>(j, "flightGroups", kFlightGroupLayout, "flight groups");
    m.messages = recordsFromJson<TMissionMessage>(j, "messages", kMessageLayout, "messages");
    recordFromJson(kGlobalGoalsLayout, member(j, "globalGoals", ""), m.globalGoals.raw,
                   "globalGoals");
    const BuiltBriefing briefing = briefingFromJson(member(j, "briefing", ""), "briefing");
    // Walks the mission's own entries, whose number fixedList has checked against the list. Each
    // length and text are set together, so a Length given in the document is kept.
    auto texts = [&](auto& entries, const char* key) {
        const Json& list = fixedList(j, key, entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            HeldText e = entryFromJson(list[i], at(key, i), 0);
            entries[i] = {e.length, e.text};
        }
    };
    texts(m.tags, "tags");
    texts(m.strings, "strings");
    auto questions = [&](auto& entries, const char* key, bool post) {
        const Json& list = fixedList(j, key, entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = questionFromJson(list[i], at(key, i), post);
    };
    questions(m.preQuestions, "preQuestions", false);
    questions(m.postQuestions, "postQuestions", true);
    // The member is optional: dumpMission leaves it out when there are no such bytes, and
    // m.trailing then stays as it was made.
    if (j.contains("trailing"))
        m.trailing = fromHexLines(j["trailing"], "trailing");
    // Called once the lists are filled and before the mission is written, because the image has to
    // describe the lists as they now stand.
    m.syncCounts();

    // The file the JSON describes, read as Load reads it, so the mission is in the very
    // state loading gives (a stored briefing it cannot unpack whole included).
    m.briefing = briefing.stored;
    // Gives m the events that belong to the stored briefing before it is written. The table from
    // the document is not used until the comparison below.
    UnpackBriefing(m.briefing, m.events);
    Bytes image = writeMission(m);
    // Puts the stored bytes into the image exactly as the document gave them, whatever
    // writeMission made of that section.
    std::copy(briefing.stored.raw.begin(), briefing.stored.raw.end(),
              image.begin() + static_cast<std::ptrdiff_t>(briefingOffset(m)));
    Mission loaded = readMission(image);
    TBriefingEventTable events = briefing.table;
    // The word count is made equal on a copy, so a difference in that count alone does not pass
    // for an edit.
    events.EventWordCount = loaded.events.EventWordCount;
    // If the events still differ, the table in the document wins over the one unpacked from the
    // stored bytes. The original table is assigned and not the copy, so it brings its own
    // EventWordCount.
    if (!(events == loaded.events))
        loaded.events = briefing.table; // edited in the text
    return loaded;
}

} // namespace korvane::text
