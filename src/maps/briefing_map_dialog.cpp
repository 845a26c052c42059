/*
 * Lets the user place flight groups on a briefing map and keeps the edits in model_ until store
 * copies them into the mission. fill has to run first; after that the control and mouse handlers
 * change model_, syncControls copies the view's scroll and zoom back into the controls, and
 * PaintMap redraws the picture from the model. Values that fill and the handlers put into controls
 * are signal-blocked, so they do not come back as user input. An index in the "Selected" list is
 * also the index of the flight group in the model.
 */
#include "maps/briefing_map_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/dialog_buttons.h"
#include "app/help.h"
#include "app/prompt.h"
#include "korvane/mission/mission_text.h"
#include "maps/map_paint_box.h"
#include "render/briefing_map_painter.h"

namespace korvane::ui {

namespace {
// The minimum width keeps the captions further right from shifting as a short number changes its
// length.
QLabel* valueLabel(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setMinimumWidth(44);
    return l;
}
} // namespace

TBreifingMapDlg::TBreifingMapDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TBreifingMapDlg");
    setWindowTitle("Briefing Map");
    // A dialog border with no system menu: OK and Cancel close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(buildMapArea(), 0, 0);
    grid->addWidget(buildSideBar(), 0, 1);
    resize(553, 408);

    // Both builders have to run before this point: they create the widgets connected here, and the
    // ranges they set reach no handler yet.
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
}

// The horizontal bar stays in the map's own column so that its length matches the map's width; the
// rows under it span both columns.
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
    for (QScrollBar* bar : {HorizScroll, VertScroll}) {
        bar->setRange(maps::kBriefingMapLimits.scrollMin, maps::kBriefingMapLimits.scrollMax);
        bar->setPageStep(2);
    }
    layout->addWidget(mapPanel, 0, 0);
    layout->addWidget(VertScroll, 0, 1);
    layout->addWidget(HorizScroll, 1, 0);

    ZoomSel = new QSlider(Qt::Horizontal, area);
    ZoomSel->setObjectName("ZoomSel");
    ZoomSel->setRange(0, maps::kBriefingMapLimits.maxZoom);
    ZoomSel->setPageStep(5);
    ZoomSel->setTickPosition(QSlider::NoTicks);
    layout->addWidget(ZoomSel, 2, 0, 1, 2);

    auto* values = new QHBoxLayout;
    // fill replaces the zoom text through syncControls; X and Y keep theirs until the mouse first
    // moves or presses on the map.
    XVal = valueLabel("XVal", "0.00", area);
    YVal = valueLabel("YVal", "0.00", area);
    ZoomVal = valueLabel("ZoomVal", "246", area);
    for (auto [caption, value] :
         {std::pair{"X:", XVal}, std::pair{"Y:", YVal}, std::pair{"Zoom:", ZoomVal}}) {
        values->addWidget(new QLabel(caption, area));
        values->addWidget(value);
    }
    values->addStretch();
    layout->addLayout(values, 3, 0, 1, 2);

    auto* selected = new QHBoxLayout;
    selected->addWidget(new QLabel("Selected", area));
    ShipSel = new QComboBox(area);
    ShipSel->setObjectName("ShipSel");
    ShipSel->setMinimumContentsLength(24);
    selected->addWidget(ShipSel, 1);
    layout->addLayout(selected, 4, 0, 1, 2);
    return area;
}

QWidget* TBreifingMapDlg::buildSideBar() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    GridBox = new QCheckBox("Show &Grid", side);
    GridBox->setObjectName("GridBox");
    column->addWidget(GridBox);
    // fill replaces the captions from index 2 on with the mission's own IFF names; the first two
    // stay as written here.
    const char* const captions[maps::kMapIffCount] = {"Show Rebel", "Show Imperial", "Show IFF 3",
                                                      "Show IFF 4", "Show IFF 5", "Show IFF 6"};
    for (int i = 0; i < maps::kMapIffCount; ++i) {
        auto* box = new QCheckBox(captions[i], side);
        // Object names count from 1 and the array from 0, so the box of IFF 0 is "CheckBox1".
        box->setObjectName(QString("CheckBox%1").arg(i + 1));
        CheckBox[static_cast<std::size_t>(i)] = box;
        column->addWidget(box);
    }
    auto* current = new QGroupBox("Current Ship", side);
    auto* currentColumn = new QVBoxLayout(current);
    ShowCurrent = new QCheckBox("Show Current", current);
    ShowCurrent->setObjectName("ShowCurrent");
    currentColumn->addWidget(ShowCurrent);
    column->addWidget(current);
    InheritBtn = new QPushButton("Inherit Start Points...", side);
    InheritBtn->setObjectName("InheritBtn");
    column->addWidget(InheritBtn);
    column->addStretch();
    auto* buttons = makeDialogButtons(this, help_context::BreifingMapDlg);
    buttons->setOrientation(Qt::Vertical);
    column->addWidget(buttons);
    return side;
}

