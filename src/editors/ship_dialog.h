#pragma once
// The Ship Editor: every field of one flight group on eight pages.
#include <QDialog>
#include <optional>
#include <span>
#include <vector>

#include "korvane/forms/ship_form.h"
#include "korvane/forms/ship_selection.h"
#include "korvane/mission/mission.h"

class QCheckBox;
class QTabWidget;

namespace korvane::ui {

class ConditionRowControls;
class NavigationGrid;
class OrdersEditor;

class TShipDlg : public QDialog {
    Q_OBJECT
public:
    enum Page {
        General,
        WinConditions,
        Arrival,
        Departure,
        ArrDepMethods,
        Orders,
        Navigation,
        Unknown
    };

    explicit TShipDlg(QWidget* parent = nullptr);

    // Every control from flight group index of the mission; the "General" page comes first.
    // RangeError for an index the mission does not have.
    void fill(const Mission& mission, int index);
    // Stores the controls into a copy of the record and, when every field fits, replaces
    // the record with it. Otherwise the error is shown, its control focused, the record
    // left as it was, and false returned.
    bool store(Mission& mission, int index);

    // Several flight groups at once (one index is the same as fill(mission, index)): each
    // control shows what they agree on or that they differ; the caption counts them.
    void fill(const Mission& mission, const std::vector<int>& indices);
    // The controls the user changed, into every group of the selection; all or nothing,
    // as store(mission, index).
    bool store(Mission& mission);
    // The groups of the last fill.
    const std::vector<int>& selection() const { return indices_; }

    // The controls as the form they mirror.
    ShipForm form() const;

    // The pages are built on first use (fill, show or any of these), not at start-up.
    QTabWidget* pages() const { return built()->pages_; }
    OrdersEditor* ordersEditor() const { return built()->orders_; }
    NavigationGrid* navGrid() const { return built()->nav_; }
    ConditionRowControls* arrival1() const { return built()->arrival1_; }
    ConditionRowControls* arrival2() const { return built()->arrival2_; }
    ConditionRowControls* departure() const { return built()->departure_; }

    // The help topic of the page showing; -1 on the "Unknown" page, which has none.
    int pageHelpContext() const;

public slots:
    // OK: closes only when every field fits; otherwise shows why and stays open.
    void accept() override;
    // SpecShip is enabled exactly when RandomSpShip is not ticked.
    void RandomBoxClicked();
    void HelpBtnClick();

protected:
    bool event(QEvent* e) override;

private:
    struct PageRow {
        static constexpr int kNoHelp = -1;
        Page page;
        const char* caption;
        int help; // kNoHelp: the page has no topic of its own
        QWidget* (*build)(TShipDlg& dlg, QWidget* pages);
    };
    static std::span<const PageRow> pageTable();

    // Makes the pages once; everything that touches a control goes through it.
    TShipDlg* built() const;
    void buildPages();
    QCheckBox* randomBox() const;
    void applyForm(const ShipForm& form);

    MissionNames names_;
    int flightGroupCount_ = 0;
    char decimalSeparator_ = '.';
    TFlightGroup original_;
    std::vector<int> indices_;
    std::optional<ShipSelection> selection_; // several groups
    QWidget* buttons_ = nullptr;
    QTabWidget* pages_ = nullptr;
    OrdersEditor* orders_ = nullptr;
    NavigationGrid* nav_ = nullptr;
    ConditionRowControls* arrival1_ = nullptr;
    ConditionRowControls* arrival2_ = nullptr;
    ConditionRowControls* departure_ = nullptr;
};

// Opens the Ship Editor on flight group index: fill, show modally, store on OK.
// True when OK changed the record; the caller then refreshes its lists. An index the
// mission does not have is reported in the error box and changes nothing.
// page: the TShipDlg::Page to open on, the "General" page when it is -1; order: the order
// slot the Orders page shows first (0 to 2), the first when it is -1.
bool editShip(TShipDlg& dlg, Mission& mission, int index, int page = -1, int order = -1);
bool editShip(QWidget* parent, Mission& mission, int index);
// The same on several flight groups; true when OK changed any of them.
bool editShips(TShipDlg& dlg, Mission& mission, const std::vector<int>& indices);

} // namespace korvane::ui
