// Checks and lines of the entry dialogs.
#include "core/entry/saisie_ligne.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/compute/arrondi.h"
#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/compute/partage.h"
#include "core/entry/listes_saisie.h"
#include "core/entry/saisie_nombres.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

namespace M = MessagesSaisie;

// Wraps a field and a message as a refusal.
std::optional<RefusSaisie> Refus(ChampSaisie champ, std::string_view message) {
  return RefusSaisie{champ, std::string(message)};
}

// Leading spaces are skipped, so "  +80" counts as starting with a plus.
bool CommenceParPlus(std::string_view t) {
  const auto i = t.find_first_not_of(' ');
  return i != std::string_view::npos && t[i] == '+';
}

// Day and month, in the order of the form.
std::optional<RefusSaisie> JourEtMois(std::string_view jour, std::string_view mois, Ecriture& e) {
  // Neither day nor month is written into the line until both have passed their checks.
  if (SaisieVide(jour)) return Refus(ChampSaisie::Jour, M::JourVide);
  const auto j = LitEntierBorne(jour, 1, 31);
  if (!j) return Refus(ChampSaisie::Jour, M::JourHorsLimites);
  if (SaisieVide(mois)) return Refus(ChampSaisie::Mois, M::MoisVide);
  const auto m = LitEntierBorne(mois, 1, NombreMois);
  if (!m) return Refus(ChampSaisie::Mois, M::MoisHorsLimites);
  e.Jour = static_cast<std::int16_t>(*j);
  e.Mois = static_cast<std::int16_t>(*m);
  return std::nullopt;
}

// The amount, then the rate and the amount excluding tax of a journal that manages VAT. lit
// reads an amount with the dialog's sign rule.
template <class Lecture>
std::optional<RefusSaisie> Montants(const Compta& c, std::string_view montant, std::string_view taux,
                                    std::string_view ht, std::string_view messageVide, Lecture lit, Ecriture& e) {
  // The checks run in order: empty amount, unreadable amount, rate, empty HT, unreadable HT.
  // Without VAT, MontantHT copies the amount, the rate becomes 0, and the rate and HT boxes are
  // not read.
  if (SaisieVide(montant)) return Refus(ChampSaisie::Montant, messageVide);
  const std::optional<Monnaie> ttc = lit(montant);
  if (!ttc) return Refus(ChampSaisie::Montant, M::MontantNonValide);
  e.Montant = *ttc;
  if (!c.GereTVA) {
    e.MontantHT = *ttc;
    e.TauxTVA = 0;
    return std::nullopt;
  }
  const std::optional<std::int16_t> t = LitTauxTVA(taux);
  if (!t) return Refus(ChampSaisie::TVA, M::TauxNonValide);
  if (SaisieVide(ht)) return Refus(ChampSaisie::HT, M::HTVide);
  const std::optional<Monnaie> h = lit(ht);
  if (!h) return Refus(ChampSaisie::HT, M::HTNonValide);
  e.MontantHT = *h;
  e.TauxTVA = *t;
  return std::nullopt;
}

// Blank is 0; otherwise a whole number that a line can hold.
std::optional<RefusSaisie> Justificatif(std::string_view texte, Ecriture& e) {
  if (SaisieVide(texte)) return std::nullopt;
  // The range runs from 0 to the largest int32, so the cast below cannot overflow. A blank box
  // leaves the line's number as LigneVide had it.
  const auto n = LitEntierBorne(texte, 0, std::numeric_limits<std::int32_t>::max());
  if (!n) return Refus(ChampSaisie::Justificatif, M::JustificatifNonValide);
  e.NoJustificatif = static_cast<std::int32_t>(*n);
  return std::nullopt;
}

template <class Liste>
bool Choisi(const Liste& l, int rangee) {
  // A row of -1, meaning nothing chosen, or one past the end of the list is refused.
  return rangee >= 0 && rangee < static_cast<int>(l.size());
}

// A receipt amount keeps its sign as typed.
std::optional<Monnaie> MontantRecette(std::string_view t) { return LitMontantSaisi(t); }

