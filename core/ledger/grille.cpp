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

// Colour codes of the amount and text cells.
constexpr int CodeAucun = 0;
constexpr int CodeRecette = -1;
constexpr int CodeTotaux = 1000;

bool Entre(int k, int a, int b) { return k >= a && k <= b; }
bool EstTypeRecette(int k) { return k == 58 || k == 59 || Entre(k, 93, 96); }

const std::string& Libelle(const Compta& c, int k) {
  static const std::string vide;
  return Entre(k, 0, NombreTypesColonnes - 1) ? c.LibellesColonnes[k] : vide;
}

std::string SansEspacesFinStr(std::string_view t) { return std::string(SansEspacesFin(t)); }

// base x pct / 100: the currency product, then a division in floating point.
Monnaie ProduitPourcent(Monnaie base, Monnaie pct) { return MonnaieDeCalcul((base * pct).versDouble() / 100); }

class Remplissage {
 public:
  Remplissage(Compta& c, const OptionsGrille& o, ContenuGrille& g) : c_(c), o_(o), g_(g) {}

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

  void Titres(bool avecReport) {
    const bool grand = c_.TaillePolice == 1;
    const int standard = LargeurStandard(grand);
    const int moyen = grand ? 900 : 800;
    const int etroit = grand ? 340 : 280;
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      std::string* r0 = &g_.at(0, col).texte;
      std::string* r1 = &g_.at(1, col).texte;
      int largeur = standard;
      if (Entre(k, 1, 50) || k == 57 || k == 100) {
        *r0 = "Frais";
        *r1 = Libelle(c_, k);
      } else if (k == 51 || k == 52 || k == 82) {
        *r1 = Libelle(c_, k);
      } else if (k == 53) {
        *r0 = "Dépense Per";
        *r1 = Libelle(c_, k);
      } else if (k == 54 || k == 55) {
        *r0 = "Résum:FRAIS";
        *r1 = Libelle(c_, k);
      } else if (k == 56) {
        *r0 = Libelle(c_, 56);
        *r1 = " TTC";
      } else if (EstTypeRecette(k)) {
        *r0 = "Recettes par";
        *r1 = Libelle(c_, k);
      } else if (Entre(k, 60, 80)) {
        *r0 = "FRAIS payé /";
        *r1 = Libelle(c_, k);
      } else if (k == 81) {
        largeur = moyen;
        *r1 = "Justif";
      } else if (k == 83) {
        *r0 = "Dépense Pro";
        *r1 = Libelle(c_, k);
      } else if (k == 90) {
        largeur = etroit;
        *r1 = "J";
      } else if (k == 91) {
        largeur = standard + 900;
        *r1 = "Libellé";
      } else if (k == 92) {
        *r0 = Libelle(c_, 92);
        if (avecReport) *r1 = FormatMontantGrille(c_.Resultats.SoldeLigne[Mois()][0], o_.separateur);
      } else if (k == 97) {
        *r0 = "Résum:RECET";
        *r1 = Libelle(c_, k);
      } else if (k == 98) {
        largeur = etroit;
        *r1 = "C";
      } else if (k == 99) {
        largeur = moyen;
        *r0 = "NoChq cb";
        *r1 = "pre vir tip";
      } else if (k == 109) {
        *r0 = "Résum/RECET";
        *r1 = "Médecins";
      } else if (k == 110) {
        largeur = etroit;
        *r1 = "R";
      } else if (Entre(k, 111, 120)) {
        *r0 = "GR=Montant de";
        *r1 = c_.NomsMedecins[k - 110];
      } else if (Entre(k, 121, 130)) {
        *r0 = "GR=Solde de";
        *r1 = c_.NomsMedecins[k - 120];
      } else if (k == 195) {
        largeur = moyen;
        *r0 = "Tx TVA";
      } else if (k == 196) {
        *r0 = "Montant";
        *r1 = " HT";
      } else if (k == 197) {
        *r0 = "Montant";
        *r1 = "TVA";
      } else {
        largeur = 0;
      }
      g_.largeurs[col] = largeur;
    }
  }

  // Alternate body rows, all columns.
  void UneLigneSurDeux() {
    if (!Vrai(c_.UneLigneSurDeux)) return;
    for (int r = 2; r < g_.rangees; r += 2) PeintRangee(r, FondAlterne);
  }

  void PeintRangee(int rangee, Rgb fond) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) g_.at(rangee, col).fond = fond;
  }

  void Montant(int pos, int col, int code, Monnaie v) {
    Cellule& x = g_.at(pos + 2, col);
    x.texte = FormatMontantGrille(v, o_.separateur);
    x.montant = v;
    if (c_.Couleurs != -1) return;
    if (code == 92) {
      x.gras = true;
      if (v < Monnaie{}) x.couleur = Rouge;
    } else if (code == 56 || EstTypeRecette(code) || Entre(code, 111, 120)) {
      x.couleur = Bleu;
    } else if (code == CodeTotaux) {
      x.gras = !v.estNul();
      x.couleur = BleuTotaux;
    }
  }

  void Texte(int pos, int col, int code, std::string t) {
    Cellule& x = g_.at(pos + 2, col);
    x.texte = std::move(t);
    if (c_.Couleurs != -1) return;
    if (code == CodeRecette) {
      x.couleur = Bleu;
    } else if (code == CodeTotaux) {
      x.gras = true;
      x.couleur = BleuTotaux;
    }
  }

  void Pourcent(int pos, int col, Monnaie pct) {
    std::string t = FormatNombreGrille(pct, o_.separateur);
    if (pct > Monnaie{}) t += "%";
    else if (pct.estNul()) t = "0%";
    Cellule& x = g_.at(pos + 2, col);
    x.texte = std::move(t);
    x.montant = pct;
  }

  void Coche(int pos, int col, const Ecriture& e) {
    Cellule& x = g_.at(pos + 2, col);
    const bool cochee = e.Coche == 1;
    if (c_.Couleurs != 0) x.image = cochee ? ImageCoche::Cochee : ImageCoche::NonCochee;
    else x.texte = cochee ? "X" : " ";
  }

  // All the cells of line i of the month at body position pos.
  void Ligne(int pos, int i) {
    const int m = Mois();
    const Ecriture& e = c_.Lignes[m][i];
    const Monnaie base = MontantBase(c_, e);
    const Monnaie pct = e.PourcentPro;
    const bool recette = EstRecette(e);
    const bool depense = !recette;
    const bool auto_ = Vrai(c_.CalculAuto);
    const bool groupe = Vrai(c_.Groupe);
    const auto& r = c_.Resultats;
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      if (k == 0) continue;
      if (Entre(k, 1, 50)) {
        if (depense && !base.estNul() && k == e.Destination)
          Montant(pos, col, CodeAucun, pct > Monnaie{} ? ProduitPourcent(base, pct) : -pct);
      } else if (k == 51 || k == 52 || k == 57 || k == 100) {
        if (depense && !base.estNul() && k == e.Destination) Montant(pos, col, CodeAucun, base);
      } else if (k == 53) {
        if (depense && !base.estNul() && e.Destination != 51 && e.Destination != 52 && e.Destination != 100)
          Montant(pos, col, CodeAucun, PartPrivee(c_, e));
      } else if (k == 54) {
        if (depense) Texte(pos, col, CodeAucun, Libelle(c_, e.Destination));
      } else if (k == 55) {
        if (depense) Texte(pos, col, CodeAucun, Libelle(c_, e.Origine));
      } else if (k == 56) {
        if (recette) Montant(pos, col, 56, e.Montant);
        else Montant(pos, col, CodeAucun, -e.Montant);
      } else if (Entre(k, 60, 80)) {
        if (depense && !base.estNul() && k == e.Origine) Montant(pos, col, CodeAucun, base);
      } else if (k == 81) {
        if (e.NoJustificatif != 0) Texte(pos, col, CodeAucun, std::to_string(e.NoJustificatif));
      } else if (k == 82) {
        if (depense) {
          if (pct < Monnaie{}) Montant(pos, col, CodeAucun, pct);
          else Pourcent(pos, col, pct);
        }
      } else if (k == 83) {
        if (depense && !base.estNul())
          Montant(pos, col, CodeAucun, pct > Monnaie{} ? ProduitPourcent(base, pct) : -pct);
      } else if (k == 90) {
        Texte(pos, col, recette ? CodeRecette : CodeAucun, std::to_string(e.Jour));
      } else if (k == 91) {
        Texte(pos, col, recette ? CodeRecette : CodeAucun, SansEspacesFinStr(e.Libelle.texte()));
        if (c_.Couleurs == 2 && depense && e.Destination == c_.DestinationSurbrillance) {
          Cellule& x = g_.at(pos + 2, col);
          x.gras = true;
          x.couleur = Surbrillance;
        }
      } else if (k == 92) {
        if (auto_) Montant(pos, col, 92, r.SoldeLigne[m][i + 1]);
      } else if (k == 97) {
        if (recette) Texte(pos, col, CodeRecette, Libelle(c_, e.TypeRecette));
      } else if (k == 98) {
        Coche(pos, col, e);
      } else if (k == 99) {
        Texte(pos, col, CodeAucun, std::string(SansEspaces(e.ModePaiement.texte())));
      } else if (k == 109) {
        if (recette && Entre(e.Medecin, 0, NombreMedecins)) Texte(pos, col, CodeRecette, c_.NomsMedecins[e.Medecin]);
      } else if (k == 110) {
        if (e.Destination != 0 && Entre(e.ModeRepartition, 1, 5))
          Texte(pos, col, CodeAucun, std::string(1, "EMTAR"[e.ModeRepartition - 1]));
      } else if (Entre(k, 111, 120)) {
        if (groupe) {
          const Monnaie part = r.PartLigneMedecin[m][i][k - 110];
          if (e.Destination >= 1) Montant(pos, col, CodeAucun, -part);
          else Montant(pos, col, 111, part);
        }
      } else if (Entre(k, 121, 130)) {
        if (auto_ && groupe) Montant(pos, col, 92, r.SoldeLigneMedecin[m][i + 1][k - 120]);
      } else if (EstTypeRecette(k)) {
        if (recette && !base.estNul() && k == e.TypeRecette) Montant(pos, col, k, base);
      } else if (k == 195) {
        Montant(pos, col, CodeAucun, Monnaie::depuisDixMilliemes(std::int64_t{e.TauxTVA} * 100));
      } else if (k == 196) {
        if (recette) Montant(pos, col, 56, e.MontantHT);
        else Montant(pos, col, CodeAucun, -e.MontantHT);
      } else if (k == 197) {
        const Monnaie tva = e.Montant - e.MontantHT;
        Montant(pos, col, CodeAucun, recette ? tva : -tva);
      }
    }
  }

  void LigneTotal(int pos) {
    if (!Vrai(c_.CalculAuto)) return;
    const auto& t = c_.Resultats.TotauxMois[Mois()];
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      if (Entre(k, 1, 53) || Entre(k, 57, 80) || k == 83 || Entre(k, 93, 96) || k == 100)
        Montant(pos, col, CodeTotaux, t[k]);
      else if (k == 91)
        Texte(pos, col, CodeTotaux, "Totaux");
    }
  }

  void TotalRecettes(int pos) {
    if (!Vrai(c_.CalculAuto)) return;
    const int m = Mois();
    const auto& r = c_.Resultats;
    const auto& t = r.TotauxMois[m];
    struct Recap {
      const char* libelle;
      Monnaie valeur;
    };
    std::array<Recap, 8> lignes{};
    int n = 0;
    lignes[n++] = {"Total Recettes       :", r.TotalRecettesMois[m]};
    lignes[n++] = {"Total toutes Recettes:", r.TotalToutesRecettesMois[m]};
    lignes[n++] = {"Total Dépenses    :", t[83] + t[53]};
    lignes[n++] = {"Total Dép déduct :", t[83]};
    if (c_.GereTVA == 1) {
      Monnaie collectee, deductible;
      TVAMois(c_, m, collectee, deductible);
      lignes[n++] = {nullptr, {}};  // one empty row
      lignes[n++] = {"Tva collectée:", collectee};
      lignes[n++] = {"Tva déductible:", deductible};
      lignes[n++] = {"Différence Tva:", collectee - deductible};
    }
    for (int col = 0; col + 1 < ContenuGrille::Colonnes; ++col) {
      if (g_.types[col] != 91) continue;
      for (int j = 0; j < n; ++j) {
        if (!lignes[j].libelle) continue;
        const int p = pos + 2 + j;
        Texte(p, col, CodeTotaux, lignes[j].libelle);
        const Monnaie v = ArrondiCentimes(lignes[j].valeur);
        Texte(p, col + 1, CodeTotaux, FormatMontantGrille(v, o_.separateur));
        g_.at(p + 2, col + 1).montant = v;
      }
    }
  }

  static int RangeesRecap(const Compta& c) { return c.GereTVA == 1 ? 10 : 6; }

  void RemplitMois(int nombreLignes, bool filtre) {
    const int m = Mois();
    // The totals row follows the last line; with the recap rows it may need more than 253 rows.
    const int rangees = std::max(ContenuGrille::RangeesMinimum, 2 + nombreLignes + RangeesRecap(c_));
    Efface(rangees);
    UneLigneSurDeux();
    Titres(true);
    const auto& lignes = c_.Lignes[m];
    if (!filtre) {
      int i = 0;
      for (; i < LignesParMois && !lignes[i].estVide(); ++i) Ligne(i, i);
      LigneTotal(i);
      TotalRecettes(i);
      return;
    }
    const bool recettes = c_.ModeAffichage == "R";
    c_.LigneDeRangee.fill(-1);
    int p = 0;
    for (int i = 0; i < LignesParMois && !lignes[i].estVide(); ++i) {
      if (EstRecette(lignes[i]) != recettes) continue;
      Ligne(p, i);
      c_.LigneDeRangee[p++] = static_cast<std::int16_t>(i);
    }
    LigneTotal(p);  // draws nothing: filtered views run without CalculAuto
  }

  void Annee() {
    Efface(ContenuGrille::RangeesMinimum);
    Titres(false);
    const auto& r = c_.Resultats;
    auto sansMontant = [](int k) {
      return k == 0 || k == 54 || k == 55 || k == 56 || k == 81 || k == 82 || k == 92 || k == 97;
    };
    for (int m = 1; m <= NombreMois; ++m) {
      const int pos = m + 2;
      for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
        const int k = g_.types[col];
        if (sansMontant(k)) continue;
        if (k == 90) Texte(pos, col, CodeAucun, std::string(NomsMois[m].substr(0, 1)));
        else if (k == 91) Texte(pos, col, CodeAucun, std::string(NomsMois[m]));
        else Montant(pos, col, CodeAucun, r.TotauxMois[m][k]);
      }
    }
    PeintRangee(18, FondAnnee);
    PeintRangee(20, FondRegularisation);
    PeintRangee(22, FondImportes);
    PeintRangee(24, FondTotalRegularise);
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      const int k = g_.types[col];
      if (sansMontant(k)) continue;
      if (k == 90) {
        Texte(16, col, CodeAucun, "TT");
      } else if (k == 91) {
        Texte(16, col, CodeAucun, "Total année");
        Texte(18, col, CodeAucun, "Régularisation");
        Texte(20, col, CodeAucun, "Frais importés du groupe");
        Texte(22, col, CodeAucun, "Total an+régul+importés");
      } else {
        Montant(16, col, CodeAucun, r.TotauxAnnee[k]);
        if (Entre(k, 1, 49)) {
          const Monnaie regul = c_.Regularisations[k].Montant;
          const Monnaie importes = c_.FraisImportes[k].Montant;
          Montant(18, col, CodeAucun, regul);
          Montant(20, col, CodeAucun, importes);
          Montant(22, col, CodeAucun, r.TotauxAnnee[k] + regul + importes);
        } else if (EstTypeRecette(k)) {
          Montant(18, col, CodeAucun, c_.Regularisations[k].Montant);
        }
      }
    }
  }

  int Mois() const { return std::clamp<int>(c_.MoisCourant, 1, NombreMois); }

 private:
  static std::string_view SansEspaces(std::string_view t) {
    t = SansEspacesFin(t);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    return t;
  }

  Compta& c_;
  const OptionsGrille& o_;
  ContenuGrille& g_;
};

}  // namespace

int ContenuGrille::derniereRangeeRemplie() const {
  for (int r = rangees - 1; r >= RangeesEnTete; --r)
    for (int col = 0; col < Colonnes; ++col) {
      const Cellule& x = at(r, col);
      if (!x.texte.empty() || x.image != ImageCoche::Aucune) return r;
    }
  return RangeesEnTete - 1;
}

int LargeurStandard(bool grand) { return grand ? 1600 : 1100; }

std::string FormatMontantGrille(Monnaie v, char separateur) {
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
  std::replace(t.begin(), t.end(), '.', separateur);
  return t;
}

void ConstruitGrille(Compta& c, const OptionsGrille& o, ContenuGrille& g) {
  Remplissage r(c, o, g);
  if (Vrai(c.VueTotaux)) {
    r.Annee();
    return;
  }
  const int n = NombreLignes(c, r.Mois());
  if (c.ModeAffichage == "R" || c.ModeAffichage == "D") {
    // Filtered views never show balances, totals or recap rows.
    const std::int16_t calculAuto = c.CalculAuto;
    c.CalculAuto = 0;
    r.RemplitMois(n, true);
    c.CalculAuto = calculAuto;
  } else {
    r.RemplitMois(n, false);
  }
}

}  // namespace qjk
