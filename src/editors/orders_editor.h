#pragma once
// The "Orders" page of the Ship Editor: one set of controls for the three order slots of a
// flight group, over a working copy that only the dialog's OK writes back.
#include <QWidget>
#include <array>
#include <optional>

#include "korvane/mission/mission.h"
#include "korvane/mission/orders.h"
#include "korvane/mission/record_block.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace korvane::ui {

class OrdersEditor : public QWidget {
    Q_OBJECT
public:
    // names (not owned) are the dialog's remembered flight group lines and IFF names.
    explicit OrdersEditor(const MissionNames* names, QWidget* parent = nullptr);

    // Opening: the working copy becomes orders, no slot is shown, "Order 1" is selected
    // and shown (nothing is stored on the way).
    // Slots with a various view (several flight groups whose orders differ there) show it
    // instead of their order and keep what the user makes of it, unstored.
    using VariousViews = std::array<std::optional<OrderView>, 3>;
    void load(const std::array<TOrder, 3>& orders, const VariousViews& various = {});
    // The various slots as the user left them, the one showing included.
    VariousViews variousViews() const;
    const std::array<TOrder, 3>& working() const { return working_; }
    // The slot the controls show, or -1.
    int shownSlot() const { return shown_; }
    // The controls as they stand (not yet stored into the working copy).
    OrderView view() const;

    // The mission as at opening and the flight group the orders belong to: Copy Order names
    // them as where the order stood, Paste Order renumbers targets that named the group the
    // order came from to it and, from another mission, may look for the other groups its
    // targets name by name, craft and IFF here.
    void setMission(const Mission& mission, int group);
    // The open mission's own mark, which tells a paste from another mission.
    void setMissionId(const MissionId& id) { missionId_ = id; }

    QComboBox* selector() const { return selector_; }
    // The selector's context menu: "Copy Order", "Paste Order".
    QMenu* orderMenu() const { return menu_; }
    QComboBox* orderList() const { return orderList_; }
    QComboBox* dependList(int row) const; // rows 1 to 4
    QComboBox* targetList(int row) const;

public slots:
    // Stores the controls into the shown slot, then shows the selected one. When a value
    // does not fit, the error is shown, the failing control focused, the selector goes back
    // to the shown slot and nothing of it is stored; returns false then.
    bool OrderSelectorChange();
    // Rebuilds the target list of row 1 to 4 from its category and selects its first entry.
    void OrdDependChange(int row);
    // The hint and parameter labels of the selected order; with none selected (a stored
    // code past the table) the design-time labels and no hint, so the slot still opens.
    void OrderChange();
    // The order shown (as its controls stand) onto the system clipboard; false, and the
    // reason shown, when its controls do not fit or the groups differ in it.
    bool CopyOrderClick();
    // The order on the clipboard over the order shown, into the working copy only (OK
    // stores it); false, and the reason shown, when the clipboard holds none.
    bool PasteOrderClick();

private:
    void showSlot(int slot);
    bool storeShown();
    OrderView variousView() const; // the controls of the various slot showing

    const MissionNames* names_;
    std::array<TOrder, 3> working_{};
    VariousViews various_{};
    int shown_ = -1;
    int group_ = 0;
    Mission mission_;
    MissionId missionId_{};
    QMenu* menu_;
    QComboBox* selector_;
    QComboBox* orderList_;
    QLabel* hint_;
    QLineEdit* speed_;
    QLineEdit* rep1_;
    QLineEdit* rep2_;
    QLabel* rep1Label_;
    QLabel* rep2Label_;
    std::array<QComboBox*, kTargetCount> depends_{};
    std::array<QComboBox*, kTargetCount> targets_{};
};

// What a paste from another mission did with the targets it carried: "2 targets now name
// this mission's flight group of the same name; 1 names no flight group."
QString sameNameTargetsNews(int matched, int unmatched);

} // namespace korvane::ui