// The other VAT box from the typed one, by calcul, to cents.
template <class Calcul>
std::optional<std::string> EnPhase(std::string_view saisi, std::string_view taux, char separateur, Calcul calcul) {
  // An unreadable rate gives nullopt, and the caller then leaves the other box alone. An
  // unreadable amount gives an empty string, which clears the other box. The result is rounded to
  // cents.
  const std::optional<std::int16_t> t = LitTauxTVA(taux);
  if (!t) return std::nullopt;
  const std::optional<Monnaie> v = LitMontantSaisi(saisi);
  if (!v) return std::string();
  Ecriture e;
  e.TauxTVA = *t;
  const Monnaie autre = ArrondiCentimes(calcul(e, *v));
  // A refund typed "+80" stays a refund in the other box.
  return (CommenceParPlus(saisi) ? "+" : "") + TexteMontantSaisi(autre, separateur);
}

}  // namespace

// Expenses are stored positive and a leading "+" marks a refund, stored negative. So "80" and
// "-80" both give 80, while "+80" gives the negative of its reading.
std::optional<Monnaie> MontantDepense(std::string_view texte) {
  const std::optional<Monnaie> v = LitMontantSaisi(texte);
  if (!v) return std::nullopt;
  if (CommenceParPlus(texte)) return -*v;
  return *v < Monnaie{} ? -*v : *v;
}

LigneSaisie LigneRecette(const Compta& c, const ChampsRecette& s) {
  // The line starts as LigneVide and is filled in the dialog's order. The first refusal is
  // returned with whatever was filled so far.
  LigneSaisie r{LigneVide, {}};
  Ecriture& e = r.ligne;
  if ((r.refus = JourEtMois(s.Jour, s.Mois, e))) return r;
  if (SaisieVide(s.Libelle)) {
    r.refus = Refus(ChampSaisie::Libelle, M::LibelleRecetteVide);
    return r;
  }
  e.Libelle = s.Libelle;
  if ((r.refus = Montants(c, s.Montant, s.TVA, s.HT, M::MontantRecetteVide, MontantRecette, e))) return r;
  const std::vector<ElementListe> origines = ListeOriginesRecette(c);
  if (!Choisi(origines, s.Origine)) {
    r.refus = Refus(ChampSaisie::Origine, M::OrigineVide);
    return r;
  }
  // The code comes from the same list the dialog shows, indexed by the chosen row.
  e.TypeRecette = origines[s.Origine].Code;
  if ((r.refus = Justificatif(s.Justificatif, e))) return r;
  // A doctor number outside 1..NombreAssocies is stored as 0.
  e.Medecin = static_cast<std::int16_t>(s.Medecin >= 1 && s.Medecin <= NombreAssocies(c) ? s.Medecin : 0);
  e.Coche = s.Coche;
  return r;
}

LigneSaisie LigneDepense(const Compta& c, const ChampsDepense& s) {
  LigneSaisie r{LigneVide, {}};
  Ecriture& e = r.ligne;
  if ((r.refus = JourEtMois(s.Jour, s.Mois, e))) return r;
  if (SaisieVide(s.Libelle)) {
    r.refus = Refus(ChampSaisie::Libelle, M::LibelleDepenseVide);
    return r;
  }
  e.Libelle = s.Libelle;
  if ((r.refus = Montants(c, s.Montant, s.TVA, s.HT, M::MontantDepenseVide, MontantDepense, e))) return r;
  const std::vector<ElementListe> origines = ListeOriginesDepense(c);
  if (!Choisi(origines, s.Origine)) {
    r.refus = Refus(ChampSaisie::Origine, M::OrigineVide);
    return r;
  }
  e.Origine = origines[s.Origine].Code;
  const std::vector<ElementListe> destinations = ListeFraisDepense(c);
  if (!Choisi(destinations, s.Destination)) {
    r.refus = Refus(ChampSaisie::Destination, M::DestinationVide);
    return r;
  }
  e.Destination = destinations[s.Destination].Code;
  // The percentage is read as an amount, and only text that cannot be read is refused.
  const std::optional<Monnaie> pourcentage = LitMontantSaisi(s.Pourcentage);
  if (!pourcentage) {
    r.refus = Refus(ChampSaisie::Pourcentage, M::PourcentageNonValide);
    return r;
  }
  e.PourcentPro = *pourcentage;
  if ((r.refus = Justificatif(s.Justificatif, e))) return r;
  e.ModePaiement = s.Cheque;
  e.Coche = s.Coche;
  // A split mode outside 1..5 falls back to mode 1.
  e.ModeRepartition = s.ModeRepartition >= 1 && s.ModeRepartition <= 5 ? s.ModeRepartition : 1;
  for (int a = 0; a < NombreMedecins; ++a) e.PartsManuelles[a] = s.PartsManuelles[a];
  // A split defined for another amount would share more or less than the expense.
  if (e.ModeRepartition == 5) {
    // Only the shares of the journal's associates are added. All-zero shares count as no manual
    // split and pass. For example, shares of 60 and 40 on an expense of 100 pass, while 60 and 30
    // are refused.
    Monnaie somme;
    bool definie = false;
    for (int a = 1; a <= NombreAssocies(c); ++a) {
      somme += e.PartsManuelles[a - 1];
      definie = definie || !e.PartsManuelles[a - 1].estNul();
    }
    if (definie && somme != e.Montant) r.refus = Refus(ChampSaisie::Repartition, M::SommeRepartition);
  }
  return r;
}

