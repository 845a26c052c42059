/*
 * Lets the user edit the briefing's officers, length and three option words. The caller runs fill
 * first, which copies the mission and remembers the form as shown; accept then turns the boxes
 * into a BriefingOptions result and closes only if that worked. The dialog never writes to the
 * live mission: apply, called with the result, does that. Comparing the remembered form with the
 * current one is what lets untouched boxes keep their stored words.
 */
#include "briefing_windows/briefing_options_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

#include "briefing_windows/brf_common.h"
#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/dialog_store.h"
#include "korvane/briefing/texts.h"
#include "korvane/forms/field_store.h"
#include "korvane/mission/code_tables.h"
#include "ui/code_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/form_controls.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

// The option words are stored as signed 16-bit numbers, so the arrows stop at 32767.
constexpr int kMaxWord = std::numeric_limits<std::int16_t>::max();

// The object name is more than a label: accept uses it to find the box that a FieldError names.
QLineEdit* makeBox(const char* name, QWidget* parent) {
    auto* e = new QLineEdit("0", parent);
    e->setObjectName(name);
    e->setFixedWidth(60);
    return e;
}

UpDown* makeUpDown(const char* name, QLineEdit* buddy, int lo, int hi, QWidget* parent) {
    auto* u = new UpDown(buddy, lo, hi, 1, parent);
    u->setObjectName(name);
    return u;
}

// The box, its arrows and the unit after them, as one row.
QHBoxLayout* boxRow(QLineEdit* box, UpDown* arrows, const QString& unit) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(box);
    row->addWidget(arrows);
    if (!unit.isEmpty())
        row->addWidget(new QLabel(unit));
    row->addStretch();
    return row;
}

QStringList officerNames() {
    return codeTexts(codes::briefingOfficers.list());
}

} // namespace

TBreifingOptionsDialog::TBreifingOptionsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBreifingOptionsDialog>());
    setWindowTitle(tr("Briefing Options"));
    // The control pointers are set only when this callback runs, so code that reads them needs
    // ensureBuilt first, as fill does.
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* people = new QGroupBox(tr("Briefing Questions"), this);
        auto* peopleLayout = new QVBoxLayout(people);
        peopleLayout->addWidget(new QLabel(tr("Officers Present at Briefing"), people));
        BreifingPeople = new QComboBox(people);
        BreifingPeople->setObjectName("BreifingPeople");
        BreifingPeople->addItems(officerNames());
        peopleLayout->addWidget(BreifingPeople);
        layout->addWidget(people);

        auto* timing = new QGroupBox(tr("Briefing Timing Options"), this);
        auto* timingLayout = new QVBoxLayout(timing);
        timingLayout->addWidget(new QLabel(tr("Briefing Reset Time"), timing));
        BrfLenMin = makeBox("BrfLenMin", timing);
        BrfLenSec = makeBox("BrfLenSec", timing);
        BrfLenHSec = makeBox("BrfLenHSec", timing);
        // The arrows limit each part by itself. Whether the three together make a length that can
        // be stored is settled only when store runs.
        UpDown1 = makeUpDown("UpDown1", BrfLenMin, 0, 9999, timing);
        UpDown5 = makeUpDown("UpDown5", BrfLenSec, 0, 59, timing);
        UpDown6 = makeUpDown("UpDown6", BrfLenHSec, 0, 99, timing);
        auto* lenRow = new QHBoxLayout;
        lenRow->addLayout(boxRow(BrfLenMin, UpDown1, tr("minutes")));
        lenRow->addLayout(boxRow(BrfLenSec, UpDown5, tr("seconds")));
        lenRow->addLayout(boxRow(BrfLenHSec, UpDown6, tr(".01 seconds")));
        timingLayout->addLayout(lenRow);
        layout->addWidget(timing);

        auto* unknown = new QGroupBox(tr("Unknown Parameters"), this);
        auto* grid = new QGridLayout(unknown);
        BrfOption1 = makeBox("BrfOption1", unknown);
        BrfOption2 = makeBox("BrfOption2", unknown);
        BrfOption3 = makeBox("BrfOption3", unknown);
        UpDown2 = makeUpDown("UpDown2", BrfOption1, 0, kMaxWord, unknown);
        UpDown3 = makeUpDown("UpDown3", BrfOption2, 0, kMaxWord, unknown);
        UpDown4 = makeUpDown("UpDown4", BrfOption3, 0, kMaxWord, unknown);
        grid->addWidget(new QLabel(tr("Option 1"), unknown), 0, 0);
        grid->addLayout(boxRow(BrfOption1, UpDown2, {}), 0, 1);
        grid->addWidget(new QLabel(tr("Option 2"), unknown), 1, 0);
        grid->addLayout(boxRow(BrfOption2, UpDown3, {}), 1, 1);
        grid->addWidget(new QLabel(tr("Option 3"), unknown), 2, 0);
        grid->addLayout(boxRow(BrfOption3, UpDown4, {}), 2, 1);
        auto* note =
            new QLabel(tr("It is presently unknown what these values do to the briefing.  "
                          "They all affect the briefing in some manner, but leaving them set "
                          "to zero allows the briefing to run just fine for now."),
                       unknown);
        note->setWordWrap(true);
        note->setMinimumWidth(220);
        // Column 2, spanning all three option rows.
        grid->addWidget(note, 0, 2, 3, 1);
        layout->addWidget(unknown);

        layout->addWidget(makeDialogButtons(this, help_context::BreifingOptionsDialog));
    });
}

