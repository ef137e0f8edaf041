// The group commands of the "&Saisir" menu: associates' names, turnovers and sharing, opening
// balances and the manual split of the current line.
#pragma once

namespace qjk::ui {

class FrmMain;

void ConnecteCommandesGroupe(FrmMain& f);

}  // namespace qjk::ui
