/*
 * Connects the map's widgets to model_, which holds the working copy of the flight groups, the
 * selection and the view. fill has the widgets built, opens the model and sets the controls from
 * it; after that a user action goes to the model first, and the controls and picture are refreshed
 * from the result. GridBox, ShipSel and ShowCurrent are set with their signals blocked, so that a
 * change made by code does not come back as a user action.
 */
#include "map_windows/briefing_map_dialog.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "map_windows/map_controls.h"
#include "map_windows/map_paint_box.h"
#include "render/briefing_map_painter.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

TBreifingMapDlg::TBreifingMapDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBreifingMapDlg>());
    setWindowTitle(tr("Briefing Map"));
    buildOnFirstUse(this, [this] {
        // A dialog border with no system menu: OK and Cancel close it.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->addWidget(buildMapArea(), 0, 0);
        grid->addWidget(buildSideBar(), 0, 1);
        grid->setColumnStretch(0, 1);
        // A size brought back from the last run wins.
        if (!testAttribute(Qt::WA_Resized))
            resize(553, 408);

        // Connected after both builders, which create these widgets and give them their starting
        // values, so no handler runs during construction.
        connect(HorizScroll, &QScrollBar::valueChanged, this, &TBreifingMapDlg::HorizScrollChange);
        connect(VertScroll, &QScrollBar::valueChanged, this, &TBreifingMapDlg::VertScrollChange);
        connect(ZoomSel, &QSlider::valueChanged, this, &TBreifingMapDlg::ZoomSelChange);
        connect(GridBox, &QCheckBox::toggled, this, &TBreifingMapDlg::FilterClick);
        for (QCheckBox* box : CheckBox)
            connect(box, &QCheckBox::toggled, this, &TBreifingMapDlg::FilterClick);
        connect(ShipSel, &QComboBox::currentIndexChanged, this, &TBreifingMapDlg::ShipSelChange);
        // Only the user's click writes the record; the selection sets the box silently.
        connect(ShowCurrent, &QCheckBox::clicked, this, &TBreifingMapDlg::ShowCurChange);
        connect(InheritBtn, &QPushButton::clicked, this, &TBreifingMapDlg::InheritClick);
        Map->onMouseDown = [this](maps::MouseButton b, QPointF at) { MapMouseDown(b, at); };
        Map->onMouseMove = [this](QPointF at) { MapMouseMove(at); };
        Map->onMouseUp = [this](maps::MouseButton b) { MapMouseUp(b); };
    });
}

QWidget* TBreifingMapDlg::buildMapArea() {
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* mapPanel = new QFrame(area);
    mapPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* mapColumn = new QVBoxLayout(mapPanel);
    mapColumn->setContentsMargins(1, 1, 1, 1);
    Map = new MapPaintBox(mapPanel);
    mapColumn->addWidget(Map);
    VertScroll = new QScrollBar(Qt::Vertical, area);
    VertScroll->setObjectName("VertScroll");
    HorizScroll = new QScrollBar(Qt::Horizontal, area);
    HorizScroll->setObjectName("HorizScroll");
    layout->addWidget(mapPanel, 0, 0);
    layout->addWidget(VertScroll, 0, 1);
    layout->addWidget(HorizScroll, 1, 0);

    ZoomSel = new QSlider(Qt::Horizontal, area);
    ZoomSel->setObjectName("ZoomSel");
    setUpViewControls(HorizScroll, VertScroll, ZoomSel, maps::kBriefingMapLimits);
    layout->addWidget(ZoomSel, 2, 0, 1, 2);

    auto* values = new QHBoxLayout;
    XVal = valueLabel("XVal", "0.00", area);
    YVal = valueLabel("YVal", "0.00", area);
    ZoomVal = valueLabel("ZoomVal", "246", area);
    for (auto [caption, value] : {std::pair{QString("X:"), XVal}, std::pair{QString("Y:"), YVal},
                                  std::pair{tr("Zoom:"), ZoomVal}}) {
        values->addWidget(new QLabel(caption, area));
        values->addWidget(value);
    }
    values->addStretch();
    layout->addLayout(values, 3, 0, 1, 2);

    auto* selected = new QHBoxLayout;
    selected->addWidget(new QLabel(tr("Selected"), area));
    ShipSel = new QComboBox(area);
    ShipSel->setObjectName("ShipSel");
    // As wide as 24 characters, not as its longest line: measuring every flight group's
    // line was most of the map's first opening, and the row stretches it anyway.
    ShipSel->setMinimumContentsLength(24);
    ShipSel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selected->addWidget(ShipSel, 1);
    layout->addLayout(selected, 4, 0, 1, 2);
    return area;
}

