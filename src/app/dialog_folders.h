#pragma once
// Where the Open and Save As dialogs start: never the program's folder or the working
// folder, which a fresh install on Windows cannot write to and a user never chose.
#include <QString>
#include <QStringList>

class QSettings;

namespace korvane::ui {

// The first of candidates that is an absolute path to a folder there now; else the user's
// Documents folder, else the home folder (a system without a Documents folder).
QString firstFolder(const QStringList& candidates);

// The folder a file dialog was last confirmed in, kept across runs ("" when none).
QString rememberedFolder(const QSettings& settings);
void rememberFolder(QSettings& settings, const QString& folder);

// A name chosen in the Save As dialog that is the document's own file but for the case
// of its letters (a dialog that put the extension in lower case): the document's own
// spelling, so no second file appears beside it where names have case.
QString keepNameCase(const QString& chosen, const QString& current);

} // namespace korvane::ui
