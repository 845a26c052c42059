// The text form's parser: nlohmann's event (SAX) parser with a document builder of our
// own, so every limit is checked as the text is read, in time linear in its size, and
// every refusal names the place in the document where it happened.
#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_set>

#include "korvane/battle/lfd_file.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission.h"
#include "korvane/text/json_form.h"

namespace korvane::text {

namespace {

constexpr int kMaxDepth = 16;
// No object of a dump has near this many keys (a flight group has some 80).
constexpr std::size_t kMaxKeys = 256;
// Lists not named below: the arrays of records, the longest of which has 400 entries.
constexpr std::size_t kMaxOtherEntries = 4096;
// Values of every kind together: the largest battle's dump has some 600,000 (its
// picture's lines and its strings); this bounds the memory a document takes.
constexpr std::size_t kMaxValues = std::size_t{1} << 20;

// A list whose entries the file format counts, found by where it lies.
struct ListLimit {
    std::size_t most;
    const char* what;   // "flight groups"
    const char* holder; // "a mission"
};

struct Frame {
    Json* value;
    std::string key;       // the name in its parent object, or
    std::size_t index = 0; // the place in its parent list
    bool inList = false;
    ListLimit limit{kMaxOtherEntries, "entries", nullptr};
    std::size_t hexBytes = 0; // of the picture's lines, as they come
    // An object's keys so far: looked up by hash, as the object's own lookup is a scan.
    std::unordered_set<std::string> keys;
};

class DocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(number_integer_t v) { return add(v); }
    bool number_unsigned(number_unsigned_t v) { return add(v); }
    bool number_float(number_float_t v, const string_t&) { return add(v); }
    bool string(string_t& v) {
        countHexBytes(v.size());
        return add(std::move(v));
    }
    bool binary(binary_t&) { return false; } // only in binary formats

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(string_t& k) {
        Frame& f = stack_.back();
        if (f.keys.count(k))
            throw TextFormError(dot(path(), k), "the key is given twice; a key may appear once "
                                                "in an object");
        if (f.keys.size() == kMaxKeys)
            throw TextFormError(path(), "an object of more than " + std::to_string(kMaxKeys) +
                                            " keys, more than any of a mission or battle has");
        f.keys.insert(k);
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string where = path();
        throw Error("The text is not valid JSON" + (where.empty() ? "" : " (in " + where + ")") +
                    ": " + e.what());
    }

private:
    std::vector<Frame> stack_;
    std::string key_;
    std::size_t values_ = 0;

    // The path of the innermost open container ("" for the document itself).
    std::string path() const {
        std::string p;
        for (std::size_t i = 1; i < stack_.size(); ++i)
            p = stack_[i].inList ? at(p, stack_[i].index) : dot(p, stack_[i].key);
        return p;
    }

    bool topLevelKey(const char* name) const {
        return stack_.size() == 1 && stack_[0].value->is_object() && key_ == name;
    }

    // The limit of a list opened where it is now opened.
    ListLimit limitHere() const {
        using namespace lfd_layout;
        static const struct {
            const char* key;
            ListLimit limit;
        } kTopLists[] = {
            {"flightGroups", {kMaxRecords, "flight groups", "a mission"}},
            {"messages", {kMaxRecords, "messages", "a mission"}},
            {"tags", {kTagCount, "tags", "a mission"}},
            {"strings", {kStringCount, "strings", "a mission"}},
            {"preQuestions", {kQuestionCount, "questions", "a mission"}},
            {"postQuestions", {kQuestionCount, "questions", "a mission"}},
            {"sections", {MaxSections, "sections", "a battle"}},
            // Its bytes are limited as they come; its lines by the values above.
            {"picture", {kMaxValues, "lines", "a battle's picture"}},
        };
        for (const auto& t : kTopLists)
            if (topLevelKey(t.key))
                return t.limit;
        if (stack_.size() == 2 && stack_[1].key == "sections" && stack_[1].value->is_array())
            return {MaxStrings, "strings", "a battle's section"};
        if (stack_.size() == 2 && stack_[1].key == "briefing" && stack_[1].value->is_object() &&
            key_ == "events")
            return {static_cast<std::size_t>(kMaxBriefingEvents), "events", "the briefing"};
        return {kMaxOtherEntries, "entries", nullptr};
    }

