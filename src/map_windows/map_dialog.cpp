/*
 * Builds the map dialog's controls, wires them to the handlers and carries the flight groups
 * between the mission and the dialog's model. The constructor only registers the build, which
 * fill() forces before it touches a control. fill() then opens the model and sets the controls
 * from it with their signals held back, so the map is painted once, at the end. From there the
 * signals and the paint box's callbacks drive the handlers, which work on the model, and store()
 * passes the model's groups back to the mission.
 */
#include "map_windows/map_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "map_windows/map_controls.h"
#include "map_windows/map_paint_box.h"
#include "ui/deferred_build.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QFrame* panel(QWidget* parent, QFrame::Shadow shadow = QFrame::Raised) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | shadow);
    return f;
}

// A column of check boxes and buttons packed as tightly as the layout's 408 pixels need.
QVBoxLayout* packedColumn(QWidget* parent) {
    // The constructor installs the layout on parent, so parent must not have a layout yet.
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(3, 1, 2, 1);
    column->setSpacing(0);
    return column;
}

// Hands back the pointer it was given, so that making a control, fixing its height and storing it
// in a member fit in one expression.
template <class W> W* packed(W* w) {
    w->setFixedHeight(compactRowHeight(w));
    return w;
}

} // namespace

// run is kept as a reference, so it has to outlive the dialog. Until the deferred build has run,
// the control pointers are null.
TMapDialog::TMapDialog(maps::MapRunState& run, QWidget* parent) : QDialog(parent), run_(run) {
    setObjectName(dialogName<TMapDialog>());
    setWindowTitle(tr("Map"));
    buildOnFirstUse(this, [this] {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setSpacing(4);
        grid->addWidget(buildMapArea(), 0, 0);
        grid->addWidget(buildSideBar(), 0, 1);
        grid->addWidget(buildBottomBar(), 1, 0, 1, 2);
        // The map takes the room the window gains; the bars keep their sizes.
        grid->setColumnStretch(0, 1);
        // Only row 0 and column 0 stretch. The side bar in column 1 and the bottom bar in row 1
        // keep the size their contents ask for.
        grid->setRowStretch(0, 1);
        // A size brought back from the last run wins.
        if (!testAttribute(Qt::WA_Resized))
            resize(551, 408);
        // Has to follow the three build calls, because it connects the controls they create.
        // Connecting this late also keeps the build quiet: the first item added to AxisSel makes
        // index 0 current, which would otherwise run AxisSelChange() on a model not yet opened.
        connectControls();
        syncSetCaptions();
    });
}

QWidget* TMapDialog::buildMapArea() {
    auto* area = new QWidget(this);
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The horizontal bar sits inside this panel and the vertical one beside it, so VertScroll
    // spans the height of the map and HorizScroll together.
    auto* mapPanel = panel(area, QFrame::Sunken);
    auto* mapColumn = new QVBoxLayout(mapPanel);
    mapColumn->setContentsMargins(1, 1, 1, 1);
    mapColumn->setSpacing(0);
    Map = new MapPaintBox(mapPanel);
    HorizScroll = new QScrollBar(Qt::Horizontal, mapPanel);
    HorizScroll->setObjectName("HorizScroll");
    mapColumn->addWidget(Map);
    mapColumn->addWidget(HorizScroll);
    VertScroll = new QScrollBar(Qt::Vertical, area);
    VertScroll->setObjectName("VertScroll");
    layout->addWidget(mapPanel, 0, 0);
    layout->addWidget(VertScroll, 0, 1);

    ZoomSel = new QSlider(Qt::Horizontal, area);
    ZoomSel->setObjectName("ZoomSel");
    // Takes all three bars at once, so it can come only after ZoomSel is made.
    setUpViewControls(HorizScroll, VertScroll, ZoomSel, maps::kMissionMapLimits);
    layout->addWidget(ZoomSel, 1, 0, 1, 2);

    auto* values = panel(area);
    auto* row = new QHBoxLayout(values);
    row->setContentsMargins(6, 2, 6, 2);
    // These texts show only until the view and the pointer supply real ones: syncControls()
    // rewrites the zoom, showCursor() the coordinates.
    XVal = valueLabel("XVal", "0.00", values);
    YVal = valueLabel("YVal", "0.00", values);
    ZVal = valueLabel("ZVal", "0.00", values);
    ZoomVal = valueLabel("ZoomVal", "90", values);
    // The pairs copy the label pointers, so the four labels must exist before this loop.
    for (auto [caption, value] :
         {std::pair{QString("X:"), XVal}, std::pair{QString("Y:"), YVal},
          std::pair{QString("Z:"), ZVal}, std::pair{tr("Zoom:"), ZoomVal}}) {
        row->addWidget(new QLabel(caption, values));
        row->addWidget(value);
    }
    row->addStretch();
    layout->addWidget(values, 2, 0, 1, 2);
    layout->setRowStretch(0, 1);
    return area;
}

