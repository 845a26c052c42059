#pragma once
// The "Orders" page of the Ship Editor: one set of controls for the three order slots of a
// flight group, over a working copy that only the dialog's OK writes back.
#include <QWidget>
#include <array>

#include "korvane/mission/orders.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace korvane::ui {

class OrdersEditor : public QWidget {
    Q_OBJECT
public:
    // names (not owned) are the dialog's remembered flight group lines and IFF names.
    explicit OrdersEditor(const MissionNames* names, QWidget* parent = nullptr);

    // Opening: the working copy becomes orders, no slot is shown, "Order 1" is selected
    // and shown (nothing is stored on the way).
    void load(const std::array<TOrder, 3>& orders);
    const std::array<TOrder, 3>& working() const { return working_; }
    // The slot the controls show, or -1.
    int shownSlot() const { return shown_; }
    // The controls as they stand (not yet stored into the working copy).
    OrderView view() const;

    QComboBox* selector() const { return selector_; }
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

private:
    void showSlot(int slot);

    const MissionNames* names_;
    std::array<TOrder, 3> working_{};
    int shown_ = -1;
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

} // namespace korvane::ui
