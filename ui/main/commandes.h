// Wiring of the main-window commands that belong to other subsystems: each function connects
// its menu items (FrmMain::Connecte) and lives beside the windows it opens.
#pragma once

class QString;

namespace qjk::ui {

class FrmMain;

// "&Nouveau", "&Ouvrir", the saves and "Enregistrer sous..." (ui/main/commandes_fichier.cpp).
void ConnecteCommandesFichier(FrmMain& f);
// Opens the journal of a .qjk file as "&Ouvrir" does after its file dialog, with the same
// refusals (fifth journal, "structure", already open, no structure file).
void OuvreFichierCarnolet(FrmMain& f, const QString& fichier);
// "Modifier les textes d'aide à la saisie", "Récupérer les textes d'aide d'un autre livre"
// (ui/entry/commandes_aides.cpp).
void ConnecteCommandesAides(FrmMain& f);
// The "&Voir Résultats" windows, the expense-totals export and "Propriétés de la compta"
// (ui/declaration/commandes_resultats.cpp).
void ConnecteCommandesResultats(FrmMain& f);

}  // namespace qjk::ui