QWidget* TMapDialog::buildSideBar() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* axisRow = new QHBoxLayout;
    auto* axisLabel = new QLabel(tr("Axis"), side);
    AxisSel = new QComboBox(side);
    AxisSel->setObjectName("AxisSel");
    // An item's index is the axis number that AxisSelChange() passes to setAxis(), so the items
    // must stay in axis order.
    for (int a = 0; a < maps::kAxisCount; ++a)
        AxisSel->addItem(maps::axisName(a));
    axisRow->addWidget(axisLabel);
    axisRow->addWidget(AxisSel, 1);
    column->addLayout(axisRow);

    auto* filters = panel(side);
    auto* filterColumn = packedColumn(filters);
    GridBox = packed(namedCheckBox("GridBox", tr("Show &Grid"), filters));
    filterColumn->addWidget(GridBox);
    // The position in CheckBox is the IFF index: FilterClick() copies box i to iffShown[i]. The
    // captions are replaced at each fill().
    CheckBox = makeIffBoxes(filters);
    for (QCheckBox* box : CheckBox)
        filterColumn->addWidget(packed(box));
    column->addWidget(filters);

    auto* current = new QGroupBox(tr("Current Ship"), side);
    auto* currentColumn = packedColumn(current);
    // Replaces the margins packedColumn() has just set, to suit the group box's title and frame.
    currentColumn->setContentsMargins(2, 0, 1, 3);
    ShowOnlySel = packed(namedCheckBox("ShowOnlySel", tr("Show Only Current"), current));
    ShowAllSel = packed(namedCheckBox("ShowAllSel", tr("Show All for Current"), current));
    ShipPointsBtn = new QPushButton(tr("Points to &Use..."), current);
    ShipPointsBtn->setObjectName("ShipPointsBtn");
    currentColumn->addWidget(ShowOnlySel);
    currentColumn->addWidget(ShowAllSel);
    currentColumn->addWidget(ShipPointsBtn);
    column->addWidget(current);

    auto* dots = panel(side);
    RelDot = packed(namedCheckBox("RelDot", tr("Relative Dot Sizing"), dots));
    packedColumn(dots)->addWidget(RelDot);
    column->addWidget(dots);

    // The radio buttons exclude each other because they share this parent. SetChange() and
    // syncSetCaptions() count on that, so a button moved to another parent would leave the group.
    auto* sets = panel(side);
    auto* setGrid = new QGridLayout(sets);
    setGrid->setContentsMargins(4, 1, 1, 1);
    setGrid->setSpacing(0);
    // k indexes Set, ChangeSet and run_.sets alike, while the names and captions count from one: k
    // = 0 makes Set1, ChangeSet1 and "Point Set 1".
    for (int k = 0; k < maps::kPointSetCount; ++k) {
        const auto s = static_cast<std::size_t>(k);
        Set[s] = new QRadioButton(tr("Point Set %1").arg(k + 1), sets);
        Set[s]->setObjectName(QString("Set%1").arg(k + 1));
        ChangeSet[s] = new QPushButton("...", sets);
        ChangeSet[s]->setObjectName(QString("ChangeSet%1").arg(k + 1));
        // With the usual 17 pixel row this gives a button of 24 by 19.
        ChangeSet[s]->setFixedSize(24, compactRowHeight(ChangeSet[s]) + 2);
        setGrid->addWidget(Set[s], k, 0);
        setGrid->addWidget(ChangeSet[s], k, 1);
    }
    column->addWidget(sets);

    Button2 = new QPushButton(tr("&Copy Points..."), side);
    Button2->setObjectName("Button2");
    column->addWidget(Button2);
    column->addStretch();
    return side;
}

