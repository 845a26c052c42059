// What the manual says of New and of the Ship Editor's OK is what they do.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "korvane/forms/ship_form.h"
#include "korvane/mission/tie_file.h"
#include "ui/resources.h"

namespace korvane::ui::test {
namespace {

// The text of the manual's topic at anchor, up to the next one, without its tags.
QString topic(const QString& anchor) {
    initAppResources();
    QFile f(":/help/manual.html");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const qsizetype from = html.indexOf("<a name=\"" + anchor + "\"></a>");
    EXPECT_GE(from, 0) << anchor.toStdString();
    const qsizetype to = html.indexOf("<a name=", from + 1);
    QString text = html.mid(from, to < 0 ? -1 : to - from);
    text.remove(QRegularExpression("<[^>]*>"));
    return text.simplified();
}

TEST(ManualFacts, ANewMissionHasNoFlightGroupAsTheNewTopicSays) {
    EXPECT_EQ(Mission::makeNew().flightGroupCount(), 0);
    EXPECT_TRUE(topic("ctx137").contains("a new mission (.tie) with no flight group yet"));
}

TEST(ManualFacts, OkOnTheShipEditorSetsTwoOrderWordsToOneAsTheManualSays) {
    Mission m = Mission::makeNew();
    m.flightGroups.resize(1);
    for (int k = 0; k < 3; ++k) {
        TOrder o = m.flightGroups[0].order(k);
        o.setWord10(7);
        o.setWord16(0);
        m.flightGroups[0].setOrder(k, o);
    }
    m.syncCounts();
    const ShipForm untouched = fillShipForm(m, 0, '.');
    const TFlightGroup stored = storeShipForm(untouched, m.flightGroups[0]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(stored.order(k).Word10(), 1);
        EXPECT_EQ(stored.order(k).Word16(), 1);
    }
    const QString ship = topic("ctx115");
    EXPECT_TRUE(ship.contains("also sets two words of each of the group's three orders to 1"));
    EXPECT_FALSE(ship.contains("and nothing more"));
}

} // namespace
} // namespace korvane::ui::test
