// The statistics statements.
#include "core/declaration/statistiques.h"

#include "core/compute/partage.h"
#include "core/declaration/etats.h"
#include "core/declaration/totaux_resultats.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

constexpr int ComptePraticien = Colonne::ComptePraticien;

// The sums over the expense columns 1..49, and the practitioner's account for the rest.
Monnaie Deductibles(const Compta& c, Paiement p, Imports i) {
  // Only expense columns 1..49 are summed. Depreciable purchases, amounts handed back and optional
  // social charges are reported separately.
  Monnaie total;
  for (int k = 1; k <= 49; ++k) total += TotalDeductible(c, k, p, i);
  return total;
}

Monnaie NonDeductibles(const Compta& c, Paiement p, Imports i) {
  // The practitioner's account is the starting value, so the non-deductible figure always includes
  // what the practitioner took, matching the "+ compte du prat" labels.
  Monnaie total = TotalNonDeductible(c, ComptePraticien, p, i);
  for (int k = 1; k <= 49; ++k) total += TotalNonDeductible(c, k, p, i);
  return total;
}

// Each label carries its own colon and sign, and the amount is appended as given. Any rounding
// down must be done by the caller.
void Ligne(std::string& s, std::string_view libelle, Monnaie v) {
  s += libelle;
  s += EnFormeS(v);
  s += CRLF;
}

// Zero and negative amounts print no line at all, so these optional lines vanish when nothing was
// paid.
void LigneSiPositif(std::string& s, std::string_view libelle, Monnaie v) {
  if (v > Monnaie{}) Ligne(s, libelle, v);
}

// There is no range check here. SituationCabinet calls it with a from its associate loop, and
// StatistiquesMedecin checks a first.
std::string Nom(const Compta& c, int a) { return std::string(SansEspaces(c.NomsMedecins[a])); }

}  // namespace

std::string StatistiquesCompta(const Compta& c, const ResultatsCalcul& r) {
  // Month 0 asks TotalRecettes for the whole year.
  const Monnaie recettes = TotalRecettes(c, 0);
  const Monnaie deductibles = Deductibles(c, Paiement::Tous, Imports::Avec);
  std::string s;
  s += CRLF;
  s += ' ';
  s += c.NomCompta;
  s += CRLF;
  s += CRLF;
  s += CRLF;
  Ligne(s, "Solde au 1er Janvier compte professionnel : ", c.SoldeInitial);
  s += CRLF;
  Ligne(s, "Total recettes toute provenance          :+", recettes);
  // The professional-account lines take only lines whose origin is the professional account,
  // without imported totals or regularisations. They are then rounded down to the euro.
  Ligne(s, "Frais déductibles payés sur compte pro   :-",
        PartieEntiere(Deductibles(c, Paiement::ComptePro, Imports::Sans)));
  Ligne(s, "Frais non déd + compte du prat du cpt pro:-",
        PartieEntiere(NonDeductibles(c, Paiement::ComptePro, Imports::Sans)));
  LigneSiPositif(s, "Achat amortissable payé sur compte pro   :-",
                 TotalDeductible(c, Colonne::Amortir, Paiement::ComptePro, Imports::Sans));
  LigneSiPositif(s, "Somme rétrocédée payé sur compte pro     :-",
                 TotalDeductible(c, Colonne::Retroceder, Paiement::ComptePro, Imports::Sans));
  LigneSiPositif(s, "Charges soc facultatives sur compte pro  :-",
                 TotalNonDeductible(c, Colonne::ChargesFacultatives, Paiement::ComptePro, Imports::Sans));
  LigneSiPositif(s, "Somme viré à la SCM/Groupe du compte pro :-",
                 TotalNonDeductible(c, Colonne::VirementFonds, Paiement::ComptePro, Imports::Avec));
  s += CRLF;
  // The closing balance comes from the last computation r, not from these lines, so it reflects
  // the last computation's results.
  Ligne(s, "Solde fin décembre compte professionnel  :", SoldeFinDecembre(c, r));
  // The share is skipped when there are no receipts, which keeps Pourcentage from dividing by
  // zero.
  if (!recettes.estNul()) {
    s += CRLF;
    s += "Les frais déductibles (compris frais importés et régularisation)représentent ";
    s += std::to_string(Pourcentage(deductibles, recettes));
    s += "% des recettes totales.";
    s += CRLF;
  }
  s += CRLF;
  s += CRLF;
  s += "Pour mémoire:";
  s += CRLF;
  Ligne(s, "Total recettes toute provenance    :", recettes);
  Ligne(s, "   dont Chèq, Espèc, Cais:", recettes);
  Ligne(s, "Frais déductible tout mode de payement:", PartieEntiere(deductibles));
  s += "(compris régularisation et frais importés)";
  s += CRLF;
  // The non-deductible figure here includes imported totals and regularisations, unlike the
  // professional-account line above.
  Ligne(s, "Frais non dédu+cp du prat tout mode de payement:",
        PartieEntiere(NonDeductibles(c, Paiement::Tous, Imports::Avec)));
  s += "(compris régularisation et frais importés)";
  s += CRLF;
  return s;
}

