#pragma once
// Small pieces the briefing dialogs and the tab share.
#include <QDialogButtonBox>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "korvane/mission/event_table.h"
#include "ui/game_text.h"

class QComboBox;
class QDialog;
class QWidget;

namespace korvane::ui {

// The colour names of text tags, by colour index.
QStringList briefingColorNames();

// Lines built by the library, for a list.
QStringList gameTextLines(const std::vector<std::string>& lines);

// The 32 tag or string texts, in order (free entries as empty lines).
QStringList textEntryLines(const std::array<TBriefingTextEntry, 32>& entries);

// A whole decimal number typed into a box: fallback when the text is no number,
// RangeError when it is one that does not fit between lo and hi.
int readIntField(const QString& text, int lo, int hi, int fallback = 0);

// Runs store; on a library error shows it captioned "Error", focuses the faulty
// control and returns false, so the dialog stays open.
bool tryStore(QWidget* parent, const std::function<void()>& store, QWidget* focusOnError = nullptr);

// Fills a drop-down list with its names and selects the stored code; a code that no
// name stands for is shown as one more entry, its number, selected, so the user sees it
// and OK keeps it. No code (-1) selects nothing. Emits no change signal.
void fillCodeList(QComboBox* list, const QStringList& names, int code);
// The code the list shows: its position, or the extra entry's code; -1 without selection.
int listCode(const QComboBox* list);

// Fills an editable combo box with the entry texts and selects one of them.
void fillStringBox(QComboBox* box, const QStringList& lines, int selected);

} // namespace korvane::ui
