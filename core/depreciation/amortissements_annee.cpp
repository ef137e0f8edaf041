// The year's depreciation table and its printout.
#include "core/depreciation/amortissements_annee.h"

#include <string>

#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Whole euros, a half to the even neighbour.
Monnaie Euros(Monnaie v) {
  // Divides the amount by Echelle with ties to even, then scales it back, so 12.50 € gives 12 €
  // and 13.50 € gives 14 €.
  return Monnaie::depuisDixMilliemes(DiviseArrondiPair(v.dixMilliemes(), Monnaie::Echelle) * Monnaie::Echelle);
}

// The allowance counted for the year: the PourcentageDotation share of it when one is given,
// computed exactly before the rounding to euros.
Monnaie DotationComptee(Monnaie dotation, std::int16_t pourcentage) {
  // Without a percentage the whole allowance counts, only rounded to euros.
  if (pourcentage == 0) return Euros(dotation);
  // The product is taken in 128 bits, so a large amount times the percentage cannot overflow
  // before the single division.
  const __int128 n = static_cast<__int128>(dotation.dixMilliemes()) * pourcentage;
  // One rounding covers both the percentage and the euros: 1234.50 € at 50 % is 617.25, which
  // gives 617 €.
  return Monnaie::depuisEntier(DiviseArrondiPair(n, static_cast<__int128>(100) * Monnaie::Echelle));
}

}  // namespace

std::string TitreFenetreAmortissementsAnnee(std::string_view nomCompta) {
  return " Amortissement de l'année de " + std::string(nomCompta);
}

std::optional<int> AnneeParDefaut(const std::filesystem::path& journal, std::chrono::year anneeEnCours) {
  const std::string nom = journal.filename().string();
  // Years are tried in increasing order, so the smallest year whose digits occur wins: for a file
  // named compta2007 the loop stops at 2007.
  const int derniere = static_cast<int>(anneeEnCours) + 1;
  for (int a = 1980; a <= derniere; ++a)
    if (nom.find(std::to_string(a)) != std::string::npos) return a;
  return std::nullopt;
}

std::optional<int> AnneeDeReponse(std::string_view reponse) {
  // The answer is read twice: once as a 32-bit integer for the year, and once as an amount only to
  // reject an answer that reads as zero.
  const std::int32_t a = LitEntier32(reponse);
  if (LitMontant(reponse).estNul()) return std::nullopt;
  return a;
}

std::vector<Bien> BiensAnnee(const RegistreBiens& r, int annee) {
  std::vector<Bien> biens;
  for (const Bien& b : r.Biens) {
    // The register is read up to its first empty slot, so assets after a gap are not listed.
    if (!b.existe()) break;
    // Assets marked as gone out of the patrimony are left out of the year entirely.
    if (b.SortiPatrimoine != 0) continue;
    Bien& copie = biens.emplace_back(b);
    int rang = -1;
    // The search stops at the first row whose year matches; a row with Annee 0 never matches.
    for (int k = 0; k < LignesTableauAmortissement && rang < 0; ++k)
      if (b.Tableau[k].Annee != 0 && b.Tableau[k].Annee == annee) rang = k;
    // The row index is kept in a Monnaie field as whole units; -1 means no row for the year and is
    // read back by AfficheAmortissementAnnuel.
    copie.RangAnnee = Monnaie::depuisEntier(rang);
  }
  return biens;
}

