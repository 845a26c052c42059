/*
 * Lists the places that refer to one flight group in a modeless window and asks its owner, through
 * the goTo signal, to open the chosen one. showGroup picks the group, and refresh rebuilds the
 * list, the caption and the button from the document, also whenever the document reports a change.
 * List row n always stands for places_[n], which is how a chosen line is turned back into a place.
 * While goTo is being handled, jumping_ keeps selection changes elsewhere from switching the
 * group.
 */
#include "editors/find_references_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "korvane/mission/mission_text.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/mission_document.h"

namespace korvane::ui {

namespace {

// What the window shows when the group it looked at is gone.
constexpr const char* kNoShipSelected =
    QT_TRANSLATE_NOOP("korvane::ui::TFindReferencesDlg", "Select a flight group first.");

} // namespace

TFindReferencesDlg::TFindReferencesDlg(MissionDocument& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setObjectName("TFindReferencesDlg");
    setModal(false);
    setWindowTitle(tr("Find References"));
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setObjectName("Caption");
    caption_->setWordWrap(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName("References");
    list_->setHeaderLabels({tr("Where"), tr("Field"), tr("Reads")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setMinimumSize(720, 260);
    list_->header()->setStretchLastSection(true);
    // Makes the caption's "&P" shortcut move the focus to the list.
    caption_->setBuddy(list_);
    auto* buttons = new QDialogButtonBox(this);
    goTo_ = buttons->addButton(tr("&Go To"), QDialogButtonBox::ActionRole);
    goTo_->setObjectName("GoToBtn");
    goTo_->setDefault(true);
    auto* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseBtn");
    auto* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    layout->addWidget(caption_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(goTo_, &QPushButton::clicked, this, &TFindReferencesDlg::GoToClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter reaches the default button (the list passes it on after "activated"), so only
    // the double-click is the list's own: one jump for each.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { GoToClick(); });
    const auto showTopic = [] { showHelp(help_context::FindReferences); };
    connect(help, &QPushButton::clicked, this, showTopic);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, showTopic);
    connect(&doc_, &MissionDocument::changed, this, &TFindReferencesDlg::refresh);
}

// refresh keeps the row that was current, which means nothing for a newly chosen group, so the
// first line is selected afterwards.
void TFindReferencesDlg::showGroup(int index) {
    index_ = index;
    refresh();
    if (!places_.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
}

void TFindReferencesDlg::refresh() {
    const Mission& mission = doc_.mission();
    // Taken before the list is cleared, as clearing deletes the items; -1 when no line is current.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // False before the first showGroup, when index_ is -1, and when the mission has shrunk so that
    // index_ is past its last group.
    const bool exists = index_ >= 0 && index_ < mission.flightGroupCount();
    places_ =
        exists ? logic::findReferences(mission, index_) : std::vector<logic::ReferencePlace>{};
    list_->clear();
    if (!exists)
        caption_->setText(tr(kNoShipSelected));
    else if (places_.empty())
        caption_->setText(fromGameText(logic::noReferencesText(mission, index_)));
    else
        caption_->setText(tr("&Places that name %1:")
                              .arg(fromGameText(flightGroupLine(
                                  mission.flightGroups[static_cast<std::size_t>(index_)],
                                  mission.header, true))));
    list_->setVisible(!places_.empty());
    for (const logic::ReferencePlace& p : places_)
        list_->addTopLevelItem(new QTreeWidgetItem(
            QStringList{fromGameText(p.where), fromGameText(p.field), fromGameText(p.words)}));
    // The last column is left out because it stretches to fill the width.
    for (int c = 0; c < 2; ++c)
        list_->resizeColumnToContents(c);
    // Keeps the chosen row as far as the new list allows: with row 4 chosen and 3 places left, row
    // 2 becomes current, and -1 becomes row 0. The check for an empty list also keeps std::clamp
    // from getting an upper bound of -1, below its lower one.
    if (!places_.empty())
        list_->setCurrentItem(
            list_->topLevelItem(std::clamp(row, 0, static_cast<int>(places_.size()) - 1)));
    goTo_->setEnabled(!places_.empty());
}

// The group already shown is skipped so that its chosen line is not reset to the first, and a
// negative index leaves the window as it is.
void TFindReferencesDlg::followSelection(int index) {
    if (!jumping_ && index >= 0 && index != index_)
        showGroup(index);
}

void TFindReferencesDlg::GoToClick() {
    // With no current item the lookup gives -1, and the click does nothing.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(places_.size()))
        return;
    // A copy: the editor's changes refill places_ while it is open.
    const logic::ReferencePlace place = places_[static_cast<std::size_t>(row)];
    // Slots connected directly run inside the emit, so the flag covers whatever selection changes
    // they cause.
    jumping_ = true;
    emit goTo(place);
    jumping_ = false;
}

} // namespace korvane::ui
