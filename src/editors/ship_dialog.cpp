/*
 * Edits one flight group, or several at once, on the pages of a tabbed dialog. fill turns the
 * mission's data into a form for the pages and sets selection_ only for several groups; accept and
 * store choose their way by it. accept tries the conversion without touching the mission, so a
 * value that does not fit keeps the dialog open, and store writes to the mission after the dialog
 * has closed. editShip and editShips run fill, the dialog and store in that order and tell whether
 * a flight group changed.
 */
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
#include <span>

#include "editors/field_focus.h"
#include "editors/navigation_grid.h"
#include "editors/orders_editor.h"
#include "editors/ship_pages.h"
#include "ui/deferred_build.h"
#include "ui/dialog_buttons.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/modal.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

// Coordinates are typed in the user's number format.
char localDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // The result is a single char, so a separator that is longer or not ASCII gives way to '.'. A
    // German locale gives ','.
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

} // namespace

TShipDlg::TShipDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TShipDlg>());
    setWindowTitle(tr("Ship Editor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // The topic is passed as a function, not a number, because it depends on the page showing when
    // help is asked for.
    buttons_ = makeDialogButtons(this, [this] { return pageHelpContext(); });
    layout->addWidget(buttons_);
    // Help and F1 open the topic of the page showing; a page without one, the editor's.
    setHelpTopic(this, [this] {
        const int page = pageHelpContext();
        return page >= 0 ? page : int(help_context::ShipDlg);
    });
    resize(506, 380);
    buildOnFirstUse(this, [this] { buildPages(); });
}

TShipDlg* TShipDlg::built() const {
    // The pages may first be needed in a const method, so the cast lets such a method have them
    // built.
    auto* self = const_cast<TShipDlg*>(this);
    ensureBuilt(self);
    return self;
}

// The pages in the order of the Page enum, each with its tab, help topic and builder.
std::span<const TShipDlg::PageRow> TShipDlg::pageTable() {
    using H = PageRow;
    static constexpr std::array<PageRow, 8> table{{
        {General, QT_TR_NOOP("General"), help_context::ShipGeneral,
         [](TShipDlg&, QWidget* p) { return ship_pages::general(p); }},
        {WinConditions, QT_TR_NOOP("Win Conditions"), help_context::ShipWinConditions,
         [](TShipDlg&, QWidget* p) { return ship_pages::winConditions(p); }},
        {Arrival, QT_TR_NOOP("Arrival"), help_context::ShipArrival,
         [](TShipDlg& d, QWidget* p) {
             return ship_pages::arrival(p, &d.names_, d.arrival1_, d.arrival2_);
         }},
        {Departure, QT_TR_NOOP("Departure"), help_context::ShipDeparture,
         [](TShipDlg& d, QWidget* p) { return ship_pages::departure(p, &d.names_, d.departure_); }},
        {ArrDepMethods, QT_TR_NOOP("Arr/Dep Methods"), help_context::ShipArrDepMethods,
         [](TShipDlg&, QWidget* p) { return ship_pages::methods(p); }},
        {Orders, QT_TR_NOOP("Orders"), help_context::ShipOrders,
         [](TShipDlg& d, QWidget* p) -> QWidget* {
             // The editor keeps this pointer, so the names must stay in the one object names_.
             // fill assigns new names into it, and the editor sees them without being told.
             return d.orders_ = new OrdersEditor(&d.names_, p);
         }},
        {Navigation, QT_TR_NOOP("Navigation"), help_context::ShipNavigation,
         [](TShipDlg& d, QWidget* p) -> QWidget* { return d.nav_ = new NavigationGrid(p); }},
        {Unknown, QT_TR_NOOP("Unknown"), H::kNoHelp,
         [](TShipDlg&, QWidget* p) { return ship_pages::unknown(p); }},
    }};
    // A Page value serves as a tab position in fill, and pageHelpContext uses the tab position as
    // an index into this table. A row out of order would open the wrong page or topic, so it stops
    // the build instead.
    static_assert(
        [] {
            for (std::size_t i = 0; i < table.size(); ++i)
                if (table[i].page != static_cast<Page>(i))
                    return false;
            return true;
        }(),
        "the Ship Editor's pages follow the order of TShipDlg::Page");
    return table;
}

void TShipDlg::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl");
    // Every page's tab stays in sight.
    pages_->setUsesScrollButtons(false);
    for (const PageRow& row : pageTable())
        pages_->addTab(row.build(*this, pages_), tr(row.caption));

    // The constructor gave the dialog a QVBoxLayout, so the cast holds. The pages go in above the
    // buttons and take the spare height.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, pages_, 1);
    // The buttons were made first; made again a child, they come after the pages for Tab.
    buttons_->setParent(nullptr);
    buttons_->setParent(this);
    // Leaving the dialog also took the buttons out of its layout, so they are added again, below
    // the pages.
    layout()->addWidget(buttons_);

    connect(randomBox(), &QCheckBox::toggled, this, &TShipDlg::RandomBoxClicked);
}

