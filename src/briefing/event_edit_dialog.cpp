/*
 * Edits one briefing event in a form of number boxes and two lists. fill puts an event into the
 * controls, and store builds a new event from them, throwing RangeError when a value does not fit.
 * accept runs store behind tryStore, so the dialog closes with result_ set, or stays open with the
 * focus on the control at fault.
 */
#include "briefing/event_edit_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

#include "briefing/brf_common.h"
#include "korvane/core/error.h"

namespace korvane::ui {

namespace {
constexpr int kFirstEditableType = EvStopPoint;
constexpr int kLastEditableType = EvTextTag8;
constexpr int kColorItems = 9; // the eight colours and an empty item

QLineEdit* makeNumberBox(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// Blank or non-numeric text reads as 0, while a number outside 16 bits, such as 40000, throws
// RangeError.
std::int16_t readWord(const QLineEdit* box) {
    return static_cast<std::int16_t>(readIntField(box->text(),
                                                  std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max(), 0));
}
} // namespace

TEventEditDlg::TEventEditDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TEventEditDlg");
    setWindowTitle("Event Properties");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Time = makeNumberBox("Time", this);
    Event = new QComboBox(this);
    Event->setObjectName("Event");
    for (int type = kFirstEditableType; type <= kLastEditableType; ++type)
        Event->addItem(QString::fromStdString(eventTypeName(type)));
    Tag = makeNumberBox("Tag", this);
    Color = new QComboBox(this);
    Color->setObjectName("Color");
    Color->addItems(briefingColorNames());
    Color->addItem(QString());
    X = makeNumberBox("X", this);
    Y = makeNumberBox("Y", this);
    form->addRow("Time", Time);
    form->addRow("Event", Event);
    form->addRow("Tag/FG", Tag);
    form->addRow("Color", Color);
    form->addRow("X", X);
    form->addRow("Y", Y);
    layout->addLayout(form);
    layout->addWidget(makeBriefingButtons(this, true));
}

void TEventEditDlg::fill(const TBriefingEvent& e) {
    Time->setText(QString::number(e.Time));
    Tag->setText(QString::number(e.Tag));
    X->setText(QString::number(e.X));
    Y->setText(QString::number(e.Y));
    // List positions count from the first editable type, so that type is position 0 and store adds
    // the offset back. A type outside the list selects nothing, and store then refuses until the
    // user picks one.
    const int typeIndex = e.EventType - kFirstEditableType;
    Event->setCurrentIndex(typeIndex >= 0 && typeIndex < Event->count() ? typeIndex : -1);
    // A colour outside 0 to 8 selects nothing and is stored as -1; the empty last item is stored
    // as its position.
    Color->setCurrentIndex(e.Color >= 0 && e.Color < kColorItems ? e.Color : -1);
    Time->setFocus();
}

TBriefingEvent TEventEditDlg::store() const {
    TBriefingEvent e;
    e.Time = readWord(Time);
    if (Event->currentIndex() < 0)
        throw RangeError();
    e.EventType = static_cast<std::int16_t>(Event->currentIndex() + kFirstEditableType);
    e.Tag = readWord(Tag);
    e.X = readWord(X);
    e.Y = readWord(Y);
    e.Color = static_cast<std::int16_t>(Color->currentIndex());
    return e;
}

void TEventEditDlg::accept() {
    // Focus goes to the first box whose number does not fit.
    QWidget* faulty = nullptr;
    // Reads the boxes once just to find the fault: faulty names the box being read when an
    // exception leaves the loop. Once they pass, a missing event type is what store can still
    // reject, hence Event.
    auto store = [&] {
        for (QLineEdit* box : {Time, Tag, X, Y}) {
            faulty = box;
            readWord(box);
        }
        faulty = Event;
        // this-> is needed because the lambda hides the method of the same name.
        result_ = this->store();
    };
    // No focus target is passed, since faulty is not known until store has run.
    if (tryStore(this, store, nullptr))
        QDialog::accept();
    else if (faulty)
        faulty->setFocus();
}

} // namespace korvane::ui