std::string SituationCabinet(const Compta& c, const ResultatsCalcul& r) {
  const Monnaie recettes = TotalRecettes(c, 0);
  // Both expense totals include imported totals and regularisations; they are rounded down only
  // when printed.
  const Monnaie deductibles = Deductibles(c, Paiement::Tous, Imports::Avec);
  const Monnaie nonDeductibles = NonDeductibles(c, Paiement::Tous, Imports::Avec);
  std::string s;
  s += CRLF;
  s += "  ";
  s += c.NomCompta;
  s += CRLF;
  s += CRLF;
  s += "  Situation globale du cabinet";
  s += CRLF;
  s += CRLF;
  Ligne(s, "  Solde 1er Janvier globale compte pro   : ", c.SoldeInitial);
  s += CRLF;
  Ligne(s, "  Total recettes tout médecin            :+", recettes);
  Ligne(s, "  Frais déductibles tout médecin         :-", PartieEntiere(deductibles));
  Ligne(s, "  Frais non déductibles tout médecin     :-", PartieEntiere(nonDeductibles));
  s += CRLF;
  Ligne(s, "  Solde fin décembre compte profes      :", SoldeFinDecembre(c, r));
  const Monnaie frais = deductibles + nonDeductibles;
  // The share is printed only when receipts are positive and exceed all expenses. Receipts of
  // 50000 against 60000 of expenses therefore print no percentage.
  if (recettes > frais && recettes > Monnaie{}) {
    s += CRLF;
    s += "  Frais totaux ";
    s += std::to_string(Pourcentage(frais, recettes));
    s += "% des recettes tt";
    s += CRLF;
  }
  s += CRLF;
  s += CRLF;
  for (int a = 1; a <= NombreAssocies(c); ++a) {
    Monnaie chiffre;
    // ChiffreAffaires is indexed by month from 0, unlike Lignes, whose months run from 1.
    for (int m = 0; m < NombreMois; ++m) chiffre += c.ChiffreAffaires[m][a];
    s += "  Chiffre d'affaire an de ";
    s += Nom(c, a);
    // A tab separates the name from the amount, so long names do not push the colon out of line.
    s += "\t:";
    s += EnFormeS(PartieEntiere(chiffre));
    s += CRLF;
  }
  return s;
}

std::string StatistiquesMedecin(const Compta& c, const ResultatsCalcul& r, int a) {
  // An index outside 1..NombreMedecins gives an empty statement rather than reading past the name
  // and balance tables.
  if (a < 1 || a > NombreMedecins) return {};
  // The associate's non-deductible total starts from their share of the practitioner's account and
  // then adds the private shares of columns 1..49.
  Monnaie deductibles, nonDeductibles = TotalNonDeductibleMedecin(c, r, ComptePraticien, a);
  for (int k = 1; k <= 49; ++k) {
    deductibles += TotalDeductibleMedecin(c, r, k, a);
    nonDeductibles += TotalNonDeductibleMedecin(c, r, k, a);
  }
  std::string s;
  s += CRLF;
  s += "  ";
  s += c.NomCompta;
  s += CRLF;
  s += CRLF;
  s += "   FRAIS de ";
  s += Nom(c, a);
  s += CRLF;
  s += CRLF;
  Ligne(s, "  Solde 1er Janvier                      :+", PartieEntiere(c.SoldeInitialMedecin[a]));
  s += CRLF;
  // The deposits are printed unrounded, while the neighbouring totals are rounded down to the
  // euro.
  Ligne(s, "  Total déposé                           :+", TotalDepose(c, a));
  Ligne(s, "  Total frais déductibles                :-", PartieEntiere(deductibles));
  Ligne(s, "  Total frais non déductibles            :-", PartieEntiere(nonDeductibles));
  LigneSiPositif(s, "  Achat amortissable                     :-", TotalPartMedecin(c, r, Colonne::Amortir, a));
  LigneSiPositif(s, "  Somme rétrocédée                      :-", TotalPartMedecin(c, r, Colonne::Retroceder, a));
  s += CRLF;
  Ligne(s, "  Solde fin décembre                    :", PartieEntiere(SoldeFinDecembreMedecin(c, r, a)));
  return s;
}

std::string EtatStatistiques(const Compta& c, const ResultatsCalcul& r, int a) {
  // A single-practitioner journal ignores a and always gets the one statement. A group journal
  // maps 0 to the practice and any other value to that associate.
  if (!c.Groupe) return StatistiquesCompta(c, r);
  return a == 0 ? SituationCabinet(c, r) : StatistiquesMedecin(c, r, a);
}

std::string TitreStatistiques(const Compta& c) { return "Statistiques de " + c.NomCompta; }

std::string_view LegendeCalculStatistiques(const Compta& c) { return c.GereTVA ? "Calcul HT" : "Calcul TTC"; }

}  // namespace qjk
