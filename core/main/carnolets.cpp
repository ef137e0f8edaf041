// Journal files handled as whole journals.
#include "core/main/carnolets.h"

#include <fstream>
#include <system_error>

#include "core/compute/calcul_compta.h"
#include "core/entry/aides.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/modeles.h"

namespace qjk {
namespace fs = std::filesystem;

namespace {

std::string_view SansEspacesAutour(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return t.substr(debut, fin - debut + 1);
}

bool SortDuDossier(std::string_view nom) {
  if (nom == "." || nom.find("..") != std::string_view::npos) return true;
  for (char c : nom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

bool NomAccepteParLeSysteme(const fs::path& base) {
  fs::path essai = base;
  essai += ".bid";
  std::error_code ec;
  if (fs::exists(essai, ec)) return true;  // already there: the name is usable
  {
    std::ofstream f(essai, std::ios::binary);
    if (!f) return false;
  }
  fs::remove(essai, ec);
  return true;
}

ExamenNom ExamineNomCarnolet(const fs::path& dossier, std::string_view saisie) {
  const std::string_view nom = SansEspacesAutour(saisie);
  if (nom.empty()) return {EtatNom::Vide, {}};
  if (nom == "structure") return {EtatNom::Structure, {}};
  if (SortDuDossier(nom)) return {EtatNom::Invalide, {}};
  const fs::path base = dossier / std::string(nom);
  if (!NomAccepteParLeSysteme(base)) return {EtatNom::Invalide, {}};
  if (FichierJournalExiste(base, ".qjk")) return {EtatNom::Existe, base};
  return {EtatNom::Ok, base};
}

void PrepareNouvelleCompta(Compta& c, const fs::path& base, const OptionsCreation& o) {
  InitialiseCompta(c);
  c.NomCompta = base.string();
  ChargeModele(c, o.professionnel ? Modele::Professionnel : Modele::Personnel);
  ChoisitPresentation(c, 1);
  c.Groupe = o.seulMedecin ? 0 : -1;
  c.TVACreation = c.GereTVA = o.tva ? 1 : 0;
  c.OptionsRecettes = "0000000000";
  AidesParDefaut(c);
  c.PresentationCourante = 0;
  ChoisitPresentation(c, 0);
  CalculeCompta(c);
}

std::optional<std::string> CreeCompta(Compta& c, const fs::path& base, const OptionsCreation& o) {
  PrepareNouvelleCompta(c, base, o);
  if (auto e = EnregistreCompta(c)) return e;
  c.LignesModifiees = c.StructureModifiee = c.BiensModifies = c.DonneesModifiees = 0;
  c.AidesModifiees = -1;
  return std::nullopt;
}

RapportOuverture OuvreCompta(Compta& c, const fs::path& base) {
  RapportOuverture r = ChargeCompta(c, base);
  if (r.erreur) return r;
  c.NomCompta = base.string();
  CalculeCompta(c);
  return r;
}

bool MemeCarnolet(const fs::path& a, const fs::path& b) {
  std::error_code ec1, ec2;
  const fs::path fa = CheminFichierJournal(a, ".qjk"), fb = CheminFichierJournal(b, ".qjk");
  if (fs::exists(fa, ec1) && fs::exists(fb, ec2)) return fs::equivalent(fa, fb, ec1);
  return fs::weakly_canonical(a, ec1) == fs::weakly_canonical(b, ec2);
}

std::optional<std::string> EnregistreSous(Compta& c, const fs::path& base) {
  const std::string nom = c.NomCompta;
  const auto drapeaux = std::array{c.LignesModifiees, c.StructureModifiee, c.BiensModifies, c.DonneesModifiees,
                                   c.AidesModifiees};
  c.NomCompta = base.string();
  auto erreur = EnregistreCompta(c);
  c.NomCompta = nom;
  c.LignesModifiees = drapeaux[0];
  c.StructureModifiee = drapeaux[1];
  c.BiensModifies = drapeaux[2];
  c.DonneesModifiees = drapeaux[3];
  c.AidesModifiees = drapeaux[4];
  return erreur;
}

std::string NomDuCarnolet(const fs::path& base) { return base.filename().string(); }

}  // namespace qjk
