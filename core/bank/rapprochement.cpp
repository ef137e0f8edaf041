// Year choice, order, pairing rows and the lines of the bank window.
#include "core/bank/rapprochement.h"

#include <algorithm>

#include "core/bank/montant_banque.h"
#include "core/workspace/types_colonnes.h"
#include "core/bank/texte_banque.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Only ranges are checked, with every month taken as 31 days: 31/02 passes, and the year is not
// looked at.
bool DateValide(const LigneBanque& l) { return l.Jour >= 1 && l.Jour <= 31 && l.Mois >= 1 && l.Mois <= 12; }

JourMois DateDe(const LigneBanque& l) { return {l.Jour, l.Mois}; }
// Month, then day; the year is left out, so lines of two years interleave unless GardeAnnee has
// run.
bool Avant(JourMois a, JourMois b) { return a.Mois != b.Mois ? a.Mois < b.Mois : a.Jour < b.Jour; }

// The first and last lines that have a date (places without one are never shown).
const LigneBanque* Premiere(const std::vector<LigneBanque>& l) {
  auto it = std::find_if(l.begin(), l.end(), DateValide);
  return it == l.end() ? nullptr : &*it;
}
const LigneBanque* Derniere(const std::vector<LigneBanque>& l) {
  auto it = std::find_if(l.rbegin(), l.rend(), DateValide);
  return it == l.rend() ? nullptr : &*it;
}

// A debit's Montant holds the absolute value, so the sign comes from the credit flag: a debit of "
// 45.5" gives -45.5.
Monnaie MontantSigne(const LigneBanque& l) {
  const Monnaie m = MontantBanque(l.Montant);
  return l.estCredit() ? m : -m;
}
Monnaie MontantSigne(const Ecriture& e) { return EstRecette(e) ? e.Montant : -e.Montant; }

std::string JourEtMois(int jour, int mois) {
  return FormeS(Monnaie::depuisEntier(jour)) + "/" + FormeS(Monnaie::depuisEntier(mois));
}

// Null for a row without a journal line, for a month or index outside the journal, and for an
// empty line found there, so callers may index the journal after it.
const Ecriture* LigneJournal(const LignesJournal& journal, const RangeeBanque& r) {
  if (!r.aLigneJournal() || r.MoisJournal < 1 || r.MoisJournal > NombreMois || r.IndexJournal < 0 ||
      r.IndexJournal >= LignesParMois)
    return nullptr;
  const Ecriture& e = journal[r.MoisJournal][r.IndexJournal];
  return e.estVide() ? nullptr : &e;
}

bool Blanc(std::string_view t) { return Elague(t).empty(); }

}  // namespace

// Only one month overflow is handled: {29, 3} plus 5 is day 34, so {3, 4}; {29, 12} plus 5 stays
// {31, 12}.
JourMois Augmenter(JourMois d, int n) {
  d.Jour += n;
  if (d.Jour > 31) {
    if (d.Mois == 12) {
      d.Jour = 31;
    } else {
      d.Jour -= 31;
      ++d.Mois;
    }
  }
  return d;
}

// {2, 3} minus 5 is day -3, so {28, 2}; in January the day holds at 1.
JourMois Diminuer(JourMois d, int n) {
  d.Jour -= n;
  if (d.Jour <= 0) {
    if (d.Mois == 1) {
      d.Jour = 1;
    } else {
      d.Jour += 31;
      --d.Mois;
    }
  }
  return d;
}

std::optional<AnneesACheval> ChercheAnneesACheval(const std::vector<LigneBanque>& lignes) {
  const LigneBanque* p = Premiere(lignes);
  const LigneBanque* d = Derniere(lignes);
  // Derniere is non-null whenever Premiere is, as both seek a dated line. Only the first and last
  // years are compared, not the lines between them.
  if (!p || p->Annee == d->Annee) return std::nullopt;
  return AnneesACheval{p->Annee, d->Annee};
}

void GardeAnnee(std::vector<LigneBanque>& lignes, std::int16_t annee) {
  const auto a = ChercheAnneesACheval(lignes);
  // A year that is neither of the two changes nothing; dateless lines are never removed.
  if (!a || (annee != a->premiere && annee != a->derniere)) return;
  const std::int16_t autre = annee == a->premiere ? a->derniere : a->premiere;
  std::erase_if(lignes, [autre](const LigneBanque& l) { return DateValide(l) && l.Annee == autre; });
}

