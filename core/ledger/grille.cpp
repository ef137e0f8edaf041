// Filling the ledger grid: header rows and widths, one row per line, the totals and recap rows
// of a month, and the year summary. Every rule is keyed on the column kind, never the column.
#include "core/ledger/grille.h"

#include <algorithm>
#include <cstdio>

#include "core/compute/arrondi.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/workspace/colonnes.h"

namespace qjk {
namespace {

constexpr Rgb Rouge{255, 0, 0};
constexpr Rgb Bleu{0, 0, 255};
constexpr Rgb BleuTotaux{0, 0, 192};
constexpr Rgb Surbrillance{255, 192, 255};
constexpr Rgb FondAlterne{238, 238, 255};
constexpr Rgb FondAnnee{255, 255, 192};
constexpr Rgb FondRegularisation{224, 224, 224};
constexpr Rgb FondImportes{192, 255, 192};
constexpr Rgb FondTotalRegularise{255, 192, 255};
constexpr Rgb Blanc{255, 255, 255};
constexpr Rgb JauneFun{255, 255, 192};

// How an amount or text cell is coloured in a coloured grid.
enum class Style : std::uint8_t {
  Normal,
  Recette,  // blue: receipt amounts and texts, an associate's share of a receipt
  Solde,    // bold, red when negative
  Totaux,   // the totals row and the recap rows
};

// Both bounds are inclusive: Entre(5, 1, 5) is true, so a range names its first and last valid
// values.
bool Entre(int k, int a, int b) { return k >= a && k <= b; }

// Any k outside 0..NombreTypesColonnes-1 gets the function-local static empty string, so the
// returned reference stays valid after the call and LibellesColonnes is never indexed out of
// range.
const std::string& Libelle(const Compta& c, int k) {
  static const std::string vide;
  return Entre(k, 0, NombreTypesColonnes - 1) ? c.LibellesColonnes[k] : vide;
}

// Texte takes a std::string it can move into the cell, so the trimmed view is copied here.
std::string SansEspacesFinStr(std::string_view t) { return std::string(SansEspacesFin(t)); }

// The receipts view shows the receipts, the expenses view the expenses; a line of neither kind
// (a day typed, nothing else yet) shows in both, so that it never drops out of sight.
bool Montre(Vue v, const Ecriture& e) {
  switch (v) {
    case Vue::Tout: return true;
    case Vue::Recettes: return Genre(e) != GenreLigne::Depense;
    case Vue::Depenses: return Genre(e) != GenreLigne::Recette;
  }
  // Reached only by a Vue value outside the three listed; such a line shows.
  return true;
}

class Remplissage {
 public:
  // couleurs_ holds for every mode but Noir, so ticks are pictures even in Surbrillance mode,
  // while Montant and Texte colour cells only in EnCouleur.
  Remplissage(const Compta& c, const ResultatsCalcul& r, const VueTableau& v, const OptionsGrille& o,
              ContenuGrille& g)
      : c_(c), r_(r), v_(v), o_(o), g_(g), couleurs_(c.Couleurs != ModeCouleurs::Noir),
        // Only the full view of a journal computed automatically shows balances and totals.
        totaux_(c.CalculAuto && v.ModeAffichage == Vue::Tout) {}

  // Resizing and clearing each field, rather than assigning fresh cells, keeps the vector's
  // storage and each cell's string buffer across builds. Every cell loses its background here, so
  // tints must be painted after this call.
  void Efface(int rangees) {
    g_.rangees = rangees;
    g_.cellules.resize(static_cast<std::size_t>(rangees) * ContenuGrille::Colonnes);
    for (Cellule& x : g_.cellules) {
      x.texte.clear();
      x.montant.reset();
      x.couleur.reset();
      x.fond.reset();
      x.gras = false;
      x.image = ImageCoche::Aucune;
    }
    g_.types = {};
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) g_.types[col] = c_.ColonnesAffichees[col];
    if (o_.classique) {
      g_.enTeteTexte = Blanc;
      g_.enTeteFond = Bleu;
    } else {
      g_.enTeteTexte = Bleu;
      g_.enTeteFond = JauneFun;
    }
  }

