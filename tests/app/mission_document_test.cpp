#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "ui/mission_document.h"
#include "korvane/core/error.h"

namespace korvane::ui {
namespace {

TEST(MissionDocument, EditKeepsTheChangeAndMarksModified) {
    MissionDocument doc;
    doc.makeNew();
    QSignalSpy changed(&doc, &MissionDocument::changed);
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    EXPECT_TRUE(doc.edit("Edit", [](Mission& m) { m.flightGroups.push_back(TFlightGroup::makeDefault()); }));
    EXPECT_EQ(doc.mission().header.NumFlightGroups(), 1) << "counts follow the records";
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(modified.count(), 1);
}

TEST(MissionDocument, EditThatChangesNothingIsNoEdit) {
    MissionDocument doc;
    doc.makeNew();
    QSignalSpy changed(&doc, &MissionDocument::changed);
    EXPECT_FALSE(doc.edit("Edit", [](Mission&) {}));
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(changed.count(), 0);
}

TEST(MissionDocument, FailingEditLeavesTheMissionAsItWas) {
    MissionDocument doc;
    doc.makeNew();
    const Mission before = doc.mission();
    EXPECT_THROW(doc.edit("Edit", [](Mission& m) {
        m.messages.push_back(TMissionMessage::makeDefault());
        throw RangeError();
    }),
                 RangeError);
    EXPECT_EQ(doc.mission(), before);
    EXPECT_FALSE(doc.isModified());
}

TEST(MissionDocument, SaveAndLoadTrackPathAndModified) {
    QTemporaryDir dir;
    const QString p = dir.filePath("x.tie");
    MissionDocument doc;
    doc.makeNew();
    doc.setPath("NONAME1", true);
    EXPECT_TRUE(doc.isUntitled());
    doc.addFlightGroup();
    doc.save(p);
    EXPECT_EQ(doc.path(), p);
    EXPECT_FALSE(doc.isUntitled());
    EXPECT_FALSE(doc.isModified());
    MissionDocument other;
    EXPECT_TRUE(other.load(p).empty());
    EXPECT_EQ(other.mission(), doc.mission());
    EXPECT_FALSE(other.isModified());
}

TEST(MissionDocument, FailedLoadKeepsTheDocument) {
    MissionDocument doc;
    doc.makeNew();
    doc.addFlightGroup();
    const Mission before = doc.mission();
    EXPECT_THROW(doc.load("/no/such/file.tie"), FileError);
    EXPECT_EQ(doc.mission(), before);
}

TEST(MissionDocument, DeleteOutsideTheListsChangesNothing) {
    MissionDocument doc;
    doc.makeNew();
    doc.addMessage();
    doc.deleteMessage(5);
    doc.deleteMessage(-1);
    EXPECT_EQ(doc.mission().messageCount(), 1);
    doc.deleteMessage(0);
    EXPECT_EQ(doc.mission().messageCount(), 0);
}

} // namespace
} // namespace korvane::ui
