// The mission map's handlers: each forwards to the model, brings the controls in
// line with it and repaints.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "map_windows/copy_points_dialog.h"
#include "map_windows/map_controls.h"
#include "map_windows/map_dialog.h"
#include "map_windows/map_paint_box.h"
#include "map_windows/point_dialogs.h"
#include "render/mission_map_painter.h"
#include "ui/code_texts.h"
#include "ui/modal.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

// Renders the whole picture from the model at each call. setImage() only schedules the repaint of
// the box, so the screen changes once control is back in the event loop.
void TMapDialog::PaintMap() {
    Map->setImage(render::PaintMap(model_));
}

// Handlers call this after changing the model, so the bars show the position the view really
// holds, not the one asked for. As the signals are held back, a handler does not start itself
// again.
void TMapDialog::syncControls() {
    syncViewControls(HorizScroll, VertScroll, ZoomSel, ZoomVal, model_.view());
}

void TMapDialog::syncSetCaptions() {
    for (int k = 0; k < maps::kPointSetCount; ++k) {
        const auto s = static_cast<std::size_t>(k);
        // A set still called as the map names it is called so in the editor's language.
        const std::string& name = run_.sets[s].name;
        // A name the user chose is shown as it is; the cases below replace only known names. For k
        // = 1, a name equal to that of sets[1] in a fresh MapRunState shows as the translated
        // "Point Set 2".
        QString shown = QString::fromStdString(name);
        if (name == maps::MapRunState{}.sets[s].name)
            shown = tr("Point Set %1").arg(k + 1);
        else if (name == "Start Point 1")
            shown = codeText(name);
        else if (name == "Waypoints")
            shown = tr("Waypoints");
        // ChSet() reads this caption back as the name it offers for editing.
        Set[s]->setText(shown);
        Set[s]->setChecked(run_.selectedSet == k);
    }
}

void TMapDialog::showCursor() {
    // Indexed by coordinate number: 0 is X, 1 is Y, 2 is Z. If the view runs X across and Z down,
    // labels 0 and 2 are written and YVal keeps its last text, because the pointer says nothing
    // about depth.
    QLabel* labels[] = {XVal, YVal, ZVal};
    const maps::MissionMapView& v = model_.view();
    const maps::MapPos c = model_.cursor();
    labels[v.hCoord()]->setText(QString::fromStdString(maps::mapNumberText(c.h)));
    labels[v.vCoord()]->setText(QString::fromStdString(maps::mapNumberText(c.v)));
}

void TMapDialog::AxisSelChange() {
    // A combo box without a current item reports -1, which is no axis.
    if (AxisSel->currentIndex() < 0)
        return;
    model_.view().setAxis(AxisSel->currentIndex());
    syncControls();
    PaintMap();
}

void TMapDialog::HorizScrollChange() {
    model_.view().scrollH(HorizScroll->value());
    syncControls();
    PaintMap();
}

void TMapDialog::VertScrollChange() {
    model_.view().scrollV(VertScroll->value());
    syncControls();
    PaintMap();
}

void TMapDialog::ZoomSelChange() {
    model_.view().setZoom(ZoomSel->value());
    syncControls();
    PaintMap();
}

void TMapDialog::FilterClick() {
    // Reads every box, whichever was toggled, so one handler serves them all and the filter
    // matches the controls after each click.
    maps::MissionMapFilter& f = model_.filter();
    f.grid = GridBox->isChecked();
    for (int i = 0; i < maps::kMapIffCount; ++i)
        f.iffShown[static_cast<std::size_t>(i)] =
            CheckBox[static_cast<std::size_t>(i)]->isChecked();
    f.onlyCurrent = ShowOnlySel->isChecked();
    f.allForCurrent = ShowAllSel->isChecked();
    f.relativeDots = RelDot->isChecked();
    PaintMap();
}

void TMapDialog::SetChange() {
    // By the time clicked arrives, the button's new state is set and the others are off, so the
    // loop finds the set just chosen.
    for (int k = 0; k < maps::kPointSetCount; ++k)
        if (Set[static_cast<std::size_t>(k)]->isChecked())
            model_.applySet(run_, k);
    PaintMap();
}

void TMapDialog::ShipSelChange() {
    model_.selectGroup(ShipSel->currentIndex());
    syncControls();
    PaintMap();
}

void TMapDialog::MapMouseDown(maps::MouseButton button, QPointF at) {
    // True means the list has to follow the model's selection. The blocker stops ShipSelChange()
    // from selecting the same group again and painting twice.
    if (model_.mouseDown(button, at.x(), at.y())) {
        const QSignalBlocker block(ShipSel);
        ShipSel->setCurrentIndex(model_.selected());
    }
    showCursor();
    syncControls();
    PaintMap();
}

void TMapDialog::MapMouseMove(QPointF at) {
    model_.mouseMove(at.x(), at.y());
    showCursor();
    // A plain hover changes just the read-outs. Only a drag alters the picture, so only then is
    // the cost of a full render paid.
    if (model_.rightDragging() || model_.dragging()) {
        syncControls();
        PaintMap();
    }
}

void TMapDialog::MapMouseUp(maps::MouseButton button) {
    model_.mouseUp(button);
}

void TMapDialog::ShipPointsClick() {
    const int f = ShipSel->currentIndex();
    auto* points = dialogs().get<TVisiblePointsDialog>();
    if (f < 0 || f >= model_.groupCount() || !points)
        return;
    // Replaces the "Visible Points" title set by the dialog's constructor.
    points->setWindowTitle(tr("Points to Use"));
    points->fill(model_.groups()[static_cast<std::size_t>(f)]);
    // The group is replaced whole, and only on OK; after a cancel the model keeps its old one.
    if (execDialog(*points) == QDialog::Accepted)
        model_.groups()[static_cast<std::size_t>(f)] = points->storedGroup();
    PaintMap();
}

void TMapDialog::ChSet(int set) {
    auto* editor = dialogs().get<TEditPointSetDialog>();
    const auto s = static_cast<std::size_t>(set);
    if (editor) {
        // Edits a copy, so a cancel leaves the stored set alone. The copy takes the caption as its
        // name so that the editor opens with the text seen on the button.
        maps::PointSet current = run_.sets[s];
        current.name = Set[s]->text().toStdString();
        editor->fill(current);
        if (execDialog(*editor) == QDialog::Accepted)
            run_.sets[s] = editor->pointSet();
    }
    // Runs after a cancel too, so pressing "..." always applies that set. The captions come next
    // because both the name and the selected set may have changed.
    model_.applySet(run_, set);
    syncSetCaptions();
    PaintMap();
}

void TMapDialog::Button2Click() {
    if (model_.groupCount() == 0) {
        prompt().error(this, tr("There are no ships to copy points from."), tr("Error"));
        return;
    }
    auto* copy = dialogs().get<TCopyPointsDlg>();
    if (!copy)
        return;
    // The lines are in group order, the same order as the groups copyPoints() receives below.
    copy->fill(shipLines_);
    if (execDialog(*copy) != QDialog::Accepted)
        return;
    maps::copyPoints(model_.groups(), copy->request());
    PaintMap();
}

} // namespace korvane::ui
