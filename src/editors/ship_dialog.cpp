#include "editors/ship_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <array>

#include "editors/field_focus.h"
#include "editors/navigation_grid.h"
#include "editors/orders_editor.h"
#include "editors/ship_pages.h"
#include "ui/deferred_build.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

constexpr std::array<int, 8> kPageHelp{
    help_context::ShipGeneral,       help_context::ShipWinConditions,
    help_context::ShipArrival,       help_context::ShipDeparture,
    help_context::ShipArrDepMethods, help_context::ShipOrders,
    help_context::ShipNavigation,    -1,
};

// Coordinates are typed in the user's number format.
char localDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

} // namespace

TShipDlg::TShipDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TShipDlg");
    setWindowTitle("Ship Editor");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    buttons_ = makeDialogButtons(this, [this] { HelpBtnClick(); });
    layout->addWidget(buttons_);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { showHelp(help_context::ShipDlg); });
    resize(506, 380);
    if (!buildsDeferred())
        buildPages();
}

TShipDlg* TShipDlg::built() const {
    auto* self = const_cast<TShipDlg*>(this);
    if (pages_)
        return self;
    self->buildPages();
    return self;
}

void TShipDlg::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl");
    // Every page's tab stays in sight.
    pages_->setUsesScrollButtons(false);
    pages_->addTab(ship_pages::general(pages_), "General");
    pages_->addTab(ship_pages::winConditions(pages_), "Win Conditions");
    pages_->addTab(ship_pages::arrival(pages_, &names_, arrival1_, arrival2_), "Arrival");
    pages_->addTab(ship_pages::departure(pages_, &names_, departure_), "Departure");
    pages_->addTab(ship_pages::methods(pages_), "Arr/Dep Methods");
    orders_ = new OrdersEditor(&names_, pages_);
    pages_->addTab(orders_, "Orders");
    nav_ = new NavigationGrid(pages_);
    pages_->addTab(nav_, "Navigation");
    pages_->addTab(ship_pages::unknown(pages_), "Unknown");

    static_cast<QVBoxLayout*>(layout())->insertWidget(0, pages_, 1);
    // The buttons were made first; made again a child, they come after the pages for Tab.
    buttons_->setParent(nullptr);
    buttons_->setParent(this);
    layout()->addWidget(buttons_);

    connect(findChild<QCheckBox*>("RandomSpShip"), &QCheckBox::toggled, this,
            &TShipDlg::RandomBoxClicked);
}

void TShipDlg::setVisible(bool visible) {
    // Before the children are shown with it.
    if (visible)
        built();
    QDialog::setVisible(visible);
}

void TShipDlg::fill(const Mission& mission, int index) {
    built();
    decimalSeparator_ = localDecimalSeparator();
    const ShipForm f = fillShipForm(mission, index, decimalSeparator_);
    original_ = mission.flightGroups[static_cast<std::size_t>(index)];
    names_ = f.names;
    flightGroupCount_ = f.flightGroupCount;
    applyForm(f);
    pages_->setCurrentIndex(General);
}

bool TShipDlg::store(Mission& mission, int index) {
    try {
        if (index < 0 || index >= mission.flightGroupCount())
            throw RangeError();
        TFlightGroup& record = mission.flightGroups[static_cast<std::size_t>(index)];
        record = storeShipForm(form(), record);
        return true;
    } catch (const FieldError& e) {
        reportFieldError(this, e);
    } catch (const Error& e) {
        showError(this, e);
    }
    return false;
}

void TShipDlg::accept() {
    try {
        storeShipForm(form(), original_);
    } catch (const FieldError& e) {
        reportFieldError(this, e);
        return;
    }
    QDialog::accept();
}

void TShipDlg::RandomBoxClicked() {
    built();
    findChild<QLineEdit*>("SpecShip")
        ->setEnabled(!findChild<QCheckBox*>("RandomSpShip")->isChecked());
}

int TShipDlg::pageHelpContext() const {
    const int page = pages()->currentIndex();
    return page >= 0 && page < static_cast<int>(kPageHelp.size())
               ? kPageHelp[static_cast<std::size_t>(page)]
               : -1;
}

void TShipDlg::HelpBtnClick() {
    if (const int context = pageHelpContext(); context >= 0)
        showHelp(context);
}

bool TShipDlg::event(QEvent* e) {
    // The title bar's help button opens the dialog's topic rather than "What's This?".
    if (e->type() == QEvent::EnterWhatsThisMode) {
        QWhatsThis::leaveWhatsThisMode();
        showHelp(help_context::ShipDlg);
        return true;
    }
    return QDialog::event(e);
}

bool editShip(TShipDlg& dlg, Mission& mission, int index, int page, int order) {
    try {
        dlg.fill(mission, index);
    } catch (const Error& e) {
        showError(dlg.parentWidget(), e);
        return false;
    }
    if (page >= 0 && page < dlg.pages()->count())
        dlg.pages()->setCurrentIndex(page);
    if (order >= 0 && order < dlg.ordersEditor()->selector()->count())
        dlg.ordersEditor()->selector()->setCurrentIndex(order);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    const TFlightGroup before = mission.flightGroups[static_cast<std::size_t>(index)];
    return dlg.store(mission, index) &&
           !(before == mission.flightGroups[static_cast<std::size_t>(index)]);
}

bool editShip(QWidget* parent, Mission& mission, int index) {
    TShipDlg dlg(parent);
    return editShip(dlg, mission, index);
}

} // namespace korvane::ui