QCheckBox* TShipDlg::randomBox() const {
    // The box is found by the name its page gave it, so there is none to find until the pages are
    // built.
    return findChild<QCheckBox*>(ship_pages::checkControl(&ShipForm::randomSpShip));
}

void TShipDlg::fill(const Mission& mission, int index) {
    built();
    decimalSeparator_ = localDecimalSeparator();
    const ShipForm f = fillShipForm(mission, index, decimalSeparator_);
    original_ = mission.flightGroups[static_cast<std::size_t>(index)];
    indices_ = {index};
    // The dialog can be filled again after editing several groups; a selection left over would
    // send accept and store the wrong way.
    selection_.reset();
    // Named after the group it edits; a group without a name leaves the bare caption.
    setWindowTitle(f.fgName.empty() ? tr("Ship Editor")
                                    : tr("Ship Editor - %1").arg(fromGameText(f.fgName)));
    orders_->setMission(mission, index);
    // Renewed before applyForm, so that names looked up while the pages are being filled are this
    // mission's.
    names_ = f.names;
    flightGroupCount_ = f.flightGroupCount;
    applyForm(f);
    pages_->setCurrentIndex(General);
}

void TShipDlg::fill(const Mission& mission, const std::vector<int>& indices) {
    if (indices.size() == 1) {
        fill(mission, indices.front());
        return;
    }
    built();
    decimalSeparator_ = localDecimalSeparator();
    ShipSelection selection = fillShipSelection(mission, indices, decimalSeparator_);
    names_ = selection.shown.names;
    flightGroupCount_ = selection.shown.flightGroupCount;
    // store pairs indices_[k] with the k-th stored group, so the indices are taken from the
    // selection that the groups are made from.
    indices_ = selection.indices;
    // selection is moved from here, so the lines below read through selection_ and indices_.
    selection_ = std::move(selection);
    applyForm(selection_->shown);
    // Paste Order renumbers for the first group; the groups agree on a slot it can copy.
    orders_->setMission(mission, indices_.front());
    setWindowTitle(
        tr("Ship Editor - %n flight group(s)", nullptr, static_cast<int>(indices_.size())));
    pages_->setCurrentIndex(General);
}

bool TShipDlg::store(Mission& mission) {
    if (!selection_)
        return indices_.size() == 1 && store(mission, indices_.front());
    try {
        const std::vector<TFlightGroup> stored = storeShipSelection(form(), *selection_);
        // All indices are checked before the first group is written. A mission that has fewer
        // groups by now is left whole instead of half changed.
        for (std::size_t k = 0; k < indices_.size(); ++k) {
            if (indices_[k] >= mission.flightGroupCount())
                throw RangeError();
        }
        for (std::size_t k = 0; k < indices_.size(); ++k)
            mission.flightGroups[static_cast<std::size_t>(indices_[k])] = stored[k];
        return true;
    } catch (const FieldError& e) {
        reportFieldError(this, e);
    } catch (const Error& e) {
        showError(this, e);
    }
    return false;
}

