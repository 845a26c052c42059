/*
 * Asks which point to copy from and to, and only collects the answers: fill resets the controls
 * for a list of flight group lines, and request reads them into a CopyPointsRequest. No point is
 * copied here. fill must run before request, because it triggers the deferred build that creates
 * the widgets.
 */
#include "map_windows/copy_points_dialog.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "korvane/mission/code_tables.h"
#include "ui/code_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
// The rows keep the order of codes::pointName, so request can pass a row's index on as the point.
QComboBox* pointList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const std::string& p : codes::pointName.list())
        list->addItem(codeText(p));
    return list;
}
} // namespace

TCopyPointsDlg::TCopyPointsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TCopyPointsDlg>());
    setWindowTitle(tr("Copy Points"));
    buildOnFirstUse(this, [this] {
        resize(443, 342);

        auto* from = new QGroupBox(tr("From"), this);
        auto* fromForm = new QFormLayout(from);
        FromFlightGroup = new QComboBox(from);
        FromFlightGroup->setObjectName("FromFlightGroup");
        FromPoint = pointList("FromPoint", from);
        fromForm->addRow(tr("Flight Group"), FromFlightGroup);
        fromForm->addRow(tr("Point"), FromPoint);

        auto* to = new QGroupBox(tr("To"), this);
        auto* toForm = new QFormLayout(to);
        ToFlightGroups = new QListWidget(to);
        ToFlightGroups->setObjectName("ToFlightGroups");
        ToFlightGroups->setSelectionMode(QAbstractItemView::ExtendedSelection);
        ToPoint = pointList("ToPoint", to);
        OverwriteUsed = new QCheckBox(tr("Overwrite Used Points"), to);
        OverwriteUsed->setObjectName("OverwriteUsed");
        toForm->addRow(tr("Flight Group(s)"), ToFlightGroups);
        toForm->addRow(tr("Point"), ToPoint);
        toForm->addRow(OverwriteUsed);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(from);
        layout->addWidget(to, 1);
        layout->addWidget(makeDialogButtons(this, help_context::CopyPointsDlg));

        connect(FromFlightGroup, &QComboBox::currentIndexChanged, this,
                &TCopyPointsDlg::FromFlightGroupChange);
    });
}

void TCopyPointsDlg::fill(const QStringList& shipLines) {
    ensureBuilt(this);
    {
        // Blocked so that clearing and refilling do not run FromFlightGroupChange against the old
        // target rows.
        const QSignalBlocker block(FromFlightGroup);
        FromFlightGroup->clear();
        FromFlightGroup->addItem(tr("All Flight Groups"));
        FromFlightGroup->addItems(shipLines);
        // Row 0 is the entry for all flight groups, so the first real one is row 1; without any,
        // row 0 is what remains.
        FromFlightGroup->setCurrentIndex(shipLines.isEmpty() ? 0 : 1);
    }
    ToFlightGroups->clear();
    ToFlightGroups->addItems(shipLines);
    OverwriteUsed->setChecked(false);
    // The handler did not run above, so a list disabled by an earlier choice of all groups has to
    // be enabled here.
    ToFlightGroups->setEnabled(true);
    ToFlightGroups->clearSelection();
    if (ToFlightGroups->count() > 0) {
        ToFlightGroups->setCurrentRow(0);
        ToFlightGroups->item(0)->setSelected(true);
    }
    FromPoint->setCurrentIndex(0);
    ToPoint->setCurrentIndex(0);
    count_ = static_cast<int>(shipLines.size());
}

void TCopyPointsDlg::FromFlightGroupChange() {
    // Only leaving the entry for all groups resets the targets; going from one flight group to
    // another keeps the user's selection.
    if (FromFlightGroup->currentIndex() == maps::kAllFlightGroups) {
        ToFlightGroups->selectAll();
        ToFlightGroups->setEnabled(false);
    } else if (!ToFlightGroups->isEnabled()) {
        ToFlightGroups->clearSelection();
        if (ToFlightGroups->count() > 0)
            ToFlightGroups->item(0)->setSelected(true);
        ToFlightGroups->setEnabled(true);
    }
}

maps::CopyPointsRequest TCopyPointsDlg::request() const {
    maps::CopyPointsRequest r;
    r.fromEntry = FromFlightGroup->currentIndex();
    r.fromPoint = FromPoint->currentIndex();
    r.toPoint = ToPoint->currentIndex();
    r.overwriteUsed = OverwriteUsed->isChecked();
    // One flag per row with the first group at 0, while fromEntry also counts the entry for all
    // groups. With three groups, the second as source and the first and third as targets,
    // fromEntry is 2 and the flags are true, false, true. Rows of a disabled list still count as
    // selected.
    for (int e = 0; e < ToFlightGroups->count(); ++e)
        r.targets.push_back(ToFlightGroups->item(e)->isSelected());
    return r;
}

} // namespace korvane::ui
