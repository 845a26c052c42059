#pragma once
// The commands that show the mission's logic: Ships > Find References... and
// Mission > Logic Map..., and the jump from either to the editor that holds a field.
#include "korvane/logic/logic_graph.h"

namespace korvane::ui {

class TLogicMapWindow;
class TTIEMissionWindow;

// The commands of the rows "FindReferences1" and "LogicMap1".
void findReferencesCommand(TTIEMissionWindow& w);
void logicMapCommand(TTIEMissionWindow& w);

// Opens the editor that holds the field: the Ship Editor on page (a TShipDlg::Page, or
// -1 for the first) showing order slot on its Orders page; the message editor; the
// global goals showing goal set slot; or the briefing at the event's time.
void openHolder(TTIEMissionWindow& w, ReferenceHolder holder, int index, int page, int slot = -1);

// The window's Logic Map, or nullptr while it has none.
TLogicMapWindow* logicMapOf(TTIEMissionWindow& w);

} // namespace korvane::ui
