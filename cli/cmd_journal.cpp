// Subcommands on a journal's lines: lignes (print them as JSON) and enregistrer (save as).
#include <filesystem>
#include <ostream>

#include "cli/commande.h"
#include "core/workspace/fichiers.h"
#include "core/main/journal.h"

namespace qjk::cli {

bool OuvreJournal(Compta& c, const std::string& base, std::string_view commande, std::ostream& err) {
  const std::filesystem::path chemin = std::filesystem::absolute(base);
  // A journal exists when its structure file does.
  RapportOuverture r = ChargeCompta(c, chemin);
  if (r.erreur) {
    err << "qjk-cli " << commande << " : " << *r.erreur << '\n';
    return false;
  }
  for (const auto& a : r.avertissements) err << "qjk-cli " << commande << " : " << a << '\n';
  c.NomCompta = chemin.string();
  return true;
}

namespace {

Json LigneJson(const Ecriture& e) {
  Json parts = Json::array();
  for (int k = 0; k < 10; ++k) parts.push_back(JsonMontant(e.PartsManuelles[k]));
  return Json{{"Jour", e.Jour},
              {"Mois", e.Mois},
              {"Libelle", std::string(e.Libelle.sansEspacesFin())},
              {"Montant", JsonMontant(e.Montant)},
              {"MontantHT", JsonMontant(e.MontantHT)},
              {"NoJustificatif", e.NoJustificatif},
              {"PourcentPro", JsonMontant(e.PourcentPro)},
              {"Origine", e.Origine},
              {"Destination", e.Destination},
              {"Reserve1", e.Reserve1},
              {"TypeRecette", e.TypeRecette},
              {"Coche", e.Coche},
              {"Reserve2", e.Reserve2},
              {"ModePaiement", std::string(e.ModePaiement.sansEspacesFin())},
              {"Medecin", e.Medecin},
              {"ModeRepartition", e.ModeRepartition},
              {"PartsManuelles", parts},
              {"Reserve3", std::string(e.Reserve3.sansEspacesFin())},
              {"TauxTVA", e.TauxTVA},
              {"Reserve4", e.Reserve4}};
}

int Lignes(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage("lignes", err);
  // Only the lines file is read: this works on a lines file alone.
  const std::filesystem::path base = std::filesystem::absolute(args[0]);
  if (!FichierJournalExiste(base, ".qjk")) {
    err << "qjk-cli lignes : fichier introuvable : " << base.string() << ".qjk\n";
    return EchecTravail;
  }
  auto c = NouvelleCompta();
  InitialiseCompta(*c);
  const RapportLignes rapport = ChargeLignes(*c, base);
  for (const auto& a : AvertissementsLignes(rapport, base.filename().string() + ".qjk"))
    err << "qjk-cli lignes : " << a << '\n';
  Json soldes = Json::array();
  for (int a = 1; a <= NombreMedecins; ++a) soldes.push_back(JsonMontant(c->SoldeInitialMedecin[a]));
  Json mois = Json::object();
  for (int m = 1; m <= NombreMois; ++m) {
    Json lignes = Json::array();
    for (int p = 0; p < LignesParMois && !c->Lignes[m][p].estVide(); ++p) lignes.push_back(LigneJson(c->Lignes[m][p]));
    mois[std::to_string(m)] = lignes;
  }
  Imprime(out, Json{{"SoldeInitial", JsonMontant(c->SoldeInitial)}, {"SoldeInitialMedecin", soldes}, {"Lignes", mois}});
  return 0;
}

int Enregistrer(const Arguments& arguments, std::ostream&, std::ostream& err) {
  Arguments args = arguments;
  auto vers = ExtraitOption(args, "--vers");
  if (args.size() != 1 || !vers) return Usage("enregistrer", err);
  auto c = NouvelleCompta();
  if (!OuvreJournal(*c, args[0], "enregistrer", err)) return EchecTravail;
  c->NomCompta = std::filesystem::absolute(*vers).string();
  if (auto e = EnregistreCompta(*c)) {
    err << "qjk-cli enregistrer : " << *e << '\n';
    return EchecTravail;
  }
  return 0;
}

const Enregistrement lignes{{"lignes", "JOURNAL", "Affiche le solde initial et les lignes du carnolet en JSON.", &Lignes}};
const Enregistrement enregistrer{{"enregistrer", "JOURNAL --vers AUTRE",
                                  "Enregistre tous les fichiers du carnolet sous un autre nom.", &Enregistrer}};

}  // namespace
}  // namespace qjk::cli