QWidget* TBreifingMapDlg::buildSideBar() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    GridBox = namedCheckBox("GridBox", tr("Show &Grid"), side);
    column->addWidget(GridBox);
    CheckBox = makeIffBoxes(side);
    for (QCheckBox* box : CheckBox)
        column->addWidget(box);
    auto* current = new QGroupBox(tr("Current Ship"), side);
    auto* currentColumn = new QVBoxLayout(current);
    ShowCurrent = namedCheckBox("ShowCurrent", tr("Show Current"), current);
    currentColumn->addWidget(ShowCurrent);
    column->addWidget(current);
    InheritBtn = new QPushButton(tr("Inherit Start Points..."), side);
    InheritBtn->setObjectName("InheritBtn");
    column->addWidget(InheritBtn);
    column->addStretch();
    auto* buttons = makeDialogButtons(this, help_context::BreifingMapDlg);
    buttons->setOrientation(Qt::Vertical);
    column->addWidget(buttons);
    return side;
}

void TBreifingMapDlg::fill(const Mission& mission) {
    // The widget pointers are set only by the deferred build, so this must come before any use of
    // them.
    ensureBuilt(this);
    fillIffBoxes(CheckBox, mission.header);
    {
        // Unblocked, FilterClick would paint here, before the model has been opened on this
        // mission's groups.
        const QSignalBlocker block(GridBox);
        GridBox->setChecked(true);
    }
    // Opened before the list is filled, since the list's current row comes from the model's
    // selection.
    const bool showCurrent = model_.open(mission.flightGroups);
    Map->releaseButtons();
    {
        // Adding items to an empty combo box makes row 0 current, and ShipSelChange would pass
        // that on to selectGroup, replacing the selection the model has after open.
        const QSignalBlocker block(ShipSel);
        ShipSel->clear();
        ShipSel->addItems(shipLines(mission));
        ShipSel->setCurrentIndex(model_.selected());
    }
    setShowCurrentBox(showCurrent);
    // The pointer is not over the map yet: no read-out left from an earlier opening.
    XVal->setText("0.00");
    YVal->setText("0.00");
    syncControls();
    PaintMap();
}

// Edits reach the model as they are made, so no widget is read here, and a caller that skips this
// call leaves the mission as it was.
bool TBreifingMapDlg::store(Mission& mission) const {
    return copyGroupsBack(mission, model_.groups());
}

// Renders the whole picture anew. Nothing here watches the model, so a handler that changes what
// is drawn must call this itself.
void TBreifingMapDlg::PaintMap() {
    Map->setImage(render::PaintMap(model_));
}

// Takes the positions from the view, not from the control that moved, so the scroll bars, slider
// and zoom text agree with what is painted.
void TBreifingMapDlg::syncControls() {
    syncViewControls(HorizScroll, VertScroll, ZoomSel, ZoomVal, model_.view());
}

void TBreifingMapDlg::setShowCurrentBox(bool on) {
    const QSignalBlocker block(ShowCurrent);
    ShowCurrent->setChecked(on);
}

void TBreifingMapDlg::showPointer() {
    XVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().h)));
    YVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().v)));
}

