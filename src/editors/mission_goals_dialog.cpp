/*
 * Shows a mission's goals as lines of text, one kind at a time. fill makes the listing from the
 * mission and sets the combo box to its first kind, and SelectorChange then replaces the list's
 * lines with those of the selected kind. The combo box position is cast straight to GoalListKind,
 * so its entries have to stand in that type's order.
 */
#include "editors/mission_goals_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/code_texts.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/library_lines.h"
#include "ui/modal.h"
#include "ui/services.h"

namespace korvane::ui {

TMissionGoalsDlg::TMissionGoalsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TMissionGoalsDlg>());
    setWindowTitle(tr("Mission Goals"));
    setHelpTopic(this, help_context::MissionGoalsDlg);
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        showWhat_ = new QComboBox(this);
        showWhat_->setObjectName("ShowWhat");
        for (const char* name : kGoalListKindNames)
            showWhat_->addItem(codeText(name));
        goals_ = new QListWidget(this);
        goals_->setObjectName("Goals");
        // The combination line lines up by spaces, so the list uses a fixed-pitch font.
        goals_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        goals_->setMinimumSize(640, 300);
        auto* buttons = new QDialogButtonBox(this);
        auto* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
        close->setObjectName("CloseBtn");
        close->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        layout->addWidget(showWhat_);
        layout->addWidget(goals_);
        layout->addWidget(buttons);
        // Connected last: the first entry added moves the index from -1 to 0, which would
        // otherwise run SelectorChange before goals_ exists.
        connect(showWhat_, &QComboBox::currentIndexChanged, this,
                &TMissionGoalsDlg::SelectorChange);
    });
}

void TMissionGoalsDlg::fill(const Mission& m) {
    ensureBuilt(this);
    listing_ = std::make_unique<MissionGoalsListing>(m);
    {
        // Going back to 0 from another kind would signal and fill the list twice. With 0 already
        // selected no signal comes at all, so SelectorChange is called outright below.
        QSignalBlocker block(showWhat_);
        showWhat_->setCurrentIndex(0);
    }
    SelectorChange();
}

void TMissionGoalsDlg::SelectorChange() {
    goals_->clear();
    if (!listing_ || showWhat_->currentIndex() < 0)
        return;
    for (const auto& line : listing_->texts(static_cast<GoalListKind>(showWhat_->currentIndex())))
        goals_->addItem(shownLine(line));
}

void showMissionGoals(TMissionGoalsDlg& dlg, const Mission& m) {
    dlg.fill(m);
    execDialog(dlg);
}

} // namespace korvane::ui
