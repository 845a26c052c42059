/*
 * Edits a single briefing event through text boxes and two lists. fill keeps the event and a
 * snapshot of the controls as first shown; on OK, accept checks the numbers and has store merge
 * the current controls with that snapshot, so untouched fields keep their values. The result is
 * held in the dialog for the caller to fetch after acceptance.
 */
#include "briefing_windows/event_edit_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

#include "briefing_windows/brf_common.h"
#include "korvane/briefing/dialog_store.h"
#include "korvane/core/error.h"
#include "ui/code_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {
// The event list has one row for each type from the first to the last, without gaps, so row and
// type differ by exactly this constant.
constexpr int kFirstEditableType = EvStopPoint;
constexpr int kLastEditableType = EvTextTag8;

QLineEdit* makeNumberBox(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QStringList eventNames() {
    QStringList names;
    for (int type = kFirstEditableType; type <= kLastEditableType; ++type)
        names << codeText(eventTypeName(type));
    return names;
}

// The eight colours and an empty item.
QStringList colorItems() {
    return briefingColorNames() << QString();
}

// The limits passed are those of the 16-bit type, so the cast drops no digits of an accepted
// number.
std::int16_t readWord(const QLineEdit* box) {
    return static_cast<std::int16_t>(readIntField(box->text(),
                                                  std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max(), 0));
}
} // namespace

TEventEditDlg::TEventEditDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TEventEditDlg>());
    setWindowTitle(tr("Event Properties"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        Time = makeNumberBox("Time", this);
        Event = new QComboBox(this);
        Event->setObjectName("Event");
        fillCodeList(Event, eventNames(), -1);
        Tag = makeNumberBox("Tag", this);
        Color = new QComboBox(this);
        Color->setObjectName("Color");
        fillCodeList(Color, colorItems(), -1);
        X = makeNumberBox("X", this);
        Y = makeNumberBox("Y", this);
        form->addRow(tr("Time"), Time);
        form->addRow(tr("Event"), Event);
        form->addRow(tr("Tag/FG"), Tag);
        form->addRow(tr("Color"), Color);
        form->addRow(tr("X"), X);
        form->addRow(tr("Y"), Y);
        layout->addLayout(form);
        layout->addWidget(makeDialogButtons(this, help_context::EventEditDlg));
    });
}

void TEventEditDlg::fill(const TBriefingEvent& e) {
    ensureBuilt(this);
    event_ = e;
    Time->setText(QString::number(e.Time));
    Tag->setText(QString::number(e.Tag));
    X->setText(QString::number(e.X));
    Y->setText(QString::number(e.Y));
    // The first editable type gives row 0, the next row 1. A type below the first gives a negative
    // number and is shown as no selection.
    const int typeIndex = e.EventType - kFirstEditableType;
    fillCodeList(Event, eventNames(), typeIndex >= 0 ? typeIndex : -1);
    fillCodeList(Color, colorItems(), e.Color);
    // Must come after every control is set: store tells an edited field from an untouched one by
    // comparing with this snapshot, and an earlier one would make filled values look typed.
    filled_ = form();
    Time->setFocus();
}

EventForm TEventEditDlg::form() const {
    // Reverses the row calculation in fill. No selection stays -1 instead of being shifted into a
    // real type.
    const int type = listCode(Event);
    return {toGameText(Time->text()),
            toGameText(Tag->text()),
            toGameText(X->text()),
            toGameText(Y->text()),
            type < 0 ? -1 : type + kFirstEditableType,
            listCode(Color)};
}

TBriefingEvent TEventEditDlg::store() const {
    return storeEventForm(event_, filled_, form());
}

void TEventEditDlg::accept() {
    // Focus goes to the first box whose number does not fit.
    QWidget* faulty = nullptr;
    auto store = [&] {
        // The values read are discarded; the loop only finds the faulty box. Each box is noted
        // before it is read, so with "40000" in Tag, above the limit of 32767, Time passes, the
        // read of Tag fails and the focus goes there.
        for (QLineEdit* box : {Time, Tag, X, Y}) {
            faulty = box;
            readWord(box);
        }
        // With all four numbers good, the remaining input that can fail is an event type without
        // selection, so the list is named before storing.
        faulty = Event;
        result_ = this->store();
    };
    if (tryStore(this, store, nullptr))
        QDialog::accept();
    else if (faulty)
        faulty->setFocus();
}

} // namespace korvane::ui
