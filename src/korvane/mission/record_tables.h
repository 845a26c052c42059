/*
 * Describes the mission records as constant data, so generic code can visit their fields without
 * naming them. Each record type has a table of Field rows and a RecordLayout that ties that table
 * to the type's name and byte size. A row may lead on to another record's layout, which makes a
 * tree: a flight group leads to its triggers, orders and goals, and the global goals lead through
 * goal sets to triggers. Inner layouts stand above the tables that use them, because a name must
 * be declared before it is used.
 */
#pragma once
// The field tables of the mission's records: each field's name, place, type and the
// words of its codes, for the code that walks records field by field (the text form,
// the references, the tests). Apart from the record types, which most of the program
// includes, so that a change of a table recompiles its users alone. Each row takes its
// place from the record's accessor of that name (KORVANE_ROW), so they cannot disagree.
#include <array>

#include "korvane/mission/flight_group.h"
#include "korvane/mission/message.h"
#include "korvane/mission/mission_header.h"
#include "korvane/mission/trigger.h"

namespace korvane {

// Param cannot be put into words alone: the list its number picks from depends on the category in
// Depend, so code that shows a Param needs both bytes of the same trigger. The four rows cover the
// whole record, one byte each at places 0 to 3.
inline constexpr std::array<Field, 4> kTriggerFields{{
    KORVANE_ROW(TTrigger, Action, Codes::ConditionAction),
    KORVANE_ROW(TTrigger, Depend, Codes::Category),
    KORVANE_ROW(TTrigger, Param, Codes::ConditionParam),
    KORVANE_ROW(TTrigger, Amount, Codes::ConditionAmount),
}};
// Shared by the trigger rows of flight groups, messages and goal sets, so a change to a trigger
// row reaches all three.
inline constexpr RecordLayout kTriggerLayout{"TTrigger", TTrigger::Size, kTriggerFields};

// Target rows 3 and 4 come before 1 and 2 and are grouped differently: both categories and then
// both parameters for 3 and 4, but category and parameter in turn for 1 and 2. The odd rows use
// TargetCategoryOrder and the even ones TargetCategoryShip, because category 7 reads "Next Order"
// in rows 1 and 3 and "Next Ship" in rows 2 and 4. TargetParam is kept apart from the triggers'
// ConditionParam since the parameter list of category 7 differs too.
inline constexpr std::array<Field, 16> kOrderFields{{
    KORVANE_ROW(TOrder, Order, Codes::Order),
    KORVANE_ROW(TOrder, Speed),
    KORVANE_ROW(TOrder, Rep1),
    KORVANE_ROW(TOrder, Rep2),
    KORVANE_ROW(TOrder, OrdUnk4),
    KORVANE_ROW(TOrder, OrdUnk5),
    KORVANE_ROW(TOrder, Target3Depend, Codes::TargetCategoryOrder),
    KORVANE_ROW(TOrder, Target4Depend, Codes::TargetCategoryShip),
    KORVANE_ROW(TOrder, Target3Param, Codes::TargetParam),
    KORVANE_ROW(TOrder, Target4Param, Codes::TargetParam),
    KORVANE_ROW(TOrder, Word10),
    KORVANE_ROW(TOrder, Target1Depend, Codes::TargetCategoryOrder),
    KORVANE_ROW(TOrder, Target1Param, Codes::TargetParam),
    KORVANE_ROW(TOrder, Target2Depend, Codes::TargetCategoryShip),
    KORVANE_ROW(TOrder, Target2Param, Codes::TargetParam),
    KORVANE_ROW(TOrder, Word16),
}};
// The size is taken from the type, so a resized TOrder needs no second number changed here.
inline constexpr RecordLayout kOrderLayout{"TOrder", TOrder::Size, kOrderFields};

// Goals have word lists of their own, not the triggers' ConditionAction and ConditionAmount, and
// no category or parameter row.
inline constexpr std::array<Field, 2> kGoalFields{{
    KORVANE_ROW(TGoal, Condition, Codes::GoalCondition),
    KORVANE_ROW(TGoal, Amount, Codes::GoalAmount),
}};
inline constexpr RecordLayout kGoalLayout{"TGoal", TGoal::Size, kGoalFields};

// The array size has to follow the number of rows: one row too many fails to compile, but a size
// left too large makes a last Field from empty braces, which is no error if Field allows it. Rows
// for whole records pass Codes::None, as their words come from the inner layout's own rows. The
// Unk rows are listed so that code walking the table reaches those bytes as well.
inline constexpr std::array<Field, 62> kFlightGroupFields{{
    KORVANE_ROW(TFlightGroup, Name),
    KORVANE_ROW(TFlightGroup, Pilot),
    KORVANE_ROW(TFlightGroup, Cargo),
    KORVANE_ROW(TFlightGroup, SpecialCargo),
    KORVANE_ROW(TFlightGroup, SpecialCraft),
    KORVANE_ROW(TFlightGroup, RandomSpecial),
    KORVANE_ROW(TFlightGroup, CraftType, Codes::CraftType),
    KORVANE_ROW(TFlightGroup, NumCraft),
    KORVANE_ROW(TFlightGroup, Status, Codes::Status),
    KORVANE_ROW(TFlightGroup, Missile, Codes::Missile),
    KORVANE_ROW(TFlightGroup, Beam, Codes::Beam),
    KORVANE_ROW(TFlightGroup, Iff, Codes::Iff),
    KORVANE_ROW(TFlightGroup, Skill, Codes::Skill),
    KORVANE_ROW(TFlightGroup, Markings, Codes::Markings),
    KORVANE_ROW(TFlightGroup, ObeysRadio),
    KORVANE_ROW(TFlightGroup, Unk1),
    KORVANE_ROW(TFlightGroup, Formation, Codes::Formation),
    KORVANE_ROW(TFlightGroup, Unk2),
    KORVANE_ROW(TFlightGroup, Unk3),
    KORVANE_ROW(TFlightGroup, Unk4),
    KORVANE_ROW(TFlightGroup, Waves),
    KORVANE_ROW(TFlightGroup, Unk5),
    KORVANE_ROW(TFlightGroup, PlayerPosition),
    KORVANE_ROW(TFlightGroup, Unk6),
    KORVANE_ROW(TFlightGroup, Unk7),
    KORVANE_ROW(TFlightGroup, Unk8),
    KORVANE_ROW(TFlightGroup, Unk9),
    KORVANE_ROW(TFlightGroup, Unk10),
    KORVANE_ROW(TFlightGroup, Unk11),
    KORVANE_ROW(TFlightGroup, ArrivalLevel, Codes::ArrivalLevel),
    KORVANE_ROW(TFlightGroup, Arrival1, Codes::None, kTriggerLayout),
    KORVANE_ROW(TFlightGroup, Arrival2, Codes::None, kTriggerLayout),
    KORVANE_ROW(TFlightGroup, ArrivalOr),
    KORVANE_ROW(TFlightGroup, Unk12),
    KORVANE_ROW(TFlightGroup, ArrivalMinutes),
    KORVANE_ROW(TFlightGroup, ArrivalSeconds),
    KORVANE_ROW(TFlightGroup, Departure, Codes::None, kTriggerLayout),
    KORVANE_ROW(TFlightGroup, Unk13),
    KORVANE_ROW(TFlightGroup, Unk14),
    KORVANE_ROW(TFlightGroup, StopCondition, Codes::StopCondition),
    KORVANE_ROW(TFlightGroup, Unk15),
    KORVANE_ROW(TFlightGroup, Unk16),
    KORVANE_ROW(TFlightGroup, Unk17),
    KORVANE_ROW(TFlightGroup, ArrivalMother),
    KORVANE_ROW(TFlightGroup, ArrivalByMother),
    KORVANE_ROW(TFlightGroup, DepartureMother),
    KORVANE_ROW(TFlightGroup, DepartureByMother),
    KORVANE_ROW(TFlightGroup, AltArrivalMother),
    KORVANE_ROW(TFlightGroup, AltArrivalByMother),
    KORVANE_ROW(TFlightGroup, AltDepartureMother),
    KORVANE_ROW(TFlightGroup, AltDepartureByMother),
    KORVANE_ROW(TFlightGroup, Orders, Codes::None, kOrderLayout),
    KORVANE_ROW(TFlightGroup, Goals, Codes::None, kGoalLayout),
    KORVANE_ROW(TFlightGroup, BonusPoints),
    KORVANE_ROW(TFlightGroup, PointX),
    KORVANE_ROW(TFlightGroup, PointY),
    KORVANE_ROW(TFlightGroup, PointZ),
    KORVANE_ROW(TFlightGroup, PointUsed),
    KORVANE_ROW(TFlightGroup, Unk18),
    KORVANE_ROW(TFlightGroup, Unk19),
    KORVANE_ROW(TFlightGroup, Unk20),
    KORVANE_ROW(TFlightGroup, Unk21),
}};
inline constexpr RecordLayout kFlightGroupLayout{"TFlightGroup", TFlightGroup::Size,
                                                 kFlightGroupFields};

// Both conditions lead to the same trigger layout, so an inner field is only identified together
// with its outer row: Action under Condition1 and Action under Condition2 are different bytes.
inline constexpr std::array<Field, 6> kMessageFields{{
    KORVANE_ROW(TMissionMessage, Text),
    KORVANE_ROW(TMissionMessage, Condition1, Codes::None, kTriggerLayout),
    KORVANE_ROW(TMissionMessage, Condition2, Codes::None, kTriggerLayout),
    KORVANE_ROW(TMissionMessage, ShortText),
    KORVANE_ROW(TMissionMessage, Delay),
    KORVANE_ROW(TMissionMessage, Combination),
}};
inline constexpr RecordLayout kMessageLayout{"TMissionMessage", TMissionMessage::Size,
                                             kMessageFields};

inline constexpr std::array<Field, 5> kGoalSetFields{{
    KORVANE_ROW(TGoalSet, Condition1, Codes::None, kTriggerLayout),
    KORVANE_ROW(TGoalSet, Condition2, Codes::None, kTriggerLayout),
    KORVANE_ROW(TGoalSet, Unk8),
    KORVANE_ROW(TGoalSet, Combination),
    KORVANE_ROW(TGoalSet, Unk26),
}};
inline constexpr RecordLayout kGoalSetLayout{"TGoalSet", TGoalSet::Size, kGoalSetFields};

// In GoalSetKind order.
inline constexpr std::array<Field, 3> kGlobalGoalsFields{{
    KORVANE_ROW(TGlobalGoals, Primary, Codes::None, kGoalSetLayout),
    KORVANE_ROW(TGlobalGoals, Secondary, Codes::None, kGoalSetLayout),
    KORVANE_ROW(TGlobalGoals, Bonus, Codes::None, kGoalSetLayout),
}};
// Two levels of records lie below this one, and places add up on the way down. Amount in
// Condition2 of the Secondary set lies at Secondary's place, plus Condition2's place in TGoalSet,
// plus 3.
inline constexpr RecordLayout kGlobalGoalsLayout{"TGlobalGoals", TGlobalGoals::Size,
                                                 kGlobalGoalsFields};

// The counts are the mission's own lists' sizes, so the text form leaves them out.
inline constexpr std::array<Field, 10> kMissionHeaderFields{{
    KORVANE_ROW(TMissionHeader, Word0),
    KORVANE_ROW(TMissionHeader, NumFlightGroups, Codes::None, nullptr, true),
    KORVANE_ROW(TMissionHeader, NumMessages, Codes::None, nullptr, true),
    KORVANE_ROW(TMissionHeader, Word6),
    KORVANE_ROW(TMissionHeader, Word8),
    KORVANE_ROW(TMissionHeader, BriefingOfficers, Codes::Officers),
    KORVANE_ROW(TMissionHeader, Unk0C),
    KORVANE_ROW(TMissionHeader, EndTexts),
    KORVANE_ROW(TMissionHeader, Word198),
    KORVANE_ROW(TMissionHeader, IffNames),
}};
// The two count rows pass nullptr where other rows name an inner layout, only so that the final
// true can follow it.
inline constexpr RecordLayout kMissionHeaderLayout{"TMissionHeader", TMissionHeader::Size,
                                                   kMissionHeaderFields};

} // namespace korvane