TableauAmortissementsAnnee AfficheAmortissementAnnuel(const std::vector<Bien>& biensAnnee, Monnaie dotationSCM,
                                               char separateur) {
  TableauAmortissementsAnnee a;
  auto& g = a.grille;
  g.push_back({"No", "Nature", "Date achat", "Prix tt", "Tva", "Valeur hors", "Taux", "Amortis.", "Amortis."});
  g.push_back({"", "des immobil.", "mise en serv", "Tva comprise", "déductible", "Tva déduct", "d'amortis.",
               "antérieurs", "de l'année"});
  Monnaie totalValeur, totalAnnee;
  for (const Bien& b : biensAnnee) {
    if (!b.existe()) break;
    RangeeAmortissementsAnnee& rangee = g.emplace_back();
    std::string numero = FormeS(b.Reserve1);
    // Right-aligns the number on three characters, so 7 becomes "  7".
    if (numero.size() < 3) numero.insert(0, 3 - numero.size(), ' ');
    rangee[0] = numero;
    rangee[1] = Ajuste(b.Nature, 15);
    rangee[2] = Ajuste(SansEspaces(b.DateAchat), 10);
    rangee[3] = FormatEurosSansZero(b.PrixTTC);
    rangee[4] = FormatEurosSansZero(b.TvaRecuperable);
    rangee[5] = FormatEurosSansZero(b.ValeurAmortissableMax);
    // The value total adds each value after rounding it to euros, not the exact amounts.
    totalValeur += Euros(b.ValeurAmortissableMax);
    // Declining and over-twelve-months assets show their mode letter instead of a rate.
    if (b.Mode == "D") rangee[6] = "   D";
    else if (b.Mode == "E") rangee[6] = "   E";
    else rangee[6] = FormatNombre(b.Taux, separateur);
    // Recovers the row index that BiensAnnee stored; -1 goes to the else branch.
    const std::int64_t rang = b.RangAnnee.dixMilliemes() / Monnaie::Echelle;
    if (rang >= 0 && rang < LignesTableauAmortissement) {
      const LigneAmortissement& l = b.Tableau[static_cast<std::size_t>(rang)];
      rangee[7] = FormatEurosSansZero(l.AmortAnterieur);
      const Monnaie dotation = DotationComptee(l.Dotation, b.PourcentageDotation);
      rangee[8] = FormatEurosSansZero(dotation);
      // The year's total adds the counted allowances, with the percentage already applied and
      // rounded.
      totalAnnee += dotation;
    } else {
      // The table ends before the year (or starts after it): nothing for the year.
      rangee[7] = FormatEurosSansZero(b.ValeurAmortissableMax);
    }
  }
  // Two empty rows separate the assets from the totals.
  g.emplace_back();
  g.emplace_back();
  // Value-initialised rows hold nine empty strings; only the label in column 2 and the amount
  // columns are filled.
  RangeeAmortissementsAnnee scm{}, tableau{}, total{};
  scm[2] = "Amort SCM:";
  scm[8] = FormatEurosSansZero(dotationSCM);
  tableau[2] = "TT tableau:";
  tableau[5] = FormatEurosSansZero(totalValeur);
  tableau[8] = FormatEurosSansZero(totalAnnee);
  total[2] = "TT tab+SCM:";
  total[8] = FormatEurosSansZero(totalAnnee + dotationSCM);
  g.push_back(scm);
  g.push_back(tableau);
  g.push_back(total);
  a.TotalImmobilisationsAnnee = totalValeur;
  // Unlike the "TT tableau" row, this total includes the practice company's allowance.
  a.TotalAmortissementsAnnee = totalAnnee + dotationSCM;
  return a;
}

TableauAmortissementsAnnee CalculeAmortissementsAnnee(const RegistreBiens& r, int annee, char separateur) {
  return AfficheAmortissementAnnuel(BiensAnnee(r, annee), r.DotationSCM, separateur);
}

std::string ImprimeAmortissementsAnnee(Imprimante& p, const TableauAmortissementsAnnee& a,
                                       std::string_view texteAnnee) {
  p.Police("System", 10);
  ImprimeLigne(p, "", true);
  ImprimeLigne(p, "             AMORTISSEMENTS DE L'ANNEE :" + std::string(texteAnnee), true);
  ImprimeLigne(p, "", true);
  // Every row is printed, so that the totals show even below a hundred assets' rows.
  constexpr std::array<std::size_t, 7> Colonnes{28, 43, 58, 70, 86, 100, 115};
  // Columns 0 and 1 go at fixed positions and the seven others at Colonnes; SansEspaces strips the
  // padding so each value starts at its column.
  for (const RangeeAmortissementsAnnee& r : a.grille) {
    LigneEnColonnes ligne;
    ligne.place(1, r[0]);
    ligne.place(5, Ajuste(SansEspaces(r[1]), 20));
    for (std::size_t c = 0; c < Colonnes.size(); ++c) ligne.place(Colonnes[c], SansEspaces(r[c + 2]));
    ImprimeLigne(p, ligne.texte(), false);
  }
  return TermineDocument(p);
}

}  // namespace qjk
