#pragma once
// The Preferences dialog's game folders: a Browse button beside each, "Find Game", and
// what a folder lacks told before the dialog closes.
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QWidget;

namespace korvane::ui {

class TPrefDialog;

// The edit with its Browse button (named after the edit, "TIEDirBrowse"), in one row.
QWidget* folderField(QLineEdit* edit, QPushButton*& browse, QWidget* parent);

// Browse for one of the three folders; the TIE folder fills the other two when it is the
// game's, and says what it lacks when not.
void browseFolder(TPrefDialog& dlg, QLineEdit* edit);

// Looks for the game where its releases install, says what it found, and fills the three
// folders from the first game found.
void findGame(TPrefDialog& dlg);

// What the folders typed lack: "no MISSION folder in C:\TIE", "there is no folder
// C:\TIE\MISSION"; empty when nothing (an empty folder is no problem: it is not set).
QStringList folderProblems(const QString& tie, const QString& resource, const QString& mission);

} // namespace korvane::ui
