#pragma once
// TMapDialog ("Map"): the mission map. It works on copies of the flight groups;
// store() copies them back whole, and nothing reaches the mission before it.
#include <array>

#include <QDialog>

#include "korvane/maps/mission_map_model.h"
#include "korvane/mission/mission.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace korvane::ui {

class MapPaintBox;

class TMapDialog : public QDialog {
    Q_OBJECT
public:
    // run: the point sets and active points that outlive every opening. Made at start-up,
    // it builds its controls on first use (fill, or shown).
    explicit TMapDialog(maps::MapRunState& run, QWidget* parent = nullptr);

    // Open: copies of the records, the view of an opening, ShipSel filled and line 0
    // selected. session tells whether this mission has opened the map before.
    void fill(const Mission& mission, maps::MapSessionState& session);
    // OK: every copy back over the record of the same index. True when one changed.
    bool store(Mission& mission) const;

    maps::MissionMapModel& model() { return model_; }

    // Handlers named after their controls.
    void PaintMap();
    void AxisSelChange();
    void HorizScrollChange();
    void VertScrollChange();
    void ZoomSelChange();
    void FilterClick(); // GridBoxClick, CheckBox1Click to CheckBox6Click, ShowOnly, ShowAll, RelDot
    void SetChange();
    void ShipSelChange();
    void MapMouseDown(maps::MouseButton button, QPointF at);
    void MapMouseMove(QPointF at);
    void MapMouseUp(maps::MouseButton button);
    void ShipPointsClick();
    void ChSet(int set);
    void Button2Click();

    MapPaintBox* Map = nullptr;
    QScrollBar* HorizScroll = nullptr;
    QScrollBar* VertScroll = nullptr;
    QSlider* ZoomSel = nullptr;
    QLabel* XVal = nullptr;
    QLabel* YVal = nullptr;
    QLabel* ZVal = nullptr;
    QLabel* ZoomVal = nullptr;
    QComboBox* AxisSel = nullptr;
    QCheckBox* GridBox = nullptr;
    std::array<QCheckBox*, maps::kMapIffCount> CheckBox{}; // CheckBox1 to CheckBox6, IFF 0 to 5
    QCheckBox* ShowOnlySel = nullptr;
    QCheckBox* ShowAllSel = nullptr;
    QPushButton* ShipPointsBtn = nullptr;
    QCheckBox* RelDot = nullptr;
    std::array<QRadioButton*, maps::kPointSetCount> Set{};
    std::array<QPushButton*, maps::kPointSetCount> ChangeSet{};
    QPushButton* Button2 = nullptr;
    QComboBox* ShipSel = nullptr;

private:
    QWidget* buildMapArea();
    QWidget* buildSideBar();
    QWidget* buildBottomBar();
    void connectControls();
    // Scroll bars, zoom and its read-out from the model, without running their handlers.
    void syncControls();
    void showCursor();
    void syncSetCaptions();

    maps::MapRunState& run_;
    maps::MissionMapModel model_;
    QStringList shipLines_;
};

} // namespace korvane::ui
