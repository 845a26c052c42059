// The briefing picture's mouse: placing, dragging and editing texts, deleting tags.
#include "briefing_windows/briefing_tab.h"

#include <QToolButton>

#include "briefing_windows/brf_common.h"
#include "briefing_windows/brf_paint_box.h"
#include "briefing_windows/tab_dialogs.h"
#include "briefing_windows/text_dialogs.h"
#include "korvane/briefing/hit_test.h"
#include "korvane/briefing/texts.h"
#include "render/briefing_painter.h"
#include "ui/modal.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {
// Positions count from 1, as in the scene's hits.
bool hitAt(const std::vector<BriefingHit>& hits, int position) {
    for (const BriefingHit& h : hits)
        if (h.position == position)
            return true;
    return false;
}
} // namespace

// The add-text mode comes first, so while it is armed a press neither starts a drag nor uses up
// the skipped press.
void BriefingTab::BrfPaintBoxMouseDown(int x, int y) {
    if (AddTextBtn->isChecked()) {
        addTextAt(x, y);
        return;
    }
    if (skipNextPress_) {
        skipNextPress_ = false;
        return;
    }
    const TBriefingScene s = scene();
    // The hit test uses the scene at the current time, so only a text shown now can be picked up.
    const auto hit = textTagToDrag(s, geometry(s), render::briefingTextMeasure(), x, y);
    if (hit) {
        dragging_ = true;
        draggedEvent_ = hit->event;
        // Opens the gesture that BrfPaintBoxMouseUp closes; the edits made by the moves in between
        // belong to it.
        host().beginGesture(tr("Move Briefing Text"));
    }
}

void BriefingTab::addTextAt(int x, int y) {
    // Time and map point are fixed before the dialog opens, because a playing timer can go on
    // changing currentTime_ while it is up.
    const int t = currentTime_;
    const TBriefingScene s = scene();
    const MapPoint at = geometry(s).toMap(x, y);
    auto& dlg = dialog<TAddTextDlg>();
    dlg.fill(textEntryLines(mission().tags),
             gameTextLines(textPositionLines(mission().events, mission().tags, t)),
             FirstFreeTextPosition(mission().events, t));
    if (execDialog(dlg) == QDialog::Accepted) {
        const std::string text = toGameText(dlg.text());
        // report shows nothing for this value, so an error thrown before addText returns, which
        // edit has already shown, brings no second message.
        BriefingEdit result = BriefingEdit::Nothing;
        edit(tr("Add Briefing Text"), [&](Mission& m) {
            result = addText(m.events, m.tags, t, dlg.position(), text, dlg.color(), at);
        });
        report(result, kTagDatabaseFull);
        // A full tag list keeps the mode armed, so the user can free a tag and click again.
        if (result == BriefingEdit::TextsFull || result == BriefingEdit::EmptyText)
            return;
        DrawBreifing();
    }
    // The buttons are exclusive, so checking the selector ends the add-text mode, after Cancel as
    // well.
    ArrowBtn->setChecked(true);
}

void BriefingTab::BrfPaintBoxMouseMove(int x, int y) {
    // Kept on every move, drag or not: the double click brings no coordinates and tests these.
    lastX_ = x;
    lastY_ = y;
    if (!dragging_)
        return;
    const TBriefingScene s = scene();
    const MapPoint to = geometry(s).toMap(x, y);
    const int event = draggedEvent_;
    // A refused or failed edit ends the drag at once; otherwise each further move would ask or
    // complain again.
    if (!edit(tr("Move Briefing Text"), [&](Mission& m) { moveTextEvent(m.events, event, to); }))
        BrfPaintBoxMouseUp();
    DrawBreifing();
}

// The whole drag is one step, made at the release.
void BriefingTab::BrfPaintBoxMouseUp() {
    // Callers such as missionReset come here without a drag, and this test keeps endGesture paired
    // with a beginGesture.
    if (!dragging_)
        return;
    dragging_ = false;
    host().endGesture();
}

void BriefingTab::BrfPaintBoxDblClick() {
    // Texts are handled before flight group tags, and both are tried on the same point.
    if (doubleClickTexts())
        skipNextPress_ = true;
    doubleClickFlightGroupTags();
}

// Each text under the pointer in turn, positions 1 to 8; an earlier dialog may have
// changed the table, so every position is tested on the table as it is then.
bool BriefingTab::doubleClickTexts() {
    bool any = false;
    for (int position = 1; position <= kTagPositions; ++position) {
        const TBriefingScene s = scene();
        const auto hits =
            textTagsHit(s, geometry(s), render::briefingTextMeasure(), lastX_, lastY_);
        if (!hitAt(hits, position))
            continue;
        any = true;
        // Positions count from 1 and the array from 0, so position 3 reads textTags[2]. Its event
        // field is an index into the mission's event table.
        const int event = s.textTags[static_cast<std::size_t>(position - 1)].event;
        const TBriefingEvent e = mission().events.Events[static_cast<std::size_t>(event)];
        auto& dlg = dialog<TBrfStringPropsDlg>();
        dlg.fill(textEntryLines(mission().tags), e.Tag, e.Color);
        const int answer = execDialog(dlg);
        // OK on an untouched form makes no edit at all.
        if (answer == QDialog::Accepted && !(dlg.form() == dlg.filledForm())) {
            BriefingEdit result = BriefingEdit::Nothing;
            edit(tr("Edit Briefing Text"), [&](Mission& m) {
                result = storeTextPropsForm(m.events, m.tags, event, dlg.filledForm(), dlg.form());
            });
            report(result, kTagDatabaseFull);
        } else if (answer == TBrfStringPropsDlg::DeleteResult) {
            edit(tr("Delete Briefing Text"), [&](Mission& m) { deleteEventLike(m.events, event); });
        }
        // Redrawn after Cancel too, so the picture shows the stored events whatever the dialog
        // displayed.
        DrawBreifing();
    }
    return any;
}

// Works like doubleClickTexts, but the only choice is to delete. Tags lying over each other are
// asked about one by one, each tested on the table the previous answer left.
void BriefingTab::doubleClickFlightGroupTags() {
    for (int position = 1; position <= kTagPositions; ++position) {
        const TBriefingScene s = scene();
        const auto hits =
            flightGroupTagsHit(s, geometry(s), mission().flightGroups, lastX_, lastY_);
        if (!hitAt(hits, position))
            continue;
        const int event = s.flightGroupTags[static_cast<std::size_t>(position - 1)].event;
        if (prompt().askYesNo(this, tr("Delete this flight group tag"), tr("Tag Properties")))
            edit(tr("Delete Flight Group Tag"),
                 [&](Mission& m) { deleteEventLike(m.events, event); });
        DrawBreifing();
    }
}

} // namespace korvane::ui
