// The debit/credit analysis.
#include "core/declaration/analyse.h"

#include "core/compute/calcul_ligne.h"
#include "core/declaration/etats.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Option i is on when character i of OptionsRecettes is '1'. A string too short leaves it off.
bool Option(const Compta& c, std::size_t i) { return c.OptionsRecettes.size() > i && c.OptionsRecettes[i] == '1'; }

// What line e adds to C (receipt) or to D (any other line) in view v.
void Ajoute(const Compta& c, const Ecriture& e, VueAnalyse v, Monnaie& credit, Monnaie& debit) {
  const Monnaie base = MontantBase(c, e);
  if (e.TypeRecette != 0) {
    // Only the professional view filters receipts by the options. The other views credit every
    // receipt in full.
    if (v != VueAnalyse::Professionnelle || EstRecetteComptee(e.TypeRecette, c.OptionsRecettes)) credit += base;
    return;
  }
  switch (v) {
    // The professional and personal views take a line's part. The others take its whole base, and
    // the account view takes it only for lines paid from the professional account.
    case VueAnalyse::Professionnelle: debit += PartPro(c, e); break;
    case VueAnalyse::ComptePro:
      if (e.Origine == Colonne::ComptePro) debit += base;
      break;
    case VueAnalyse::Tout: debit += base; break;
    case VueAnalyse::Personnelle: debit += PartPrivee(c, e); break;
  }
}

// Whole units only: the integer part in ten-thousandths divided by Echelle.
std::string Entier(Monnaie v) { return std::to_string(PartieEntiere(v).dixMilliemes() / Monnaie::Echelle); }

}  // namespace

Analyse CalculeAnalyse(const Compta& c, VueAnalyse v) {
  Analyse a;
  for (int m = 1; m <= NombreMois; ++m) {
    // Ticks are ignored here. Index 0 gathers the year by adding each month as it is finished.
    for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) Ajoute(c, c.Lignes[m][p], v, a.C[m], a.D[m]);
    a.C[0] += a.C[m];
    a.D[0] += a.D[m];
  }
  return a;
}

GrilleAnalyse ConstruitGrilleAnalyse(const Analyse& a, VueAnalyse v) {
  GrilleAnalyse g;
  const bool compte = v == VueAnalyse::ComptePro;
  // Row 0 holds the headers. The account view speaks of credit and debit, the others of receipts
  // and expenses.
  g[0] = {"", compte ? "Crédit:" : "Recettes:", compte ? "Débit:" : "Dépenses:", compte ? "C - D :" : "R - D :"};
  for (int r = 1; r <= NombreMois + 1; ++r) {
    // Rows 1 to 12 are the months, and row 13 shows the year totals kept at index 0.
    const int i = r <= NombreMois ? r : 0;
    g[r] = {r <= NombreMois ? std::string(NomsMois[r]) : "Totaux An:", Entier(a.C[i]), Entier(a.D[i]),
            Entier(a.C[i] - a.D[i])};
  }
  return g;
}

TextesAnalyse TextesVueAnalyse(const Compta& c, VueAnalyse v) {
  const bool ht = c.GereTVA;
  const std::string& emprunts = c.LibellesColonnes[Colonne::Recette1];
  const std::string& autres = c.LibellesColonnes[Colonne::AutresRecettes];
  switch (v) {
    case VueAnalyse::Professionnelle:
      return {"Recettes, dépenses professionnelles.",
              std::string(ht ? "RECETTES professionnelles, HT: chèques, espèces, virement caisse, CB, "
                             : "RECETTES professionnelles, TTC: chèques, espèces, virement caisse, CB, ") +
                  (Option(c, 0) ? " + " : " pas ") + emprunts + (Option(c, 1) ? ", + " : ", pas ") + autres + ".",
              ht ? "DEPENSES  professionnelles HT, payées sur le compte pro, perso ou espèces, ni frais importés ni "
                   "régularisations."
                 : "DEPENSES  professionnelles TTC, payées sur le compte pro, perso ou espèces, ni frais importés ni "
                   "régularisations."};
    case VueAnalyse::ComptePro: {
      std::string credits = ht ? "CREDITS sur compte pro HT = " : "CREDITS sur compte pro TTC= ";
      // Receipt names 1 to 6 are each followed by ", ", and a final "." closes the list.
      for (int i = 1; i <= 6; ++i) credits += c.ListeRecettes[i] + ", ";
      credits += ".";
      return {"Etat du compte professionnel.", credits,
              ht ? "DEBITS sur compte pro HT= toutes opérations payées à partir du compte prof."
                 : "DEBITS sur compte pro TTC= toutes opérations payées à partir du compte prof."};
    }
    case VueAnalyse::Tout:
      return {"Toutes recettes, toutes dépenses.",
              ht ? "Toutes les recettes, de toutes origines en HT." : "Toutes les recettes, de toutes origines en TTC.",
              ht ? "Toutes les dépenses (payées  avec compte prof, compte per, espèces) en HT."
                 : "Toutes les dépenses (payées  avec compte prof, compte per, espèces) en TTC."};
    case VueAnalyse::Personnelle:
      return {"Toutes recettes/Dépenses perso.",
              ht ? "Toutes les recettes, de toutes origines en HT" : "Toutes les recettes, de toutes origines en TTC",
              ht ? "Dépenses personnelles (sur compte du praticien et part privée des frais prof)en HT."
                 : "Dépenses personnelles (sur compte du praticien et part privée des frais prof) en TTC."};
  }
  // Reached only for a view value outside the four cases, and gives empty texts.
  return {};
}

std::string TitreAnalyse(const Compta& c) {
  return "Etude du compte et de l'activité de " + c.NomCompta + " (toutes opérations).";
}

}  // namespace qjk
