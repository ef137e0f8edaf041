// The main window's commands, by typed identifier, and its menu bar as data: menus in order,
// each item with its command, caption and shortcut. An identifier is the item's objectName
// (with "é" spelled "e"); a command is connected by its identifier, so an unknown name cannot
// be connected, and a test walks every item.
#pragma once

#include <vector>

namespace qjk::ui {

enum class Commande {
  Aucune,  // a separator
  mnuFileNew,
  mnuAnneeSuivante,
  mnuFileOpen,
  mnuFileSave,
  mnuEnregistrerSous,
  mnusaveTTcompta,
  mnurenommercompta,
  mnuEffacerCompta,
  mnucopiertout,
  mnurestaure,
  mnuexportcompta,
  mnuFermer,
  mnuchoiximprimante,
  mnuFilePrint,
  mnuFileExit,
  mnuEditCut,
  mnuEditCopy,
  mnuEditPaste,
  mnuEfface,
  mnuAnnuleEffacement,
  mnuGainsD,
  mnuCherche,
  mnustructA,
  mnustructB,
  mnustructC,
  mnuStructd,
  mnuStructE,
  mnumodifStructure,
  MnuModifLibelleFrais,
  mnumodifrecettes,
  MnuRecupDttruct,
  mnumodifaide,
  mnurecupaide,
  mnuProprieteCompta,
  mnuControle,
  mnuerreur,
  mnucalculauto,
  mnucalculautoOff,
  mnucalculcoche,
  mnucalculnoncoche,
  mnuTableauEnCouleurs,
  MnuTableauNoir,
  Mnulignesurbrillance,
  mnu1lignesur2,
  mnuColoreLigne,
  mnuPetiteTaille,
  mnuGrandeTaille,
  mnuAfficherecettes,
  mnuAffichedepenses,
  mnuAffichetout,
  mnuSolde1janvierGroupe,
  mnuImporterSolde,
  mnuExporSolde,
  mnuNomMedecin,
  mnuChiffredaffaire,
  mnuSaisirRecette,
  mnuSaisirDepense,
  mnuModifFraisImporter,
  mnuImporterFrais,
  mnuRegularisation,
  mnuexport,
  mnubanque,
  mnuCalculEspeceND,
  mnuVirement,
  mnurepartition,
  mnuTotaux,
  mnutotauxfrais,
  mnuResultatParMedecin,
  mnuvoirfraisimportes,
  mnuRecapHon,
  mnuStatistiques,
  mnuSomme,
  mnuDAS2,
  mnuCompare,
  MnuTableau,
  MnuAmortissementAn,
  MnuImporterAmortissement,
  mnu2035,
  mnucorresp2035,
  mnuGainDiv,
  MnuCalculette,
  MnuCalculPret,
  mnuevolution,
  mnuCascade,
  mnuAudessus,
  mnuAcote,
  mnuSommaireAide,
  mnuAPropos,
};

struct ElementMenu {
  Commande commande = Commande::Aucune;
  const char* libelle = "";  // caption
  const char* raccourci = "";
};

struct MenuPrincipal {
  const char* nom;
  const char* libelle;
  std::vector<ElementMenu> elements;
};

const std::vector<MenuPrincipal>& MenusPrincipaux();
// The objectName of a command's action ("" for Aucune).
const char* NomCommande(Commande c);

}  // namespace qjk::ui
