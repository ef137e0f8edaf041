// Reader and writer of the lines file.
#include "core/workspace/fichier_lignes.h"

#include "core/workspace/fichiers.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fichier.h"

namespace qjk {
namespace {

constexpr int ChampsParLigne = 29;

bool HorsLimites(std::int16_t& v, int min, int max) {
  if (v >= min && v <= max) return false;
  v = 0;
  return true;
}

// Fills record field k (0..28) from its file line.
void LitChamp(Ecriture& e, int k, std::string_view l) {
  switch (k) {
    case 0: e.Jour = LitEntier16(l); break;
    case 1: e.Mois = LitEntier16(l); break;
    case 2: e.Libelle = LitTexteFichier(l); break;
    case 3: e.Montant = LitMontant(l); break;
    case 4: e.MontantHT = LitMontant(l); break;
    case 5: e.NoJustificatif = LitEntier32(l); break;
    case 6: e.PourcentPro = LitMontant(l); break;
    case 7: e.Origine = LitEntier16(l); break;
    case 8: e.Destination = LitEntier16(l); break;
    case 9: e.Reserve1 = LitEntier16(l); break;
    case 10: e.TypeRecette = LitEntier16(l); break;
    case 11: e.Coche = LitEntier16(l); break;
    case 12: e.Reserve2 = LitEntier16(l); break;
    case 13: e.ModePaiement = LitTexteFichier(l); break;
    case 14: e.Medecin = LitEntier16(l); break;
    case 15: e.ModeRepartition = LitEntier16(l); break;
    case 26: e.Reserve3 = LitTexteFichier(l); break;
    case 27: e.TauxTVA = LitEntier16(l); break;
    case 28: e.Reserve4 = LitEntier16(l); break;
    default: e.PartsManuelles[k - 16] = LitMontant(l); break;  // 16..25
  }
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
  c.SoldeInitial = LitMontant(f.suivante());
  for (int a = 1; a <= NombreMedecins; ++a) {
    if (f.fin()) {
      r.tronque = true;
      return r;
    }
    c.SoldeInitialMedecin[a] = LitMontant(f.suivante());
  }
  while (!f.fin()) {
    Ecriture e;
    for (int k = 0; k < ChampsParLigne; ++k) {
      if (k > 0 && f.fin()) {
        r.tronque = true;
        return r;
      }
      LitChamp(e, k, f.suivante());
    }
    if (e.Mois < 1 || e.Mois > NombreMois || e.Jour < 1 || e.Jour > 31) {
      ++r.enregistrementsIgnores;
      continue;
    }
    int corriges = HorsLimites(e.Origine, 0, 200) + HorsLimites(e.Destination, 0, 200) +
                   HorsLimites(e.TypeRecette, 0, 200) + HorsLimites(e.Medecin, 0, NombreMedecins) +
                   HorsLimites(e.ModeRepartition, 0, 5);
    r.valeursCorrigees += corriges;
    c.NoJustificatifMax = std::max(c.NoJustificatifMax, e.NoJustificatif);
    // Files written before VAT was managed hold no amount excluding tax.
    if (e.MontantHT.estNul() && !e.Montant.estNul()) {
      e.MontantHT = e.Montant;
      e.TauxTVA = 0;
    }
    c.LigneCourante = e;
    if (InsereLigne(c) == Insertion::MoisPlein) ++r.lignesRefusees;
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
  AjouteLigne(s, FormatDecimalFichier(c.SoldeInitial));
  for (int a = 1; a <= NombreMedecins; ++a) AjouteLigne(s, FormatDecimalFichier(c.SoldeInitialMedecin[a]));
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) {
      const Ecriture& e = c.Lignes[m][p];
      AjouteLigne(s, FormatEntierFichier(e.Jour));
      AjouteLigne(s, FormatEntierFichier(e.Mois));
      AjouteLigne(s, EcritTexteFichier(e.Libelle.texte()));
      AjouteLigne(s, FormatDecimalFichier(e.Montant));
      AjouteLigne(s, FormatDecimalFichier(e.MontantHT));
      AjouteLigne(s, std::to_string(e.NoJustificatif));
      AjouteLigne(s, FormatPourcentFichier(e.PourcentPro));
      for (std::int16_t v : {e.Origine, e.Destination, e.Reserve1, e.TypeRecette, e.Coche, e.Reserve2})
        AjouteLigne(s, FormatEntierFichier(v));
      AjouteLigne(s, EcritTexteFichier(e.ModePaiement.texte()));
      AjouteLigne(s, FormatEntierFichier(e.Medecin));
      AjouteLigne(s, FormatEntierFichier(e.ModeRepartition));
      for (int k = 0; k < 10; ++k) AjouteLigne(s, FormatDecimalFichier(e.PartsManuelles[k]));
      AjouteLigne(s, EcritTexteFichier(e.Reserve3.texte()));
      AjouteLigne(s, FormatEntierFichier(e.TauxTVA));
      AjouteLigne(s, FormatEntierFichier(e.Reserve4));
    }
  }
  return s;
}

std::optional<std::string> EcritLignes(Compta& c, const std::filesystem::path& base) {
  auto erreur = EcritFichierJournal(base, ".qjk", ".zjk", ContenuLignes(c));
  if (!erreur) c.LignesModifiees = 0;
  return erreur;
}

}  // namespace qjk
