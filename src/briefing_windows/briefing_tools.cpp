// The tool bar of the briefing tab and the commands of the "&Briefing" menu.
#include "briefing_windows/briefing_tab.h"

#include <QSlider>
#include <QTimer>

#include "briefing_windows/brf_common.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tab_dialogs.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/dialog_store.h"
#include "korvane/briefing/texts.h"
#include "korvane/mission/mission_text.h"
#include "ui/modal.h"
#include "ui/prompt.h"

namespace korvane::ui {

// Runs the zoom or move dialog on the values in force at the current time and turns an accepted
// change into one map event. The time is taken once at the start, so the values read and the event
// written belong to the same moment.
void BriefingTab::changeMap(bool zoom) {
    const int t = currentTime_;
    const SliderPair now =
        zoom ? currentZoom(mission().events, t) : currentMapCentre(mission().events, t);
    auto& dlg = dialog<TBrfChangeZoomDialog>();
    dlg.setPreviewTarget(this);
    dlg.fill(zoom ? TBrfChangeZoomDialog::zoomSetup(now.x, now.y)
                  : TBrfChangeZoomDialog::moveSetup(now.x, now.y));
    // Read back from the sliders because a QSlider clamps to its range. With a maximum of 300, a
    // stored 400 would show as 300, and comparing the result with 400 alone would look like a
    // change the user made.
    const SliderPair shownAtFill{dlg.XTrack->value(), dlg.YTrack->value()};
    // Preview requests arrive queued. One still waiting when the dialog closes is delivered after
    // the flag is false again, so the flag must cover just the modal call.
    previewing_ = true;
    const bool ok = execDialog(dlg) == QDialog::Accepted;
    previewing_ = false;
    // OK with both sliders as they opened inserts nothing.
    const auto values =
        changedMapValues(now, shownAtFill, {dlg.XTrack->value(), dlg.YTrack->value()});
    if (ok && values) {
        // The lambda hands its outcome out through this variable. It starts as Nothing because
        // edit can end without the change having taken place, and report still needs a defined
        // value then.
        BriefingEdit result = BriefingEdit::Nothing;
        edit(zoom ? tr("Zoom Briefing Map") : tr("Move Briefing Map"), [&](Mission& m) {
            result = zoom ? zoomMap(m.events, t, values->x, values->y)
                          : moveMap(m.events, t, values->x, values->y);
        });
        report(result, nullptr);
    }
    // Also on Cancel: the picture without the preview.
    DrawBreifing();
}

void BriefingTab::BrfZoomMapClick() {
    changeMap(true);
}
void BriefingTab::brfMapMoveClick() {
    changeMap(false);
}

// Sets the title or the caption at the current time from one shared dialog, whose choices are the
// mission's string entries. Cancel returns before anything is touched.
void BriefingTab::brfTitleCapTextClick(bool caption) {
    auto& dlg = dialog<TCaptionTitleDlg>();
    dlg.fill(caption ? tr("Caption Text") : tr("Title Text"), textEntryLines(mission().strings));
    if (execDialog(dlg) != QDialog::Accepted)
        return;
    const std::string text = toGameText(dlg.text());
    const int t = currentTime_;
    BriefingEdit result = BriefingEdit::Nothing;
    edit(caption ? tr("Set Caption Text") : tr("Set Title Text"), [&](Mission& m) {
        result = caption ? setCaptionText(m.events, m.strings, t, text)
                         : setTitleText(m.events, m.strings, t, text);
    });
    // Setting a text can fail because the string list has no room, which is why a message for that
    // case is passed here while the map, tag and toggle commands pass null.
    report(result, kStringDatabaseFull);
    // Every outcome except a full string list redraws, even one that changed nothing.
    if (result != BriefingEdit::TextsFull)
        DrawBreifing();
}

// Offers the flight groups and the tag positions as they stand at the current time, with the first
// free position preselected. The picture is redrawn on Cancel too.
void BriefingTab::brfAddTagClick() {
    auto& dlg = dialog<TTagShipDlg>();
    dlg.fill(gameTextLines(flightGroupLines(mission(), true)),
             gameTextLines(flightGroupTagPositionLines(mission(), currentTime_, true)),
             FirstFreeFlightGroupTagPosition(mission().events, currentTime_));
    // The dialog opens even for a mission without flight groups, but OK then has no group to tag,
    // so no edit step is made.
    if (execDialog(dlg) == QDialog::Accepted && mission().flightGroupCount() > 0) {
        const int t = currentTime_;
        BriefingEdit result = BriefingEdit::Nothing;
        edit(tr("Tag Flight Group"), [&](Mission& m) {
            result = tagFlightGroup(m.events, m.flightGroupCount(), t, dlg.position(), dlg.ship());
        });
        report(result, nullptr);
    }
    DrawBreifing();
}

// Inserts an event of this type at the current time, or removes the one already there. For a break
// point the user sees the insert question and the step is named "Insert Break Point"; run again at
// the same time, the delete question appears and the step is "Delete Break Point".
void BriefingTab::toggleAt(int type, const QString& what, const QString& insertQuestion,
                           const QString& deleteQuestion) {
    const int t = currentTime_;
    // Picks the question and the step name only. toggleEventAt looks at the table itself, so both
    // must use the same time and type or the question would not match the result.
    const bool present = hasEventAt(mission().events, t, type);
    if (prompt().askYesNo(this, present ? deleteQuestion : insertQuestion, kApplicationTitle)) {
        BriefingEdit result = BriefingEdit::Nothing;
        edit((present ? tr("Delete %1") : tr("Insert %1")).arg(what),
             [&](Mission& m) { result = toggleEventAt(m.events, t, type); });
        report(result, nullptr);
    }
    DrawBreifing();
}

void BriefingTab::brfClearTextClick() {
    toggleAt(EvClearTextTags, tr("Clear Text Tags"), tr("Clear ALL text tags from this point on?"),
             tr("Delete \"clear all text tags event\" in this frame?"));
}

void BriefingTab::brfClearTagsClick() {
    toggleAt(EvClearBoxes, tr("Clear Ship Tags"), tr("Clear ALL ship tags from this point on?"),
             tr("Delete \"clear fg tags\" event in current frame?"));
}

void BriefingTab::brfSetBreakClick() {
    toggleAt(EvStopPoint, tr("Break Point"), tr("Insert a break point here?"),
             tr("Delete break point in current frame?"));
}

void BriefingTab::brfClearBrf() {
    if (!prompt().askYesNoSafely(this, tr("Clear entire briefing?"), kApplicationTitle))
        return;
    edit(tr("Clear Briefing"), [](Mission& m) { clearBriefing(m); });
    restartAtZero();
}

void BriefingTab::Options1Click() {
    auto& dlg = dialog<TBreifingOptionsDialog>();
    dlg.fill(mission());
    if (execDialog(dlg) != QDialog::Accepted)
        return;
    edit(tr("Edit Briefing Options"),
         [&](Mission& m) { TBreifingOptionsDialog::apply(dlg.options(), m); });
    // The options may change the length from which the time bar takes its maximum, so the maximum
    // is set again before the redraw.
    setTrackerMaximum();
    DrawBreifing();
}

// The dialog writes its questions into the mission through store, inside the edit step. This menu
// command ends without a redraw, unlike the ones for options, texts and events.
void BriefingTab::BreifingQuestions1Click() {
    auto& dlg = dialog<TQuestionDlg>();
    dlg.fill(mission());
    if (execDialog(dlg) == QDialog::Accepted)
        edit(tr("Edit Briefing Questions"), [&](Mission& m) { dlg.store(m); });
}

// Serves both text lists with one dialog. The flag chooses the caption, the list shown and the
// list written back; these must agree, or the edited tags would replace the strings.
void BriefingTab::editTexts(bool tags) {
    auto& dlg = dialog<TTagStrEditDialog>();
    dlg.fill(tags ? TTagStrEditDialog::TagCaption : TTagStrEditDialog::StringCaption,
             tags ? mission().tags : mission().strings);
    if (execDialog(dlg) != QDialog::Accepted)
        return;
    edit(tags ? tr("Edit Tags") : tr("Edit Strings"),
         [&](Mission& m) { (tags ? m.tags : m.strings) = dlg.entries(); });
    DrawBreifing();
}

void BriefingTab::EditTags1Click() {
    editTexts(true);
}
void BriefingTab::EditStrings1Click() {
    editTexts(false);
}

// The dialog works on its own copy of the table, so Cancel needs no undoing. On OK the whole table
// is replaced in a single step; resultTable builds a fresh copy per call, so running the change
// again gives the same table.
void BriefingTab::EventEditor1Click() {
    auto& dlg = dialog<TBrfEventDlg>();
    dlg.fill(mission().events);
    if (execDialog(dlg) != QDialog::Accepted)
        return;
    edit(tr("Edit Briefing Events"), [&](Mission& m) { m.events = dlg.resultTable(); });
    DrawBreifing();
}

} // namespace korvane::ui
