/*
 * Shows the kept copies as rows and passes each chosen one to the caller's callback, which does
 * the actual work. A row carries the index of its copy in copies_, and choose follows that index,
 * not the row's position. The Recover, Discard and Later buttons all lead to choose, which removes
 * the rows it handled and closes the dialog when none is left.
 */
#include "app/recovery_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/language.h"

namespace korvane::ui {

namespace {

QString keptText(const QDateTime& kept) {
    return wordsLocale().toString(kept.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

TRecoveryDlg::TRecoveryDlg(QWidget* parent, const QList<RecoveryCopy>& copies,
                           std::function<void(const RecoveryCopy&, RecoveryChoice)> act)
    : QDialog(parent), copies_(copies), act_(std::move(act)) {
    setObjectName("RecoveryDlg");
    setWindowTitle(tr("Recover Unsaved Work"));
    auto* text = new QLabel(
        tr("Korvane ended without closing these documents, and kept their unsaved changes.\n"
           "Recover opens each as a window with its changes, not yet saved; Discard throws the "
           "changes away; Later keeps them for the next start."),
        this);
    text->setWordWrap(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName("RecoveryList");
    list_->setHeaderLabels({tr("File"), tr("Where it was"), tr("Kept")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < copies_.size(); ++i) {
        const RecoveryNote& n = copies_[i].info;
        const QFileInfo file(n.path);
        auto* item = new QTreeWidgetItem(
            list_, {file.fileName(),
                    n.untitled ? tr("never saved") : QDir::toNativeSeparators(file.path()),
                    keptText(n.kept)});
        // copies_ is never shortened, so the index stays right when rows go: after the first of
        // three rows is deleted, the new top row still carries 1 and finds copies_[1].
        item->setData(0, Qt::UserRole, i);
        item->setSelected(true);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // NoUpdate gives the keyboard cursor a row without touching the selection, which has just been
    // set to all rows.
    list_->setCurrentItem(list_->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    text->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(this);
    auto* recover = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    recover->setObjectName("RecoverBtn");
    recover->setDefault(true);
    auto* discard = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    discard->setObjectName("DiscardBtn");
    auto* later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setObjectName("LaterBtn");
    buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole)->setObjectName("HelpBtn");
    // Connected to each button's click instead of the box's accepted and rejected signals, because
    // a press must not close the dialog while rows remain.
    connect(recover, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Recover); });
    connect(discard, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Discard); });
    connect(later, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Later); });
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { showHelp(help_context::RecoveryDlg); });
    setHelpTopic(this, help_context::RecoveryDlg);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(640, 300);
    list_->setFocus();
}

void TRecoveryDlg::choose(RecoveryChoice choice) {
    QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    // Nothing selected: the button means the copy the cursor is on.
    if (chosen.isEmpty() && list_->currentItem())
        chosen = {list_->currentItem()};
    // selectedItems promises no particular order, so the rows are sorted by position before the
    // callback sees them.
    std::sort(chosen.begin(), chosen.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return list_->indexOfTopLevelItem(a) < list_->indexOfTopLevelItem(b);
    });
    for (QTreeWidgetItem* item : chosen) {
        // The callback runs while the item still exists, since the item holds the index; deleting
        // the item also takes it out of the tree.
        act_(copies_[item->data(0, Qt::UserRole).toInt()], choice);
        delete item;
    }
    if (list_->topLevelItemCount() == 0) {
        accept();
        return;
    }
    // The first remaining row becomes current and selected, so the next button press has a visible
    // target.
    list_->topLevelItem(0)->setSelected(true);
    list_->setCurrentItem(list_->topLevelItem(0));
}

} // namespace korvane::ui
