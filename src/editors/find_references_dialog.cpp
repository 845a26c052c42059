/*
 * Lists the places where a mission names one flight group and hands back the one the user picks.
 * fill runs the search, keeps the result in places_ and shows one row per place in the same order,
 * so a row number is also an index into places_. GoToClick records that number in chosen_ and
 * closes the dialog, after which chosen() turns it back into a place. The findReferences function
 * runs these steps in order around the modal loop.
 */
#include "editors/find_references_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "korvane/mission/mission_text.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/modal.h"

namespace korvane::ui {

TFindReferencesDlg::TFindReferencesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TFindReferencesDlg");
    setWindowTitle("Find References");
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setObjectName("Caption");
    caption_->setWordWrap(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName("References");
    list_->setHeaderLabels({"Where", "Field", "Reads"});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setMinimumSize(720, 260);
    list_->header()->setStretchLastSection(true);
    caption_->setBuddy(list_);
    auto* buttons = new QDialogButtonBox(this);
    auto* go = buttons->addButton("&Go To", QDialogButtonBox::ActionRole);
    go->setObjectName("GoToBtn");
    go->setDefault(true);
    auto* close = buttons->addButton("Close", QDialogButtonBox::RejectRole);
    close->setObjectName("CloseBtn");
    auto* help = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    layout->addWidget(caption_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // The button, item activation and a double-click all end in GoToClick. On platforms where a
    // double-click also activates the item, it runs twice for one gesture and picks the same row
    // again.
    connect(go, &QPushButton::clicked, this, &TFindReferencesDlg::GoToClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, [this] { GoToClick(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { GoToClick(); });
    // One handler serves both the Help button and F1, so the two open the same topic.
    const auto showTopic = [] { showHelp(help_context::FindReferences); };
    connect(help, &QPushButton::clicked, this, showTopic);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, showTopic);
}

void TFindReferencesDlg::fill(const Mission& mission, int index) {
    places_ = logic::findReferences(mission, index);
    // The dialog object can be shown again, so an earlier choice must not survive into this run;
    // chosen() would otherwise index the new places_ with an old row.
    chosen_ = -1;
    list_->clear();
    // An index outside the mission gives an empty line here instead of reading past flightGroups.
    const std::string line =
        index >= 0 && index < mission.flightGroupCount()
            ? flightGroupLine(mission.flightGroups[static_cast<std::size_t>(index)], mission.header,
                              true)
            : std::string();
    // The "&" makes P the caption's mnemonic, which moves the focus to the list because the list
    // is the caption's buddy.
    caption_->setText(places_.empty() ? fromGameText(logic::noReferencesText(mission, index))
                                      : "&Places that name " + fromGameText(line) + ":");
    list_->setVisible(!places_.empty());
    for (const logic::ReferencePlace& p : places_)
        list_->addTopLevelItem(new QTreeWidgetItem(
            QStringList{fromGameText(p.where), fromGameText(p.field), fromGameText(p.words)}));
    // Only the first two columns are fitted to their contents; the third is the stretched last
    // section and takes the remaining width.
    for (int c = 0; c < 2; ++c)
        list_->resizeColumnToContents(c);
    // GoToClick works on the current item, so selecting the first row lets the default button act
    // at once.
    if (!places_.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
    // The button is not kept in a member but found by the object name set in the constructor; the
    // two strings must stay equal, as the result is used without a null check.
    findChild<QPushButton*>("GoToBtn")->setEnabled(!places_.empty());
}

void TFindReferencesDlg::GoToClick() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // indexOfTopLevelItem gives -1 when there is no current item; the dialog then stays open with
    // chosen_ unchanged.
    if (row < 0 || row >= static_cast<int>(places_.size()))
        return;
    chosen_ = row;
    accept();
}

std::optional<logic::ReferencePlace> TFindReferencesDlg::chosen() const {
    if (chosen_ < 0)
        return std::nullopt;
    return places_[static_cast<std::size_t>(chosen_)];
}

std::optional<logic::ReferencePlace> findReferences(TFindReferencesDlg& dlg, const Mission& m,
                                                    int index) {
    dlg.fill(m, index);
    // After a rejected dialog the places are not consulted at all.
    if (execDialog(dlg) != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosen();
}

} // namespace korvane::ui
