#include "briefing_windows/text_dialogs.h"

#include "ui/deferred_build.h"
#include "ui/library_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "briefing_windows/brf_common.h"
#include "korvane/briefing/texts.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/prompt.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QComboBox* makeStringBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("StringBox");
    box->setEditable(true);
    // Typing a text and pressing Enter must not grow the list of entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(300);
    return box;
}

QComboBox* makeColorList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("Color");
    box->addItems(briefingColorNames());
    return box;
}

// An empty text would name a free entry, which the next new text takes over.
bool textGiven(QDialog* dlg, QComboBox* box) {
    if (!box->currentText().isEmpty())
        return true;
    prompt().error(dlg, libraryText(kEmptyBriefingText),
                   QCoreApplication::translate("korvane::ui::Briefing", "Error"));
    box->setFocus();
    return false;
}

QLabel* makeNote(const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    return note;
}

} // namespace

TAddTextDlg::TAddTextDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TAddTextDlg>());
    setWindowTitle(tr("Add Text"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* textGroup = new QGroupBox(tr("Text"), this);
        auto* textLayout = new QVBoxLayout(textGroup);
        StringBox = makeStringBox(textGroup);
        textLayout->addWidget(StringBox);
        layout->addWidget(textGroup);

        auto* posGroup = new QGroupBox(tr("Position"), this);
        auto* posLayout = new QVBoxLayout(posGroup);
        Position = new QListWidget(posGroup);
        Position->setObjectName("Position");
        Position->setMinimumHeight(8 * 18);
        posLayout->addWidget(Position);
        posLayout->addWidget(makeNote(
            tr("You must select a \"position\" for this text to be in.  If you select a position "
               "already in use by another string, that string will disappear and this one will use "
               "that \"position\" instead."),
            posGroup));
        layout->addWidget(posGroup);

        auto* attrGroup = new QGroupBox(tr("Text Attributes"), this);
        auto* attrLayout = new QVBoxLayout(attrGroup);
        Color = makeColorList(attrGroup);
        attrLayout->addWidget(Color);
        layout->addWidget(attrGroup);

        layout->addWidget(makeDialogButtons(this, help_context::AddTextDlg));
    });
}

void TAddTextDlg::fill(const QStringList& tagLines, const QStringList& positionLines,
                       int firstPosition) {
    fillStringBox(StringBox, tagLines, -1);
    Position->clear();
    Position->addItems(positionLines);
    Position->setCurrentRow(firstPosition);
    Color->setCurrentIndex(0);
    StringBox->setFocus();
}

QString TAddTextDlg::text() const {
    return StringBox->currentText();
}
int TAddTextDlg::position() const {
    return Position->currentRow();
}
int TAddTextDlg::color() const {
    return Color->currentIndex();
}

void TAddTextDlg::accept() {
    if (textGiven(this, StringBox))
        QDialog::accept();
}

TCaptionTitleDlg::TCaptionTitleDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TCaptionTitleDlg>());
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        auto* group = new QGroupBox(tr("Text"), this);
        auto* groupLayout = new QVBoxLayout(group);
        StringBox = makeStringBox(group);
        groupLayout->addWidget(StringBox);
        groupLayout->addWidget(makeNote(
            tr("Text enclosed in brackets ( \"[\" and \"]\" ) will be highlighted."), group));
        groupLayout->addWidget(
            makeNote(tr("Putting a \">\" before the text will cause the line to be centered and "
                        "highlighted."),
                     group));
        layout->addWidget(group);
        layout->addWidget(makeDialogButtons(this, help_context::CaptionTitleDlg));
    });
}

void TCaptionTitleDlg::fill(const QString& caption, const QStringList& stringLines) {
    ensureBuilt(this);
    setWindowTitle(caption);
    fillStringBox(StringBox, stringLines, -1);
    StringBox->setFocus();
}

QString TCaptionTitleDlg::text() const {
    return StringBox->currentText();
}

void TCaptionTitleDlg::accept() {
    if (textGiven(this, StringBox))
        QDialog::accept();
}

TBrfStringPropsDlg::TBrfStringPropsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TBrfStringPropsDlg>());
    setWindowTitle(tr("Briefing String Properties"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);
        auto* group = new QGroupBox(tr("Text Properties"), this);
        auto* form = new QFormLayout(group);
        StringBox = makeStringBox(group);
        Color = makeColorList(group);
        form->addRow(tr("String"), StringBox);
        form->addRow(tr("Color"), Color);
        layout->addWidget(group);
        DeleteBtn = new QPushButton(tr("Delete This String"), this);
        DeleteBtn->setObjectName("DeleteBtn");
        DeleteBtn->setAutoDefault(false);
        connect(DeleteBtn, &QPushButton::clicked, this, [this] { done(DeleteResult); });
        layout->addWidget(DeleteBtn, 0, Qt::AlignLeft);
        layout->addWidget(makeDialogButtons(this, help_context::BrfStringPropsDlg));
    });
}

void TBrfStringPropsDlg::fill(const QStringList& tagLines, int tag, int color) {
    ensureBuilt(this);
    fillStringBox(StringBox, tagLines, tag);
    fillCodeList(Color, briefingColorNames(), color);
    filled_ = form();
}

QString TBrfStringPropsDlg::text() const {
    return StringBox->currentText();
}
int TBrfStringPropsDlg::color() const {
    return listCode(Color);
}

TextPropsForm TBrfStringPropsDlg::form() const {
    return {toGameText(text()), StringBox->currentIndex(), color()};
}

void TBrfStringPropsDlg::accept() {
    const TextPropsForm now = form();
    const bool textKept = now.text == filled_.text && now.entry == filled_.entry;
    if (textKept || textGiven(this, StringBox))
        QDialog::accept();
}

} // namespace korvane::ui
