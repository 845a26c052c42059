#include "briefing_windows/question_dialog.h"

#include "ui/deferred_build.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "briefing_windows/brf_common.h"
#include "korvane/briefing/dialog_store.h"
#include "korvane/briefing/questions.h"
#include "ui/code_texts.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QComboBox* makeList(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

template <std::size_t N> QStringList namesOf(const std::array<const char*, N>& names) {
    QStringList out;
    for (const char* n : names)
        out << codeText(n);
    return out;
}

template <std::size_t N> void addNames(QComboBox* box, const std::array<const char*, N>& names) {
    box->addItems(namesOf(names));
}

// The edit shows lines ended by "\n"; the stored form's conversion expects CR LF.
std::string answerText(const QPlainTextEdit* data) {
    return toGameText(data->toPlainText().replace('\n', "\r\n"));
}

} // namespace

TQuestionDlg::TQuestionDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TQuestionDlg>());
    setWindowTitle(tr("Briefing Questions"));
    buildOnFirstUse(this, [this] {
        auto* layout = new QVBoxLayout(this);

        auto* catGroup = new QGroupBox(tr("Question Category"), this);
        auto* catLayout = new QVBoxLayout(catGroup);
        QCatSel = makeList("QCatSel", catGroup);
        addNames(QCatSel, kQuestionCategoryNames);
        catLayout->addWidget(QCatSel);
        layout->addWidget(catGroup);

        auto* form = new QFormLayout;
        QNumSel = makeList("QNumSel", this);
        for (int n = 1; n <= kQuestionsPerCategory; ++n)
            QNumSel->addItem(tr("Question %1").arg(n));
        form->addRow(tr("Question Number:"), QNumSel);
        Question = new QLineEdit(this);
        Question->setObjectName("Question");
        Question->setMinimumWidth(420);
        // An entry's length field allows more than a line edit takes by default.
        Question->setMaxLength(65535);
        form->addRow(tr("Question:"), Question);
        layout->addLayout(form);

        auto* cond = new QHBoxLayout;
        Cond2 = makeList("Cond2", this);
        addNames(Cond2, kQuestionGoalNames);
        Cond1 = makeList("Cond1", this);
        addNames(Cond1, kQuestionStateNames);
        cond->addWidget(new QLabel(tr("Displays When:"), this));
        cond->addWidget(Cond2);
        cond->addWidget(new QLabel(tr("are"), this));
        cond->addWidget(Cond1);
        cond->addStretch();
        layout->addLayout(cond);

        Data = new QPlainTextEdit(this);
        Data->setObjectName("Data");
        Data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Data->setLineWrapMode(QPlainTextEdit::NoWrap);
        Data->setTabChangesFocus(false);
        QFont font = Data->font();
        font.setPixelSize(16);
        Data->setFont(font);
        QPalette pal = Data->palette();
        pal.setColor(QPalette::Text, Qt::black);
        Data->setPalette(pal);
        Data->setMinimumHeight(200);
        layout->addWidget(Data);

        layout->addWidget(makeDialogButtons(this, help_context::QuestionDlg));
        connect(QCatSel, &QComboBox::currentIndexChanged, this, &TQuestionDlg::QCatChange);
        connect(QNumSel, &QComboBox::currentIndexChanged, this, &TQuestionDlg::QNumChange);
    });
}

void TQuestionDlg::fill(const Mission& mission) {
    ensureBuilt(this);
    copy_ = mission;
    {
        const QSignalBlocker b1(QCatSel), b2(QNumSel);
        QCatSel->setCurrentIndex(0);
        QNumSel->setCurrentIndex(0);
    }
    load(0, 0);
}

void TQuestionDlg::load(int category, int number) {
    const bool post = isPostMissionCategory(category);
    const TQuestionEntry& entry = questionEntry(copy_, category, number);
    const QuestionText shown = loadQuestion(entry, post);
    Question->setText(fromGameText(shown.question));
    Data->setPlainText(fromGameText(shown.answer).replace("\r\n", "\n"));
    Cond1->setEnabled(post);
    Cond2->setEnabled(post);
    // A condition byte past its list shows as one more entry, selected.
    fillCodeList(Cond1, namesOf(kQuestionStateNames), post ? entry.Byte1 : -1);
    fillCodeList(Cond2, namesOf(kQuestionGoalNames), post ? entry.Byte2 : -1);
    category_ = category;
    number_ = number;
    loaded_ = shownForm();
}

QuestionForm TQuestionDlg::shownForm() const {
    return {toGameText(Question->text()), answerText(Data), listCode(Cond1), listCode(Cond2)};
}

void TQuestionDlg::storeShown() {
    TQuestionEntry& entry = questionEntry(copy_, category_, number_);
    storeQuestionForm(entry, isPostMissionCategory(category_), loaded_, shownForm());
}

void TQuestionDlg::switchEntry() {
    if (!tryStore(
            this, [this] { storeShown(); }, Data)) {
        // The entry that does not fit stays shown, so nothing typed is lost.
        const QSignalBlocker b1(QCatSel), b2(QNumSel);
        QCatSel->setCurrentIndex(category_);
        QNumSel->setCurrentIndex(number_);
        return;
    }
    load(QCatSel->currentIndex(), QNumSel->currentIndex());
}

void TQuestionDlg::QCatChange() {
    switchEntry();
}
void TQuestionDlg::QNumChange() {
    switchEntry();
}

void TQuestionDlg::store(Mission& mission) const {
    mission.preQuestions = copy_.preQuestions;
    mission.postQuestions = copy_.postQuestions;
}

void TQuestionDlg::accept() {
    if (tryStore(
            this, [this] { storeShown(); }, Data))
        QDialog::accept();
}

} // namespace korvane::ui
