// Reader and writer of the lines file.
#include "core/workspace/fichier_lignes.h"

#include <algorithm>

#include "core/workspace/champs.h"

namespace qjk {

// The 29 file lines of a line record.
template <class V, class E>
void ChampsEcriture(V& v, E& e) {
  // The order of these calls is the file layout; reader and writer both go through this one list.
  v.entier(e.Jour);
  v.entier(e.Mois);
  v.texte(e.Libelle);
  v.montant(e.Montant);
  v.montant(e.MontantHT);
  v.nombre(e.NoJustificatif);
  v.pourcent(e.PourcentPro);
  v.entier(e.Origine);
  v.entier(e.Destination);
  v.entier(e.Reserve1);
  v.entier(e.TypeRecette);
  v.coche(e.Coche);
  v.entier(e.Reserve2);
  v.texte(e.ModePaiement);
  v.entier(e.Medecin);
  v.entier(e.ModeRepartition);
  for (int a = 0; a < NombreMedecins; ++a) v.montant(e.PartsManuelles[a]);
  v.texte(e.Reserve3);
  v.entier(e.TauxTVA);
  v.entier(e.Reserve4);
}

// The opening balances that head the file.
template <class V, class C>
void ChampsSoldes(V& v, C& c) {
  v.montant(c.SoldeInitial);
  // Associate balances are indexed from 1 to NombreMedecins, while PartsManuelles above is indexed
  // from 0.
  for (int a = 1; a <= NombreMedecins; ++a) v.montant(c.SoldeInitialMedecin[a]);
}

namespace {

// Returns true when the value was out of range and reset to 0, so that the sum below counts
// corrections.
bool HorsLimites(std::int16_t& v, int min, int max) {
  if (v >= min && v <= max) return false;
  v = 0;
  return true;
}

}  // namespace

std::vector<std::string> AvertissementsLignes(const RapportLignes& l, const std::string& fichier) {
  std::vector<std::string> v;
  if (l.illisible) v.push_back("Le fichier " + fichier + " n'a pas pu être lu.");
  if (l.tronque) v.push_back("Le fichier " + fichier + " est incomplet : sa dernière écriture n'a pas été lue.");
  if (l.enregistrementsIgnores > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(l.enregistrementsIgnores) +
                " écriture(s) au jour ou au mois invalide, non lue(s).");
  if (l.lignesRefusees > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(l.lignesRefusees) +
                " écriture(s) de trop dans un mois de 250 lignes, non lue(s).");
  if (l.valeursCorrigees > 0)
    v.push_back("Le fichier " + fichier + " contient " + std::to_string(l.valeursCorrigees) +
                " valeur(s) hors limites, remise(s) à 0.");
  return v;
}

RapportLignes LitContenuLignes(Compta& c, std::string_view octets) {
  RapportLignes r;
  LecteurLignes f(octets);
  LecteurChamps soldes(f);
  ChampsSoldes(soldes, c);
  // When the balances are cut short, no line is read.
  if (!soldes.ok()) {
    r.tronque = true;
    return r;
  }
  while (!f.fin()) {
    Ecriture e;
    LecteurChamps champs(f);
    ChampsEcriture(champs, e);
    // The record is local, so a cut record is never inserted.
    if (!champs.ok()) {
      r.tronque = true;
      return r;
    }
    // Day 31 is accepted in every month; only values outside 1..31 and months outside
    // 1..NombreMois are dropped.
    if (e.Mois < 1 || e.Mois > NombreMois || e.Jour < 1 || e.Jour > 31) {
      ++r.enregistrementsIgnores;
      continue;
    }
    // Each field reset adds one: Medecin at NombreMedecins + 1 and ModeRepartition at 7 count 2.
    int corriges = HorsLimites(e.Origine, 0, 200) + HorsLimites(e.Destination, 0, 200) +
                   HorsLimites(e.TypeRecette, 0, 200) + HorsLimites(e.Medecin, 0, NombreMedecins) +
                   HorsLimites(e.ModeRepartition, 0, 5);
    r.valeursCorrigees += corriges;
    // Raised before insertion, so a record refused by a full month still counts toward the highest
    // voucher number.
    c.NoJustificatifMax = std::max(c.NoJustificatifMax, e.NoJustificatif);
    // Files written before VAT was managed hold no amount excluding tax.
    if (e.MontantHT.estNul() && !e.Montant.estNul()) {
      e.MontantHT = e.Montant;
      e.TauxTVA = 0;
    }
    if (InsereLigne(c, e) == Insertion::MoisPlein) ++r.lignesRefusees;
  }
  return r;
}

RapportLignes ChargeLignes(Compta& c, const std::filesystem::path& base) {
  auto lit = [&c](std::string_view o) { return LitContenuLignes(c, o); };
  return ChargeFichierJournal<RapportLignes>(base, ".qjk", lit);
}

std::string ContenuLignes(const Compta& c) {
  std::string s;
  s.reserve(1024);
  EcrivainChamps v(s);
  ChampsSoldes(v, c);
  for (int m = 1; m <= NombreMois; ++m)
    for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) ChampsEcriture(v, c.Lignes[m][p]);
  return s;
}

std::optional<std::string> EcritLignes(const Compta& c, const std::filesystem::path& base) {
  return EcritFichierJournal(base, ".qjk", ".zjk", ContenuLignes(c));
}

}  // namespace qjk
