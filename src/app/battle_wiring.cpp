#include "app/battle_wiring.h"

#include "app/dialog_registry.h"
#include "app/document_kinds.h"
#include "app/game_test_session.h"
#include "app/main_window.h"
#include "battle_windows/battle_dlg.h"
#include "battle_windows/battle_window.h"

namespace korvane::ui {

void installBattleCommands() {
    registerDocumentKind(
        {kBattleKind, ".LFD", [](TPreferences& p) { return new TBattleWindow(p); }});
    TTIEMainWindow::setBattleManagerCommand([](TTIEMainWindow& w) {
        // The slots' files may be in use by a test in the game, or left by a killed one.
        if (!readyForBattleManager(w))
            return;
        if (auto* dlg = dialogs().get<TBattleDlg>())
            runBattleManager(*dlg, w.preferences());
    });
}

} // namespace korvane::ui