void TBreifingOptionsDialog::fill(const Mission& m) {
    ensureBuilt(this);
    // store starts from this copy, so its result builds on the mission as it was when the dialog
    // was filled.
    filledMission_ = m;
    fillCodeList(BreifingPeople, officerNames(), m.header.BriefingOfficers());
    // A length or option above 32767 in a file shows as the file holds it, and OK keeps
    // it while its box is left alone.
    const BriefingLengthParts parts = splitBriefingLength(headerWord(m.events.BriefingLength));
    BrfLenMin->setText(QString::number(parts.minutes));
    BrfLenSec->setText(QString::number(parts.seconds));
    BrfLenHSec->setText(QString::fromStdString(twoDigits(parts.hundredths)));
    BrfOption1->setText(QString::number(headerWord(m.events.Option1)));
    BrfOption2->setText(QString::number(headerWord(m.events.Option2)));
    BrfOption3->setText(QString::number(headerWord(m.events.Option3)));
    // Taken last and through form(), so it holds exactly what the filled controls read back. Taken
    // any earlier, untouched boxes would look edited.
    filled_ = form();
}

// Returns the boxes' text as typed, without parsing; checking is left to storeBriefingOptionsForm,
// which can tell from the text whether a box was changed.
BriefingOptionsForm TBreifingOptionsDialog::form() const {
    BriefingOptionsForm f;
    f.officers = listCode(BreifingPeople);
    f.minutes = toGameText(BrfLenMin->text());
    f.seconds = toGameText(BrfLenSec->text());
    f.hundredths = toGameText(BrfLenHSec->text());
    f.options = {toGameText(BrfOption1->text()), toGameText(BrfOption2->text()),
                 toGameText(BrfOption3->text())};
    return f;
}

BriefingOptions TBreifingOptionsDialog::store() const {
    // A second copy, so a store that throws halfway leaves filledMission_ fit for another try.
    Mission out = filledMission_;
    storeBriefingOptionsForm(out, filled_, form());
    // The braces fill BriefingOptions by position and must follow the order of its members.
    return {out.header.BriefingOfficers(), out.events.BriefingLength, out.events.Option1,
            out.events.Option2, out.events.Option3};
}

// Static, so it needs no dialog and can run on whichever Mission an edit hands over.
void TBreifingOptionsDialog::apply(const BriefingOptions& o, Mission& m) {
    // A negative code must not reach the cast: -1 would become 65535 in the header.
    if (o.officers >= 0)
        m.header.setBriefingOfficers(static_cast<std::uint16_t>(o.officers));
    m.events.BriefingLength = o.length;
    m.events.Option1 = o.option1;
    m.events.Option2 = o.option2;
    m.events.Option3 = o.option3;
}

void TBreifingOptionsDialog::accept() {
    QLineEdit* faulty = nullptr;
    auto store = [&] {
        try {
            // The this-> is needed because the lambda's own name hides the member function.
            result_ = this->store();
        } catch (const FieldError& e) {
            // Stays null if no line edit has that name. The error is thrown on so that tryStore
            // still sees the failure.
            faulty = findChild<QLineEdit*>(QString::fromStdString(e.control()));
            throw;
        }
    };
    // The dialog closes only after result_ has been set. On failure it stays open with the typed
    // text, and the focus goes to the faulty box if one was found.
    if (tryStore(this, store))
        QDialog::accept();
    else if (faulty)
        faulty->setFocus();
}

} // namespace korvane::ui