// The amount typed including tax gives HT through HTdeTTC at the typed rate.
std::optional<std::string> HTDepuisMontant(std::string_view montant, std::string_view taux, char separateur) {
  return EnPhase(montant, taux, separateur, [](Ecriture& e, Monnaie v) {
    e.Montant = v;
    HTdeTTC(e);
    return e.MontantHT;
  });
}

// The HT typed gives the amount including tax through TTCdeHT.
std::optional<std::string> MontantDepuisHT(std::string_view ht, std::string_view taux, char separateur) {
  return EnPhase(ht, taux, separateur, [](Ecriture& e, Monnaie v) {
    e.MontantHT = v;
    TTCdeHT(e);
    return e.Montant;
  });
}

BoitesTVA TauxChange(const BoitesTVA& b, BoiteTVA tapee, std::string_view taux, char separateur) {
  // The recompute starts from HT when the HT box was the one typed, or when the amount cannot be
  // read. Otherwise it starts from the amount. When neither box can be read, both stay as they
  // are.
  const bool montant = LitMontantSaisi(b.Montant).has_value();
  const bool ht = LitMontantSaisi(b.HT).has_value();
  BoitesTVA n = b;
  if (ht && (tapee == BoiteTVA::HT || !montant)) {
    if (auto m = MontantDepuisHT(b.HT, taux, separateur)) n.Montant = *m;
  } else if (montant) {
    if (auto h = HTDepuisMontant(b.Montant, taux, separateur)) n.HT = *h;
  }
  return n;
}

std::optional<std::int32_t> JustificatifSuivant(const Compta& c) {
  // At the largest int32 there is no next number, since adding 1 would overflow. A maximum of zero
  // or below gives 1.
  if (c.NoJustificatifMax == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return std::max(c.NoJustificatifMax, 0) + 1;
}

std::string TexteBoutonJustificatif(const Compta& c) {
  const auto n = JustificatifSuivant(c);
  // The button shows the next number followed by "<-", or "<-" alone when there is none.
  return (n ? std::to_string(*n) : std::string()) + "<-";
}

std::string_view PourcentageParDefaut(std::int16_t destination) {
  // The practitioner's account and the destinations that EstDestinationEntiere accepts default to
  // 0 percent, and all others to 100.
  const bool prive = Famille(destination) == FamilleType::ComptePraticien;
  return prive || EstDestinationEntiere(destination) ? "0" : "100";
}

AjoutLigne AjouteLigneSaisie(Compta& c, ResultatsCalcul& r, const Ecriture& l) {
  AjoutLigne a;
  // For a full month, a message is returned and there is no recompute. Otherwise InsereLigne fills
  // a.position and the journal is recomputed once.
  if (InsereLigne(c, l, &a.position) == Insertion::MoisPlein) {
    a.refus = MessageMoisPlein(l.Mois);
    return a;
  }
  CalculeCompta(c, r);
  return a;
}

}  // namespace qjk