    // Hex lines hold two digits a byte; the picture's are counted as they come, so a
    // picture larger than any battle holds stops the reading at once.
    void countHexBytes(std::size_t digits) {
        if (stack_.size() != 2 || stack_[1].key != "picture" || !stack_[1].value->is_array())
            return;
        Frame& f = stack_.back();
        f.hexBytes += digits / 2;
        if (f.hexBytes > lfd_layout::MaxPictureBytes)
            throw TextFormError("picture", "more than " +
                                               std::to_string(lfd_layout::MaxPictureBytes) +
                                               " bytes; a battle's picture holds at most " +
                                               std::to_string(lfd_layout::MaxPictureBytes));
    }

    // Where the next value goes, checked against its list's limit.
    Json* place(Json&& v) {
        if (++values_ > kMaxValues)
            throw TextFormError(path().empty() ? "the document" : path(),
                                "more than " + std::to_string(kMaxValues) +
                                    " values, more than any mission or battle has");
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Frame& f = stack_.back();
        if (f.value->is_object()) {
            // Appended without the object's own scan for the key: key() has refused a
            // second one already.
            auto& members = f.value->get_ref<Json::object_t&>();
            members.emplace_back(key_, std::move(v));
            return &members.back().second;
        }
        if (f.value->size() == f.limit.most) {
            std::string what = "more than " + std::to_string(f.limit.most) + " " + f.limit.what;
            if (f.limit.holder)
                what += "; " + std::string(f.limit.holder) + " holds at most " +
                        std::to_string(f.limit.most);
            else
                what += ", longer than any list of a mission or battle";
            throw TextFormError(path(), what);
        }
        f.value->push_back(std::move(v));
        return &f.value->back();
    }

    bool add(Json&& v) {
        place(std::move(v));
        return true;
    }

    bool open(Json&& container) {
        Frame f{nullptr, {}, 0, false, limitHere(), 0, {}};
        if (!stack_.empty()) {
            f.inList = stack_.back().value->is_array();
            f.index = stack_.back().value->size();
            f.key = f.inList ? stack_.back().key : key_;
        }
        if (stack_.size() == kMaxDepth) {
            std::string where = path();
            throw TextFormError(where.empty() ? "the document" : where,
                                "nests deeper than a mission or battle does (more than " +
                                    std::to_string(kMaxDepth) + " levels)");
        }
        f.value = place(std::move(container));
        stack_.push_back(std::move(f));
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }
};

} // namespace

Json parseDocument(std::span<const std::uint8_t> text) {
    // nlohmann's reader takes a zero byte for the end of the text and would drop what
    // follows; no JSON text holds one, so one anywhere is refused, where it is.
    if (auto zero = std::find(text.begin(), text.end(), std::uint8_t{0}); zero != text.end()) {
        const auto line = std::count(text.begin(), zero, std::uint8_t{'\n'}) + 1;
        const auto lineStart =
            std::find(std::make_reverse_iterator(zero), std::make_reverse_iterator(text.begin()),
                      std::uint8_t{'\n'});
        const auto column = std::distance(lineStart.base(), zero) + 1;
        throw Error("The text is not valid JSON: a zero byte at line " + std::to_string(line) +
                    ", column " + std::to_string(column) + "; no JSON text holds one");
    }
    DocumentBuilder builder;
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) { // numbers past a double
        throw Error(std::string("The text is not valid JSON: ") + e.what());
    }
    return std::move(builder.root);
}

} // namespace korvane::text
