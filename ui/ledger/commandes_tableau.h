// Wiring of the main-window commands that act on the active ledger window: layouts, the
// "&Présentation" menu, the computation modes, the year summary and the choice list.
#pragma once

namespace qjk::ui {

class FrmMain;

void ConnecteCommandesTableau(FrmMain& f);

}  // namespace qjk::ui
