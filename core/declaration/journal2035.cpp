// The 2035 fills on an open journal.
#include "core/declaration/journal2035.h"

#include <filesystem>

#include "core/compute/calcul_compta.h"

namespace qjk {
namespace {

// The flags of the files a fill changed.
ResultatRemplissage2035 Note(Compta& c, ResultatRemplissage2035 r) {
  // Flags are only ever raised here, never cleared, so a fill that changed nothing leaves earlier
  // modifications marked.
  if (r.donneesModifiees) c.Modifs.DonneesModifiees = true;
  if (r.correspondanceModifiee) c.Modifs.StructureModifiee = true;
  return r;
}

}  // namespace

// The members are declared in the order resultats_, importes_, regularisations_, entrees_, so
// entrees_ is initialised last. This lets it bind references to the totals and arrays that already
// exist, and the body then fills those arrays through the same references.
Entrees2035::Entrees2035(const Compta& c)
    : resultats_(std::make_unique<ResultatsCalcul>()),
      entrees_{c.Lignes, resultats_->TotauxAnnee, c.GereTVA, c.OptionsRecettes, c.LibellesColonnes,
               importes_, regularisations_} {
  // The year's totals whatever CalculAuto says, without touching the journal's own results.
  CalculeComptaForce(c, *resultats_);
  // Kinds 0..100 are copied, the full range of AjustementsParType.
  for (int k = 0; k <= 100; ++k) {
    importes_[k] = c.FraisImportes[k].Montant;
    regularisations_[k] = c.Regularisations[k].Montant;
  }
}

std::span<const GainDivers> Gains2035(const Compta& c) {
  return std::span<const GainDivers>(c.GainsDivers).first(NombreGainsDivers);
}

bool Ouvre2035(Compta& c, Mode2035 mode) {
  // Only the table's own opening decides the returned value; the correspondence preparation's
  // result is discarded, and no modified flag is set.
  const bool change = Ouvre2035(c.Declaration2035, c.Version2035);
  if (mode == Mode2035::Correspondance) PrepareCorrespondance2035(c.Correspondance2035, c.Version2035, c.LibellesColonnes);
  return change;
}

Grille2035 ConstruitGrille2035(const Compta& c, Mode2035 mode) {
  return ConstruitGrille2035(c.Declaration2035, c.Version2035, mode, c.Correspondance2035);
}

ResultatSaisie2035 ValideSaisie2035(Compta& c, Grille2035& g, Mode2035 mode, int rangee, int colonne,
                                    std::string_view texte) {
  ResultatSaisie2035 r =
      ValideSaisie2035(g, c.Declaration2035, c.Version2035, c.Correspondance2035, mode, rangee, colonne, texte);
  // The same flag mapping as Note, but from ResultatSaisie2035, whose correspondence flag is named
  // structureModifiee.
  if (r.donneesModifiees) c.Modifs.DonneesModifiees = true;
  if (r.structureModifiee) c.Modifs.StructureModifiee = true;
  return r;
}

ResultatRemplissage2035 RemplitRecettesEtFrais(Compta& c, const ReponsesRecettesEtFrais& r) {
  // The Entrees2035 lives until the fill returns, since e.entrees() refers to the totals and
  // arrays it owns.
  const Entrees2035 e(c);
  return Note(c, RemplitRecettesEtFrais(c.Declaration2035, c.Version2035, c.Correspondance2035, e.entrees(), r));
}

ResultatRemplissage2035 RemplitAmortissements(Compta& c, const std::optional<AmortissementsAnnee>& a) {
  return Note(c, RemplitAmortissements(c.Declaration2035, c.Version2035, a));
}

ResultatRemplissage2035 RemplitGainsDivers(Compta& c) {
  return Note(c, RemplitGainsDivers(c.Declaration2035, c.Version2035, Gains2035(c)));
}

AmortissementsAnnee Amortissements2035(const TableauAmortissementsAnnee& t) {
  return {t.TotalAmortissementsAnnee, t.TotalImmobilisationsAnnee};
}

std::optional<AmortissementsAnnee> AmortissementsAnneeProposee(const Compta& c, std::chrono::year anneeEnCours) {
  const std::optional<int> annee = AnneeParDefaut(std::filesystem::path(c.NomCompta), anneeEnCours);
  // No year from the file name gives nullopt, which RemplitAmortissements treats as "change
  // nothing".
  if (!annee) return std::nullopt;
  // The separator only shapes the rate column, which the 2035 does not read.
  return Amortissements2035(CalculeAmortissementsAnnee(c.Registre, *annee, '.'));
}

void Efface2035(Compta& c) {
  Efface2035(c.Declaration2035, c.Correspondance2035);
  // Both flags are set unconditionally, even when the table and correspondence were already empty.
  c.Modifs.DonneesModifiees = true;
  c.Modifs.StructureModifiee = true;
}

ResultatRemplissage2035 RemplitTout2035(Compta& c, std::chrono::year anneeEnCours) {
  // Default answers: the correspondence counts as checked and "Effacer la totalité ?" as No, so
  // nothing is erased first.
  ResultatRemplissage2035 r = RemplitRecettesEtFrais(c, {});
  // A braced list is evaluated in order: depreciation, then gains.
  for (const ResultatRemplissage2035& suite :
       {RemplitAmortissements(c, AmortissementsAnneeProposee(c, anneeEnCours)), RemplitGainsDivers(c)}) {
    // Only messages and the data flag are merged. The correspondence flag is the first fill's
    // alone, and each call has already set c's flags through Note.
    r.messages.insert(r.messages.end(), suite.messages.begin(), suite.messages.end());
    r.donneesModifiees = r.donneesModifiees || suite.donneesModifiees;
  }
  return r;
}

}  // namespace qjk