  // Heading rows 0 and 1 and each column's width come from the description of its column kind.
  // avecReport is false in the year summary, so a Report heading stays empty there.
  void Titres(bool avecReport) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      const DescriptionType& d = DescriptionDuType(k);
      g_.at(0, col).texte = Entete(d.entete0, k, avecReport);
      g_.at(1, col).texte = Entete(d.entete1, k, avecReport);
      g_.largeurs[col] = d.largeur;
    }
  }

  // For NomMedecin the index cycles through 1..10: k = PartMedecin+1 gives (0 % 10) + 1 = 1, and k
  // = PartMedecin+11 gives (10 % 10) + 1 = 1 again. Report shows SoldeLigne[m][0], the balance
  // before the month's first line.
  std::string Entete(const qjk::Entete& e, int k, bool avecReport) const {
    switch (e.source) {
      case SourceEntete::Rien: return {};
      case SourceEntete::Texte: return e.texte;
      case SourceEntete::Libelle: return Libelle(c_, k);
      case SourceEntete::NomMedecin: return c_.NomsMedecins[(k - Colonne::PartMedecin - 1) % 10 + 1];
      case SourceEntete::Report:
        return avecReport ? FormatMontantGrille(r_.SoldeLigne[Mois()][0], o_.separateur) : std::string();
    }
    return {};
  }

  // Alternate body rows, all columns.
  void UneLigneSurDeux() {
    // Grid rows 2, 4, 6... are tinted, that is body positions 0, 2, 4..., across the whole grid,
    // including rows with no line.
    if (!v_.UneLigneSurDeux) return;
    for (int r = 2; r < g_.rangees; r += 2) PeintRangee(r, FondAlterne);
  }

  void PeintRangee(int rangee, Rgb fond) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) g_.at(rangee, col).fond = fond;
  }

  // pos is a body position; the +2 skips the two heading rows. montant keeps the unformatted value
  // for the status bar. In Noir and Surbrillance modes the cell keeps the grid's own colours;
  // Totaux cells are bold only when not zero.
  void Montant(int pos, int col, Style style, Monnaie v) {
    Cellule& x = g_.at(pos + 2, col);
    x.texte = FormatMontantGrille(v, o_.separateur);
    x.montant = v;
    if (c_.Couleurs != ModeCouleurs::EnCouleur) return;
    switch (style) {
      case Style::Solde:
        x.gras = true;
        if (v < Monnaie{}) x.couleur = Rouge;
        break;
      case Style::Recette:
        x.couleur = Bleu;
        break;
      case Style::Totaux:
        x.gras = !v.estNul();
        x.couleur = BleuTotaux;
        break;
      case Style::Normal:
        break;
    }
  }

  // Only Recette and Totaux change a text cell; Solde and Normal leave it as the grid draws it.
  void Texte(int pos, int col, Style style, std::string t) {
    Cellule& x = g_.at(pos + 2, col);
    x.texte = std::move(t);
    if (c_.Couleurs != ModeCouleurs::EnCouleur) return;
    if (style == Style::Recette) {
      x.couleur = Bleu;
    } else if (style == Style::Totaux) {
      x.gras = true;
      x.couleur = BleuTotaux;
    }
  }

  // 12.5 gives "12,5%" and zero gives "0%", while a negative value such as -30 keeps no percent
  // sign and prints "-30".
  void Pourcent(int pos, int col, Monnaie pct) {
    std::string t = FormatNombreGrille(pct, o_.separateur);
    if (pct > Monnaie{}) t += "%";
    else if (pct.estNul()) t = "0%";
    Cellule& x = g_.at(pos + 2, col);
    x.texte = std::move(t);
    x.montant = pct;
  }

  // In a black-and-white grid the tick is the text "X" or a single space, which the printer then
  // trims.
  void Coche(int pos, int col, const Ecriture& e) {
    Cellule& x = g_.at(pos + 2, col);
    if (couleurs_) x.image = e.Coche ? ImageCoche::Cochee : ImageCoche::NonCochee;
    else x.texte = e.Coche ? "X" : " ";
  }

  // All the cells of line i of the month at body position pos.
  void Ligne(int pos, int i) {
    // base is the amount each expense-column case spreads; recette decides the sign and blue style
    // of the amount columns.
    const int m = Mois();
    const Ecriture& e = c_.Lignes[m][i];
    const Monnaie base = MontantBase(c_, e);
    const bool recette = EstRecette(e);
    const bool depense = !recette;  // a line of neither kind is shown as an expense of no column
    // Every expense-column case except ResumeDestination and ResumeOrigine requires avecMontant,
    // so an expense with no base amount fills only the general columns.
    const bool avecMontant = depense && !base.estNul();
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      switch (Famille(k)) {
        case FamilleType::PartPro:
          // A PartPro column shows the professional share of every expense, whereas a Frais column
          // shows it only when it is the line's destination.
          if (avecMontant) Montant(pos, col, Style::Normal, PartPro(c_, e));
          break;
        case FamilleType::Frais:
          if (avecMontant && k == e.Destination) Montant(pos, col, Style::Normal, PartPro(c_, e));
          break;
        case FamilleType::Amortir:
        case FamilleType::Retroceder:
        case FamilleType::ChargesFacultatives:
        case FamilleType::VirementFonds:
          if (avecMontant && k == e.Destination) Montant(pos, col, Style::Normal, base);
          break;
        case FamilleType::ComptePraticien:
          // Filled only when EstDestinationEntiere is false for the line's destination.
          if (avecMontant && !EstDestinationEntiere(e.Destination)) Montant(pos, col, Style::Normal, PartPrivee(c_, e));
          break;
        case FamilleType::ResumeDestination:
          if (depense) Texte(pos, col, Style::Normal, Libelle(c_, e.Destination));
          break;
        case FamilleType::ResumeOrigine:
          if (depense) Texte(pos, col, Style::Normal, Libelle(c_, e.Origine));
          break;
        case FamilleType::Montant:
          // Receipts show their amount as typed, in blue; expenses show it negated, as do the HT,
          // VAT and associate-share columns below.
          if (recette) Montant(pos, col, Style::Recette, e.Montant);
          else Montant(pos, col, Style::Normal, -e.Montant);
          break;
        case FamilleType::Origine:
          if (avecMontant && k == e.Origine) Montant(pos, col, Style::Normal, base);
          break;
        case FamilleType::Justificatif:
          if (e.NoJustificatif != 0) Texte(pos, col, Style::Normal, std::to_string(e.NoJustificatif));
          break;
        case FamilleType::Pourcentage:
          if (!depense) break;
          // The same field holds either an amount or a percentage, and partProEnMontant picks the
          // form shown.
          if (e.partProEnMontant()) Montant(pos, col, Style::Normal, e.PourcentPro);
          else Pourcent(pos, col, e.PourcentPro);
          break;
        case FamilleType::Jour:
          Texte(pos, col, recette ? Style::Recette : Style::Normal, std::to_string(e.Jour));
          break;
        case FamilleType::Libelle:
          Texte(pos, col, recette ? Style::Recette : Style::Normal, SansEspacesFinStr(e.Libelle.texte()));
          // Surbrillance mode gets no colour from Texte, so the highlight of expenses booked to
          // the view's chosen destination is set directly here.
          if (c_.Couleurs == ModeCouleurs::Surbrillance && depense && e.Destination == v_.DestinationSurbrillance) {
            Cellule& x = g_.at(pos + 2, col);
            x.gras = true;
            x.couleur = Surbrillance;
          }
          break;
        case FamilleType::Solde:
          // SoldeLigne[m][i + 1] is the balance after line i, since index 0 holds the balance
          // carried into the month.
          if (totaux_) Montant(pos, col, Style::Solde, r_.SoldeLigne[m][i + 1]);
          break;
        case FamilleType::ResumeRecettes:
          if (recette) Texte(pos, col, Style::Recette, Libelle(c_, e.TypeRecette));
          break;
        case FamilleType::Coche:
          Coche(pos, col, e);
          break;
        case FamilleType::ModePaiement:
          Texte(pos, col, Style::Normal, std::string(SansEspaces(e.ModePaiement.texte())));
          break;
        case FamilleType::MedecinDepot:
          // The range check keeps e.Medecin inside NomsMedecins before it is indexed.
          if (recette && Entre(e.Medecin, 0, NombreMedecins)) Texte(pos, col, Style::Recette, c_.NomsMedecins[e.Medecin]);
          break;
        case FamilleType::Repartition:
          // Modes 1 to 5 pick one letter of the literal: mode 3 prints "T"; any other mode leaves
          // the cell empty.
          if (e.Destination != 0 && Entre(e.ModeRepartition, 1, 5))
            Texte(pos, col, Style::Normal, std::string(1, "EMTAR"[e.ModeRepartition - 1]));
          break;
        case FamilleType::PartMedecin:
          if (c_.Groupe) {
            const Monnaie part = r_.PartLigneMedecin[m][i][k - Colonne::PartMedecin];
            if (recette) Montant(pos, col, Style::Recette, part);
            else Montant(pos, col, Style::Normal, -part);
          }
          break;
        case FamilleType::SoldeMedecin:
          if (totaux_ && c_.Groupe) Montant(pos, col, Style::Solde, r_.SoldeLigneMedecin[m][i + 1][k - Colonne::SoldeMedecin]);
          break;
        case FamilleType::Recette:
          if (recette && !base.estNul() && k == e.TypeRecette) Montant(pos, col, Style::Recette, base);
          break;
        case FamilleType::TauxTVA:
          Montant(pos, col, Style::Normal, Monnaie::depuisDixMilliemes(std::int64_t{e.TauxTVA} * 100));
          break;
        case FamilleType::MontantHT:
          if (recette) Montant(pos, col, Style::Recette, e.MontantHT);
          else Montant(pos, col, Style::Normal, -e.MontantHT);
          break;
        case FamilleType::MontantTVA: {
          // Example: Montant 120 and MontantHT 100 show 20 on a receipt and -20 on an expense.
          const Monnaie tva = e.Montant - e.MontantHT;
          Montant(pos, col, Style::Normal, recette ? tva : -tva);
          break;
        }
        case FamilleType::Aucune:
        case FamilleType::RecetteMedecin:
        case FamilleType::HorsBalance:
        case FamilleType::DeduireReintegrer:
          break;
      }
    }
  }

  // Called with the body position just after the last shown line, so the totals row follows the
  // lines of the current view.
  void LigneTotal(int pos) {
    if (!totaux_) return;
    const auto& t = r_.TotauxMois[Mois()];
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      if (AUnTotalMois(k)) Montant(pos, col, Style::Totaux, t[k]);
      else if (Famille(k) == FamilleType::Libelle) Texte(pos, col, Style::Totaux, "Totaux");
    }
  }

  void TotalRecettes(int pos) {
    if (!totaux_) return;
    const int m = Mois();
    const auto& r = r_;
    const auto& t = r.TotauxMois[m];
    struct Recap {
      const char* libelle;
      Monnaie valeur;
    };
    // Eight slots fit the largest case: four rows, plus four more when VAT is managed.
    std::array<Recap, 8> lignes{};
    int n = 0;
    lignes[n++] = {"Total Recettes       :", r.TotalRecettesMois[m]};
    lignes[n++] = {"Total toutes Recettes:", r.TotalToutesRecettesMois[m]};
    lignes[n++] = {"Total Dépenses    :", t[83] + t[53]};
    lignes[n++] = {"Total Dép déduct :", t[83]};
    if (c_.GereTVA) {
      Monnaie collectee, deductible;
      TVAMois(c_, m, collectee, deductible);
      // A null label is skipped below, leaving that row blank between the totals and the VAT rows.
      lignes[n++] = {nullptr, {}};  // one empty row
      lignes[n++] = {"Tva collectée:", collectee};
      lignes[n++] = {"Tva déductible:", deductible};
      lignes[n++] = {"Différence Tva:", collectee - deductible};
    }
    // Each Libelle column gets the labels and the column to its right the values; stopping at col
    // + 1 < Colonnes keeps that neighbour inside the grid.
    for (int col = 0; col + 1 < ContenuGrille::Colonnes; ++col) {
      if (Famille(g_.types[col]) != FamilleType::Libelle) continue;
      for (int j = 0; j < n; ++j) {
        if (!lignes[j].libelle) continue;
        // Texte adds 2 again, so recap row j lands on grid row pos+4+j: one blank row after the
        // totals row at grid row pos+2.
        const int p = pos + 2 + j;
        Texte(p, col, Style::Totaux, lignes[j].libelle);
        // The value is rounded once, so the stored montant matches the text shown.
        const Monnaie v = ArrondiCentimes(lignes[j].valeur);
        Texte(p, col + 1, Style::Totaux, FormatMontantGrille(v, o_.separateur));
        g_.at(p + 2, col + 1).montant = v;
      }
    }
  }

  // Totals row, blank row and four recap rows make 6; the four VAT rows make 10.
  static int RangeesRecap(const Compta& c) { return c.GereTVA ? 10 : 6; }

  void RemplitMois(int nombreLignes) {
    const int m = Mois();
    // The totals row follows the last line; with the recap rows it may need more than 253 rows.
    const int rangees = std::max(ContenuGrille::RangeesMinimum, 2 + nombreLignes + RangeesRecap(c_));
    Efface(rangees);
    UneLigneSurDeux();
    Titres(true);
    const auto& lignes = c_.Lignes[m];
    const Vue vue = v_.ModeAffichage;
    int p = 0;
    // Lines are read in order up to the first empty one, and p counts shown rows only, so
    // ligneDeRangee maps each shown row back to its line index.
    for (int i = 0; i < LignesParMois && !lignes[i].estVide(); ++i) {
      if (!Montre(vue, lignes[i])) continue;
      Ligne(p, i);
      g_.plan.ligneDeRangee[p++] = static_cast<std::int16_t>(i);
    }
    LigneTotal(p);
    TotalRecettes(p);
  }

  void Annee() {
    Efface(ContenuGrille::RangeesMinimum);
    g_.plan.annee = true;
    Titres(false);
    const auto& r = r_;
    for (int m = 1; m <= NombreMois; ++m) {
      // Texte and Montant add 2 more, so month m lands on grid row m+4: January on row 5, December
      // on row 16.
      const int pos = m + 2;
      for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
        const int k = g_.types[col];
        const FamilleType f = Famille(k);
        if (f == FamilleType::Jour) Texte(pos, col, Style::Normal, std::string(NomsMois[m].substr(0, 1)));
        else if (f == FamilleType::Libelle) Texte(pos, col, Style::Normal, std::string(NomsMois[m]));
        else if (AUnTotalMois(k)) Montant(pos, col, Style::Normal, r.TotauxMois[m][k]);
      }
    }
    // These are grid rows, while the Texte calls below take body positions: body positions 16, 18,
    // 20 and 22 land on the painted rows 18, 20, 22 and 24.
    PeintRangee(18, FondAnnee);
    PeintRangee(20, FondRegularisation);
    PeintRangee(22, FondImportes);
    PeintRangee(24, FondTotalRegularise);
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      const FamilleType f = Famille(k);
      if (f == FamilleType::Jour) {
        Texte(16, col, Style::Normal, "TT");
      } else if (f == FamilleType::Libelle) {
        Texte(16, col, Style::Normal, "Total année");
        Texte(18, col, Style::Normal, "Régularisation");
        Texte(20, col, Style::Normal, "Frais importés du groupe");
        Texte(22, col, Style::Normal, "Total an+régul+importés");
      } else if (AUnTotalMois(k)) {
        Montant(16, col, Style::Normal, r.TotauxAnnee[k]);
        // Kinds 1 to 49 get regularisation, imported costs and their sum with the year total;
        // receipt kinds get only the regularisation.
        if (Entre(k, 1, 49)) {
          const Monnaie regul = c_.Regularisations[k].Montant;
          const Monnaie importes = c_.FraisImportes[k].Montant;
          Montant(18, col, Style::Normal, regul);
          Montant(20, col, Style::Normal, importes);
          Montant(22, col, Style::Normal, r.TotauxAnnee[k] + regul + importes);
        } else if (EstTypeRecette(k)) {
          Montant(18, col, Style::Normal, c_.Regularisations[k].Montant);
        }
      }
    }
  }

  int Mois() const { return MoisAffiche(c_); }

 private:
  static std::string_view SansEspaces(std::string_view t) {
    t = SansEspacesFin(t);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    return t;
  }

  const Compta& c_;
  const ResultatsCalcul& r_;
  const VueTableau& v_;
  const OptionsGrille& o_;
  ContenuGrille& g_;
  const bool couleurs_;
  const bool totaux_;
};

}  // namespace

