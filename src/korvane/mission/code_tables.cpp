/*
 * Translates numeric mission codes into display text. For most tables the code is simply the
 * position in an array, so the order of entries is part of the data's meaning and a new name can
 * go only at the end. CodeTable serves the plain name lists, while craft types have richer rows
 * reached through findCraftType, on which the name and size lookups are built. Both routes turn a
 * code without an entry into a word and the number, so an unexpected value stays visible on screen
 * instead of failing.
 */
#include "korvane/mission/code_tables.h"

#include <array>

namespace korvane {

// Keeps the number in the text so that different unknown codes stay distinguishable: "Status" and
// 12 give "Status 12", and a negative code keeps its sign, as in "Status -1".
std::string unknownCodeText(std::string_view word, int code) {
    return std::string(word) + " " + std::to_string(code);
}

// Looks the code up first and falls back to the table's own word and the number, so the caller
// gets a printable string for any int and needs no range check of its own.
std::string CodeTable::text(int code) const {
    if (auto entry = find(code))
        return std::string(*entry);
    return unknownCodeText(unknownWord_, code);
}

// Copies the names in code order, so position i in the result is code i. A list control filled
// from it can use its selected index directly as the code, as long as the control does not sort.
std::vector<std::string> CodeTable::list() const {
    return {entries_.begin(), entries_.end()};
}

namespace {

// Columns: name, short name, size in metres, Ship Editor entry ("" when not offered).
constexpr std::array<CraftTypeInfo, kCraftTypeCount> kCraftTypes{{
    {"None", "None", 0, "None"},                                     // 0
    {"X-Wing", "X-W", 15, "X-Wing"},                                 // 1
    {"Y-Wing", "Y-W", 20, "Y-Wing"},                                 // 2
    {"A-Wing", "A-W", 10, "A-Wing"},                                 // 3
    {"B-Wing", "B-W", 15, "B-Wing"},                                 // 4
    {"TIE Fighter", "T/F", 10, "TIE Fighter"},                       // 5
    {"TIE Interceptor", "T/I", 10, "TIE Interceptor"},               // 6
    {"TIE Bomber", "T/B", 10, "TIE Bomber"},                         // 7
    {"TIE Advanced", "T/A", 10, "TIE Advanced"},                     // 8
    {"TIE Defender", "T/D", 10, "TIE Defender"},                     // 9
    {"*TIE New1", "UNK", 0, "None"},                                 // 10
    {"*TIE New2", "UNK", 0, "None"},                                 // 11
    {"Missile Boat", "MIS", 15, "Missile Boat"},                     // 12
    {"T-Wing", "T-W", 10, "T-Wing"},                                 // 13
    {"Z-95 Headhunter", "Z-95", 15, "Z-95 Headhunter"},              // 14
    {"R-41 Starchaser", "R-41", 15, "R-41 Starchaser"},              // 15
    {"Assault Gunboat", "GUN", 15, "Assault Gunboat"},               // 16
    {"Tyderian Shuttle", "SHU", 20, "Tyderian Shuttle"},             // 17
    {"Escort Shuttle", "E/S", 30, "Escort Shuttle"},                 // 18
    {"Patrol Craft", "SPC", 150, "Patrol Craft"},                    // 19
    {"Scout Craft", "SCT", 100, "Scout Craft"},                      // 20
    {"Transport", "TRN", 20, "Transport"},                           // 21
    {"Assault Transport", "ATR", 45, "Assault Transport"},           // 22
    {"Escort Transport", "ETR", 45, "Escort Transport"},             // 23
    {"Tug", "TUG", 5, "Tug"},                                        // 24
    {"Combat Utility Vehicle", "CUV", 15, "Combat Utility Vehicle"}, // 25
    {"Container A", "CN/A", 75, "Container A"},                      // 26
    {"Container B", "CN/B", 55, "Container B"},                      // 27
    {"Container C", "CN/C", 75, "Container C"},                      // 28
    {"Container D", "CN/D", 50, "Container D"},                      // 29
    {"Heavy Lifter", "HLF", 25, "Heavy Lifter"},                     // 30
    {"*Bulk Barge", "UNK", 0, "None"},                               // 31
    {"Freighter", "FRT", 100, "Freighter"},                          // 32
    {"Cargo Ferry", "CARG", 90, "Cargo Ferry"},                      // 33
    {"Modular Conveyor", "CNVYR", 150, "Modular Conveyor"},          // 34
    {"Con Transport", "CTRNS", 100, "Container Transport"},          // 35
    {"*New Freighter 3", "UNK", 0, "None"},                          // 36
    {"Muurian Transport", "MUTR", 40, "Muurian Transport"},          // 37
    {"Corellian Transport", "CORT", 25, "Corellian Transport"},      // 38
    {"*Millenium", "UNK", 0, "None"},                                // 39
    {"Corvette", "CRV", 150, "Corvette"},                            // 40
    {"Modified Corvette", "M/CRV", 150, "Modified Corvette"},        // 41
    {"Nebulon-B Frigate", "FRG", 400, "Nebulon-B Frigate"},          // 42
    {"Modified Frigate", "M/FRG", 250, "Modified Frigate"},          // 43
    {"C-3 Passenger Liner", "LINER", 400, "C-3 Passenger Liner"},    // 44
    {"Carrack Cruiser", "CRKC", 350, "Carrack Cruiser"},             // 45
    {"Strike Cruiser", "STRKC", 450, "Strike Cruiser"},              // 46
    {"Escort Carrier", "ESC", 500, "Escort Carrier"},                // 47
    {"Dreadnaught", "DREAD", 600, "Dreadnaught"},                    // 48
    {"Calamari Cruiser", "CRS", 1300, "Calamari Cruiser"},           // 49
    {"Light Calamari", "CRL", 500, "Light Calamari"},                // 50
    {"Interdictor", "INT", 600, "Interdictor"},                      // 51
    {"Victory SD", "VSD", 900, "Victory SD"},                        // 52
    {"Star Destroyer", "STD", 1600, "Star Destroyer"},               // 53
    {"*Super Destroyer", "UNK", 0, "None"},                          // 54
    {"Container E", "CN/E", 40, "Container E"},                      // 55
    {"Container F", "CN/F", 50, "Container F"},                      // 56
    {"Container G", "CN/G", 25, "Container G"},                      // 57
    {"Container H", "CN/H", 20, "Container H"},                      // 58
    {"Container I", "CN/I", 40, "Container I"},                      // 59
    {"Platform A", "PLT/1", 250, "Platform A"},                      // 60
    {"Platform B", "PLT/2", 250, "Platform B"},                      // 61
    {"Platform C", "PLT/3", 250, "Platform C"},                      // 62
    {"Platform D", "PLT/4", 250, "Platform D"},                      // 63
    {"Platform E", "PLT/5", 250, "Platform E"},                      // 64
    {"Platform F", "PLT/6", 250, "Platform F"},                      // 65
    {"*Platform 7", "PLT/7", 0, "None"},                             // 66
    {"*Platform 8", "PLT/8", 0, "None"},                             // 67
    {"Platform 9", "PLT/9", 0, "None"},                              // 68
    {"X/7 Factory Station", "FAC/1", 500, "X/7 Factory Station"},    // 69
    {"Satellite 1", "SAT/1", 5, "Comm Satellite 1"},                 // 70
    {"Satellite 2", "SAT/2", 5, "Comm Satellite 2"},                 // 71
    {"*Sat3", "UNK", 0, "None"},                                     // 72
    {"*Sat4", "UNK", 0, "None"},                                     // 73
    {"*Sat5", "UNK", 0, "None"},                                     // 74
    {"Mine A", "MINE/A", 5, "Mine A"},                               // 75
    {"Mine B", "MINE/B", 5, "Mine B"},                               // 76
    {"Mine C", "MINE/C", 5, "Mine C"},                               // 77
    {"*Mine4", "UNK", 0, "None"},                                    // 78
    {"*Mine5", "UNK", 0, "None"},                                    // 79
    {"Probe A", "PROBE/A", 5, "Probe A"},                            // 80
    {"Probe B", "PROBE/B", 5, "Probe B"},                            // 81
    {"*Probe3", "UNK", 0, "None"},                                   // 82
    {"Buoy1", "BOUY/1", 5, "Nav Buoy A"},                            // 83
    {"Bouy2", "BOUY/2", 5, "Nav Bouy B"},                            // 84
    {"Unk85", "UNK", 0, ""},                                         // 85
    {"Unk86", "UNK", 0, ""},                                         // 86
    {"Unk87", "UNK", 0, ""},                                         // 87
    {"Unk88", "UNK", 0, ""},                                         // 88
    {"Unk89", "UNK", 0, ""},                                         // 89
    {"Unk90", "UNK", 0, ""},                                         // 90
}};

// Codes 0 to 8 in order. The array length is written out: one name too many fails to compile, but
// one too few leaves an empty name at the end, so change the length together with the names.
constexpr std::array<std::string_view, 9> kStatus{
    "Normal",       "2X Missiles", "1/2 Missiles",   "Shields Down",
    "1/2 Shields",  "Lasers Out",  "Hyperdrive Off", "Shields Off, Recharging",
    "Shields Added"};
// Code 0 means no missile, so the real warheads start at 1: 3 is "Concussion Missile" and 5 its
// advanced form.
constexpr std::array<std::string_view, 8> kMissile{"None",         "Heavy Bomb",
                                                   "Heavy Rocket", "Concussion Missile",
                                                   "Torpedo",      "Adv. Concussion Missile",
                                                   "Adv. Torpedo", "Mag Pulse Torp"};
// As with missiles, 0 stands for no beam and the devices are 1 to 3.
constexpr std::array<std::string_view, 4> kBeam{"None", "Tractor Beam", "Jammer Beam",
                                                "Decoy Beam"};
// Rises from code 0, "Rookie", to code 5, "Top Ace (Invincible)".
constexpr std::array<std::string_view, 6> kSkill{"Rookie",  "Novice", "Veteran",
                                                 "Officer", "Ace",    "Top Ace (Invincible)"};
// There is no "None" entry here: code 0 is already a colour, "Red".
constexpr std::array<std::string_view, 4> kMarkings{"Red", "Gold", "Blue", "Black"};
// Codes 0 to 12, read across the rows: 4 is "Echelon Right", 7 is "Diamond" and 12 is "Reverse
// High Vic".
constexpr std::array<std::string_view, 13> kFormation{
    "Vic",          "Finger Four",   "Line Astern",     "Line Abreast", "Echelon Right",
    "Echelon Left", "Double Astern", "Diamond",         "Stacked",      "High X",
    "Vic Abreast",  "High Vic",      "Reverse High Vic"};
// Codes 1 to 3 each name a single difficulty, while 4 and 5 name a range and 0 sets no
// restriction.
constexpr std::array<std::string_view, 6> kArrivalLevel{
    "All Levels", "Easy Only", "Medium Only", "Hard Only", "Better Than Easy", "Less Than Hard"};
// Each completes "Flight Group will stop its mission when".
constexpr std::array<std::string_view, 6> kStopCondition{"none",
                                                         "its shields are down",
                                                         "unknown",
                                                         "it is out of missiles",
                                                         "it's hull is at 50% strength",
                                                         "it is attacked"};
// Worded to stand alone as choices in a list. Its five codes mean the same as the first five of
// kGoalAmountListing, so the two must be changed together.
constexpr std::array<std::string_view, 5> kGoalAmountEditor{
    "100 percent", "50 percent", "At least one", "All but one", "The special craft in"};
// Worded to run on into whatever the amount applies to, as in "50% of all". Codes 5 to 9 have
// dashes here, while the editor's table stops at 4 and so offers no dash rows to choose from.
constexpr std::array<std::string_view, 10> kGoalAmountListing{"100% of all",
                                                              "50% of all",
                                                              "At least one of all",
                                                              "All but one of all",
                                                              "The special craft in",
                                                              "---",
                                                              "---",
                                                              "---",
                                                              "---",
                                                              "---"};
// The index is the point number used throughout the map code: 0 to 3 are start points, 4 to 11 the
// eight waypoints that firstOpening puts in the second set, 12 and 13 the rendezvous and
// hyperspace points. Point 14 is outside the mission map's kMapPointCount but can still be copied
// by copyPoints.
constexpr std::array<std::string_view, 15> kPointName{
    "Start Point 1", "Start Point 2", "Start Point 3",    "Start Point 4",    "Waypoint 1",
    "Waypoint 2",    "Waypoint 3",    "Waypoint 4",       "Waypoint 5",       "Waypoint 6",
    "Waypoint 7",    "Waypoint 8",    "Rendezvous Point", "Hyperspace Point", "Briefing Point"};
// The mission header's briefing officers and a text tag's colour.
constexpr std::array<std::string_view, 4> kBriefingOfficers{
    "None", "Both Officers", "Flight Officer", "Secret Order Officer"};
// "Red" stands at both 1 and 4, so a name cannot be turned back into its code; keep the number
// wherever the colour must be stored.
constexpr std::array<std::string_view, 8> kTextTagColour{"Green", "Red",       "Purple", "Blue",
                                                         "Red",   "Light Red", "Gray",   "White"};
// Runs parallel to kPointName, so the same index must name the same point in both: 4 is "Waypoint
// 1" and "WP1", 12 is "Rendezvous Point" and "RNDV".
constexpr std::array<std::string_view, 15> kPointShortName{"SP1", "SP2", "SP3",  "SP4", "WP1",
                                                           "WP2", "WP3", "WP4",  "WP5", "WP6",
                                                           "WP7", "WP8", "RNDV", "HYP", "BRF"};

// Shared by the long and short name lookups, so an unknown craft reads the same in both: code -1
// gives "Craft -1".
constexpr std::string_view kCraftWord = "Craft";

} // namespace

// The span views a constant array with static lifetime, so it can be kept for as long as the
// program runs. Row i describes craft code i.
std::span<const CraftTypeInfo> craftTypes() {
    return kCraftTypes;
}

// The one range check behind the craft lookups below. A null result means the code has no row at
// all; rows with a starred name or "UNK" are still found, so code 10 gives a valid pointer with
// size 0.
const CraftTypeInfo* findCraftType(int code) {
    if (code < 0 || code >= kCraftTypeCount)
        return nullptr;
    // Points into the static table, so the caller must not free it and may hold on to it.
    return &kCraftTypes[static_cast<std::size_t>(code)];
}

// Returns the name column as it stands, including a leading asterisk: code 10 gives "*TIE New1",
// although the Ship Editor column shows "None" for it.
std::string craftTypeName(int code) {
    const CraftTypeInfo* info = findCraftType(code);
    return info ? std::string(info->name) : unknownCodeText(kCraftWord, code);
}

// Short names are not unique: codes 10, 11 and 31, among others, share "UNK", so this text suits
// labels but cannot identify a craft.
std::string craftShortName(int code) {
    const CraftTypeInfo* info = findCraftType(code);
    return info ? std::string(info->shortName) : unknownCodeText(kCraftWord, code);
}

// Gives metres. A result of 0 is ambiguous: code -1 has no row, while code 10 has a row without a
// size. A caller that must tell them apart, or that divides by the size, should start from
// findCraftType.
int craftSize(int code) {
    const CraftTypeInfo* info = findCraftType(code);
    return info ? info->size : 0;
}

// Takes the editor column, whose wording can differ from the name column: code 35 is "Container
// Transport" here and "Con Transport" in craftTypeName.
std::vector<std::string> shipEditorCraftList() {
    std::vector<std::string> list;
    list.reserve(kShipEditorCraftCount);
    // Takes an unbroken run of codes from 0 and skips none, so the list position equals the craft
    // code. Types not on offer keep their place as "None", which is why that text appears several
    // times. Rows from 85 on have an empty editor name and would show as blank entries if the
    // count reached them.
    for (int code = 0; code < kShipEditorCraftCount; ++code)
        list.emplace_back(kCraftTypes[static_cast<std::size_t>(code)].editorName);
    return list;
}

namespace codes {
// The second argument is the word text() puts before a code that has no entry. Being constexpr,
// these tables are ready before any run-time initialisation, so other globals may use them while
// they are being set up.
constexpr CodeTable status{kStatus, "Status"};
constexpr CodeTable missile{kMissile, "Missile"};
constexpr CodeTable beam{kBeam, "Beam"};
constexpr CodeTable skill{kSkill, "Skill"};
constexpr CodeTable markings{kMarkings, "Markings"};
constexpr CodeTable formation{kFormation, "Formation"};
// The fallback words are short labels and need not match the table's name: an unknown arrival
// level reads "Level" and its number, an unknown stop condition "Stop" and its number.
constexpr CodeTable arrivalLevel{kArrivalLevel, "Level"};
constexpr CodeTable stopCondition{kStopCondition, "Stop"};
// Use this table to fill a choice and goalAmountListing to build a sentence. They share the word
// "Amount", so a code neither of them has reads the same in both places.
constexpr CodeTable goalAmountEditor{kGoalAmountEditor, "Amount"};
constexpr CodeTable goalAmountListing{kGoalAmountListing, "Amount"};
// The long and short point tables share their fallback word too, so a point number beyond 14 is
// not abbreviated in the short form.
constexpr CodeTable pointName{kPointName, "Point"};
constexpr CodeTable pointShortName{kPointShortName, "Point"};
constexpr CodeTable briefingOfficers{kBriefingOfficers, "Officers"};
constexpr CodeTable textTagColour{kTextTagColour, "Colour"};
} // namespace codes

} // namespace korvane