QWidget* TMapDialog::buildBottomBar() {
    auto* bottom = panel(this);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(tr("Selected"), bottom);
    // A line's index is the index of its flight group in the model, so the list must not be sorted
    // or filtered.
    ShipSel = new QComboBox(bottom);
    ShipSel->setObjectName("ShipSel");
    // As wide as 24 characters, not as its longest line: measuring every flight group's
    // line was most of the map's first opening, and the row stretches it anyway.
    ShipSel->setMinimumContentsLength(24);
    ShipSel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(label);
    row->addWidget(ShipSel, 1);
    row->addWidget(makeDialogButtons(this, help_context::MapDialog));
    return bottom;
}

// Meant to run once, from the deferred build; a second call would make each handler run twice per
// signal.
void TMapDialog::connectControls() {
    connect(AxisSel, &QComboBox::currentIndexChanged, this, &TMapDialog::AxisSelChange);
    connect(HorizScroll, &QScrollBar::valueChanged, this, &TMapDialog::HorizScrollChange);
    connect(VertScroll, &QScrollBar::valueChanged, this, &TMapDialog::VertScrollChange);
    connect(ZoomSel, &QSlider::valueChanged, this, &TMapDialog::ZoomSelChange);
    // toggled also fires when code changes a box, which is why fill() blocks these boxes while it
    // resets them.
    for (QCheckBox* box : {GridBox, ShowOnlySel, ShowAllSel, RelDot})
        connect(box, &QCheckBox::toggled, this, &TMapDialog::FilterClick);
    for (QCheckBox* box : CheckBox)
        connect(box, &QCheckBox::toggled, this, &TMapDialog::FilterClick);
    for (int k = 0; k < maps::kPointSetCount; ++k) {
        // clicked, not toggled: setChecked() in syncSetCaptions() then runs no handler, a switch
        // between two sets gives one call instead of two, and a click on the set already chosen
        // applies it again.
        connect(Set[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                &TMapDialog::SetChange);
        connect(ChangeSet[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { ChSet(k); });
    }
    connect(ShipSel, &QComboBox::currentIndexChanged, this, &TMapDialog::ShipSelChange);
    connect(ShipPointsBtn, &QPushButton::clicked, this, &TMapDialog::ShipPointsClick);
    connect(Button2, &QPushButton::clicked, this, &TMapDialog::Button2Click);
    // The paint box reports through std::function members instead of signals. Its positions are
    // already in picture pixels and go to the model unscaled.
    Map->onMouseDown = [this](maps::MouseButton b, QPointF at) { MapMouseDown(b, at); };
    Map->onMouseMove = [this](QPointF at) { MapMouseMove(at); };
    Map->onMouseUp = [this](maps::MouseButton b) { MapMouseUp(b); };
}

void TMapDialog::fill(const Mission& mission, maps::MapSessionState& session) {
    ensureBuilt(this);
    fillIffBoxes(CheckBox, mission.header);
    // Kept in a member because Button2Click() gives the same lines to the copy dialog. They are
    // made here once and do not follow later edits.
    shipLines_ = shipLines(mission);

    // Comes before the controls are set, since selected() and the view are read from the model
    // further down.
    model_.open(mission.flightGroups, run_, session);
    // A button still marked as held from an earlier opening would make the first move report a
    // release to the new session.
    Map->releaseButtons();
    // Both blockers last until fill() returns. Without them clear(), addItems() and
    // setCurrentIndex() could each run ShipSelChange() and repaint a half-filled dialog.
    const QSignalBlocker blockShips(ShipSel);
    const QSignalBlocker blockAxis(AxisSel);
    for (QCheckBox* box : {GridBox, ShowOnlySel, ShowAllSel, RelDot}) {
        const QSignalBlocker block(box);
        // Ticks the grid box and clears the other three. FilterClick() does not run, so nothing
        // here writes to the model's filter.
        box->setChecked(box == GridBox);
    }
    AxisSel->setCurrentIndex(0);
    // The pointer is not over the map yet: no read-out left from an earlier opening.
    for (QLabel* value : {XVal, YVal, ZVal})
        value->setText("0.00");
    ShipSel->clear();
    ShipSel->addItems(shipLines_);
    ShipSel->setCurrentIndex(model_.selected());
    // run_ outlives an opening, so the names and the chosen set may differ from those the controls
    // last showed.
    syncSetCaptions();
    syncControls();
    PaintMap();
}

// Groups are matched by index, so the mission must still hold the same groups in the same order as
// at fill().
bool TMapDialog::store(Mission& mission) const {
    return copyGroupsBack(mission, model_.groups());
}

} // namespace korvane::ui