bool RemetDansLOrdre(std::vector<LigneBanque>& lignes) {
  const LigneBanque* p = Premiere(lignes);
  // Equal dates, or a single dated line, keep the order. The whole vector is reversed, dateless
  // places included, so every place changes.
  if (!p || !Avant(DateDe(*Derniere(lignes)), DateDe(*p))) return false;
  std::reverse(lignes.begin(), lignes.end());
  return true;
}

void OrdonneReleve(std::vector<LigneBanque>& lignes, const ChoixAnnee& choixAnnee) {
  // The year goes first: Avant ignores the year, so a newest-first statement running from January
  // back to December is not seen as reversed until one year is removed. Without choixAnnee both
  // years stay.
  if (const auto a = ChercheAnneesACheval(lignes); a && choixAnnee) GardeAnnee(lignes, choixAnnee(*a));
  RemetDansLOrdre(lignes);
}

std::vector<RangeeBanque> PrepareLignes(const std::vector<LigneBanque>& banque, const LignesJournal& journal) {
  std::vector<RangeeBanque> rangees;
  // The bank lines of each day, in place order, and their signed amounts.
  std::array<std::array<std::vector<int>, 32>, NombreMois + 1> parJour;
  std::vector<Monnaie> montants(banque.size());
  std::optional<JourMois> plusTot, plusTard;
  for (std::size_t i = 0; i < banque.size(); ++i) {
    const LigneBanque& l = banque[i];
    if (!DateValide(l)) continue;
    // Places are stored 1-based, as in RangeeBanque. Dateless lines keep 0 in montants but never
    // enter parJour.
    parJour[l.Mois][l.Jour].push_back(static_cast<int>(i + 1));
    montants[i] = MontantSigne(l);
    if (!plusTot || Avant(DateDe(l), *plusTot)) plusTot = DateDe(l);
    if (!plusTard || Avant(*plusTard, DateDe(l))) plusTard = DateDe(l);
  }
  // With no dated bank line no row is built, whatever the journal holds.
  if (!plusTot) return rangees;

  const JourMois fin = Augmenter(*plusTard, 5);
  // A latest line of 29 December holds fin at 31 December, and finTenue lets that day be walked
  // once. A latest line of 28 November gives fin {2, 12}, which is never walked, so the walk ends
  // on 1 December.
  const bool finTenue = plusTard->Mois == 12 && plusTard->Jour + 5 > 31;
  for (JourMois d = Diminuer(*plusTot, 5);;) {
    if (d == fin && !finTenue) break;
    const auto& lignesMois = journal[d.Mois];
    const std::size_t debutJour = rangees.size();
    for (int place : parJour[d.Mois][d.Jour]) rangees.push_back({place, 0, 0, 0});
    const bool banqueCeJour = rangees.size() > debutJour;
    // A month's lines end at its first empty one; lines of other days are passed over.
    for (int k = 0; k < LignesParMois && !lignesMois[k].estVide(); ++k) {
      const Ecriture& e = lignesMois[k];
      if (e.Jour != d.Jour) continue;
      const RangeeBanque seule{0, static_cast<std::int16_t>(d.Mois), e.Jour, static_cast<std::int16_t>(k)};
      RangeeBanque* paire = nullptr;
      if (banqueCeJour) {
        const Monnaie m = MontantSigne(e);
        // Only this day's rows are searched, and rows added for earlier journal lines have no
        // Place. Each bank line therefore takes at most one journal line: the first with an equal
        // amount.
        for (std::size_t r = debutJour; r < rangees.size() && !paire; ++r) {
          RangeeBanque& x = rangees[r];
          if (x.aLigneBanque() && !x.aLigneJournal() && montants[x.Place - 1] == m) paire = &x;
        }
      }
      if (paire) {
        paire->MoisJournal = seule.MoisJournal;
        paire->JourJournal = seule.JourJournal;
        paire->IndexJournal = seule.IndexJournal;
      } else {
        rangees.push_back(seule);
      }
    }
    if (d == fin) break;
    const JourMois suivant = Augmenter(d, 1);
    if (suivant == d) break;  // 31 December: the walk cannot go further
    d = suivant;
  }
  return rangees;
}

