/*
 * Stores the values of dialog controls into condition and order records, and words the places that
 * errors name. The place builders nest fixed words, numbers and code words in a few shared
 * formats. The two record stores begin with a copy of base, ask which controls still stand as
 * shown, and pass the others through storeField, which adds the control and place to an error. The
 * copy is returned after the last step, so a failure part way leaves the caller's record
 * unchanged.
 */
#include "korvane/forms/field_store.h"

#include "korvane/mission/coordinates.h"

namespace korvane {

namespace {

// The places' formats; a window's list of them is held equal to this one by a test.
constexpr const char* kPlaceFormats[] = {
    "%1 (%2 page)", "%1 %2",         "Order %1, %2", "Target %1 %2",
    "%1, %2",       "%1 mothership", "Unknown %1",
};
// The values index kPlaceFormats, so both lists must keep the same order: Order is 2 and picks
// "Order %1, %2".
enum PlaceFormat { OnPage, Words, Order, Target, Point, Mothership, Unknown };

// Makes a format without parts rather than a name, because a name is shown as it is while these
// words may be translated.
ReportText fixed(std::string_view english) {
    return ReportText::format(std::string(english));
}

ReportText placeText(PlaceFormat format, std::vector<ReportText> parts) {
    return ReportText::format(kPlaceFormats[format], std::move(parts));
}

} // namespace

ReportText placeWords(std::string_view first, std::string_view second) {
    return placeText(Words, {fixed(first), fixed(second)});
}

ReportText pointPlace(std::string_view point, std::string_view column) {
    return placeText(Point, {ReportText::codeWord(std::string(point)), fixed(column)});
}

ReportText mothershipPlace(std::string_view method) {
    return placeText(Mothership, {fixed(method)});
}

ReportText unknownPlace(int number) {
    return placeText(Unknown, {ReportText::number(number)});
}

// Without a page the field is returned unwrapped, which avoids an empty "( page)".
ReportText fieldPlace(ReportText field, std::string_view page) {
    if (page.empty())
        return field;
    return placeText(OnPage, {std::move(field), fixed(page)});
}

// Splits a finished text back into field and page. In "Pilot Skill (General page)" the last " ("
// is at 11, the page starts at 13 and its length is 26 - 6 - 13 = 7. Searching from the end keeps
// earlier parentheses in the field's words. A text without this ending becomes one fixed text.
ReportText fieldPlace(std::string_view placeText) {
    constexpr std::string_view open = " (", close = " page)";
    const std::size_t at = placeText.rfind(open);
    if (at == std::string_view::npos || !placeText.ends_with(close))
        return fixed(placeText);
    const std::size_t pageAt = at + open.size();
    return fieldPlace(fixed(placeText.substr(0, at)),
                      placeText.substr(pageAt, placeText.size() - close.size() - pageAt));
}

std::span<const char* const> fieldPlaceFormats() {
    return kPlaceFormats;
}

// The conversion is wrapped in a lambda so that it runs inside storeField's try block; done
// beforehand, its error would escape without control or place.
std::uint8_t storeListPosition(std::string_view control, const ReportText& where, int position) {
    return storeField(control, where, [&] { return positionToByte(position); });
}
std::uint8_t storeListPosition(std::string_view control, std::string_view where, int position) {
    return storeListPosition(control, ReportText::name(std::string(where)), position);
}

// The comparison comes first, so an unchanged position skips the range test. A list filled at
// position 7 from byte 200 gives 200 while it stays at 7; moved to 3, it goes through
// positionToByte(3).
std::uint8_t storeListByte(std::string_view control, const ReportText& where, int position,
                           int filledPosition, std::uint8_t filledByte) {
    return position == filledPosition ? filledByte : storeListPosition(control, where, position);
}
std::uint8_t storeListByte(std::string_view control, std::string_view where, int position,
                           int filledPosition, std::uint8_t filledByte) {
    return storeListByte(control, ReportText::name(std::string(where)), position, filledPosition,
                         filledByte);
}

// Without a subject the list's word stands alone, with no leading space.
ReportText ConditionControlNames::where(std::string_view list) const {
    return fieldPlace(
        subject.empty() ? fixed(list) : placeText(Words, {fixed(subject), fixed(list)}), page);
}

TTrigger storeConditionFields(const ConditionRow& row, const TTrigger& base,
                              const MissionNames& names, const ConditionControlNames& controls,
                              ConditionStoreOrder order) {
    const UntouchedLists same = untouchedLists(row, base, names);
    TTrigger t = base;
    // Stores one list through a pointer to its setter. An untouched list is skipped entirely, so
    // its position is not range-tested and t keeps the byte copied from base.
    auto one = [&](bool untouched, const std::string& control, std::string_view word, int position,
                   void (TTrigger::*set)(std::uint8_t)) {
        if (!untouched)
            (t.*set)(storeListPosition(control, controls.where(word), position));
    };
    auto depend = [&] {
        one(same.depend, controls.depend, "category", row.depend, &TTrigger::setDepend);
    };
    auto amount = [&] {
        one(same.amount, controls.amount, "amount", row.amount, &TTrigger::setAmount);
    };
    auto param = [&] {
        one(same.param, controls.param, "parameter", row.param, &TTrigger::setParam);
    };
    auto action = [&] {
        one(same.action, controls.action, "action", row.action, &TTrigger::setAction);
    };
    // The first error ends the store, so this order decides which list is reported. With category
    // and action both unselected, the first branch names the category and the second the action.
    if (order == ConditionStoreOrder::DependAmountParamAction) {
        depend();
        amount();
        param();
        action();
    } else {
        action();
        depend();
        param();
        amount();
    }
    return t;
}

namespace order_controls {
std::string depend(int row) {
    return "OrdDepend" + std::to_string(row);
}
std::string target(int row) {
    return "TargParam" + std::to_string(row);
}
} // namespace order_controls

// Slots count from 0 but are shown from 1, so slot 0 reads "Order 1".
ReportText orderPlace(int slot, ReportText what) {
    return fieldPlace(placeText(Order, {ReportText::number(slot + 1), std::move(what)}), "Orders");
}

namespace {
// storeOrderFields picks these words by index, 0 to 3, so reordering them would make errors name
// the wrong control.
constexpr std::string_view kOrderWords[] = {"Order", "Percent of Full Speed", "first parameter",
                                            "second parameter"};
constexpr std::string_view kTargetWords[] = {"category", "parameter"};
} // namespace

// Uses the same word arrays as storeOrderFields, which keeps the list in line with its errors.
// Four target rows give 4 + 4 * 2 = 12 places.
std::vector<ReportText> orderPlaces(int slot) {
    std::vector<ReportText> out;
    for (std::string_view w : kOrderWords)
        out.push_back(orderPlace(slot, fixed(w)));
    for (int r = 1; r <= kTargetCount; ++r)
        for (std::string_view w : kTargetWords)
            out.push_back(orderPlace(slot, placeText(Target, {ReportText::number(r), fixed(w)})));
    return out;
}

// These words repeat the literals in storeConditionFields; a change to one must be made in both.
std::vector<ReportText> ConditionControlNames::places() const {
    std::vector<ReportText> out;
    for (std::string_view w : {"category", "amount", "parameter", "action"})
        out.push_back(where(w));
    return out;
}

TOrder storeOrderFields(const OrderView& view, const TOrder& base, const MissionNames& names,
                        int slot) {
    namespace oc = order_controls;
    // Compared against base before anything is stored; the flags then decide which setters run.
    const UntouchedOrder same = untouchedOrder(view, base, names);
    auto where = [&](std::size_t word) { return orderPlace(slot, fixed(kOrderWords[word])); };
    auto target = [&](int r, std::string_view what) {
        return orderPlace(slot, placeText(Target, {ReportText::number(r), fixed(what)}));
    };
    TOrder order = base;
    if (!same.order)
        order.setOrder(storeListPosition(oc::Order, where(0), view.order));
    // Speed and the two parameters are text, parsed inside the lambda so that a parse error gets
    // its control and place.
    if (!same.speed)
        order.setSpeed(
            storeField(oc::Speed, where(1), [&] { return orderSpeedFromText(view.speed); }));
    if (!same.rep1)
        order.setRep1(storeField(oc::Rep1, where(2), [&] { return byteFromText(view.rep1, 0); }));
    if (!same.rep2)
        order.setRep2(storeField(oc::Rep2, where(3), [&] { return byteFromText(view.rep2, 0); }));
    // r counts from 1 for setters and control names, i from 0 for the arrays.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.depend[i])
            order.setTargetDepend(r, storeListPosition(oc::depend(r), target(r, kTargetWords[0]),
                                                       view.rows[i].depend));
    }
    // A separate loop, so that a bad category in row 4 is reported before a bad parameter in row
    // 1.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.target[i])
            order.setTargetParam(r, storeListPosition(oc::target(r), target(r, kTargetWords[1]),
                                                      view.rows[i].target));
    }
    return order;
}

} // namespace korvane
