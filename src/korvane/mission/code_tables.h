#pragma once
// Code tables of the flight group record, indexed by the stored code. Every list,
// report and drawing reads its texts from here; nothing indexes a table unchecked.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Texts indexed by a stored code. A code past the end has no entry; text() then names
// the code ("Status 9") so a file with a stray value still shows something.
class CodeTable {
public:
    constexpr CodeTable(std::span<const std::string_view> entries, std::string_view unknownWord)
        : entries_(entries), unknownWord_(unknownWord) {}

    constexpr int size() const { return static_cast<int>(entries_.size()); }
    constexpr bool has(int code) const { return code >= 0 && code < size(); }
    constexpr std::optional<std::string_view> find(int code) const {
        if (!has(code))
            return std::nullopt;
        return entries_[static_cast<std::size_t>(code)];
    }
    // The entry, or the unknown word and the code in decimal.
    std::string text(int code) const;
    // Every entry in code order: the contents of a drop-down list.
    std::vector<std::string> list() const;
    constexpr std::span<const std::string_view> entries() const { return entries_; }
    constexpr std::string_view unknownWord() const { return unknownWord_; }

private:
    std::span<const std::string_view> entries_;
    std::string_view unknownWord_;
};

// "Word 12": the text shown for a code that no table names.
std::string unknownCodeText(std::string_view word, int code);

// Craft types ----------------------------------------------------------------------

struct CraftTypeInfo {
    std::string_view name;       // lists, reports, the mission check
    std::string_view shortName;  // the briefing
    int size;                    // metres, for the mission map's dot sizes
    std::string_view editorName; // the Ship Editor's entry; empty: not in its list
};

inline constexpr int kCraftTypeCount = 91;
// The Ship Editor's "Ship Type" list stops before the last six codes.
inline constexpr int kShipEditorCraftCount = 85;

std::span<const CraftTypeInfo> craftTypes();
// nullptr past the end of the table.
const CraftTypeInfo* findCraftType(int code);
// Name / short name, or "Craft 91" for a code the table does not hold.
std::string craftTypeName(int code);
std::string craftShortName(int code);
// 0 for an unknown code.
int craftSize(int code);
// The 85 entries of the Ship Editor's list; codes it does not offer read "None".
std::vector<std::string> shipEditorCraftList();

// Other fields of the flight group ---------------------------------------------------

namespace codes {
extern const CodeTable status;            // Status, 9
extern const CodeTable missile;           // Missile, 8
extern const CodeTable beam;              // Beam, 4
extern const CodeTable skill;             // Skill, 6
extern const CodeTable markings;          // Markings, 4
extern const CodeTable formation;         // Formation, 13
extern const CodeTable arrivalLevel;      // ArrivalLevel, 6
extern const CodeTable stopCondition;     // StopCondition, 6
extern const CodeTable goalAmountEditor;  // TGoal.Amount in the Ship Editor, 5
extern const CodeTable goalAmountListing; // TGoal.Amount in the mission goals listing, 10
extern const CodeTable pointName;         // point 0 to 14, "Start Point 1" ...
extern const CodeTable pointShortName;    // "SP1" ...
extern const CodeTable briefingOfficers;  // the header's BriefingOfficers, 4
extern const CodeTable textTagColour;     // a briefing text tag's colour, 8
} // namespace codes

} // namespace korvane
