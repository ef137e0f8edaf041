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
// "Visualiser les fichiers importés des banques" and the button "Banque" (ui/bank/commandes_banque.cpp).
void ConnecteCommandesBanque(FrmMain& f);
// "Saisir une recette", "Saisir une dépense", the associates' names and turnovers, the opening
// balances and the manual split of a line (ui/entry/commandes_saisie.cpp).
void ConnecteCommandesSaisie(FrmMain& f);
// "Voir la 2035" and "Correspondance colonne frais=>2035" (ui/declaration/commandes_2035.cpp).
void ConnecteCommandes2035(FrmMain& f);
// "Tableau d'amortissements", "Amortissements de l'année", "Importer amortissements d'une autre
// compta" (ui/depreciation/commandes_amortissements.cpp).
void ConnecteCommandesAmortissements(FrmMain& f);
// The imported totals and regularisations windows (ui/declaration/commandes_totaux_importes.cpp).
void ConnecteCommandesTotauxImportes(FrmMain& f);
// "Gains divers" and "Envoyer la recette dans les gains divers" (ui/entry/commandes_gains.cpp).
void ConnecteCommandesGains(FrmMain& f);
// The calculators of "&Outils", "&Imprimer..." and "Choix imprimante..."
// (ui/tools/commandes_outils.cpp).
void ConnecteCommandesOutils(FrmMain& f);
// The "&Voir Résultats" windows, the expense-totals export and "Propriétés de la compta"
// (ui/declaration/commandes_resultats.cpp).
void ConnecteCommandesResultats(FrmMain& f);
// "C&hercher", the validity check, the error finder, the comparison of two journals and the
// "&Structure" editors and recovery (ui/check/commandes_controle.cpp).
void ConnecteCommandesControle(FrmMain& f);

// "Créer l'année suivante" (ui/year/commandes_annee.cpp).
void ConnecteCommandesAnnee(FrmMain& f);
// The spreadsheet export and the balances and expense totals exchange files
// (ui/exchange/commandes_echanges.cpp).
void ConnecteCommandesEchanges(FrmMain& f);
// Rename, delete, backup and restore of journals (ui/files/commandes_fichiers_carnolets.cpp).
void ConnecteCommandesFichiersCarnolets(FrmMain& f);

}  // namespace qjk::ui