// Scans upward from the last row; a background or amount alone does not count, so tinted empty
// rows are passed over.
int ContenuGrille::derniereRangeeRemplie() const {
  for (int r = rangees - 1; r >= RangeesEnTete; --r)
    for (int col = 0; col < Colonnes; ++col) {
      const Cellule& x = at(r, col);
      if (!x.texte.empty() || x.image != ImageCoche::Aucune) return r;
    }
  return RangeesEnTete - 1;
}

int LargeurEnTwips(LargeurType l, bool grand) {
  switch (l) {
    case LargeurType::Etroite: return grand ? 340 : 280;
    case LargeurType::Moyenne: return grand ? 900 : 800;
    // The label column is the standard width plus 900: 2000 twips small, 2500 large.
    case LargeurType::Libelle: return (grand ? 1600 : 1100) + 900;
    case LargeurType::Standard:
    case LargeurType::Aucune: break;
  }
  return grand ? 1600 : 1100;
}

std::string_view TexteVue(Vue v) {
  switch (v) {
    case Vue::Recettes: return "R";
    case Vue::Depenses: return "D";
    case Vue::Tout: break;
  }
  return "RD";
}

std::string FormatMontantGrille(Monnaie v, char separateur) {
  // The value is rounded to cents, then its dix-millièmes are divided by Echelle / 100 to count
  // cents. Example: -1250 cents print "-12,50" and 5 cents print "0,05", the cents always on two
  // digits.
  const std::int64_t centimes = ArrondiCentimes(v).dixMilliemes() / (Monnaie::Echelle / 100);
  const bool negatif = centimes < 0;
  // Unsigned, so that the most negative value has an opposite.
  const std::uint64_t a = negatif ? 0 - static_cast<std::uint64_t>(centimes) : static_cast<std::uint64_t>(centimes);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%s%llu%c%02llu", negatif ? "-" : "", static_cast<unsigned long long>(a / 100),
                separateur, static_cast<unsigned long long>(a % 100));
  return tampon;
}

std::string FormatNombreGrille(Monnaie v, char separateur) {
  std::string t = FormatCourt(v);
  // Every '.' of FormatCourt's text becomes the user's separator.
  std::replace(t.begin(), t.end(), '.', separateur);
  return t;
}

void ConstruitGrille(const Compta& c, const ResultatsCalcul& r, const VueTableau& v, const OptionsGrille& o,
                     ContenuGrille& g) {
  Remplissage remplissage(c, r, v, o, g);
  g.plan.annee = false;
  g.plan.mois = remplissage.Mois();
  // The plan is reset before either build, so in the year summary every row maps to -1 while mois
  // still names the current month.
  g.plan.ligneDeRangee.fill(-1);
  if (v.VueTotaux) remplissage.Annee();
  else remplissage.RemplitMois(NombreLignes(c, remplissage.Mois()));
}

}  // namespace qjk
