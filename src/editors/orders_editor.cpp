/*
 * Edits the three orders of a flight group through one set of controls. load takes a working copy;
 * after that a change of the selector first stores the controls into the slot shown and then shows
 * the new one. A slot in which several groups differ lives as a view in various_ instead of an
 * order in working_, and is kept without a check. Copy and paste work on the slot shown, and a
 * paste changes these copies only. shown_ tells which slot the controls belong to, so it may
 * change only after they have been stored.
 */
#include "editors/orders_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/editor_common.h"
#include "editors/field_focus.h"
#include "editors/various_controls.h"
#include "korvane/forms/field_store.h"
#include "korvane/forms/various.h"
#include "ui/code_texts.h"
#include "ui/form_controls.h"
#include "ui/prompt.h"
#include "ui/record_clipboard.h"

namespace korvane::ui {

OrdersEditor::OrdersEditor(const MissionNames* names, QWidget* parent)
    : QWidget(parent), names_(names) {
    setObjectName("OrdersPage");
    namespace oc = order_controls;

    auto* selectorBox = new QGroupBox(tr("Order Selector"), this);
    auto* selectorLayout = new QHBoxLayout(selectorBox);
    selector_ = makeDropDown(selectorBox, fromGameText(oc::Selector), 8);
    setWordEntries(selector_, {tr("Order 1"), tr("Order 2"), tr("Order 3")});
    selectorLayout->addWidget(new QLabel(tr("Order Number"), selectorBox));
    selectorLayout->addWidget(selector_);
    selectorLayout->addStretch();
    auto* copy = new QPushButton(tr("Copy Order"), selectorBox);
    copy->setObjectName("CopyOrderBtn");
    auto* paste = new QPushButton(tr("Paste Order"), selectorBox);
    paste->setObjectName("PasteOrderBtn");
    for (QPushButton* b : {copy, paste}) {
        b->setAutoDefault(false); // Return in the dialog is OK, not a copy
        selectorLayout->addWidget(b);
    }
    connect(copy, &QPushButton::clicked, this, [this] { CopyOrderClick(); });
    connect(paste, &QPushButton::clicked, this, [this] { PasteOrderClick(); });
    menu_ = new QMenu(this);
    menu_->setObjectName("OrderMenu");
    menu_->addAction(tr("Copy Order"), this, [this] { CopyOrderClick(); })
        ->setObjectName("CopyOrder");
    menu_->addAction(tr("Paste Order"), this, [this] { PasteOrderClick(); })
        ->setObjectName("PasteOrder");
    // The signal connected below is sent only under this policy. Its point is in the selector's
    // own coordinates, while popup wants a place on the screen.
    selector_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(selector_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(selector_->mapToGlobal(at)); });

    auto* editorBox = new QGroupBox(tr("Order Editor"), this);
    auto* editor = new QGridLayout(editorBox);
    orderList_ = makeDropDown(editorBox, fromGameText(oc::Order), 16);
    setCodeEntries(orderList_, orderNameList());
    hint_ = new QLabel(editorBox);
    hint_->setObjectName("OrderHintText");
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines is kept even for an empty hint, so the rows below do not move between
    // short hints.
    hint_->setMinimumHeight(hint_->fontMetrics().lineSpacing() * 3);
    rep1Label_ = new QLabel(codeText(kRep1DefaultLabel), editorBox);
    rep1Label_->setObjectName("Label41");
    rep2Label_ = new QLabel(codeText(kRep2DefaultLabel), editorBox);
    rep2Label_->setObjectName("Label42");
    QWidget* speed = editWithUpDown(editorBox, fromGameText(oc::Speed), "UpDown7", 0, 100, 10);
    QWidget* rep1 = editWithUpDown(editorBox, fromGameText(oc::Rep1), "UpDown8", 0, 100);
    QWidget* rep2 = editWithUpDown(editorBox, fromGameText(oc::Rep2), "UpDown9", 0, 100);
    // editWithUpDown hands back the widget around the edit, so the edit is looked up by the object
    // name passed above. A name that differs would leave a null pointer here, which view would
    // then use.
    speed_ = speed->findChild<QLineEdit*>(fromGameText(oc::Speed));
    rep1_ = rep1->findChild<QLineEdit*>(fromGameText(oc::Rep1));
    rep2_ = rep2->findChild<QLineEdit*>(fromGameText(oc::Rep2));
    editor->addWidget(new QLabel(tr("Order"), editorBox), 0, 0);
    editor->addWidget(orderList_, 0, 1);
    editor->addWidget(hint_, 1, 0, 1, 2);
    editor->addWidget(new QLabel(tr("Percent of Full Speed"), editorBox), 2, 0);
    editor->addWidget(speed, 2, 1);
    editor->addWidget(rep1Label_, 3, 0);
    editor->addWidget(rep1, 3, 1);
    editor->addWidget(rep2Label_, 4, 0);
    editor->addWidget(rep2, 4, 1);
    editor->setColumnStretch(1, 1);
    editor->setRowStretch(5, 1);

