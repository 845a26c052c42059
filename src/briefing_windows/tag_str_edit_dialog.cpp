#include "briefing_windows/tag_str_edit_dialog.h"

#include "ui/deferred_build.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "briefing_windows/brf_common.h"
#include "korvane/core/error.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
constexpr int kRows = 32;
constexpr int kRowHeight = 20;
constexpr int kTextColumnWidth = 320;
} // namespace

TTagStrEditDialog::TTagStrEditDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TTagStrEditDialog>());
    setWindowTitle(tr("Tag/Str Editor"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        StrGrid = new QTableWidget(kRows, 2, this);
        StrGrid->setObjectName("StrGrid");
        StrGrid->horizontalHeader()->hide();
        StrGrid->verticalHeader()->hide();
        StrGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
        StrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        StrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        StrGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
        for (int r = 0; r < kRows; ++r) {
            auto* number = new QTableWidgetItem(QString::number(r + 1));
            number->setFlags(Qt::ItemIsEnabled);
            number->setBackground(palette().button());
            number->setTextAlignment(Qt::AlignCenter);
            StrGrid->setItem(r, 0, number);
            StrGrid->setItem(r, 1, new QTableWidgetItem);
        }
        StrGrid->setColumnWidth(0, 36);
        StrGrid->setMinimumSize(36 + kTextColumnWidth + 24, 12 * kRowHeight);
        layout->addWidget(StrGrid);
        layout->addWidget(makeDialogButtons(this, help_context::TagStrEditDialog));
    });
}

void TTagStrEditDialog::fill(const QString& caption, const TextEntries& entries) {
    ensureBuilt(this);
    setWindowTitle(tr(caption.toUtf8().constData()));
    StrGrid->setColumnWidth(1, kTextColumnWidth);
    entries_ = entries;
    for (int r = 0; r < kRows; ++r) {
        const auto& e = entries[static_cast<std::size_t>(r)];
        StrGrid->item(r, 1)->setText(e.isFree() ? QString() : fromGameText(e.Text));
    }
    filled_ = cells();
    StrGrid->setCurrentCell(0, 1);
}

TextCells TTagStrEditDialog::cells() const {
    TextCells out;
    for (int r = 0; r < kRows; ++r)
        out[static_cast<std::size_t>(r)] = toGameText(StrGrid->item(r, 1)->text());
    return out;
}

TextEntries TTagStrEditDialog::store() const {
    return storeTextCells(entries_, filled_, cells());
}

void TTagStrEditDialog::accept() {
    if (tryStore(
            this, [this] { result_ = store(); }, StrGrid))
        QDialog::accept();
}

} // namespace korvane::ui
