#pragma once
// TBreifingMapDlg ("Briefing Map"): every flight group's briefing position on a plan
// view, moved with the mouse, switched on and off, or inherited from start point 1.
// It works on copies; store() copies them back whole.
#include <array>

#include <QDialog>

#include "korvane/maps/briefing_map_model.h"
#include "korvane/mission/mission.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;

namespace korvane::ui {

class MapPaintBox;

class TBreifingMapDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBreifingMapDlg(QWidget* parent = nullptr);

    void fill(const Mission& mission);
    // True when a record changed.
    bool store(Mission& mission) const;

    maps::BriefingMapModel& model() { return model_; }

    void PaintMap();
    void HorizScrollChange();
    void VertScrollChange();
    void ZoomSelChange();
    void FilterClick(); // GridBoxClick, CheckBox1Click to CheckBox6Click
    void ShipSelChange();
    void ShowCurChange();
    void MapMouseDown(maps::MouseButton button, QPointF at);
    void MapMouseMove(QPointF at);
    void MapMouseUp(maps::MouseButton button);
    void InheritClick();

    MapPaintBox* Map;
    QScrollBar* HorizScroll;
    QScrollBar* VertScroll;
    QSlider* ZoomSel;
    QLabel* XVal;
    QLabel* YVal;
    QLabel* ZoomVal;
    QComboBox* ShipSel;
    QCheckBox* GridBox;
    std::array<QCheckBox*, maps::kMapIffCount> CheckBox{};
    QCheckBox* ShowCurrent;
    QPushButton* InheritBtn;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildMapArea();
    QWidget* buildSideBar();
    void syncControls();
    void setShowCurrentBox(bool on);
    void showPointer();

    maps::BriefingMapModel model_;
};

} // namespace korvane::ui
