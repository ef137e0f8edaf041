// The asset window without its widgets: what the asset frame shows for an asset, the "Calculer"
// click over the twelve boxes Text(0..11), the asset built back from the frame by "Enregistrer",
// and the printed asset sheet. The window copies texts in and out; qjk-cli calls the same.
// Amounts are shown with the desktop's decimal separator, given as an argument.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/depreciation/calcul_amortissement.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/bien.h"
#include "core/workspace/compta.h"
#include "core/workspace/imprimante.h"

namespace qjk {

inline constexpr int NombreChampsBien = 12;
using ChampsSaisieBien = std::array<std::string, NombreChampsBien>;
// One row of the table grid: No, Année, Amortissement antérieur, Dotation annuelle, Valeur résiduelle.
using RangeeTableau = std::array<std::string, 5>;
// The 50 body rows of the grid (grid rows 2..51), row k for year k of the plan.
using GrilleTableau = std::array<RangeeTableau, LignesTableauAmortissement>;

// The grid's two header rows and the widths in twips of its first two columns.
inline constexpr std::array<std::array<std::string_view, 5>, 2> EnTeteTableau{
    {{"No", "Année", "Amortissement", "Dotation", "Valeur"}, {"", "", "Antérieur ", "Annuelle", "Résiduel."}}};
inline constexpr std::array<int, 2> LargeursTableau{450, 750};

// "Amortissements de <journal>".
std::string TitreFenetreAmortissements(std::string_view nomCompta);

// The asset frame: the boxes, the options, the ticks and the table grid.
struct CadreBien {
  std::string Titre;  // frame caption
  ChampsSaisieBien Text;
  MethodeAmortissement Option = MethodeAmortissement::Lineaire;  // Option1..Option3
  bool CheckSpec = false;     // "Acquis entre 17/10/01 et 31/03/02"
  bool CheckProrata = false;  // "Prorata temporis  au jour (pas par 1/2 mois)"
  bool CkSortir = false;      // "Sortir du patrimoine"
  bool CheckSpecVisible = false;
  bool CheckProrataVisible = false;
  std::string Pourcentdotation;  // "% pour calcul dotation."
  GrilleTableau Grille{};
  bool operator==(const CadreBien&) const = default;
};

// AfficheBien: the frame showing asset b ("Modification de :" and its nature).
CadreBien AfficheBien(const Bien& b, char separateur);
// "Créer un nouveau bien": the frame of an empty asset, captioned "Création", straight-line
// with its day-prorata box.
CadreBien CadreNouveauBien(char separateur);
// An option button clicked: which ticks show; "sur 12 mois" also types 1 year at 100 %.
void ChoisitOption(CadreBien& c, MethodeAmortissement option);

struct ResultatCalculer {
  ChampsSaisieBien champs;              // the boxes after the click
  std::vector<RangeeTableau> lignes;    // the table rows from the first, when computed
  std::optional<std::string> message;   // a refusal: the table is left as it was
};
// One click on "Calculer". A refusal keeps what the click had already written in the boxes.
ResultatCalculer Calculer(ChampsSaisieBien champs, MethodeAmortissement option, bool acquisPeriodeSpeciale,
                          bool prorataJour, char separateur);
// The same on the frame: boxes updated, grid replaced unless refused; returns the message.
std::optional<std::string> CalculerCadre(CadreBien& c, char separateur);

// EnregBien: the asset as the frame holds it (texts converted, a comma read as the point, the
// table as the grid shows it).
Bien EnregBien(const CadreBien& c);

struct ResultatEnregistrement {
  bool enregistre = false;
  std::string message;  // the refusal, or the confirmation
  int place = -1;       // where the asset went
};
// "Enregistrer": the asset of the frame into place indexEdite of c's register, or the first
// free place for a new one (indexEdite -1); sets BiensModifies.
ResultatEnregistrement Enregistrer(Compta& c, int indexEdite, const CadreBien& cadre);

// Closing the window.
inline constexpr std::string_view QuestionQuitterSansEnregistrer = "Bien non enregistré, Quitter quand même?";
inline constexpr std::string_view RappelEnregistrerCompta =
    "N'oubliez pas d'enregistrer la compta pour enregistrer les amortissements";

// "&Imprimer": the asset sheet of the frame, one document. Returns the printer's error, empty
// when printed.
std::string ImprimeFicheImmobilisation(Imprimante& p, const CadreBien& c);

}  // namespace qjk
