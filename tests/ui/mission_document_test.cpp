/*
 * Drives a MissionDocument through edits, saving, loading and undo, and checks the mission, the
 * modified mark and the signals it sends. The first group covers single edits and files, including
 * edits and loads that fail and must leave the document alone. The second covers the history: its
 * limits on steps and bytes, the saved state within it, and gestures that join several edits into
 * one step. Most history tests add one ship per step, so the number of ships left after undoing
 * tells how many steps were dropped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include "korvane/core/error.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "ui/mission_document.h"

namespace korvane::ui {
namespace {

// The edit only appends a record. The header's count follows without the caller's help, and one
// edit sends each signal once.
TEST(MissionDocument, EditKeepsTheChangeAndMarksModified) {
    MissionDocument doc;
    doc.makeNew();
    QSignalSpy changed(&doc, &MissionDocument::changed);
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    EXPECT_TRUE(doc.edit(
        "Edit", [](Mission& m) { m.flightGroups.push_back(TFlightGroup::makeDefault()); }));
    EXPECT_EQ(doc.mission().header.NumFlightGroups(), 1) << "counts follow the records";
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(modified.count(), 1);
}

// The return value tells whether the mission really changed. An edit that leaves it equal must not
// mark the document or tell the windows.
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
    EXPECT_THROW(doc.edit("Edit",
                          [](Mission& m) {
                              // The message is added before the exception, so the comparison below
                              // would fail if a half-made change reached the document.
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
    // The second argument marks the name as a placeholder. Saving under a real path clears that
    // mark along with the modified one.
    doc.setPath("NONAME1", true);
    EXPECT_TRUE(doc.isUntitled());
    doc.addFlightGroup();
    doc.save(p);
    // Kept, and shown, in the platform's own form.
    EXPECT_EQ(doc.path(), QDir::toNativeSeparators(p));
    EXPECT_FALSE(doc.isUntitled());
    EXPECT_FALSE(doc.isModified());
    // Loads the file into a separate document, so the comparison covers what was written and read
    // back and not the state still in memory.
    MissionDocument other;
    EXPECT_TRUE(other.load(p).empty());
    EXPECT_EQ(other.mission(), doc.mission());
    EXPECT_FALSE(other.isModified());
}

// A briefing with an event code the editor does not know, and bytes after the last
// question: opening tells of the code, and an edit elsewhere saves the briefing as it was
// read and the bytes after the last question where they were.
TEST(MissionDocument, AnUnknownEventCodeSurvivesOpenEditAndSave) {
    QTemporaryDir dir;
    const QString p = dir.filePath("cut.tie");
    Mission m = Mission::makeNew();
    m.briefing.setEventWord(4, 2);  // Zoom Map's time
    m.briefing.setEventWord(5, 30); // and a code without arguments in its place
    ASSERT_TRUE(UnpackBriefing(m.briefing, m.events).has_value());
    // Kept as the reference for the raw bytes that the saved file must still contain.
    const TBriefing stored = m.briefing;
    Bytes file = writeMission(m);
    file.insert(file.end(), {9, 9});
    writeFileAtomic(std::filesystem::path(p.toStdU16String()), file);

    MissionDocument doc;
    const auto warnings = doc.load(p);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("event code 30"), std::string::npos) << warnings[0];
    EXPECT_TRUE(doc.addFlightGroup());
    doc.save(p);
    const Bytes saved = readFile(std::filesystem::path(p.toStdU16String()));
    // Adding one flight group to a file may lengthen it by exactly one record. Any other
    // difference means something else was rewritten or lost.
    ASSERT_EQ(saved.size(), file.size() + TFlightGroup::Size);
    // The file began without flight groups or messages, so the briefing now follows the header,
    // the one added group and the global goals.
    const std::size_t briefingAt =
        tie_layout::HeaderSize + TFlightGroup::Size + tie_layout::GlobalGoalsSize;
    EXPECT_TRUE(std::equal(stored.raw.begin(), stored.raw.end(),
                           saved.begin() + static_cast<std::ptrdiff_t>(briefingAt)));
    EXPECT_EQ(Bytes(saved.end() - 2, saved.end()), (Bytes{9, 9}));
}

TEST(MissionDocument, FailedLoadKeepsTheDocument) {
    MissionDocument doc;
    doc.makeNew();
    doc.addFlightGroup();
    const Mission before = doc.mission();
    // The exception must come before anything in the document is replaced: the ship added above is
    // still there afterwards.
    EXPECT_THROW(doc.load("/no/such/file.tie"), FileError);
    EXPECT_EQ(doc.mission(), before);
}

// Rows outside the list are ignored without an exception. With one message, both 5 and -1 leave it
// in place and only 0 deletes it.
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

// The mission after n New Ship steps: n flight groups.
int shipsAfterUndoingAll(MissionDocument& doc) {
    // Steps dropped by a limit cannot be undone, so the ships still there at the end are the ones
    // those steps added. Every step is left undone, which the callers use when they go on to redo
    // or to check the modified mark.
    while (doc.undoStack().canUndo())
        doc.undoStack().undo();
    return doc.mission().flightGroupCount();
}

TEST(MissionHistory, ByDefaultKeeps200StepsOr64MegabytesOfSnapshots) {
    const HistoryLimits limits;
    EXPECT_EQ(limits.steps, 200);
    EXPECT_EQ(limits.bytes, std::size_t{64} * 1024 * 1024);
    MissionDocument doc;
    EXPECT_EQ(doc.undoStack().undoLimit(), 200);
}

TEST(MissionHistory, KeepsAtMostTheStepLimitDroppingTheOldest) {
    // The byte limit is set far out of reach, so only the limit of five steps can act.
    MissionDocument doc(nullptr, HistoryLimits{5, std::size_t{64} << 20});
    doc.makeNew();
    for (int i = 0; i < 8; ++i)
        doc.addFlightGroup();
    EXPECT_EQ(doc.undoStack().count(), 5);
    EXPECT_EQ(shipsAfterUndoingAll(doc), 3) << "the three oldest steps are gone";
    // The clean state was the empty mission, three steps before the oldest one kept. Even with
    // everything undone the document holds three ships, so it must still count as modified.
    EXPECT_TRUE(doc.isModified()) << "the saved state dropped out of reach";
}

TEST(MissionHistory, KeepsAtMostTheByteLimitOfSnapshots) {
    // Room for about four snapshots of a mission with a few flight groups.
    MissionDocument probe;
    probe.makeNew();
    for (int i = 0; i < 10; ++i)
        probe.addFlightGroup();
    const std::size_t limit = 4 * (sizeof(Mission) + 16 * sizeof(TFlightGroup));
    MissionDocument doc(nullptr, HistoryLimits{200, limit});
    doc.makeNew();
    for (int i = 0; i < 10; ++i)
        doc.addFlightGroup();
    // How many steps fit depends on the sizes of the records, so the test only asks for between
    // one and nine and works out the rest from this number. With four kept, undoing all would
    // leave six ships.
    const int kept = doc.undoStack().count();
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, 10);
    EXPECT_EQ(doc.undoStack().undoText(), "New Ship");
    EXPECT_EQ(shipsAfterUndoingAll(doc), 10 - kept);
    // Redo comes back to the newest state exactly.
    while (doc.undoStack().canRedo())
        doc.undoStack().redo();
    EXPECT_EQ(doc.mission(), probe.mission());
}

// Dropping steps from the old end shifts the position of the saved state among those that remain.
// Six additions, a save and two more additions make eight steps, so two undos must land exactly on
// the save.
TEST(MissionHistory, ASavedStateKeptByTheByteLimitStaysClean) {
    QTemporaryDir dir;
    const std::size_t limit = 4 * (sizeof(Mission) + 16 * sizeof(TFlightGroup));
    MissionDocument doc(nullptr, HistoryLimits{200, limit});
    doc.makeNew();
    for (int i = 0; i < 6; ++i)
        doc.addFlightGroup();
    doc.save(dir.filePath("m.tie"));
    doc.addFlightGroup();
    doc.addFlightGroup();
    // Without this check the test would also pass under a limit that never dropped a step.
    ASSERT_LT(doc.undoStack().count(), 8) << "old steps were dropped";
    doc.undoStack().undo();
    doc.undoStack().undo();
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.mission().flightGroupCount(), 6);
    doc.undoStack().redo();
    EXPECT_TRUE(doc.isModified());
}

TEST(MissionHistory, UndoRedoAndTheCleanStateFollowEachOther) {
    QTemporaryDir dir;
    MissionDocument doc;
    doc.makeNew();
    QSignalSpy modified(&doc, &MissionDocument::modifiedChanged);
    doc.addMessage();
    doc.save(dir.filePath("m.tie"));
    doc.deleteMessage(0);
    ASSERT_TRUE(doc.isModified());
    EXPECT_EQ(doc.undoStack().undoText(), "Delete Message 0");
    doc.undoStack().undo();
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.mission().messageCount(), 1);
    // Goes back past the save. A state older than the saved one counts as modified, just as a
    // newer one does.
    doc.undoStack().undo();
    EXPECT_TRUE(doc.isModified());
    // The signals in order: the addition sets the mark, the save clears it, the deletion sets it,
    // the first undo clears it and the second sets it again. They are read before makeNew, which
    // could add more.
    QList<bool> marks;
    for (const QList<QVariant>& args : modified)
        marks << args.at(0).toBool();
    EXPECT_EQ(marks, (QList<bool>{true, false, true, false, true}));
    // A new document forgets the steps of the one before.
    doc.makeNew();
    EXPECT_FALSE(doc.undoStack().canUndo());
    EXPECT_FALSE(doc.isModified());
}

// A gesture without an edit leaves no step behind. With edits, the mission changes at once but the
// stack stays empty until endGesture. X passes through 1, 2 and 3, yet one undo returns to the new
// mission and one redo goes straight to 3.
TEST(MissionHistory, AGestureIsOneStepAndOnlyWhenItChangedSomething) {
    MissionDocument doc;
    doc.makeNew();
    doc.beginGesture("Move Briefing Text");
    doc.endGesture();
    EXPECT_EQ(doc.undoStack().count(), 0);
    doc.beginGesture("Move Briefing Text");
    for (int i = 1; i <= 3; ++i)
        doc.edit("Move Briefing Text", [i](Mission& m) { m.events.Events[0].X = std::int16_t(i); });
    EXPECT_EQ(doc.undoStack().count(), 0);
    doc.endGesture();
    ASSERT_EQ(doc.undoStack().count(), 1);
    doc.undoStack().undo();
    EXPECT_EQ(doc.mission(), Mission::makeNew());
    doc.undoStack().redo();
    EXPECT_EQ(doc.mission().events.Events[0].X, 3);
}

} // namespace
} // namespace korvane::ui
