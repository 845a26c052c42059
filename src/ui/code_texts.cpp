/*
 * Shows the game's table words in the installed language while the program goes on working with
 * the English ones. codeText() looks a word up in the table of marked words and translates it if
 * found; other words go through fromGameText(). The functions that fill a combo box put the shown
 * text on the item and the English word beside it under kEnglishRole, and codeEntry() reads that
 * word back. The visible text of an item is therefore no key to its code, and a word has to stand
 * in the table before it can be translated.
 */
#include "ui/code_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QSignalBlocker>

#include <algorithm>
#include <unordered_set>

#include "korvane/mission/conditions.h"
#include "ui/form_controls.h"

namespace korvane::ui {

namespace {

// The tables' words word for word, here for lupdate to find (tests/ui/code_texts_test.cpp
// checks that each word the tables hold is here and translated). Craft names stay as the
// game shows them, and so do the short point names ("SP1") and "Unk 00".
const char* const kListed[] = {
    // code_tables.cpp: status
    QT_TRANSLATE_NOOP("korvane::Codes", "Normal"),
    QT_TRANSLATE_NOOP("korvane::Codes", "2X Missiles"),
    QT_TRANSLATE_NOOP("korvane::Codes", "1/2 Missiles"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Shields Down"),
    QT_TRANSLATE_NOOP("korvane::Codes", "1/2 Shields"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Lasers Out"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Hyperdrive Off"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Shields Off, Recharging"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Shields Added"),
    // missile, beam
    QT_TRANSLATE_NOOP("korvane::Codes", "None"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Heavy Bomb"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Heavy Rocket"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Concussion Missile"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Torpedo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Adv. Concussion Missile"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Adv. Torpedo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Mag Pulse Torp"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Tractor Beam"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Jammer Beam"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Decoy Beam"),
    // skill, markings, a text tag's colour
    QT_TRANSLATE_NOOP("korvane::Codes", "Rookie"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Novice"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Veteran"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Officer"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Ace"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Top Ace (Invincible)"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Red"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Gold"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Blue"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Black"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Green"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Purple"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Light Red"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Gray"),
    QT_TRANSLATE_NOOP("korvane::Codes", "White"),
    // formation
    QT_TRANSLATE_NOOP("korvane::Codes", "Vic"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Finger Four"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Line Astern"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Line Abreast"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Echelon Right"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Echelon Left"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Double Astern"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Diamond"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Stacked"),
    QT_TRANSLATE_NOOP("korvane::Codes", "High X"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Vic Abreast"),
    QT_TRANSLATE_NOOP("korvane::Codes", "High Vic"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Reverse High Vic"),
    // arrival difficulty level
    QT_TRANSLATE_NOOP("korvane::Codes", "All Levels"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Easy Only"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Medium Only"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Hard Only"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Better Than Easy"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Less Than Hard"),
    // stop condition: each completes "Flight Group will stop its mission when"
    QT_TRANSLATE_NOOP("korvane::Codes", "none"),
    QT_TRANSLATE_NOOP("korvane::Codes", "its shields are down"),
    QT_TRANSLATE_NOOP("korvane::Codes", "unknown"),
    QT_TRANSLATE_NOOP("korvane::Codes", "it is out of missiles"),
    QT_TRANSLATE_NOOP("korvane::Codes", "it's hull is at 50% strength"),
    QT_TRANSLATE_NOOP("korvane::Codes", "it is attacked"),
    // a flight group's own goal amount: "... of this flight group must"
    QT_TRANSLATE_NOOP("korvane::Codes", "100 percent"),
    QT_TRANSLATE_NOOP("korvane::Codes", "50 percent"),
    QT_TRANSLATE_NOOP("korvane::Codes", "At least one"),
    QT_TRANSLATE_NOOP("korvane::Codes", "All but one"),
    QT_TRANSLATE_NOOP("korvane::Codes", "The special craft in"),
    // points
    QT_TRANSLATE_NOOP("korvane::Codes", "Start Point 1"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Start Point 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Start Point 3"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Start Point 4"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 1"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 3"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 4"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 5"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 6"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 7"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waypoint 8"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Rendezvous Point"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Hyperspace Point"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Briefing Point"),
    // the mission's briefing officers
    QT_TRANSLATE_NOOP("korvane::Codes", "Both Officers"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Officer"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Secret Order Officer"),
    // conditions.cpp: "Depends On" categories
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Ship Type"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Ship Category"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Object Category"),
    QT_TRANSLATE_NOOP("korvane::Codes", "IFF Code"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Ship Orders"),
    QT_TRANSLATE_NOOP("korvane::Codes", "?\?-7-?\?"),
    QT_TRANSLATE_NOOP("korvane::Codes", "?\?-8-?\?"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Miscellaneous"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Next Order"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Next Ship"),
    // ship and object categories
    QT_TRANSLATE_NOOP("korvane::Codes", "Starfighters"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Transport Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Freighter Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Utility Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Platforms"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Mines"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Space Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Weapons"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Satellites"),
    // craft by their orders (Ship Orders and Miscellaneous)
    QT_TRANSLATE_NOOP("korvane::Codes", "Stationary Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Returning to Base"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Non-evading Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Flying in Formation"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Rendezvousing Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Disabled Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Awaiting Boarding"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft on Free Patrol"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Attacking Escorts"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Attacking in Response"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Escorting Fighters"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Attempting to Disable"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Delivering Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Seizing Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Exchanging Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Capturing Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Destroying Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Craft Picking Up Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waiting Fighters"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Waiting Starships"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Patrolling Starships"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships Waiting for Returning Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships Waiting to Dispatch Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships Waiting for Boarding Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships Waiting for Boarding Craft to Appear"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starships Returning to Base"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Rookie Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Novice Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Veteran Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Officer Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Ace Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Top Ace Flown Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Rebel Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Imperial Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "---"),
    QT_TRANSLATE_NOOP("korvane::Codes", ",---"),
    // amounts: "[amount] [what] must [action]"
    QT_TRANSLATE_NOOP("korvane::Codes", "100% of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "75% of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "50% of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "25% of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "At least one of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "All but one of all"),
    QT_TRANSLATE_NOOP("korvane::Codes", "All non-special craft in"),
    QT_TRANSLATE_NOOP("korvane::Codes", "All non-player craft in"),
    QT_TRANSLATE_NOOP("korvane::Codes", "The player's craft in"),
    // actions of conditions and of a flight group's own goals
    QT_TRANSLATE_NOOP("korvane::Codes", "always"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Always"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be created"),
    QT_TRANSLATE_NOOP("korvane::Codes", "arrive"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be destroyed"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be attacked"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be captured"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be identified"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be boarded"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be docked with"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be disabled"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have survived"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its primary mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its primary mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its secondary mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its secondary mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its bonus mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its bonus mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its Primary Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its Primary Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its Secondary Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its Secondary Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have completed its Bonus Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have failed its Bonus Mission"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be dropped off"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be reinforced"),
    QT_TRANSLATE_NOOP("korvane::Codes", "have started to be captured"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be blasted to 50% hull strength"),
    QT_TRANSLATE_NOOP("korvane::Codes", "be blasted to 50% hull"),
    QT_TRANSLATE_NOOP("korvane::Codes", "run out of missiles"),
    // orders.cpp: orders
    QT_TRANSLATE_NOOP("korvane::Codes", "Hold Station"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Go Home"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Circle"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Circle and Evade"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Rendezvous"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Await Boarding (Disabled)"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Await Boarding (Disabled) 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Attack Target"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Attack Escorters"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Unknown ?\??"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Escort"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Disable Target"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Board and Give Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Board and Take Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Board and Exchange Cargo"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Board and Capture"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Board and Contact"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Pick Up Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Drop Off Craft"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Wait"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Wait 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Circle"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Wait Return"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Wait Create"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Protect"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Protect II"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Attack"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Disable"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Wait"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Go Home"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Wait 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Board"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Board and Repair"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Hold Station"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Hold Station 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Fly Home"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Evade Waypoint"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Evade Waypoint II"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Rendezvous"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Starship Disabled"),
    // what an order's numbers mean
    QT_TRANSLATE_NOOP("korvane::Codes", "Meaningless"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Number of Loops"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Number of dockings to wait for"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Docking Time - (x5 seconds)"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Number of docking ops to do"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Unknown"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group to Drop Off"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Time to Wait - (x5 seconds)"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Num 1 Repeats - Unkown Function"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Num 2 Repeats - Unkown Function"),
    QT_TRANSLATE_NOOP("korvane::Codes", "the special ship in"),
    // what each order does
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group is stationary, but not disabled."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The flight group returns to its mothership or enters hyperspace."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The flight group circles through its waypoints and fires at its targets."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group circles through its waypoints, fires at targets, and evades enemy fire."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group flies to its rendezvous point and waits for X number of dockings."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group is disabled."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group attacks its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The flight group attacks flight groups with orders to escort."),
    QT_TRANSLATE_NOOP("korvane::Codes", "Unknown."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group escorts its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group disables its targets."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group boards its targets and gives its cargo.  Targets must be stationary."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group boards its targets and takes their cargo.  Targets must be stationary."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group boards its targets and exchanges cargo.  Targets must be stationary."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group boards its targets and captures them.  Targets must be disabled."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group boards its target and contacts it.  Targets must be disabled."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The flight group picks up its target.  Targets must be stationary."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The flight group drops off the indicated flight group.  See help file for more info."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The flight group waits for the specified amount of time."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The starship circles through its waypoints and fires at its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship waits for all flight groups with it "
                                        "specified as mothership to reboard itself."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The starship waits until all flight groups with it designated mothership arrive."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship flies through its waypoints and fires at "
                                        "craft that have attacked its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The starship flies through its waypoints and attacks its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The starship flies through its waypoints and disables its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship waits the specified amount of time."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship enters hyperspace."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The starship boards its targets.  Targets must be stopped."),
    QT_TRANSLATE_NOOP(
        "korvane::Codes",
        "The starship boards its targets and repairs their systems.  Targets must be stopped."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship sits still and shoots at its targets."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship circles waypoint one."),
    QT_TRANSLATE_NOOP("korvane::Codes",
                      "The starship flies to waypoint one and rendezvouses with other craft."),
    QT_TRANSLATE_NOOP("korvane::Codes", "The starship is disabled."),
    // goals_listing.h: the Mission Goals listing's kinds; forms/various.h
    QT_TRANSLATE_NOOP("korvane::Codes", "Primary Goals"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Secondary Goals"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Bonus Goals"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Secret Goals"),
    QT_TRANSLATE_NOOP("korvane::Codes", "(various)"),
    // briefing: event types (event_table.cpp), questions (questions.h)
    QT_TRANSLATE_NOOP("korvane::Codes", "Stop Point"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Title Text"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Caption Text"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Move Map"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Zoom Map"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Clear Boxes"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 1"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 3"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 4"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 5"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 6"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 7"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Flight Group Tag 8"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 1"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 3"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 4"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 5"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 6"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 7"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Text Tag 8"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Clear Text Tags"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Pre-Mission Officer Questions"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Pre-Mission Secret Order Questions"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Post-Mission Officer Questions"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Post-Mission Secret Order Questions"),
    QT_TRANSLATE_NOOP("korvane::Codes", "successful"),
    QT_TRANSLATE_NOOP("korvane::Codes", "failed"),
    // The condition lists' unnamed codes; the state list's eighth keeps the trailing space
    // it has in the library, so it is listed as a word of its own.
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 1"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 2"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 3"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 4"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 5"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 6"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 7"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 8"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 8 "),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 9"),
    QT_TRANSLATE_NOOP("korvane::Codes", "Item 10"),
};

// The English word of an entry, beside its shown text.
constexpr int kEnglishRole = Qt::UserRole + 40;

// Whole strings are compared, so case and spaces count: "always" and "Always" are two entries, and
// "Item 8 " with its trailing space is found apart from "Item 8". A word that differs from its
// entry in one character is not found, and codeText() then shows it untranslated without any
// error. When a word changes in the library, its entry here has to change in the same way.
bool listed(std::string_view english) {
    static const std::unordered_set<std::string_view> words(std::begin(kListed), std::end(kListed));
    return words.contains(english);
}

// Categories whose parameters are names of the mission or of the game, not table words.
bool namesCategory(int category) {
    // The lookup goes by text alone, so a name that equals a table word would be translated like
    // it: "Gold" is in the table as a colour, and a flight group called Gold would appear under
    // another name. A category not tested here counts as one of table words, so a new category
    // that lists names has to be added.
    return category == depend::FlightGroup || category == depend::ShipType ||
           category == depend::IffCode;
}

} // namespace

// Gives the text to show for one English word. "Torpedo" is listed and gets its translation; "SP1"
// is not and takes the fromGameText() path, as does an empty word. Callers can therefore pass
// lists that mix table words and names without sorting them first. The result follows the
// translator installed at the time of the call, so a text already put into a widget does not
// change with the language until it is set again.
QString codeText(std::string_view english) {
    if (!listed(english))
        return fromGameText(english);
    // translate() needs a terminated string, which a string_view does not promise, hence the copy.
    // It lives to the end of the statement, by when the result is a QString of its own. Qt looks
    // up context and source text together, so kCodesContext has to be the context the table's
    // entries are marked with, or no translation is found. Where there is none, Qt returns the
    // source text, and the English word shows.
    return QCoreApplication::translate(kCodesContext, std::string(english).c_str());
}

// Keeps order and length, with unlisted and empty words in their places, so a position in the
// result is also the position in the list passed in.
QStringList codeTexts(const std::vector<std::string>& english) {
    QStringList out;
    for (const std::string& e : english)
        out << codeText(e);
    return out;
}

// Hands out the table itself, not a copy. The span takes its length from the array, so a new entry
// is counted without a change here, and it stays valid for the whole run because the array is
// static. The order is that of the source lines; listed() does not depend on it.
std::span<const char* const> listedCodeWords() {
    return kListed;
}

namespace {

// A list whose words came out wider than the English ones gets the room its widest word
// needs: a fixed list (unlike the lists of names) must show its words whole.
void roomForTranslation(QComboBox* list, const std::vector<std::string>& entries) {
    // Measured in the list's own font, as the widths are turned into a number of its characters
    // below. The shown texts are read back from the items, so this function has to run after
    // fill(); before it, the items would still hold their earlier texts.
    const QFontMetrics fm = list->fontMetrics();
    int english = 0, shown = 0;
    // The widest English word is compared with the widest shown one, not each word with its own
    // translation, since the widest alone decides the room. With English widths of 30 and 80 and
    // shown widths of 60 and 75, the results are 80 and 75 and the list stays as it is, though the
    // first word doubled. The second bound keeps to items that exist when the list holds fewer
    // than there are entries. With no entries both stay 0 and nothing is widened.
    for (int i = 0; i < static_cast<int>(entries.size()) && i < list->count(); ++i) {
        english = std::max(
            english, fm.horizontalAdvance(fromGameText(entries[static_cast<std::size_t>(i)])));
        shown = std::max(shown, fm.horizontalAdvance(list->itemText(i)));
    }
    // minimumContentsLength counts characters, not pixels, and Qt reckons one as the width of an
    // X. At least 1, because the width is divided by it and a font could report 0.
    const int x = std::max(1, fm.horizontalAdvance(u'X'));
    // With an X of 8 pixels, English 90 and shown 130 wide, 130 / 8 gives 16 and the list asks for
    // 18 characters, or 144 pixels. The division rounds down, so 16 characters alone would be 128
    // pixels and cut the word; the added 2 cover the lost fraction and leave a little over. The
    // inner maximum keeps a larger minimum that was set before, so a list is never narrowed here,
    // even when it is filled again with shorter words.
    if (shown > english)
        list->setMinimumContentsLength(std::max(list->minimumContentsLength(), shown / x + 2));
}

// The part both fillers share: setEntries() puts the entries in, then a pass over the items
// replaces the texts where asked and notes the English words. Item i is taken to belong to entry
// i, so nothing may sort or insert items between the two steps. With translate false the texts
// stay as setEntries() left them, yet the items still carry their English words, and codeEntry()
// reads both kinds of list in the same way.
void fill(QComboBox* list, const std::vector<std::string>& entries, bool translate) {
    setEntries(list, entries);
    // A new text on the current item makes a combo box emit currentTextChanged, which a form could
    // take for a choice by the user. The block starts after setEntries(), so it covers the
    // relabelling alone, and its destructor restores the earlier state, so a list the caller had
    // blocked stays blocked. The items' model is an object of its own and is not blocked, so the
    // list still displays the new texts.
    QSignalBlocker block(list);
    for (int i = 0; i < static_cast<int>(entries.size()) && i < list->count(); ++i) {
        const std::string& e = entries[static_cast<std::size_t>(i)];
        if (translate)
            list->setItemText(i, codeText(e));
        // Taken from the entry, not from the item, whose text may be in another language by now.
        // The shown text could not be turned back reliably: two English words, such as "be blasted
        // to 50% hull" and "be blasted to 50% hull strength", may well share one translation. The
        // word is kept as fromGameText() gives it, and codeEntry() passes it through toGameText()
        // on the way out.
        list->setItemData(i, fromGameText(e), kEnglishRole);
    }
}
} // namespace

// For lists that have to show their words whole. The order of the two calls matters, since the
// second measures the texts the first has put on the items.
void setCodeEntries(QComboBox* list, const std::vector<std::string>& entries) {
    fill(list, entries, true);
    roomForTranslation(list, entries);
}

// The category decides for the whole list, so it has to be the one the entries were made for. For
// ShipType the names show as they are in the game; for a category of table words an entry such as
// "Starfighters" is looked up and translated. Unlike setCodeEntries(), this leaves the list's
// minimum length alone.
void setParameterEntries(QComboBox* list, int category, const std::vector<std::string>& entries) {
    fill(list, entries, !namesCategory(category));
}

// Gives one entry after the list's own the same treatment fill() gives those: translated text,
// English word beside it. ownCount is the number of own entries and so also the position of the
// extra one; with 9 of them at positions 0 to 8, it is the item at 9. The list has to be filled
// first, and a wrong count would relabel another item.
void setCodeExtraEntry(QComboBox* list, int ownCount, const std::string& extra) {
    setExtraEntry(list, ownCount, extra);
    // With an empty text there is nothing to label, and a list of ownCount items or fewer has no
    // item at that position. setExtraEntry() has already run in both cases, so a call with an
    // empty text still reaches it.
    if (extra.empty() || list->count() <= ownCount)
        return;
    // The extra entry may be the current one, and its change from English to the translation would
    // then be signalled as a new text.
    QSignalBlocker block(list);
    list->setItemText(ownCount, codeText(extra));
    // Without this, codeEntry() would fall back to the shown text and return the translation as if
    // it were the game's word.
    list->setItemData(ownCount, fromGameText(extra), kEnglishRole);
}

// The way back from an item to the library's word, whatever language is shown. Code that compares,
// stores or looks up an entry has to read it here: for an item filled from "Torpedo", itemText()
// gives the translated word, while this gives "Torpedo" again.
std::string codeEntry(const QComboBox* list, int position) {
    const QVariant english = list->itemData(position, kEnglishRole);
    // The test is for a stored value, not for a non-empty one: an item whose English word is empty
    // holds a valid empty string and gives that back. Items filled by other means have nothing
    // under the role, and their shown text counts as the word. A position outside the list, such
    // as the -1 of a list without a current item, has neither data nor text, so toGameText() is
    // given an empty string.
    return toGameText(english.isValid() ? english.toString() : list->itemText(position));
}

} // namespace korvane::ui