TextesRangeeBanque AfficheRangee(const RangeeBanque& r, const std::vector<LigneBanque>& banque,
                                 const LignesJournal& journal,
                                 const std::array<std::string, NombreTypesColonnes>& libelles, char separateur) {
  TextesRangeeBanque t;
  // A Place of 0 or beyond the statement leaves the bank columns empty; column 3 always stays
  // blank as the gap.
  if (r.Place >= 1 && static_cast<std::size_t>(r.Place) <= banque.size()) {
    const LigneBanque& l = banque[r.Place - 1];
    t.colonnes[0] = JourEtMois(l.Jour, l.Mois);
    t.colonnes[1] = l.Libelle;
    t.colonnes[2] = TexteMontantBanque(l);
    t.couleurBanque = l.Couleur;
  }
  if (const Ecriture* e = LigneJournal(journal, r)) {
    t.colonnes[4] = JourEtMois(e->Jour, e->Mois);
    t.colonnes[5] = e->Libelle.sansEspacesFin();
    std::string montant = FormatCourt(MontantSigne(*e));
    // Every point of the short form is replaced by separateur.
    std::replace(montant.begin(), montant.end(), '.', separateur);
    t.colonnes[6] = std::move(montant);
    if (e->Destination >= 0 && e->Destination < NombreTypesColonnes) t.colonnes[7] = libelles[e->Destination];
    if (e->Coche) t.colonnes[8] = "X";
    t.couleurJournal = EstRecette(*e) ? CouleurCredit : CouleurDebit;
  }
  return t;
}

bool Cocher(LignesJournal& journal, const RangeeBanque& r, bool& lignesModifiees) {
  if (!LigneJournal(journal, r)) return false;
  Ecriture& e = journal[r.MoisJournal][r.IndexJournal];
  e.Coche = !e.Coche;
  lignesModifiees = true;
  return true;
}

std::vector<ElementListe> ChoixDestinations(const std::array<std::string, 51>& listeDestinations) {
  // The four fixed choices come first, in this order; after them entry 4 gives kind 1 and entry 49
  // gives kind 46.
  std::vector<ElementListe> l = {
      {"Compte du Praticien", 53}, {"Amortir", 51}, {"Retrocéder", 52}, {"Virement fond SCM", 100}};
  // Entries 4..49 always hold their ten-character "Cpt: n" prefix; a column in use has a label after it.
  for (int i = 4; i <= 49; ++i)
    if (!Blanc(SousTexte(listeDestinations[i], 10, listeDestinations[i].size())))
      l.push_back({listeDestinations[i], static_cast<std::int16_t>(i - 3)});
  return l;
}

std::vector<ElementListe> ChoixRecettes(const std::array<std::string, 7>& listeRecettes) {
  std::vector<ElementListe> l;
  // Blank entries are skipped, so a choice's list position may differ from its entry number, but
  // its kind still comes from TypesRecettes[i - 1].
  for (int i = 1; i <= 6; ++i)
    if (!Blanc(listeRecettes[i])) l.push_back({listeRecettes[i], static_cast<std::int16_t>(TypesRecettes[i - 1])});
  return l;
}

std::optional<Ecriture> LigneAPasser(const LigneBanque& l, std::optional<std::int16_t> choix) {
  if (!choix || !DateValide(l)) return std::nullopt;
  Ecriture e;
  e.Jour = l.Jour;
  e.Mois = l.Mois;
  e.Libelle = l.Libelle;
  Monnaie m = MontantBanque(l.Montant);
  // The sign is dropped; whether the line is a credit or a debit is decided by estCredit below.
  if (m < Monnaie{}) m = -m;
  e.Montant = m;
  e.MontantHT = m;
  if (l.estCredit()) {
    e.TypeRecette = *choix;
  } else {
    e.Destination = *choix;
    e.Origine = 60;
    // An expense column gets its full amount as professional, as a new line typed in the grid does.
    if (EstColonneFrais(*choix) || Famille(*choix) == FamilleType::ChargesFacultatives)
      e.PourcentPro = Monnaie::depuisEntier(100);
  }
  return e;
}

}  // namespace qjk
