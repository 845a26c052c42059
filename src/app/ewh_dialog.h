#pragma once
// "Save Mission Results": what the check after a save, or Verify Mission, found.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace korvane::ui {

class TEWHDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEWHDlg(QWidget* parent = nullptr);
    void setLines(const QStringList& lines);
    // The same dialog serves the check after saving and Verify Mission.
    void setReport(const QString& caption, const QStringList& lines);
    QStringList lines() const;

    QPlainTextEdit* Data;
    QPushButton* CloseBtn;
};

} // namespace korvane::ui
