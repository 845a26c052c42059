/*
 * Converts a briefing's event table to JSON and back. Writing emits the header words and the
 * events, then packs the table again and adds the stored bytes as hex only if the packed bytes
 * differ from them. Reading checks every key and value, rebuilds the table, and takes the stored
 * bytes from the hex if given, otherwise by packing the table. Both directions choose an event's
 * argument keys through argumentKeys and reach the fields through argument, so those two must
 * agree.
 */
#include "korvane/text/briefing_json.h"

#include <algorithm>
#include <array>

#include "korvane/mission/code_tables.h"

namespace korvane::text {

namespace {

constexpr const char* kEndMarkerName = "End Marker";
constexpr const char* kStored = "stored";
constexpr const char* kEvents = "events";
constexpr std::array<const char*, 4> kHeaderWords = {"BriefingLength", "Option1", "Option2",
                                                     "Option3"};

// The order here must match kHeaderWords, since both are indexed by the same k. The pointer aims
// into t, so a write through it changes the caller's table; k must be below 4.
std::int16_t* headerCopy(TBriefingEventTable& t, std::size_t k) {
    std::array<std::int16_t*, 4> words = {&t.BriefingLength, &t.Option1, &t.Option2, &t.Option3};
    return words[k];
}

std::string typeName(int code) {
    return code == EvEndMarker ? kEndMarkerName : eventTypeName(code);
}

// Argument keys in stream order by argument count.
std::vector<std::string> argumentKeys(int count) {
    switch (count) {
    case 1: return {"Tag"};
    case 2: return {"X", "Y"};
    case 4: return {"Tag", "X", "Y", "Color"};
    // Any other count gives no keys, so a new argument count needs a case here before its
    // arguments are written or read.
    default: return {};
    }
}

// Whatever is not Tag, X or Y falls through to Color, so only keys from argumentKeys may be
// passed.
std::int16_t* argument(TBriefingEvent& e, const std::string& key) {
    if (key == "Tag")
        return &e.Tag;
    if (key == "X")
        return &e.X;
    if (key == "Y")
        return &e.Y;
    return &e.Color;
}

// Taken by value because argument needs an event it may point into for writing.
Json eventToJson(TBriefingEvent e) {
    Json j = Json::object();
    j["Time"] = e.Time;
    j["Type"] = e.EventType;
    j["TypeText"] = typeName(e.EventType);
    // A type without a known argument count is still written, with its time and type but no
    // arguments; eventFromJson refuses such a type.
    const int count = eventArgumentCount(e.EventType).value_or(0);
    for (const auto& key : argumentKeys(count))
        j[key] = *argument(e, key);
    // Color occurs only in the four-argument form. The name is added when the table has one and is
    // an aid for the reader; the number is what gets read back.
    if (count == 4)
        if (const auto colour = codes::textTagColour.find(e.Color))
            j["ColorText"] = std::string(*colour);
    return j;
}

TBriefingEvent eventFromJson(const Json& j, const std::string& path) {
    objectFromJson(j, path);
    TBriefingEvent e;
    // The range is that of a signed 16-bit word, so the cast cannot change the value.
    e.Time = static_cast<std::int16_t>(
        integerFromJson(member(j, "Time", path), dot(path, "Time"), -32768, 32767));
    e.EventType = static_cast<std::int16_t>(
        integerFromJson(member(j, "Type", path), dot(path, "Type"), -32768, 32767));
    // The type has to be known first, as it decides which other keys the event may and must have.
    const auto count = eventArgumentCount(e.EventType);
    if (!count)
        throw TextFormError(dot(path, "Type"), std::to_string(e.EventType) +
                                                   " is not an event type the briefing "
                                                   "can store");
    // TypeText and ColorText are accepted but not read, so editing them alone changes nothing.
    std::vector<std::string> allowed = {"Time", "Type", "TypeText"};
    const auto keys = argumentKeys(*count);
    allowed.insert(allowed.end(), keys.begin(), keys.end());
    if (*count == 4)
        allowed.push_back("ColorText");
    for (const auto& [key, value] : j.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw TextFormError(dot(path, key),
                                "unknown key for a " + typeName(e.EventType) + " event");
    for (const auto& key : keys)
        *argument(e, key) = static_cast<std::int16_t>(
            integerFromJson(member(j, key, path), dot(path, key), -32768, 32767));
    return e;
}

} // namespace

Json briefingToJson(const TBriefing& stored, const TBriefingEventTable& table) {
    Json j = Json::object();
    // headerCopy hands out writable pointers, so it works on a copy of the const table.
    TBriefingEventTable copy = table;
    for (std::size_t k = 0; k < kHeaderWords.size(); ++k)
        j[kHeaderWords[k]] = headerWord(*headerCopy(copy, k));
    Json events = Json::array();
    // The clamp keeps the index inside Events: a negative count writes no events, and one that is
    // too large stops at kMaxBriefingEvents.
    for (int i = 0; i < std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents); ++i)
        events.push_back(eventToJson(table.Events[static_cast<std::size_t>(i)]));
    j[kEvents] = std::move(events);
    TBriefing packed;
    PackBriefing(table, packed);
    if (packed.raw != stored.raw)
        j[kStored] = toHexLines(stored.raw);
    return j;
}

BuiltBriefing briefingFromJson(const Json& j, const std::string& path) {
    objectFromJson(j, path);
    std::vector<std::string> allowed(kHeaderWords.begin(), kHeaderWords.end());
    allowed.push_back(kEvents);
    allowed.push_back(kStored);
    checkKeys(j, allowed, path);
    BuiltBriefing out;
    TBriefingEventTable& t = out.table;
    // Read as unsigned, kept as signed with the same bits: 65535 becomes -1.
    for (std::size_t k = 0; k < kHeaderWords.size(); ++k)
        *headerCopy(t, k) = static_cast<std::int16_t>(static_cast<std::uint16_t>(integerFromJson(
            member(j, kHeaderWords[k], path), dot(path, kHeaderWords[k]), 0, 65535)));
    const std::string eventsPath = dot(path, kEvents);
    const Json& events = arrayFromJson(member(j, kEvents, path), path);
    // Must come before the loop below, which writes to t.Events by index.
    if (events.size() > static_cast<std::size_t>(kMaxBriefingEvents))
        throw TextFormError(eventsPath, std::to_string(events.size()) +
                                            " events where the briefing holds at most " +
                                            std::to_string(kMaxBriefingEvents));
    for (std::size_t i = 0; i < events.size(); ++i)
        t.Events[i] = eventFromJson(events[i], at(eventsPath, i));
    t.EventCount = static_cast<std::int16_t>(events.size());
    // A list within the event limit can still need more words than the section holds, so the
    // packed size is checked separately.
    if (t.packedWordCount() > kBriefingEventWords)
        throw TextFormError(eventsPath, "the events need " + std::to_string(t.packedWordCount()) +
                                            " words where the briefing holds " +
                                            std::to_string(kBriefingEventWords));
    t.EventWordCount = static_cast<std::int16_t>(t.packedWordCount());
    // Given bytes are not compared with the events here; both go back to the caller, and
    // buildMission settles which events to keep.
    if (auto it = j.find(kStored); it != j.end()) {
        Bytes stored = fromHexLines(*it, dot(path, kStored));
        // The copy below has no bound of its own, so the size must match exactly.
        if (stored.size() != TBriefing::Size)
            throw TextFormError(dot(path, kStored), std::to_string(stored.size()) +
                                                        " bytes where the briefing section has " +
                                                        std::to_string(TBriefing::Size));
        std::copy(stored.begin(), stored.end(), out.stored.raw.begin());
    } else {
        PackBriefing(t, out.stored);
    }
    return out;
}

} // namespace korvane::text