    auto* targetsBox = new QGroupBox(tr("Targets"), this);
    auto* targets = new QGridLayout(targetsBox);
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        depends_[i] = makeDropDown(targetsBox, QString::fromStdString(oc::depend(r)), 12);
        targets_[i] = makeDropDown(targetsBox, QString::fromStdString(oc::target(r)), 12);
        setCodeEntries(depends_[i], targetCategoryList(r));
        const int line = (r - 1) * 2;
        targets->addWidget(new QLabel(tr("Depends On"), targetsBox), line, 0);
        targets->addWidget(depends_[i], line, 1);
        targets->addWidget(new QLabel(tr("Target"), targetsBox), line + 1, 0);
        targets->addWidget(targets_[i], line + 1, 1);
        // Connected after the categories are in, so filling the list does not call
        // OrdDependChange. r is captured by value, so each list reports its own row.
        connect(depends_[i], &QComboBox::currentIndexChanged, this,
                [this, r] { OrdDependChange(r); });
    }
    targets->setColumnStretch(1, 1);
    targets->setRowStretch(kTargetCount * 2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(selectorBox);
    left->addWidget(editorBox, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(targetsBox, 2);

    // The entries are already in both lists, so filling them has not run these handlers on a page
    // only half made.
    connect(selector_, &QComboBox::currentIndexChanged, this, [this] { OrderSelectorChange(); });
    connect(orderList_, &QComboBox::currentIndexChanged, this, &OrdersEditor::OrderChange);
}

// Rows count from 1. at() throws std::out_of_range for a row outside the array, and row 0 is
// caught too, because -1 turns into a huge index.
QComboBox* OrdersEditor::dependList(int row) const {
    return depends_.at(static_cast<std::size_t>(row - 1));
}

QComboBox* OrdersEditor::targetList(int row) const {
    return targets_.at(static_cast<std::size_t>(row - 1));
}

void OrdersEditor::load(const std::array<TOrder, 3>& orders, const VariousViews& various) {
    working_ = orders;
    various_ = various;
    // With no slot shown, storeShown has nothing to store, so what the controls still hold from an
    // earlier opening cannot get into the new working copy.
    shown_ = -1;
    selectPosition(selector_, 0);
    // Called outright, since selecting position 0 signals nothing when the selector already stands
    // there.
    OrderSelectorChange();
}

OrderView OrdersEditor::view() const {
    OrderView v;
    v.order = orderList_->currentIndex();
    v.speed = toGameText(speed_->text());
    v.rep1 = toGameText(rep1_->text());
    v.rep2 = toGameText(rep2_->text());
    for (std::size_t i = 0; i < v.rows.size(); ++i) {
        v.rows[i].depend = depends_[i]->currentIndex();
        v.rows[i].target = targets_[i]->currentIndex();
        // The entries of a target list depend on its category, so they travel with the view.
        // showSlot can then put back the same list without working it out again.
        for (int k = 0; k < targets_[i]->count(); ++k)
            v.rows[i].targets.push_back(codeEntry(targets_[i], k));
    }
    return v;
}

OrderView OrdersEditor::variousView() const {
    // The lists keep their "(various)" entries whatever is selected in them.
    OrderView v = view();
    // view does not read the extra entries. They are set again here, because showSlot takes them
    // from the view when the slot is next shown.
    v.orderExtra = std::string(kVarious);
    for (TargetRow& row : v.rows)
        row.dependExtra = std::string(kVarious);
    return v;
}

OrdersEditor::VariousViews OrdersEditor::variousViews() const {
    VariousViews out = various_;
    // The view kept for the slot showing is only as new as the last store, so the copy handed out
    // gets what the controls say now. various_ itself stays as it is.
    if (shown_ >= 0 && shown_ < 3 && out[static_cast<std::size_t>(shown_)])
        out[static_cast<std::size_t>(shown_)] = variousView();
    return out;
}

// The controls into the slot showing; on a failure the error is shown and its control
// focused.
bool OrdersEditor::storeShown() {
    // Nothing shown means nothing to store, which counts as success: OrderSelectorChange can go on
    // right after load.
    if (shown_ < 0 || shown_ >= 3)
        return true;
    auto slot = static_cast<std::size_t>(shown_);
    if (various_[slot]) {
        // Checked at OK against each group's own order.
        various_[slot] = variousView();
        return true;
    }
    try {
        // The slot is assigned only once storeOrderFields has returned, so a FieldError leaves the
        // order in it as it was.
        working_[slot] = storeOrderFields(view(), working_[slot], *names_, shown_);
    } catch (const FieldError& e) {
        reportFieldError(this, e);
        return false;
    }
    return true;
}

bool OrdersEditor::CopyOrderClick() {
    if (shown_ < 0 || shown_ >= 3)
        return false;
    if (various_[static_cast<std::size_t>(shown_)]) {
        prompt().error(this,
                       tr("The flight groups differ in this order, so there is no one order "
                          "to copy. Copy it from one flight group."),
                       tr("Error"));
        return false;
    }
    // Storing first makes the copy agree with what the controls say. A value that does not fit
    // ends the copy before anything reaches the clipboard.
    if (!storeShown())
        return false;
    const TOrder& order = working_[static_cast<std::size_t>(shown_)];
    RecordBlock block = copyOrder(mission_, group_, order);
    // The mission's mark goes along with the order, so that PasteOrderClick can tell whether it
    // comes from another mission.
    block.source = missionId_;
    // The text counts slots from 1: slot 0 goes out as "Order 1", followed by the order's name.
    copyToClipboard(block,
                    {tr("Order %1: %2").arg(shown_ + 1).arg(codeText(orderName(order.Order())))});
    return true;
}

void OrdersEditor::setMission(const Mission& mission, int group) {
    // A copy is kept, so later changes to the caller's mission are not seen here until the next
    // call.
    mission_ = mission;
    group_ = group;
}

namespace {

// A translation takes one count for its plural form, so the two counts are put into words
// separately and then set into the question.
QString pasteOrderQuestion(const OutsideReferences& outside) {
    return OrdersEditor::tr(
               "The pasted order has %1 naming %2 of the mission it was copied from.\n\n"
               "Yes: each names this mission's flight group of the same name, craft and IFF "
               "where there is exactly one, and no flight group otherwise.\n"
               "No: they keep their numbers, which here may name other flight groups.\n"
               "Cancel: nothing is pasted.")
        .arg(OrdersEditor::tr("%n target(s)", nullptr, outside.references))
        .arg(OrdersEditor::tr("%n other flight group(s)", nullptr, outside.groups));
}

} // namespace

QString sameNameTargetsNews(int matched, int unmatched) {
    return OrdersEditor::tr("%1; %2.").arg(
        OrdersEditor::tr("%n target(s) now name(s) this mission's flight group of the same name",
                         nullptr, matched),
        OrdersEditor::tr("%n name(s) no flight group", nullptr, unmatched));
}

// Settles what happens to targets from another mission, puts the order into the slot shown and
// refreshes the controls. The controls are not stored beforehand, since the paste replaces them; a
// value that does not fit therefore does not stand in its way.
bool OrdersEditor::PasteOrderClick() {
    const std::optional<RecordBlock> block = recordsOnClipboard();
    if (!block || block->kind != RecordKind::Orders || shown_ < 0 || shown_ >= 3) {
        prompt().error(this, tr("The clipboard holds no order to paste. Copy one with Copy Order."),
                       tr("Error"));
        return false;
    }
    // From another mission, as Paste does with flight groups.
    OutsideRule rule = OutsideRule::Keep;
    // Only an order with another mission's mark that names outside groups raises the question. In
    // other cases, and on No, the rule stays Keep; Cancel leaves before anything has changed.
    if (const OutsideReferences outside = outsideReferences(*block);
        block->source != missionId_ && outside.any()) {
        switch (prompt().askYesNoCancel(this, pasteOrderQuestion(outside), tr("Confirmation"))) {
        case Prompt::Answer::Yes: rule = OutsideRule::SameGroup; break;
        case Prompt::Answer::No: break;
        case Prompt::Answer::Cancel: return false;
        }
    }
    PasteReport report;
    const std::optional<TOrder> order = pastedOrder(*block, group_, &mission_, rule, &report);
    if (!order)
        return false;
    const auto slot = static_cast<std::size_t>(shown_);
    if (various_[slot]) {
        // Every control now says the pasted order, so OK writes it into each group.
        OrderView v = showOrder(*order, *names_);
        // The lists of a various slot go on offering their extra entry after the paste, just as
        // variousView keeps it.
        v.orderExtra = std::string(kVarious);
        for (TargetRow& row : v.rows)
            row.dependExtra = std::string(kVarious);
        various_[slot] = v;
    } else {
        working_[slot] = *order;
    }
    // OrderSelectorChange would not do here: it first stores the controls, which still hold the
    // old order, over the one just pasted.
    showSlot(shown_);
    QStringList news;
    // The order is worked out once more without the mission, rule or report and compared with the
    // copied one. That shows whether renumbering to this group alone changed a target, apart from
    // what the same-name rule did.
    if (!(*pastedOrder(*block, group_) == block->orders.front()))
        news << tr("Targets that named the flight group the order was copied from now name this "
                   "flight group.");
    if (rule == OutsideRule::SameGroup)
        news << sameNameTargetsNews(report.matched, report.unmatched);
    if (!news.isEmpty())
        prompt().info(this, news.join("  "), tr("Paste Order"));
    return true;
}

bool OrdersEditor::OrderSelectorChange() {
    if (!storeShown()) {
        // shown_ still names the slot whose value failed, so the selector goes back to it and the
        // typed text stays there to be corrected.
        selectPosition(selector_, shown_);
        return false;
    }
    const int s = selector_->currentIndex();
    if (s >= 0 && s < 3)
        showSlot(s);
    // Set only after the old slot has been stored. With nothing selected it becomes -1, and
    // storeShown then passes over the controls.
    shown_ = s;
    return true;
}

void OrdersEditor::showSlot(int slot) {
    const auto& various = various_[static_cast<std::size_t>(slot)];
    const OrderView v =
        various ? *various : showOrder(working_[static_cast<std::size_t>(slot)], *names_);
    for (QLineEdit* edit : {speed_, rep1_, rep2_})
        showVarious(edit, various.has_value());
    // The extra entry goes in before the selection, because v.order can be the position of that
    // very entry.
    setCodeExtraEntry(orderList_, kOrderCount, v.orderExtra);
    selectPosition(orderList_, v.order);
    speed_->setText(fromGameText(v.speed));
    rep1_->setText(fromGameText(v.rep1));
    rep2_->setText(fromGameText(v.rep2));
    // Categories come first: changing one can run OrdDependChange, which rebuilds the row's
    // targets and selects one of them. The view's own target entries and positions follow, so they
    // have the last word.
    for (std::size_t i = 0; i < v.rows.size(); ++i) {
        setCodeExtraEntry(depends_[i], codes::category.size(), v.rows[i].dependExtra);
        selectPosition(depends_[i], v.rows[i].depend);
    }
    for (std::size_t i = 0; i < v.rows.size(); ++i)
        setParameterEntries(targets_[i], v.rows[i].depend, v.rows[i].targets);
    for (std::size_t i = 0; i < v.rows.size(); ++i)
        selectPosition(targets_[i], v.rows[i].target);
    // An order position that does not change sends no signal, so the hint and labels are brought
    // up to date here in any case.
    OrderChange();
}

void OrdersEditor::OrdDependChange(int row) {
    TargetRow r;
    // The old target position is not carried over, since it would point at something else among
    // the new category's entries. rebuild supplies both the entries and the position to select.
    r.rebuild(dependList(row)->currentIndex(), *names_);
    setParameterEntries(targetList(row), r.depend, r.targets);
    selectPosition(targetList(row), r.target);
}

void OrdersEditor::OrderChange() {
    const int o = orderList_->currentIndex();
    hint_->setText(codeText(orderHint(o)));
    rep1Label_->setText(codeText(orderRep1Label(o)));
    rep2Label_->setText(codeText(orderRep2Label(o)));
}

} // namespace korvane::ui
