/*
 * Edits one in-flight message or several at once with the same controls. Either fill builds the
 * widgets, keeps the starting data and shows a form through applyForm; form() reads the controls
 * back into such a form. accept stores that form into result_ or results_, depending on whether
 * selection_ is set, and stays open when a field is refused. The mission itself is changed only by
 * editMessage and editMessages, after the dialog has been accepted.
 */
#include "editors/message_dialog.h"

#include "ui/deferred_build.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/condition_row.h"
#include "editors/editor_common.h"
#include "editors/field_focus.h"
#include "editors/various_controls.h"
#include "korvane/forms/field_store.h"
#include "korvane/forms/message_form.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
// Both arrays are indexed by MessageColour's value, as are the buttons in colours_; limitText,
// applyForm and form cast between the two, so the order must match the enum.
const char* const kColourNames[4] = {"RedButton", "GreenButton", "BlueButton", "PurpleButton"};
const char* const kColourCaptions[4] = {
    QT_TRANSLATE_NOOP("korvane::ui::TMessageEditDlg", "Red"),
    QT_TRANSLATE_NOOP("korvane::ui::TMessageEditDlg", "Green"),
    QT_TRANSLATE_NOOP("korvane::ui::TMessageEditDlg", "Blue"),
    QT_TRANSLATE_NOOP("korvane::ui::TMessageEditDlg", "Purple")};
} // namespace

TMessageEditDlg::TMessageEditDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TMessageEditDlg>());
    setWindowTitle(tr("Message Editor"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* textBox = new QGroupBox(tr("Message Text"), this);
        auto* textGrid = new QGridLayout(textBox);
        // Wide enough for a whole message of the game's length, capitals included.
        msg_ = makeEdit(textBox, "Msg", 0);
        // Measured with the wide letter N repeated for the full length, plus 16 pixels to spare.
        msg_->setMinimumWidth(
            msg_->fontMetrics().horizontalAdvance(QString(kMessageTextChars, 'N')) + 16);
        shortMsg_ = makeEdit(textBox, "ShortMsg", 16);
        shortMsg_->setMaxLength(kShortTextChars);
        textGrid->addWidget(new QLabel(tr("Message"), textBox), 0, 0);
        textGrid->addWidget(msg_, 0, 1);
        textGrid->addWidget(new QLabel(tr("Short Message"), textBox), 1, 0);
        textGrid->addWidget(shortMsg_, 1, 1, Qt::AlignLeft);
        layout->addWidget(textBox);

        auto* colourBox = new QGroupBox(tr("Message Color"), this);
        auto* colourRow = new QHBoxLayout(colourBox);
        auto* colourGroup = new QButtonGroup(this);
        for (int c = 0; c < 4; ++c) {
            colours_[c] = new QRadioButton(tr(kColourCaptions[c]), colourBox);
            colours_[c]->setObjectName(kColourNames[c]);
            colourGroup->addButton(colours_[c]);
            colourRow->addWidget(colours_[c]);
            // A change of colour toggles two buttons and so may call limitText twice; it looks for
            // the checked button itself and does not depend on which one sent the signal.
            connect(colours_[c], &QRadioButton::toggled, this, &TMessageEditDlg::limitText);
        }
        // Done after the loop because the toggle runs limitText, which reads all four buttons. It
        // also gives the message edit its first length limit.
        colours_[0]->setChecked(true);
        layout->addWidget(colourBox);

        auto* condBox = new QGroupBox(tr("Conditions"), this);
        auto* condLayout = new QVBoxLayout(condBox);
        // Made in the order they show, which is the order Tab visits them.
        cond1_ = new ConditionRowControls(condBox, ConditionRowStyle::messageEditor(1), &names_);
        condLayout->addLayout(cond1_->makeLayout());
        condLayout->addLayout(makeAndOrRow(condBox, &and_, &or_));
        cond2_ = new ConditionRowControls(condBox, ConditionRowStyle::messageEditor(2), &names_);
        condLayout->addLayout(cond2_->makeLayout());
        layout->addWidget(condBox);

        auto* delayBox = new QGroupBox(tr("Time Delay"), this);
        auto* delayRow = new QHBoxLayout(delayBox);
        delayRow->addWidget(new QLabel(tr("Message appears "), delayBox));
        QWidget* delayPair = editWithUpDown(delayBox, "Delay", "UpDown1", 0, 255, 5, 5);
        // The helper returns the container of the edit and its up-down control, so the edit is
        // fetched from it by object name.
        delay_ = delayPair->findChild<QLineEdit*>("Delay");
        delayRow->addWidget(delayPair);
        delayRow->addWidget(new QLabel(tr("seconds after conditions are met."), delayBox));
        delayRow->addStretch();
        layout->addWidget(delayBox);

        layout->addWidget(makeDialogButtons(this, help_context::MessageEditDlg));
    });
}

// The digit of green, blue and purple takes one of the field's 63 characters.
void TMessageEditDlg::limitText() {
    // With no colour checked, as when several messages differ in it, the limit stays as it was.
    for (int c = 0; c < 4; ++c)
        if (colours_[c]->isChecked())
            msg_->setMaxLength(messageTextLimit(static_cast<MessageColour>(c)));
}