// pos is the frame's top left corner, so adding the distance between the two centres to it centres
// the frame. With the screen's centre at (960, 540), the frame's at (400, 300) and pos (120, 90),
// the window goes to (680, 330). This runs on each show, so a position the user chose does not
// last to the next opening.
void TBreifingMapDlg::showEvent(QShowEvent* e) {
    // Centred on the screen rather than over the mission window.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - frameGeometry().center() + pos());
    QDialog::showEvent(e);
}

// The view takes the new value first; syncControls and PaintMap then read it back, and in the
// other order they would show the old position. The vertical and zoom handlers keep the same
// order.
void TBreifingMapDlg::HorizScrollChange() {
    model_.view().scrollH(HorizScroll->value());
    syncControls();
    PaintMap();
}

void TBreifingMapDlg::VertScrollChange() {
    model_.view().scrollV(VertScroll->value());
    syncControls();
    PaintMap();
}

void TBreifingMapDlg::ZoomSelChange() {
    model_.view().setZoom(ZoomSel->value());
    syncControls();
    PaintMap();
}

// One handler serves the grid box and the IFF boxes, so it copies them all whichever was clicked;
// box i sets iffShown[i]. The view does not change, so the controls need no sync.
void TBreifingMapDlg::FilterClick() {
    model_.grid = GridBox->isChecked();
    for (int i = 0; i < maps::kMapIffCount; ++i)
        model_.iffShown[static_cast<std::size_t>(i)] =
            CheckBox[static_cast<std::size_t>(i)]->isChecked();
    PaintMap();
}

void TBreifingMapDlg::ShipSelChange() {
    // Index -1 means the list has no current row, as when there are no flight groups. While the
    // model reports a drag, a change in the list is ignored and does not reach selectGroup.
    if (ShipSel->currentIndex() < 0 || model_.dragged())
        return;
    setShowCurrentBox(model_.selectGroup(ShipSel->currentIndex()));
    syncControls();
    PaintMap();
}

void TBreifingMapDlg::ShowCurChange() {
    if (ShipSel->currentIndex() < 0)
        return;
    model_.setShowCurrent(ShowCurrent->isChecked());
    PaintMap();
}

void TBreifingMapDlg::MapMouseDown(maps::MouseButton button, QPointF at) {
    if (model_.mouseDown(button, at.x(), at.y())) {
        // Blocked because the model has already made this selection, and ShipSelChange could send
        // it to selectGroup a second time.
        const QSignalBlocker block(ShipSel);
        ShipSel->setCurrentIndex(model_.selected());
    }
    showPointer();
    syncControls();
    PaintMap();
}

void TBreifingMapDlg::MapMouseMove(QPointF at) {
    model_.mouseMove(at.x(), at.y());
    showPointer();
    // The read-out follows each move, but the picture is rendered again only while a drag is under
    // way, which spares a full paint on plain moves.
    if (model_.rightDragging() || model_.dragged()) {
        syncControls();
        PaintMap();
    }
}

void TBreifingMapDlg::MapMouseUp(maps::MouseButton button) {
    model_.mouseUp(button);
}

void TBreifingMapDlg::InheritClick() {
    if (!prompt().askYesNo(this,
                           tr("Are you sure you want to replace the current briefing map with a "
                              "copy of the start points for each flight group?"),
                           kApplicationTitle))
        return;
    // After an error has been shown the code goes on, so the box and the picture show whatever
    // state inherit left behind.
    try {
        model_.inherit();
    } catch (const Error& e) {
        showError(this, e);
    }
    // The box is read again from the selected group's record, which inherit may have changed. A
    // negative selection has no record, and the cast to size_t would make it a huge index.
    if (model_.selected() >= 0)
        setShowCurrentBox(
            model_.groups()[static_cast<std::size_t>(model_.selected())].PointUsed(14) != 0);
    PaintMap();
}

} // namespace korvane::ui
