/*
 * Checks the document behind a mission window without any window: edits, undoing of failed edits,
 * saving, loading and list deletions. A change goes through edit() or a helper such as
 * addFlightGroup(), which updates the header's counts and the modified flag, and signals report it
 * to listeners. Files are written to temporary directories and read back.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "ui/mission_document.h"
#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane::ui {
namespace {

TEST(MissionDocument, EditKeepsTheChangeAndMarksModified) {
    MissionDocument doc;
    doc.makeNew();
    // The spies are attached after makeNew(), so they count only the signals of the edit itself.
    QSignalSpy changed(&doc, &MissionDocument::changed);
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    // The lambda adds a record and leaves the header alone; the count of 1 checked next shows that
    // edit() brings the header into line.
    EXPECT_TRUE(doc.edit([](Mission& m) { m.flightGroups.push_back(TFlightGroup::makeDefault()); }));
    EXPECT_EQ(doc.mission().header.NumFlightGroups(), 1) << "counts follow the records";
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(modified.count(), 1);
}

TEST(MissionDocument, EditThatChangesNothingIsNoEdit) {
    MissionDocument doc;
    doc.makeNew();
    QSignalSpy changed(&doc, &MissionDocument::changed);
    // The outcome is judged by whether the mission differs afterwards, not by whether edit() was
    // called.
    EXPECT_FALSE(doc.edit([](Mission&) {}));
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(changed.count(), 0);
}

TEST(MissionDocument, FailingEditLeavesTheMissionAsItWas) {
    MissionDocument doc;
    doc.makeNew();
    const Mission before = doc.mission();
    // The message is added before the throw, so the mission can match its earlier state only if
    // the partial change is discarded.
    EXPECT_THROW(doc.edit([](Mission& m) {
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
    // The second argument marks the path as a placeholder name. Saving replaces the path and
    // clears that mark along with the modified flag.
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

// A briefing with an event code the editor does not know, and bytes after the last
// question: opening tells of both, and an edit elsewhere saves the briefing as it was read.
TEST(MissionDocument, AnUnknownEventCodeSurvivesOpenEditAndSave) {
    QTemporaryDir dir;
    const QString p = dir.filePath("cut.tie");
    Mission m = Mission::makeNew();
    m.briefing.setEventWord(4, 2);  // Zoom Map's time
    m.briefing.setEventWord(5, 30); // and a code without arguments in its place
    ASSERT_TRUE(UnpackBriefing(m.briefing, m.events).has_value());
    const TBriefing stored = m.briefing;
    Bytes file = writeMission(m);
    // These two trailing bytes cause the second warning, which states their number.
    file.insert(file.end(), {9, 9});
    writeFileAtomic(std::filesystem::path(p.toStdU16String()), file);

    MissionDocument doc;
    const auto warnings = doc.load(p);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("event code 30"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[1], "2 bytes after the last question are not part of the mission and "
                           "will not be saved.");
    EXPECT_TRUE(doc.addFlightGroup());
    doc.save(p);
    const Bytes saved = readFile(std::filesystem::path(p.toStdU16String()));
    // The saved file loses the 2 trailing bytes and gains one flight group record.
    ASSERT_EQ(saved.size(), file.size() - 2 + TFlightGroup::Size);
    // The new mission had no flight groups, so exactly one record, the added one, now lies between
    // the header and the global goals that precede the briefing.
    const std::size_t briefingAt = tie_layout::HeaderSize + TFlightGroup::Size +
                                   tie_layout::GlobalGoalsSize;
    EXPECT_TRUE(std::equal(stored.raw.begin(), stored.raw.end(),
                           saved.begin() + static_cast<std::ptrdiff_t>(briefingAt)));
}

TEST(MissionDocument, FailedLoadKeepsTheDocument) {
    MissionDocument doc;
    doc.makeNew();
    doc.addFlightGroup();
    const Mission before = doc.mission();
    // Loading must fail before the current mission is replaced, so the flight group added above is
    // still there.
    EXPECT_THROW(doc.load("/no/such/file.tie"), FileError);
    EXPECT_EQ(doc.mission(), before);
}

TEST(MissionDocument, DeleteOutsideTheListsChangesNothing) {
    MissionDocument doc;
    doc.makeNew();
    doc.addMessage();
    // With one message only index 0 is valid. Both 5, past the end, and -1 are ignored without an
    // exception.
    doc.deleteMessage(5);
    doc.deleteMessage(-1);
    EXPECT_EQ(doc.mission().messageCount(), 1);
    doc.deleteMessage(0);
    EXPECT_EQ(doc.mission().messageCount(), 0);
}

} // namespace
} // namespace korvane::ui
