#pragma once
// "About Korvane" and "License Information".
#include <QDialog>

class QPlainTextEdit;

namespace korvane::ui {

// The program's version as the package names it ("2.0"), and with its name.
QString programVersion();
inline constexpr const char* kProgramCaption = "Korvane " KORVANE_VERSION;

class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    // The contents are made and the picture drawn on first use, not at start-up.
    explicit TAboutDlg(QWidget* parent = nullptr);
};

class TLicenseDlg : public QDialog {
    Q_OBJECT
public:
    // The contents are made and the terms read in on first use, not at start-up.
    explicit TLicenseDlg(QWidget* parent = nullptr);
    QPlainTextEdit* Terms = nullptr;
};

// The program's terms of use (MIT), as compiled into the program.
QString licenseText();

} // namespace korvane::ui
