/*
 * Puts edits, tick boxes and radio buttons into a state that shows differing values, and reads the
 * tick and radio states back.
 */
#include "editors/various_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "korvane/forms/various.h"
#include "ui/code_texts.h"
#include "ui/game_text.h"

namespace korvane::ui {

void showVarious(QLineEdit* edit, bool various) {
    // Qt shows a placeholder only while the edit is empty; text already in it is not cleared here.
    edit->setPlaceholderText(various ? codeText(kVarious) : QString());
}

void setTick(QCheckBox* box, bool ticked, bool various) {
    box->setTristate(various);
    box->setCheckState(various ? Qt::PartiallyChecked : ticked ? Qt::Checked : Qt::Unchecked);
}

bool tickVarious(const QCheckBox* box) {
    return box->checkState() == Qt::PartiallyChecked;
}

void clearRadios(std::initializer_list<QRadioButton*> buttons) {
    for (QRadioButton* b : buttons) {
        QButtonGroup* group = b->group();
        // Qt keeps the checked button of an exclusive group checked, so group and auto-exclusive
        // rules are lifted for the change, then put back as they were.
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);
        const bool autoExclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(autoExclusive);
        if (group)
            group->setExclusive(exclusive);
    }
}

bool noneChecked(std::initializer_list<const QRadioButton*> buttons) {
    for (const QRadioButton* b : buttons)
        if (b->isChecked())
            return false;
    return true;
}

} // namespace korvane::ui