bool TShipDlg::store(Mission& mission, int index) {
    try {
        if (index < 0 || index >= mission.flightGroupCount())
            throw RangeError();
        TFlightGroup& record = mission.flightGroups[static_cast<std::size_t>(index)];
        // storeShipForm works from the record as it stands in the mission. If it throws, the
        // assignment does not happen and the record keeps its old contents.
        record = storeShipForm(form(), record);
        return true;
    } catch (const FieldError& e) {
        reportFieldError(this, e);
    } catch (const Error& e) {
        showError(this, e);
    }
    return false;
}

// The converted groups are dropped; what counts is whether a FieldError comes. The conversion runs
// against original_ or selection_, both kept from fill, since there is no mission at hand here.
void TShipDlg::accept() {
    try {
        if (selection_)
            storeShipSelection(form(), *selection_);
        else
            storeShipForm(form(), original_);
    } catch (const FieldError& e) {
        reportFieldError(this, e);
        return;
    }
    QDialog::accept();
}

void TShipDlg::RandomBoxClicked() {
    built();
    // Half-ticked (groups differ) leaves each group's position as it is, so it stays open.
    findChild<QLineEdit*>(ship_pages::textControl(&ShipForm::specShip))
        ->setEnabled(randomBox()->checkState() != Qt::Checked);
}

int TShipDlg::pageHelpContext() const {
    const int page = pages()->currentIndex();
    const std::span<const PageRow> rows = pageTable();
    // With no tab selected the index is -1 and so is the answer. HelpBtnClick opens nothing for a
    // negative topic, while the dialog's own help topic falls back to the editor's.
    return page >= 0 && page < static_cast<int>(rows.size())
               ? rows[static_cast<std::size_t>(page)].help
               : -1;
}

void TShipDlg::HelpBtnClick() {
    if (const int context = pageHelpContext(); context >= 0)
        showHelp(context);
}

bool TShipDlg::event(QEvent* e) {
    // The title bar's help button opens the dialog's topic rather than "What's This?".
    if (e->type() == QEvent::EnterWhatsThisMode) {
        // Without leaving the mode at once, the next click would still be taken as a "What's
        // This?" question.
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
        // The dialog is not on the screen yet, so the error is shown over its parent.
        showError(dlg.parentWidget(), e);
        return false;
    }
    // A page or order out of range, such as -1, leaves what fill has selected.
    if (page >= 0 && page < dlg.pages()->count())
        dlg.pages()->setCurrentIndex(page);
    if (order >= 0 && order < dlg.ordersEditor()->selector()->count())
        dlg.ordersEditor()->selector()->setCurrentIndex(order);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    // Copied before the store, so that OK without any change still returns false.
    const TFlightGroup before = mission.flightGroups[static_cast<std::size_t>(index)];
    return dlg.store(mission, index) &&
           !(before == mission.flightGroups[static_cast<std::size_t>(index)]);
}

bool editShips(TShipDlg& dlg, Mission& mission, const std::vector<int>& indices) {
    if (indices.size() == 1)
        return editShip(dlg, mission, indices.front());
    try {
        dlg.fill(mission, indices);
    } catch (const Error& e) {
        showError(dlg.parentWidget(), e);
        return false;
    }
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    // Several groups may be written, so the groups are compared as a whole with those from before
    // the store.
    const Mission before = mission;
    return dlg.store(mission) && !(before.flightGroups == mission.flightGroups);
}

bool editShip(QWidget* parent, Mission& mission, int index) {
    // This dialog lasts for one call and builds its pages anew each time; the overload above takes
    // one that the caller keeps.
    TShipDlg dlg(parent);
    return editShip(dlg, mission, index);
}

} // namespace korvane::ui
