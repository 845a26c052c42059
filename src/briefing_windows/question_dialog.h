#pragma once
// "Briefing Questions": the 20 question entries, edited on a working copy.
#include <QDialog>

#include "korvane/briefing/dialog_store.h"

#include "korvane/mission/mission.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace korvane::ui {

class TQuestionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuestionDlg(QWidget* parent = nullptr);

    // Copies the mission's entries and shows the first pre-mission officer question.
    void fill(const Mission& mission);
    // Stores the shown entry into the working copy (RangeError for a text too long for
    // its length field; the copy is then unchanged).
    void storeShown();
    // The working copy's entries replace the mission's.
    void store(Mission& mission) const;

    void accept() override;

    QComboBox* QCatSel;
    QComboBox* QNumSel;
    QLineEdit* Question;
    QComboBox* Cond2;
    QComboBox* Cond1;
    QPlainTextEdit* Data;

private slots:
    void QCatChange();
    void QNumChange();

private:
    void load(int category, int number);
    void switchEntry();
    QuestionForm shownForm() const;

    Mission copy_;
    int category_ = 0;
    int number_ = 0;
    // What load put into the controls, so an entry that was only looked at keeps its
    // bytes, and a part left alone keeps its own.
    QuestionForm loaded_;
};

} // namespace korvane::ui
