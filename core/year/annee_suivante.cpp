// Next year's journal.
#include "core/year/annee_suivante.h"

#include <memory>

#include "core/compute/calcul_compta.h"

namespace qjk {

// Checks run in order: empty name, the reserved name, an invalid name, the old journal's own name,
// then an existing journal; base is set only when every check passes.
ExamenNomAnneeSuivante ExamineNomAnneeSuivante(const std::filesystem::path& dossier, std::string_view saisie,
                                               const std::filesystem::path& ancienne, const Espace& espace) {
  ExamenNomAnneeSuivante r;
  const ExamenNom e = ExamineNomCarnolet(dossier, saisie);
  switch (e.etat) {
    case EtatNom::Vide: r.vide = true; return r;
    case EtatNom::Structure: r.refus = "Ne pas utiliser le nom 'structure'"; return r;
    case EtatNom::Invalide: r.refus = "Nom non valide, redonner un nom"; return r;
    case EtatNom::Existe:
    case EtatNom::Ok: break;
  }
  // Tested before existence: the old journal exists under its own name, so the more precise
  // refusal comes first.
  if (MemeCarnolet(e.base, ancienne)) r.refus = "Ne pas donner le même nom!!";
  // A journal only in memory under that name would be overwritten by one of the two saves.
  else if (e.etat == EtatNom::Existe || espace.SlotDe(e.base) >= 0) r.refus = "Un carnolet existe déjà avec ce nom";
  else r.base = e.base;
  return r;
}

void PrepareAnneeSuivante(Compta& n, const Compta& a, const std::filesystem::path& base) {
  // The computation runs on a, whatever its CalculAuto says, before anything of n changes; n may
  // be another slot but must not be a itself, which the copy below would then make pointless.
  auto r = std::make_unique<ResultatsCalcul>();
  CalculeComptaForce(a, *r);
  const int dernieres = NombreLignes(a, NombreMois);

  // The whole journal is copied, so everything not cleared below (structure, associates, settings,
  // assets, labels, help texts) carries over.
  n = a;
  n.NomCompta = base.string();
  for (auto& mois : n.Lignes) mois.fill(LigneVide);
  n.NoJustificatifMax = 0;
  n.SoldeInitial = r->SoldeLigne[NombreMois][dernieres];
  n.SoldeInitialMedecin.fill({});
  // Associates' balances carry over only in a group journal; otherwise all stay at the zero just
  // filled. Index 0 is never set.
  if (n.Groupe)
    for (int m = 1; m <= NombreMedecins; ++m) n.SoldeInitialMedecin[m] = r->SoldeLigneMedecin[NombreMois][dernieres][m];

  // The year's own figures; the 2035 labels and the help texts stay.
  for (int k = 1; k <= 49; ++k) {
    n.FraisImportes[k] = {};
    n.Declaration2035[k].MontantDetail = {};
    n.Declaration2035[k].MontantLigne = {};
  }
  for (int k = 0; k <= 99; ++k) n.Regularisations[k] = {};
  for (std::size_t m = 0; m <= 13; ++m) n.NotesMois[m].clear();
  n.GainsDivers = {};
  n.ReservesAides = {};

  n.MoisCourant = 1;
  n.PresentationCourante = 0;
  ChoisitPresentation(n, 0);
  // Every modified flag is set so that the caller's save writes each file of the new journal.
  n.Modifs = Modifications::Toutes();
}

namespace {

bool MemeJourEtLibelle(const Ecriture& x, const Ecriture& y) { return x.Jour == y.Jour && x.Libelle == y.Libelle; }

// The scan stops at the first empty line: the lines of a month are held packed from its start.
bool MoisContient(const Compta& a, int m, const Ecriture& x) {
  for (int p = 0; p < LignesParMois && !a.Lignes[m][p].estVide(); ++p)
    if (MemeJourEtLibelle(a.Lignes[m][p], x)) return true;
  return false;
}

}  // namespace

LignesRepetitives TrouveLignesRepetitives(const Compta& a) {
  struct Passe {
    int moisA, moisB, periode;
  };
  // Each pass pairs month A with month B; for a period of 2 the month between is moisA + 1, e.g.
  // October for the pass {9, 11, 2}.
  static constexpr Passe passes[] = {{11, 12, 1}, {9, 10, 1}, {9, 11, 2}, {8, 10, 2}};
  LignesRepetitives r;
  // Unlike MoisContient, this also compares the amount, so the same day and wording with a
  // different amount can be proposed again by a later pass.
  auto dejaProposee = [&r](const Ecriture& x) {
    for (const PropositionRepetitive& p : r.propositions)
      if (MemeJourEtLibelle(p.ligne, x) && p.ligne.Montant == x.Montant) return true;
    return false;
  };
  for (const Passe& passe : passes) {
    for (int px = 0; px < LignesParMois; ++px) {
      const Ecriture& x = a.Lignes[passe.moisA][px];
      if (x.estVide()) break;
      if (!MoisContient(a, passe.moisB, x)) continue;
      // Every other month: a line also found in the month between is a monthly one.
      if (passe.periode == 2 && MoisContient(a, passe.moisA + 1, x)) continue;
      if (dejaProposee(x)) continue;
      // Tested before adding, so at most MaxPropositions (301) lines are kept; finding one more
      // sets limiteAtteinte and ends every remaining pass.
      if (static_cast<int>(r.propositions.size()) >= MaxPropositions) {
        r.limiteAtteinte = true;
        return r;
      }
      r.propositions.push_back({x, passe.periode});
    }
  }
  return r;
}

std::string QuestionAnneeSuivante(std::string_view nomCompta) {
  return "Voulez-vous bien créer la compta de l'année qui suit la compta " + std::string(nomCompta) + " ?";
}

}  // namespace qjk
