// Lines written into several months.
#include "core/entry/plusieurs_mois.h"

#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/entry/saisie_nombres.h"

namespace qjk {
namespace {

namespace M = MessagesSaisie;
namespace S = MessagesSerie;

// The leading number of t to the nearest whole number; 0 when there is none.
int EntierArrondi(std::string_view t) {
  // Text that cannot be read gives 0, which every check of LitSerieMois then refuses as below 1.
  const std::optional<Monnaie> v = LitMontantSaisi(t);
  if (!v) return 0;
  // Typed amounts stay below a billion: the quotient fits.
  return static_cast<int>(DiviseArrondiPair(v->dixMilliemes(), Monnaie::Echelle));
}

// Returns a refusal with a default line and no months.
LignesSerie Refuse(ChampSaisie champ, std::string_view message) {
  LignesSerie l;
  l.refus = RefusSaisie{champ, std::string(message)};
  return l;
}

// The line's own refusal comes first. The month boxes are read only for a line that was accepted.
LignesSerie AvecMois(const LigneSaisie& l, const ChampsMois& m) {
  LignesSerie r{l.ligne, {}, l.refus};
  if (r.refus) return r;
  SerieMois s = LitSerieMois(m);
  r.mois = std::move(s.mois);
  r.refus = std::move(s.refus);
  return r;
}

}  // namespace

// The boxes are checked in order: first month, last month, their order, then frequency. Only the
// first fault is reported. The first month stops at NombreMois-1 because the last must be strictly
// greater. For example, 2, 12 and step 3 give months 2, 5, 8 and 11.
SerieMois LitSerieMois(const ChampsMois& s) {
  SerieMois r;
  const int premier = EntierArrondi(s.PremierMois);
  const int dernier = EntierArrondi(s.DernierMois);
  const int pas = EntierArrondi(s.Pas);
  if (premier < 1 || premier > NombreMois - 1) {
    r.refus = RefusSaisie{ChampSaisie::PremierMois, std::string(S::PremierMois)};
  } else if (dernier < 1 || dernier > NombreMois) {
    r.refus = RefusSaisie{ChampSaisie::DernierMois, std::string(S::DernierMois)};
  } else if (dernier <= premier) {
    r.refus = RefusSaisie{ChampSaisie::DernierMois, std::string(S::Ordre)};
  } else if (pas < 1 || pas > NombreMois) {
    r.refus = RefusSaisie{ChampSaisie::Pas, std::string(S::Pas)};
  } else {
    for (int m = premier; m <= dernier; m += pas) r.mois.push_back(m);
  }
  return r;
}

// Any valid month stands in for the Mois box, which the series does not use.
LignesSerie SerieRecette(const Compta& c, ChampsRecette s, const ChampsMois& m) {
  s.Mois = "1";
  return AvecMois(LigneRecette(c, s), m);
}

LignesSerie SerieDepense(const Compta& c, ChampsDepense s, const ChampsMois& m) {
  s.Mois = "1";
  return AvecMois(LigneDepense(c, s), m);
}

// A day of 0 shows an empty box. For example, a line of month 4 with pas 2 suggests months 2 to
// 12: 2, 4, 6, 8, 10, 12.
ChampsRecupLigne ChampsRecupInitiaux(const Ecriture& source, int pas, char separateur) {
  ChampsRecupLigne s;
  s.Jour = source.Jour > 0 ? std::to_string(source.Jour) : std::string();
  s.Libelle = std::string(source.Libelle.sansEspacesFin());
  s.Montant = TexteMontantSaisi(source.Montant, separateur);
  s.mois.PremierMois = pas == 2 && source.Mois % 2 == 0 ? "2" : "1";
  s.mois.DernierMois = "12";
  s.mois.Pas = std::to_string(pas);
  return s;
}

// The boxes are checked as day, label, then amount, using the expense dialog's messages for the
// label and the amount.
LignesSerie SerieRecup(const Compta& cible, const Ecriture& source, const ChampsRecupLigne& s) {
  if (SaisieVide(s.Jour)) return Refuse(ChampSaisie::Jour, M::JourVide);
  const auto jour = LitEntierBorne(s.Jour, 1, 31);
  if (!jour) return Refuse(ChampSaisie::Jour, M::JourHorsLimites);
  if (SaisieVide(s.Libelle)) return Refuse(ChampSaisie::Libelle, M::LibelleDepenseVide);
  if (SaisieVide(s.Montant)) return Refuse(ChampSaisie::Montant, M::MontantDepenseVide);
  const std::optional<Monnaie> montant = LitMontantSaisi(s.Montant);
  if (!montant) return Refuse(ChampSaisie::Montant, M::MontantNonValide);

  LigneSaisie l{source, {}};
  Ecriture& e = l.ligne;
  e.Jour = static_cast<std::int16_t>(*jour);
  e.Libelle = s.Libelle;
  // Without VAT both amounts take the typed value. With VAT and an unchanged amount, the source's
  // MontantHT is kept. A changed amount has its HT recomputed by HTdeTTC at the line's rate.
  if (!cible.GereTVA) {
    e.Montant = e.MontantHT = *montant;
  } else if (*montant != source.Montant) {
    e.Montant = *montant;
    HTdeTTC(e);
  }
  e.NoJustificatif = 0;
  e.ModePaiement = std::string_view{};
  e.Coche = false;
  return AvecMois(l, s.mois);
}

// A single copy is reused and only its Mois changes between inserts. The recompute runs once, and
// only when at least one month took the line.
AjoutSerie AjouteSerie(Compta& c, ResultatsCalcul& r, const Ecriture& l, const std::vector<int>& mois) {
  AjoutSerie a;
  Ecriture copie = l;
  for (int m : mois) {
    copie.Mois = static_cast<std::int16_t>(m);
    if (InsereLigne(c, copie) == Insertion::MoisPlein) a.refus.push_back(MessageMoisPlein(m));
    else ++a.inserees;
  }
  if (a.inserees > 0) CalculeCompta(c, r);
  return a;
}

}  // namespace qjk
