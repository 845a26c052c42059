// The words of every "Depends On" code, where the editors show it and where the command
// line's dump writes it: the same, from one table, for conditions and for each order
// target row (whose code 7 reads "Next Order" or "Next Ship").
#include <QComboBox>
#include <gtest/gtest.h>

#include "editors/message_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/text/mission_json.h"
#include "ship_test_support.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;
using korvane::text::dumpMission;
using korvane::text::Json;

namespace {

struct Place {
    const char* control;           // the editor's list
    std::vector<std::string> json; // the path of the words in the dump
};

// Every code of the table and some past it, where the editors add an entry of their own.
const int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 128, 255};

Mission withDepend(std::uint8_t code) {
    Mission m = threeShipMission();
    TFlightGroup& fg = m.flightGroups[0];
    const auto with = [code](TTrigger t) {
        t.setDepend(code);
        return t;
    };
    fg.setArrival1(with(fg.Arrival1()));
    fg.setArrival2(with(fg.Arrival2()));
    fg.setDeparture(with(fg.Departure()));
    TOrder o = fg.order(0);
    for (int r = 1; r <= 4; ++r)
        o.setTargetDepend(r, code);
    fg.setOrder(0, o);
    TMissionMessage msg = TMissionMessage::makeDefault();
    msg.setCondition1(with(msg.Condition1()));
    msg.setCondition2(with(msg.Condition2()));
    m.messages = {msg};
    m.syncCounts();
    return m;
}

std::string wordsAt(const Json& root, const std::vector<std::string>& path) {
    const Json* j = &root;
    for (const std::string& key : path)
        j = key.front() >= '0' && key.front() <= '9' ? &(*j)[std::stoul(key)] : &(*j)[key];
    return j->get<std::string>();
}

TEST(DependWords, TheEditorsAndTheDumpReadEveryCodeAlike) {
    const std::vector<Place> shipPlaces{
        {"Depend1", {"flightGroups", "0", "Arrival1", "DependText"}},
        {"Depend2", {"flightGroups", "0", "Arrival2", "DependText"}},
        {"DepartDepend", {"flightGroups", "0", "Departure", "DependText"}},
        {"OrdDepend1", {"flightGroups", "0", "Orders", "0", "Target1DependText"}},
        {"OrdDepend2", {"flightGroups", "0", "Orders", "0", "Target2DependText"}},
        {"OrdDepend3", {"flightGroups", "0", "Orders", "0", "Target3DependText"}},
        {"OrdDepend4", {"flightGroups", "0", "Orders", "0", "Target4DependText"}},
    };
    const std::vector<Place> messagePlaces{
        {"Depend1", {"messages", "0", "Condition1", "DependText"}},
        {"Depend2", {"messages", "0", "Condition2", "DependText"}},
    };
    TShipDlg ship;
    TMessageEditDlg message;
    for (int code : kCodes) {
        SCOPED_TRACE("code " + std::to_string(code));
        const Mission m = withDepend(static_cast<std::uint8_t>(code));
        const Json dump = dumpMission(m);
        ship.fill(m, 0);
        message.fill(m, 0);
        const auto check = [&](const QWidget& dlg, const std::vector<Place>& places) {
            for (const Place& p : places) {
                SCOPED_TRACE(p.control);
                QComboBox* shown = list(dlg, p.control);
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->currentText().toStdString(), wordsAt(dump, p.json));
            }
        };
        check(ship, shipPlaces);
        check(message, messagePlaces);
    }
    // The row words the issue was about, as both show them.
    const Json seven = dumpMission(withDepend(7));
    EXPECT_EQ(wordsAt(seven, shipPlaces[4].json), "Next Ship");
    EXPECT_EQ(wordsAt(seven, shipPlaces[3].json), "Next Order");
    EXPECT_EQ(wordsAt(seven, shipPlaces[0].json), "?\?-7-?\?");
}

} // namespace
