// Captions, names and shortcuts of every main-window menu item.
#include "ui/main/menus_principaux.h"

namespace qjk::ui {

// Builds the menu bar's description on the first call and hands every later caller the same
// vector. The pointers it holds are string literals with static storage, so they stay valid for as
// long as the program runs. Menus and items come in the order the bar and each drop-down show
// them, and each of the 88 commands other than Aucune appears exactly once.
const std::vector<MenuPrincipal>& MenusPrincipaux() {
  // Each menu is written {objectName, caption, items}. An empty {} item keeps ElementMenu's
  // defaults (Commande::Aucune, empty caption, empty shortcut) and stands for a separator. An item
  // given two values, as {Commande::mnuAnneeSuivante, "Créer l'année suivante"}, keeps the default
  // empty shortcut. Eight items give a third value, each a different Ctrl+letter (N, E, I, X, C,
  // V, R, D), so a new shortcut has to avoid these. An "&" marks the letter Qt underlines for Alt
  // access; "Amortissements" and "2035" have none.
  static const std::vector<MenuPrincipal> menus = {
      {"mnuFile", "&Fichier",
       {{Commande::mnuFileNew, "&Nouveau", "Ctrl+N"},
        {Commande::mnuAnneeSuivante, "Créer l'année suivante"},
        {Commande::mnuFileOpen, "&Ouvrir"},
        {},
        {Commande::mnuFileSave, "&Enregistrer compta en cours", "Ctrl+E"},
        {Commande::mnuEnregistrerSous, "Enregistrer sous..."},
        {Commande::mnusaveTTcompta, "Enregistrer toutes les compta ouvertes"},
        {},
        {Commande::mnurenommercompta, "Renommer une compta"},
        {Commande::mnuEffacerCompta, "Effacer une compta"},
        {Commande::mnucopiertout, "Sauvegarde: Copier toutes les compta vers..."},
        {Commande::mnurestaure, "Restauration: Recupérer toutes les compta de.."},
        {Commande::mnuexportcompta, "Exporter compta au format tableur"},
        {},
        {Commande::mnuFermer, "Fermer"},
        {},
        {Commande::mnuchoiximprimante, "Choix imprimante..."},
        {Commande::mnuFilePrint, "&Imprimer...", "Ctrl+I"},
        {},
        {Commande::mnuFileExit, "&Quitter"}}},
      {"mnuEdit", "&Edition",
       {{Commande::mnuEditCut, "&Couper", "Ctrl+X"},
        {Commande::mnuEditCopy, "C&opier", "Ctrl+C"},
        {Commande::mnuEditPaste, "Co&ller", "Ctrl+V"},
        {Commande::mnuEfface, "&Effacer"},
        {Commande::mnuAnnuleEffacement, "Annuler dernier effacement"},
        {},
        {Commande::mnuGainsD, "Envoyer la recette dans les gains divers"},
        {},
        {Commande::mnuCherche, "C&hercher"}}},
      {"mnuStructure", "&Structure",
       {{Commande::mnustructA, "Structure A.g.a"},
        {Commande::mnustructB, "Structure Recette"},
        {Commande::mnustructC, "Structure Dépense"},
        {Commande::mnuStructd, "Structure Groupe"},
        {Commande::mnuStructE, "Structure Tva"},
        {},
        {Commande::mnumodifStructure, "Modifier la structure en cours"},
        {Commande::MnuModifLibelleFrais, "Modifier le libellé d'une colonne de  frais"},
        {Commande::mnumodifrecettes, "Modifier le libellé d'une colonne de recette"},
        {Commande::MnuRecupDttruct, "Récupérer les structures d'un autre livre"},
        {},
        {Commande::mnumodifaide, "Modifier les textes d'aide à la saisie"},
        {Commande::mnurecupaide, "Récupérer les textes d'aide d'un autre livre"},
        {},
        {Commande::mnuProprieteCompta, "Propriétés de la compta"}}},
      {"mnuCalcul", "&Calcul",
       {{Commande::mnuControle, "Controler la validité les lignes"},
        {Commande::mnuerreur, "Chercher l'erreur  !!!"},
        {},
        {Commande::mnucalculauto, "Calculs automatiques"},
        {Commande::mnucalculautoOff, "Pas de calculs automatiques"},
        {},
        {Commande::mnucalculcoche, "&Calcul sur Coché"},
        {Commande::mnucalculnoncoche, "Calcul &Toutes opérations"}}},
      {"mnuPresentation", "&Présentation",
       {{Commande::mnuTableauEnCouleurs, "Mettre écritures en couleurs"},
        {Commande::MnuTableauNoir, "Mettre écritures  en noir"},
        {Commande::Mnulignesurbrillance, "Mettre certaines écritures en surbrillance"},
        {},
        {Commande::mnu1lignesur2, "Colorer/Décolorer une ligne sur 2"},
        {Commande::mnuColoreLigne, "Colorer/Décolorer la ligne en cours en vert"},
        {},
        {Commande::mnuPetiteTaille, "Caractères de petite taille"},
        {Commande::mnuGrandeTaille, "caractère de grande taille "},
        {},
        {Commande::mnuAfficherecettes, "Affiche uniquement les recettes"},
        {Commande::mnuAffichedepenses, "Affiche uniquement les dépenses"},
        {Commande::mnuAffichetout, "Affiche recettes et dépenses"}}},
      {"mnuSaisir", "&Saisir",
       {{Commande::mnuSolde1janvierGroupe, "Solde au 1er janvier"},
        {Commande::mnuImporterSolde, "Importer le solde du 31/12  et le mettre  au solde du 1/1 dans la compta en cours"},
        {Commande::mnuExporSolde, "Exporter le solde au 31/12 de la compta en cours"},
        {},
        {Commande::mnuNomMedecin, "Nom des associés dans un groupe"},
        {Commande::mnuChiffredaffaire, "Chiffre d'affaire des associés dans un groupe"},
        {},
        {Commande::mnuSaisirRecette, "Saisir une recette", "Ctrl+R"},
        {Commande::mnuSaisirDepense, "Saisir une dépense", "Ctrl+D"},
        {},
        {Commande::mnuModifFraisImporter, "Modifier les totaux des frais importés"},
        {Commande::mnuImporterFrais, "Import des totaux des frais d'une autre compta dans la ligne \"totaux des frais du groupe\""},
        {Commande::mnuRegularisation, "Saisir les régularisations"},
        {Commande::mnuexport, "Export des totaux des frais de la compta en cours"},
        {},
        {Commande::mnubanque, "Visualiser les fichiers importés des banques"},
        {Commande::mnuCalculEspeceND, "Saisir les espèces non déposées"},
        {Commande::mnuVirement, "Faire un virement entre 2 comptes ouverts"},
        {Commande::mnurepartition, "Saisir manuellement la répartition d'une dépense entres associés."}}},
      {"mnuVoirResultats", "&Voir Résultats",
       {{Commande::mnuTotaux, "Voir récapitulatif et totaux de l'année"},
        {Commande::mnutotauxfrais, "Voir résultats de l'année par frais"},
        {Commande::mnuResultatParMedecin, "Voir résultats de l'année par associé"},
        {Commande::mnuvoirfraisimportes, "Voir les frais importés"},
        {},
        {Commande::mnuRecapHon, "Récapitulatif des honoraires"},
        {Commande::mnuStatistiques, "Voir statistiques utilisateur ou groupe"},
        {Commande::mnuSomme, "Analyser recettes/dépenses débit/crédit de l'année"},
        {Commande::mnuDAS2, "Aide  au DAS2 (remplacements, honoraires)"},
        {},
        {Commande::mnuCompare, "Comparer 2 comptabilités"}}},
      {"mnuAmortissements", "Amortissements",
       {{Commande::MnuTableau, "Tableau d'amortissements"},
        {Commande::MnuAmortissementAn, "Amortissements de l'année"},
        {},
        {Commande::MnuImporterAmortissement, "Importer amortissements d'une autre compta"}}},
      {"mnu2035Menu", "2035",
       {{Commande::mnu2035, "Voir la 2035"},
        {Commande::mnucorresp2035, "Correspondance colonne frais=>2035"},
        {},
        {Commande::mnuGainDiv, "Gains divers"}}},
      {"mnuOutils", "&Outils",
       {{Commande::MnuCalculette, "Calculette Francs Euros"},
        {Commande::MnuCalculPret, "Calcul des mensualités d'un prêt "},
        {Commande::mnuevolution, "Calcul évolution d'un montant"}}},
      {"mnuFenetre", "&Fenêtre",
       {{Commande::mnuCascade, "En cascade"},
        {Commande::mnuAudessus, "L'une au dessus de l'autre"},
        {Commande::mnuAcote, "L'une à cotè de l'autre"}}},
      {"mnuAide", "&?",
       {{Commande::mnuSommaireAide, "&Sommaire de l'aide"},
        {Commande::mnuAPropos, "À &propos de "}}},
  };
  // The returned reference outlives the call because menus is a function-local static. The table
  // holds twelve menus, the last captioned "&?", which Qt shows as a plain "?".
  return menus;
}

// Maps a command to the objectName given to its action. Per the header, a command is connected
// through this name, so the string must stay exactly as the action is named. The switch lists
// every enumerator and has no default, which lets compilers that check switch coverage warn when a
// Commande is added without a case.
const char* NomCommande(Commande c) {
  switch (c) {
    // Separators have no action, hence the empty name. Any value the switch does not list falls
    // through to the same "" at the end.
    case Commande::Aucune: return "";
    // The cases run in the enum's order, which is also the table's order, menu by menu. File runs
    // up to mnuFileExit, Edit starts at mnuEditCut, and so on through to the Help items. Keeping
    // enum, table and switch in step makes a missing or misplaced entry easy to spot.
    case Commande::mnuFileNew: return "mnuFileNew";
    case Commande::mnuAnneeSuivante: return "mnuAnneeSuivante";
    case Commande::mnuFileOpen: return "mnuFileOpen";
    case Commande::mnuFileSave: return "mnuFileSave";
    case Commande::mnuEnregistrerSous: return "mnuEnregistrerSous";
    case Commande::mnusaveTTcompta: return "mnusaveTTcompta";
    case Commande::mnurenommercompta: return "mnurenommercompta";
    case Commande::mnuEffacerCompta: return "mnuEffacerCompta";
    case Commande::mnucopiertout: return "mnucopiertout";
    case Commande::mnurestaure: return "mnurestaure";
    case Commande::mnuexportcompta: return "mnuexportcompta";
    case Commande::mnuFermer: return "mnuFermer";
    case Commande::mnuchoiximprimante: return "mnuchoiximprimante";
    case Commande::mnuFilePrint: return "mnuFilePrint";
    case Commande::mnuFileExit: return "mnuFileExit";
    case Commande::mnuEditCut: return "mnuEditCut";
    case Commande::mnuEditCopy: return "mnuEditCopy";
    case Commande::mnuEditPaste: return "mnuEditPaste";
    case Commande::mnuEfface: return "mnuEfface";
    case Commande::mnuAnnuleEffacement: return "mnuAnnuleEffacement";
    case Commande::mnuGainsD: return "mnuGainsD";
    case Commande::mnuCherche: return "mnuCherche";
    // Each string repeats the enumerator's spelling letter for letter, capitals included, as in
    // mnustructA next to mnuStructd. The single exception is mnuAffichedepenses.
    case Commande::mnustructA: return "mnustructA";
    case Commande::mnustructB: return "mnustructB";
    case Commande::mnustructC: return "mnustructC";
    case Commande::mnuStructd: return "mnuStructd";
    case Commande::mnuStructE: return "mnuStructE";
    case Commande::mnumodifStructure: return "mnumodifStructure";
    case Commande::MnuModifLibelleFrais: return "MnuModifLibelleFrais";
    case Commande::mnumodifrecettes: return "mnumodifrecettes";
    case Commande::MnuRecupDttruct: return "MnuRecupDttruct";
    case Commande::mnumodifaide: return "mnumodifaide";
    case Commande::mnurecupaide: return "mnurecupaide";
    case Commande::mnuProprieteCompta: return "mnuProprieteCompta";
    case Commande::mnuControle: return "mnuControle";
    case Commande::mnuerreur: return "mnuerreur";
    // Automatic calculation on and off are two separate commands with two actions, not one
    // checkable item. The same holds for colour/black text and for the three display filters of
    // the Présentation menu.
    case Commande::mnucalculauto: return "mnucalculauto";
    case Commande::mnucalculautoOff: return "mnucalculautoOff";
    case Commande::mnucalculcoche: return "mnucalculcoche";
    case Commande::mnucalculnoncoche: return "mnucalculnoncoche";
    case Commande::mnuTableauEnCouleurs: return "mnuTableauEnCouleurs";
    case Commande::MnuTableauNoir: return "MnuTableauNoir";
    case Commande::Mnulignesurbrillance: return "Mnulignesurbrillance";
    case Commande::mnu1lignesur2: return "mnu1lignesur2";
    case Commande::mnuColoreLigne: return "mnuColoreLigne";
    case Commande::mnuPetiteTaille: return "mnuPetiteTaille";
    case Commande::mnuGrandeTaille: return "mnuGrandeTaille";
    case Commande::mnuAfficherecettes: return "mnuAfficherecettes";
    // This is the one name that differs from its enumerator. The objectName keeps the "é" of
    // "dépenses", which the identifier spells "e", so anything matching this action by name must
    // use "mnuAffichedépenses".
    case Commande::mnuAffichedepenses: return "mnuAffichedépenses";
    case Commande::mnuAffichetout: return "mnuAffichetout";
    case Commande::mnuSolde1janvierGroupe: return "mnuSolde1janvierGroupe";
    case Commande::mnuImporterSolde: return "mnuImporterSolde";
    case Commande::mnuExporSolde: return "mnuExporSolde";
    case Commande::mnuNomMedecin: return "mnuNomMedecin";
    case Commande::mnuChiffredaffaire: return "mnuChiffredaffaire";
    case Commande::mnuSaisirRecette: return "mnuSaisirRecette";
    case Commande::mnuSaisirDepense: return "mnuSaisirDepense";
    case Commande::mnuModifFraisImporter: return "mnuModifFraisImporter";
    case Commande::mnuImporterFrais: return "mnuImporterFrais";
    case Commande::mnuRegularisation: return "mnuRegularisation";
    case Commande::mnuexport: return "mnuexport";
    case Commande::mnubanque: return "mnubanque";
    case Commande::mnuCalculEspeceND: return "mnuCalculEspeceND";
    case Commande::mnuVirement: return "mnuVirement";
    case Commande::mnurepartition: return "mnurepartition";
    case Commande::mnuTotaux: return "mnuTotaux";
    case Commande::mnutotauxfrais: return "mnutotauxfrais";
    case Commande::mnuResultatParMedecin: return "mnuResultatParMedecin";
    case Commande::mnuvoirfraisimportes: return "mnuvoirfraisimportes";
    case Commande::mnuRecapHon: return "mnuRecapHon";
    case Commande::mnuStatistiques: return "mnuStatistiques";
    case Commande::mnuSomme: return "mnuSomme";
    case Commande::mnuDAS2: return "mnuDAS2";
    case Commande::mnuCompare: return "mnuCompare";
    case Commande::MnuTableau: return "MnuTableau";
    case Commande::MnuAmortissementAn: return "MnuAmortissementAn";
    case Commande::MnuImporterAmortissement: return "MnuImporterAmortissement";
    // No menu name equals a command name. The 2035 menu is named "mnu2035Menu", since "mnu2035"
    // already names the action of its first item.
    case Commande::mnu2035: return "mnu2035";
    case Commande::mnucorresp2035: return "mnucorresp2035";
    case Commande::mnuGainDiv: return "mnuGainDiv";
    case Commande::MnuCalculette: return "MnuCalculette";
    case Commande::MnuCalculPret: return "MnuCalculPret";
    case Commande::mnuevolution: return "mnuevolution";
    case Commande::mnuCascade: return "mnuCascade";
    case Commande::mnuAudessus: return "mnuAudessus";
    case Commande::mnuAcote: return "mnuAcote";
    case Commande::mnuSommaireAide: return "mnuSommaireAide";
    // Last enumerator. A command added to the enum needs a case here as well as an item in the
    // table above.
    case Commande::mnuAPropos: return "mnuAPropos";
  }
  // Reached only by a value outside the enumerators, such as an integer cast to Commande. It gets
  // the same "" as a separator.
  return "";
}

}  // namespace qjk::ui