void TBreifingMapDlg::fill(const Mission& mission) {
    const auto names = iffDisplayNames(mission.header);
    for (int i = 2; i < maps::kMapIffCount; ++i)
        CheckBox[static_cast<std::size_t>(i)]->setText(
            "Show " + QString::fromLatin1(names[static_cast<std::size_t>(i)].c_str()));
    for (QCheckBox* box : CheckBox) {
        // Unblocked, each box that changes would run FilterClick and paint the map before model_
        // has the new mission's groups.
        const QSignalBlocker block(box);
        box->setChecked(true);
    }
    {
        const QSignalBlocker block(GridBox);
        GridBox->setChecked(true);
    }
    // Opened before the list is filled, because the list takes its current line from
    // model_.selected().
    const bool showCurrent = model_.open(mission.flightGroups);
    {
        // Adding the first item to an empty combo box makes it current. Unblocked, that would
        // reach ShipSelChange and select group 0 in the model before setCurrentIndex reads the
        // model's own choice.
        const QSignalBlocker block(ShipSel);
        ShipSel->clear();
        for (const std::string& line : flightGroupLines(mission, true))
            ShipSel->addItem(QString::fromLatin1(line.c_str()));
        ShipSel->setCurrentIndex(model_.selected());
    }
    setShowCurrentBox(showCurrent);
    syncControls();
    PaintMap();
}

// Pairs groups by index and stops at the shorter list, so surplus groups on either side are left
// alone. Returns true if at least one group differed from the mission's.
bool TBreifingMapDlg::store(Mission& mission) const {
    bool changed = false;
    const std::size_t n = std::min(mission.flightGroups.size(), model_.groups().size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared before the assignment below, which would make the two equal. Once true it stays
        // true: if only the second of three groups differs, it runs false, true, true, and all
        // three are still copied.
        changed = changed || !(mission.flightGroups[i] == model_.groups()[i]);
        mission.flightGroups[i] = model_.groups()[i];
    }
    return changed;
}

void TBreifingMapDlg::PaintMap() { Map->setImage(render::PaintMap(model_)); }

// Shows what the view holds after a change, whatever it made of the value asked for. Without the
// blockers setValue would re-enter the scroll and zoom handlers. It does not redraw the map, so
// callers follow it with PaintMap.
void TBreifingMapDlg::syncControls() {
    const maps::BriefingMapView& v = model_.view();
    {
        const QSignalBlocker h(HorizScroll), vb(VertScroll), z(ZoomSel);
        HorizScroll->setValue(v.hScroll());
        VertScroll->setValue(v.vScroll());
        ZoomSel->setValue(v.zoom());
    }
    ZoomVal->setText(QString::number(v.zoom()));
}

void TBreifingMapDlg::setShowCurrentBox(bool on) {
    const QSignalBlocker block(ShowCurrent);
    ShowCurrent->setChecked(on);
}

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

// Serves the grid box and the IFF boxes alike: it reads them all again instead of asking which one
// was toggled.
void TBreifingMapDlg::FilterClick() {
    model_.grid = GridBox->isChecked();
    for (int i = 0; i < maps::kMapIffCount; ++i)
        model_.iffShown[static_cast<std::size_t>(i)] =
            CheckBox[static_cast<std::size_t>(i)]->isChecked();
    PaintMap();
}

void TBreifingMapDlg::ShipSelChange() {
    // The index is -1 when the list is empty, and no group may be selected then. During a drag the
    // model keeps the group it is working on.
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

// The model decides whether the press changes the selection; on true the list follows it, blocked
// so that ShipSelChange does not select the same group a second time.
void TBreifingMapDlg::MapMouseDown(maps::MouseButton button, QPointF at) {
    if (model_.mouseDown(button, at.x(), at.y())) {
        const QSignalBlocker block(ShipSel);
        ShipSel->setCurrentIndex(model_.selected());
    }
    // Read after mouseDown, which is given the new position first.
    XVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().h)));
    YVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().v)));
    syncControls();
    PaintMap();
}

void TBreifingMapDlg::MapMouseMove(QPointF at) {
    model_.mouseMove(at.x(), at.y());
    XVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().h)));
    YVal->setText(QString::fromStdString(maps::twoDecimals(model_.pointer().v)));
    // A plain hover updates only the two coordinate labels; repainting the whole picture is kept
    // for moves that scroll the map or drag something.
    if (model_.rightDragging() || model_.dragged()) {
        syncControls();
        PaintMap();
    }
}

void TBreifingMapDlg::MapMouseUp(maps::MouseButton button) { model_.mouseUp(button); }

// Works on model_ alone, so a Cancel of the dialog afterwards still drops the inherited points.
void TBreifingMapDlg::InheritClick() {
    if (!prompt().askYesNo(this,
                           "Are you sure you want to replace the current breifing map with a "
                           "copy of the start points for each flight group?",
                           "Confirmation"))
        return;
    // A failure is reported but does not return: the box and the picture are refreshed below
    // either way, so they match whatever the model holds by then.
    try {
        model_.inherit();
    } catch (const Error& e) {
        showError(this, e);
    }
    // selected() is negative when no group is chosen, and the cast would then turn it into a huge
    // index.
    if (model_.selected() >= 0)
        setShowCurrentBox(
            model_.groups()[static_cast<std::size_t>(model_.selected())].PointUsed(14) != 0);
    PaintMap();
}

} // namespace korvane::ui
