#pragma once
// "Save Mission Results": what the check after a save, or Verify Mission, found.
#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"

class QPlainTextEdit;
class QPushButton;

namespace korvane::ui {

class TEWHDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEWHDlg(QWidget* parent = nullptr);
    void setLines(const QStringList& lines);
    // The same dialog serves the check after saving and Verify Mission. English lines up
    // its columns; wrapped, each line is a paragraph the dialog wraps to its width.
    void setReport(const QString& caption, const QStringList& lines, bool wrapped = false);
    // What it shows, line by line (paragraph by paragraph when wrapped).
    QStringList lines() const;

    QPlainTextEdit* Data;
    QPushButton* CloseBtn;
};

// Shows the lines of a check (the library's 8-bit text) in the program's results dialog,
// captioned caption, and waits for the user to close it.
void showReport(const QString& caption, const std::vector<std::string>& lines);
// Shows what a check found, in the editor's language.
void showReport(const QString& caption, const std::vector<Finding>& findings);

} // namespace korvane::ui