void TMessageEditDlg::fill(const Mission& m, int index) {
    ensureBuilt(this);
    // at() throws std::out_of_range for a bad index, before any of the message state is replaced.
    base_ = m.messages.at(static_cast<std::size_t>(index));
    result_ = base_;
    names_ = MissionNames::of(m);
    indices_ = {index};
    // An empty selection_ is what makes accept take the single-message path; one left from an
    // earlier fill would send it down the other.
    selection_.reset();
    // The dialog can be filled again after showing several messages, so the caption with their
    // count has to be put back.
    setWindowTitle(tr("Message Editor"));
    applyForm(fillMessageForm(base_, names_));
}

void TMessageEditDlg::fill(const Mission& m, const std::vector<int>& indices) {
    if (indices.size() == 1) {
        fill(m, indices.front());
        return;
    }
    ensureBuilt(this);
    // Done before any member is assigned: if it throws, the state of the previous fill is still
    // whole. editMessages catches the library's Error from here.
    MessageSelection selection = fillMessageSelection(m, indices);
    names_ = selection.shown.names;
    indices_ = selection.indices;
    results_ = selection.messages;
    // Moved last, after the names, indices and messages have been copied out of it.
    selection_ = std::move(selection);
    setWindowTitle(
        tr("Message Editor - %n message(s)", nullptr, static_cast<int>(indices_.size())));
    applyForm(selection_->shown);
}

void TMessageEditDlg::applyForm(const MessageForm& f) {
    auto various = [&](std::string_view control) { return f.various.contains(control); };
    // The colour goes first because checking a button changes the message edit's limit through
    // limitText; the text set below then meets the limit of its own colour.
    colours_[static_cast<int>(f.colour)]->setChecked(true);
    // Messages that differ in colour show no button checked. form() reads that state back as
    // "various", so the button checked above must be cleared again.
    if (various(kMessageColourControl))
        clearRadios({colours_[0], colours_[1], colours_[2], colours_[3]});
    setLimitedText(msg_, fromGameText(f.msg), messageTextLimit(f.colour));
    setLimitedText(shortMsg_, fromGameText(f.shortMsg), kShortTextChars);
    (f.orButton ? or_ : and_)->setChecked(true);
    if (various(kMessageAndOrControl))
        clearRadios({and_, or_});
    delay_->setText(fromGameText(f.delay));
    // The marks for differing values come after the texts have been set.
    showVarious(msg_, various("Msg"));
    showVarious(shortMsg_, various("ShortMsg"));
    showVarious(delay_, various(kMessageDelayControl));
    cond1_->setRow(f.condition1);
    cond2_->setRow(f.condition2);
}

MessageForm TMessageEditDlg::form() const {
    MessageForm f;
    f.names = names_;
    // With no button checked f.colour keeps its default, and the entry added to f.various below
    // tells that apart from a real choice.
    for (int c = 0; c < 4; ++c)
        if (colours_[c]->isChecked())
            f.colour = static_cast<MessageColour>(c);
    f.msg = toGameText(msg_->text());
    f.shortMsg = toGameText(shortMsg_->text());
    f.orButton = or_->isChecked();
    if (noneChecked({colours_[0], colours_[1], colours_[2], colours_[3]}))
        f.various.insert(std::string(kMessageColourControl));
    if (noneChecked({and_, or_}))
        f.various.insert(std::string(kMessageAndOrControl));
    f.delay = toGameText(delay_->text());
    f.condition1 = cond1_->row();
    f.condition2 = cond2_->row();
    return f;
}

TMissionMessage TMessageEditDlg::stored(const TMissionMessage& base) const {
    return storeMessageForm(form(), base);
}

// Each store call returns its result whole before it is assigned, so a FieldError leaves result_
// and results_ as they were and the user can correct the field and press OK again.
void TMessageEditDlg::accept() {
    try {
        if (selection_)
            results_ = storeMessageSelection(form(), *selection_);
        else
            result_ = stored(base_);
    } catch (const FieldError& e) {
        reportFieldError(this, e);
        return;
    }
    QDialog::accept();
}

bool editMessage(TMessageEditDlg& dlg, Mission& m, int index) {
    // A bad index returns false without opening the dialog, so at() in fill is not reached with
    // it.
    if (index < 0 || index >= m.messageCount())
        return false;
    dlg.fill(m, index);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    auto& target = m.messages[static_cast<std::size_t>(index)];
    // OK without a real change leaves the mission alone and reports false.
    if (target == dlg.result())
        return false;
    target = dlg.result();
    return true;
}

bool editMessages(TMessageEditDlg& dlg, Mission& m, const std::vector<int>& indices) {
    // A single index takes the simple path, which also checks its range.
    if (indices.size() == 1)
        return editMessage(dlg, m, indices.front());
    try {
        dlg.fill(m, indices);
    } catch (const Error& e) {
        showError(dlg.parentWidget(), e);
        return false;
    }
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    bool changed = false;
    // Goes by the dialog's own selection and not by the indices argument, because the results are
    // paired with the indices that fill took from the library: results()[k] belongs to message
    // selection()[k].
    for (std::size_t k = 0; k < dlg.selection().size(); ++k) {
        auto& target = m.messages[static_cast<std::size_t>(dlg.selection()[k])];
        // Compared before the assignment below, after which the two would be equal. Once changed
        // is true the comparison is skipped, but each message is still written.
        changed = changed || !(target == dlg.results()[k]);
        target = dlg.results()[k];
    }
    return changed;
}

} // namespace korvane::ui
